/*
 * Runs the store, goods and production or payment header services against a real company database
 * and checks both their answers and the rows they leave. SetUp puts a counting caller between the
 * services and the connection, so tests can tell which procedures were called, while the tests'
 * own SQL goes straight to the database. Questions are answered by the prompts object, which keeps
 * the texts, and the goods editor is replaced by a recorder. Several tests insert a row directly
 * to make an item count as used before they call the service.
 */
#include "hub/accounts/AccountHubFixture.h"

#include "database/DatabaseProcedures.h"
#include "hub/documents/ProductionPaymentServices.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/StoreRecords.h"
#include "hub/stock/StockServices.h"

namespace {

// Every procedure call the services make, by name, on its way to the company.
struct CountingCaller : ProcedureCaller
{
    // The name inside the parentheses is the parameter, the one outside is the member.
    explicit CountingCaller(ProcedureCaller &company) : company(company) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Noted before the call is passed on, so a procedure that throws is counted too.
        calls << name;
        return company.call(name, params);
    }
    // Only a reference: the connection must outlive this object.
    ProcedureCaller &company;
    QStringList calls;
};

// The store, goods and header services of the hub over a company database,
// with the questions answered and the goods editor recorded.
class StockServicesTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // If the company does not open, SetUp ends here and all the service pointers stay null.
        if (!openCompany(registerDatabaseProcedures))
            return;
        // The environment gets the wrapper instead of the connection. Handing it the connection
        // would leave calls empty, and the checks that nothing was called would pass for no
        // reason.
        counting = std::make_unique<CountingCaller>(*connection);
        env = std::make_unique<HubEnvironment>(*counting, registry, pro);
        // The prefix keeps whether the error was meant for a message box or only for the log, so
        // one list can serve both checks.
        env->setErrorReporter([this](const std::exception *, bool box, const QString &english, const QString &) {
            reports << (box ? QStringLiteral("box:") : QStringLiteral("log:")) + english;
        });
        env->details().YearsID = 1;
        env->details().UserID = 3;
        goods = std::make_unique<GoodsRecords>(*env, flag);
        stores = std::make_unique<StoreRecords>(*env);
        services = std::make_unique<StockServices>(*env, rights, *goods, *stores, prompts);
        // The recorder returns the id plus 1000. A result such as tea + 1000 therefore proves that
        // the editor ran and with which id, while 0 means it was never reached.
        services->setGoodsEditor([this](bool newStuff, quint32 id, quint16, bool) {
            edited << QStringLiteral("%1:%2").arg(newStuff ? QStringLiteral("new") : QStringLiteral("edit")).arg(id);
            return quint32(id + 1000);
        });
        headers = std::make_unique<ProductionPaymentServices>(*env);
    }

    // Passes 0 as the id, which makes a new item, and returns the id it was given. The default
    // parent is store 1, written as its key plus 2,000,000,000.
    quint32 goodsItem(const QString &name, quint32 up = 2000000001)
    {
        return services->PRO_UpDateMainStuff(0, 11, 101, 1, name, 1, up, 1, 1, 1, QString(), QString(), QString(), 1,
                                             1);
    }

    // For counts and sums only: a null or a text that is no number would come back as 0.
    qint64 scalar(const QString &sql) { return db().scalar(sql).toLongLong(); }

    TForm_Pro pro;
    std::unique_ptr<CountingCaller> counting;
    std::unique_ptr<HubEnvironment> env;
    AnsweringPrompts prompts;
    TextRights rights;
    bool flag = false;
    std::unique_ptr<GoodsRecords> goods;
    std::unique_ptr<StoreRecords> stores;
    // Built from goods, stores, rights and prompts, and declared after them so that it is
    // destroyed first.
    std::unique_ptr<StockServices> services;
    std::unique_ptr<ProductionPaymentServices> headers;
    QStringList edited;
    QStringList reports;
};

// A sub-item may not be made under goods that documents already moved; the
// tree's top always takes one, and editing never asks.
TEST_P(StockServicesTest, ASubItemUnderMovedGoodsIsRefusedWithTheWarning)
{
    const quint32 tea = goodsItem(QStringLiteral("چای"));
    // This row is what makes the tea count as moved; nothing else about the item changes.
    db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01) VALUES (1, :g, 1)"),
              {{QStringLiteral("g"), tea}});
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Stuff(true, tea, 1), 0u);
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_TRUE(prompts.told.first().startsWith(QStringLiteral("برای کالا به نام:  چای\r")));
    EXPECT_TRUE(prompts.told.first().endsWith(QStringLiteral("امکان ساخت زیرکالا برای این کالا نیست")));
    EXPECT_EQ(prompts.captions.last(), QStringLiteral("اخطار ساخت زیر کالا"));
    EXPECT_TRUE(edited.isEmpty());

    // The refused request did ask the database, so the list is emptied before checking that the
    // next three do not.
    counting->calls.clear();
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Stuff(false, tea, 1), tea + 1000);
    // Parent 0 and a store key above 2,000,000,000 are both places where a new item is accepted
    // without asking about movements.
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Stuff(true, 0, 1), 1000u);
    EXPECT_EQ(services->PRO_ShowFrm_InsertEditNew1Stuff(true, 2000000003, 1), 2000001003u);
    EXPECT_FALSE(counting->calls.contains(QStringLiteral("TS_WorkStuff4_OneStuff")));
    EXPECT_EQ(edited, (QStringList{QStringLiteral("edit:%1").arg(tea), QStringLiteral("new:0"),
                                   QStringLiteral("new:2000000003")}));
    // Still the single warning from the refused request.
    EXPECT_EQ(prompts.told.size(), 1);
}

// Each refusal of a goods delete keeps the item and says why.
TEST_P(StockServicesTest, AGoodsDeleteIsRefusedWithTheDatabasesReason)
{
    // Three items, each blocked by a different thing: the group by an item below it, the second by
    // a movement row, the third by a production formula.
    const quint32 group = goodsItem(QStringLiteral("نوشیدنی"));
    goodsItem(QStringLiteral("چای"), group);
    const quint32 sold = goodsItem(QStringLiteral("قهوه"));
    db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff) VALUES (1, :g)"), {{QStringLiteral("g"), sold}});
    const quint32 made = goodsItem(QStringLiteral("کیک"));
    db().exec(QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff) VALUES (:g)"), {{QStringLiteral("g"), made}});
    const struct
    {
        quint32 id;
        const char *reason;
    } refused[] = {{group, "کالا دارای زیر کالا می باشد"},
                   {sold, "برای این کالا، عملیات کالا مانند فروش ثبت شده است"},
                   {made, "برای این کالا، فرمول تولید ثبت شده است"}};
    // The returned false alone would not show which rule applied, so the text is compared as well,
    // and the item must still be in its table.
    for (const auto &r : refused) {
        SCOPED_TRACE(r.reason);
        EXPECT_FALSE(services->PRO_Del1StuffWithID(r.id));
        EXPECT_EQ(prompts.told.last(), QString::fromUtf8(r.reason) + QStringLiteral("\r\rامکان پاک کردن کالا نیست"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainStuff WHERE id = %1").arg(r.id)), 1);
    }
    // The question names the cake, the last item of the loop. The user is thus asked even when the
    // delete is then refused.
    EXPECT_TRUE(prompts.asked.last().startsWith(QStringLiteral("کالا با مشخصات زیر پاک شود\r\rنام  :  کیک")));

    const quint32 free = goodsItem(QStringLiteral("نمک"));
    // The same free item is tried twice, so only the user's answer differs: declined gives false,
    // confirmed deletes it.
    prompts.answer = false;
    EXPECT_FALSE(services->PRO_Del1StuffWithID(free));
    prompts.answer = true;
    EXPECT_TRUE(services->PRO_Del1StuffWithID(free));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainStuff WHERE id = %1").arg(free)), 0);
}

TEST_P(StockServicesTest, TheBaseStoreAndUsedStoresStay)
{
    // The stores get the keys 1 to 4 in this order, and the cases below rely on it.
    for (const char *name : {"مرکزی", "شعبه", "انبار خالی", "انبار فروش"})
        ASSERT_GT(services->PRO_CreateEdit_Store(0, 0, QString::fromUtf8(name), 1, 1), 0);
    // The parent 2000000002 means store 2, which gives that store goods of its own. The next line
    // gives store 4 a movement row.
    goodsItem(QStringLiteral("چای"), 2000000002);
    db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff) VALUES (1, 4, 9)"));
    // Store 3 comes last so that the question read after the loop is the one about the empty
    // store.
    const struct
    {
        int key;
        bool deleted;
        const char *told;
    } cases[] = {{1, false, "انبار پایه را نمیتوانید پاک نمایید"},
                 {2, false, "انبار دارای زیر گروه کالا است\r\rامکان پاک کردن انبار نیست"},
                 {4, false, "انبار دارای ردیف عملیات اسنادی و فاکتوری میباشد\r\rامکان پاک کردن انبار نیست"},
                 {3, true, "انبار مورد نظر پاک شد"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(services->PRO_Del1StoreWithKeyNum(c.key), c.deleted);
        EXPECT_EQ(prompts.told.last(), QString::fromUtf8(c.told));
    }
    EXPECT_EQ(prompts.asked.last(), QStringLiteral("انبار با مشخصات زیر پاک شود\r\rنام  :  انبار خالی\r\rکد  :  3"));
    // Four stores were made and only number 3 went.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Store")), 3);
}

TEST_P(StockServicesTest, AUnitIsMadeOnlyWhenConfirmedAndAUsedOneStays)
{
    // The blanks around the name are meant to be dropped, which the next query checks.
    const int kilo = services->PRO_CreateEdit_StuffUnit(0, QStringLiteral("  کیلو "));
    ASSERT_GT(kilo, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT name FROM StuffUnit")).toString(), QStringLiteral("کیلو"));
    EXPECT_EQ(prompts.captions.last(), QStringLiteral("ذخیره"));
    prompts.answer = false;
    // A known id with an empty name asks for the unit to be deleted, not renamed.
    EXPECT_EQ(services->PRO_CreateEdit_StuffUnit(kilo, QString()), 0);
    EXPECT_EQ(prompts.asked.last(), QStringLiteral("واحد کالا پاک شود"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM StuffUnit")), 1);
    prompts.answer = true;
    // Goods now use the unit, so it has to stay although the user confirms this time. The answer
    // is 0 as before, and the row count shows the outcome.
    db().exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01) VALUES (1, :u)"),
              {{QStringLiteral("u"), kilo}});
    EXPECT_EQ(services->PRO_CreateEdit_StuffUnit(kilo, QString()), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM StuffUnit")), 1);
}

// A store's posting accounts are kept under its key + 2,000,000,000; a
// goods item's may reach every item below it.
TEST_P(StockServicesTest, PostingAccountsLandOnTheStoreOrOnTheGoodsBelow)
{
    services->PRO_CreateEdit_Store(0, 5, QStringLiteral("مرکزی"), 1, 1);
    PostingAccounts set;
    // Each role gets its own pair of numbers, 100 + i and 200 + i, so a value that lands in the
    // wrong column changes the results below.
    for (int i = 0; i < PostingAccounts::kRoles; ++i) {
        set.accounts.at(i) = 100 + i;
        set.details.at(i) = 200 + i;
    }
    // 2000000005 less 2,000,000,000 is 5, the key given to the store above.
    EXPECT_EQ(services->PRO_CreateEdit_IDAcc4StoreStuff(2000000005, set), 1);
    // One sum checks three columns: the overhead account and its detail are role 12, hence 112 and
    // 212, and the sales credit account is role 4, hence 104.
    EXPECT_EQ(scalar(QStringLiteral("SELECT IDACC4CostOverHead + IDTafsili4CostOverHead + IDAcc4BesInSale "
                                    "FROM Store WHERE KeyNum = 5")),
              112 + 212 + 104);

    const quint32 group = goodsItem(QStringLiteral("نوشیدنی"));
    const quint32 tea = goodsItem(QStringLiteral("چای"), group);
    const quint32 black = goodsItem(QStringLiteral("چای سیاه"), tea);
    // With this switch the accounts go to the whole branch. The black tea is two levels below the
    // group, so reaching only its direct children would count 2, not 3.
    set.Ts4DoIDAcc4AllSubRow = 1;
    EXPECT_EQ(services->PRO_CreateEdit_IDAcc4StoreStuff(int(group), set), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainStuff WHERE IdAcc4InpLv01_Buy = 100 AND "
                                    "IdTafsili4InpLv01_Buy = 200 AND id IN (%1, %2, %3)")
                         .arg(group)
                         .arg(tea)
                         .arg(black)),
              3);
}

// The header services' own rules: production by receipt is kept as
// production, a cheque header is created once and then edited, a
// conversion without a settlement calls nothing, and a failed cheque-book
// update answers -1.
TEST_P(StockServicesTest, HeaderServicesKeepTheirRules)
{
    // The call passes 67006 and the row must hold 67002.
    const quint32 made = headers->PRO_CreateEdit_MainMadeStuff(0, 67006, 0, QString(), 0, 0, QStringLiteral("1403/01/01"),
                                                               0, 3, 3, QString(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_Input FROM MainMadeStuff WHERE id = %1").arg(made)), 67002);

    const quint32 cheque = headers->PRO_CreateEdit_MainChek(0, 0, QStringLiteral("1403/01/01"), QStringLiteral("7"),
                                                            1150, QString(), QString(), 3, 2, 1, 0, 0);
    ASSERT_GT(cheque, 0u);
    // The id from the first call turns the second into an edit: the same id comes back, and the
    // one row has the new date.
    EXPECT_EQ(headers->PRO_CreateEdit_MainChek(int(cheque), 0, QStringLiteral("1403/01/02"), QStringLiteral("7"), 1150,
                                               QString(), QString(), 3, 2, 1, 0, 0),
              cheque);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainChek WHERE DocDate = '1403/01/02'")), 1);

    counting->calls.clear();
    // With 0 as the first argument the service returns 0 before it reaches the database.
    EXPECT_EQ(headers->PRO_PreSellOrBuy_2_SellOrBuy(0, QStringLiteral("1403/01/01"), 6, 3), 0u);
    EXPECT_TRUE(counting->calls.isEmpty());

    // Dropping the table makes the update fail for real. The service must turn the error into -1
    // and report it once, as a message box.
    db().execDdl(QStringLiteral("DROP TABLE CheckBook"));
    EXPECT_EQ(headers->PRO_AU_UpDateCheckBook(1, 1150, 0, 0, QString(), QString(), 0, 13, QString(), 7456), -1);
    // One report in all also means that the earlier calls in this test ran without an error.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().startsWith(QStringLiteral("box:")));
}

// Twenty installments paid by one settlement are all marked, through the
// hub service as the settlement form calls it.
TEST_P(StockServicesTest, TwentyInstallmentsAreMarkedThroughTheService)
{
    QStringList ids;
    for (int i = 0; i < 20; ++i)
        ids << QString::number(db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main) VALUES (5)"), {},
                                           QStringLiteral("ID")));
    // The ids travel as one comma-separated text, so the count of 20 fails if the list is cut
    // short on its way to the procedure.
    headers->PRO_AU_UpDateRowChek_AccLastStatus(1001, 0, 9, QStringLiteral("1403/06/01"), ids.join(QLatin1Char(',')));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowChekLv01 WHERE Id_Status = 9")), 20);
    EXPECT_TRUE(reports.isEmpty());
}

// Tests written with TEST_P run only once they are instantiated, so a new one in this class needs
// no line of its own here.
VARDA_ON_BOTH_ENGINES(StockServicesTest);

} // namespace
