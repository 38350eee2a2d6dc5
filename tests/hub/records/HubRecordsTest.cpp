/*
 * Loads single master records and documents through the hub's fetchers and checks the fields, the
 * shared selection flag and the procedures that were run. SetUp stacks the objects: a counting
 * caller over the connection, the environment over it, then the account record and the hub
 * records, which share selectFlag. Tests insert rows with add(), call a fetcher and read the
 * record it fills. Fetchers treat the flag differently when an id is 0 or has no row, so several
 * tests set it before the call and look at it afterwards.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/records/HubRecords.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <utility>

namespace {

// The literals hold Persian text in UTF-8, which fromLatin1 would garble.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Counts the procedures the fetchers run.
struct CountingCaller : ProcedureCaller
{
    // Held by reference, so the wrapped caller must outlive this one.
    ProcedureCaller &inner;
    QStringList called;
    explicit CountingCaller(ProcedureCaller &c) : inner(c) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Noted before the call is passed on, so that a procedure that throws is counted as well.
        called << name;
        return inner.call(name, params);
    }
};

struct NoPrompts : AccountPrompts
{
    // Answers yes to every question, so that no test waits for a user.
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &, const QString &, const QString &, int) override {}
};

// The hub's records over a company with a few master rows, their fetchers
// sharing one selection flag as in the running program.
class HubRecordsTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or failure in the base SetUp does not leave this method by itself, and the
        // objects below need the connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Everything built on hubEnv goes through this wrapper, so an empty called list shows that
        // the records ran no procedure.
        caller = std::make_unique<CountingCaller>(env().connection());
        hubEnv = std::make_unique<HubEnvironment>(*caller, registry(), pro());
        // Errors are collected in reports instead of being shown; tests that expect none check
        // that the list is empty.
        hubEnv->setErrorReporter([this](const std::exception *, bool box, const QString &english, const QString &) {
            reports << Report{box, english};
        });
        // Rows that belong to a year are inserted with YearsID 1 to match this.
        hubEnv->details().YearsID = 1;
        hubEnv->details().UserID = 1;
        accounts = std::make_unique<AccountRecord>(*hubEnv, prompts);
        // The same flag is handed to HubRecords below, so a fetch of either kind is seen in
        // selectFlag.
        accounts->setSelectionFlag(&selectFlag);
        records = std::make_unique<HubRecords>(*hubEnv, *accounts, selectFlag, scaleFlag);
    }

    // Returns the new row's key. The name of the key column differs by table, and tables that
    // extend a goods item use Id_Stuff, the item's own id.
    qint64 add(const char *sql, const QVariantMap &values, const char *idColumn)
    {
        return db().insert(QString::fromUtf8(sql), values, QString::fromLatin1(idColumn));
    }

    // The code is 1041 + up, so a top account gets 1041 and a child of account 1 gets 1042. Two
    // accounts under the same parent would share a code, so call it once per parent in a test.
    qint64 addDetailAccount(const QString &name, qint64 up = 0)
    {
        return add("INSERT INTO MainTafsili (Id_Up, IdGroup, shakhes, CodeAcc, nameacc, MaxBes, DescAcc) "
                   "VALUES (:up, ',5,', 41, :code, :name, 700, 'desc')",
                   // Codes are unique within the tree.
                   {{QStringLiteral("up"), up}, {QStringLiteral("code"), 1041 + up}, {QStringLiteral("name"), name}},
                   "ID");
    }

    // Members are destroyed in reverse order: records, accounts, environment, caller, and then the
    // flags and prompts they point to. Keep each one below what it uses.
    NoPrompts prompts;
    bool selectFlag = false;
    bool scaleFlag = false;
    std::unique_ptr<CountingCaller> caller;
    std::unique_ptr<HubEnvironment> hubEnv;
    std::unique_ptr<AccountRecord> accounts;
    std::unique_ptr<HubRecords> records;
};

TEST_P(HubRecordsTest, IdZeroQueriesNothing)
{
    // Raised first, since only a raised flag can show that the goods and account fetchers leave it
    // alone.
    selectFlag = true;
    records->goods.PRO_Get_1Stuff_Of_MainStuff(0, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 0);
    records->goods.PRO_Get_1Stuff_Of_MainStuffNew(0, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), s(",5,"));
    accounts->loadAccount(0);
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(records->goods.Main1Stuff.ID4FinalWorkedFee, 1);
    // A plain "0" for an account that was not looked up; one looked up and not found reads "0
    // --", as the next test shows.
    EXPECT_EQ(accounts->Main1Acc.StatusBedBes, s("0"));

    // The detail-account and cost-object fetchers lower the flag before
    // anything else: an id of 0 is how callers empty those records.
    records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(0);
    EXPECT_FALSE(selectFlag);
    // Raised again so that the second fetcher has to lower it itself.
    selectFlag = true;
    records->detailAccounts.PRO_Get_1MainWorkCentral(0);
    EXPECT_FALSE(selectFlag);
    EXPECT_EQ(records->detailAccounts.Main1Tafsili.StatusBedBes, s("0"));
    // Covers all the calls above: neither the two that lower the flag nor the others ran a
    // procedure.
    EXPECT_TRUE(caller->called.isEmpty()) << caller->called.join(QLatin1Char(',')).toStdString();
}

TEST_P(HubRecordsTest, AnIdWithNoRowLeavesTheFlagAsEachFetcherSays)
{
    // Three behaviours, told apart by two starts. True and true: the fetcher raises the flag.
    // False and false: it lowers it. False and true: it does not touch it, so a raised flag left
    // from an earlier fetch stays up and says nothing about this one.
    const struct Case
    {
        const char *what;
        std::function<void()> fetch;
        bool flagAfter;   // starting from a lowered flag
        bool untouched;   // also stays raised when raised before
    } cases[] = {
        {"account", [&] { accounts->loadAccount(999); }, true, true},
        {"voucher header", [&] { records->documents.loadVoucher(999); }, true, true},
        {"detail account", [&] { records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(999); }, false, false},
        {"cost centre", [&] { records->detailAccounts.PRO_Get_1MainWorkCentral(999); }, false, false},
        {"goods", [&] { records->goods.loadGoods(999, 0, QString(), QString()); }, false, true},
        {"store", [&] { records->stores.PRO_Get_1Store_Of_MainStore(99); }, false, true},
        {"cheque row", [&] { records->documents.PRO_Get_1MainRowChek(999, 0); }, false, true},
        {"invoice header", [&] { records->documents.PRO_Get_1MainWorkStuff(999); }, false, true},
    };
    // Each fetch runs twice, from a lowered and from a raised flag, because one run cannot tell
    // lowering the flag from leaving it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        selectFlag = false;
        c.fetch();
        EXPECT_EQ(selectFlag, c.flagAfter);
        selectFlag = true;
        c.fetch();
        EXPECT_EQ(selectFlag, c.untouched);
    }
    // A missing row is not an error: nothing is reported and the records hold their empty values.
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(records->goods.Main1Stuff.IDStuff, 0u);
    EXPECT_EQ(records->stores.Main1Store.VisableRow, 0);
    EXPECT_EQ(records->stores.Main1Store.Ts4Doc2StoreWork, 0);
    EXPECT_EQ(records->documents.Main1Doc.Id, 0u);
    // The empty header holds a fixed early date, not an empty string.
    EXPECT_EQ(records->documents.Main1WorkStuff.WorkDate02, s("1300/01/01"));
    EXPECT_EQ(accounts->Main1Acc.StatusBedBes, s("0  --"));
}

TEST_P(HubRecordsTest, DetailAccountCarriesItsOwnBalanceAndNames)
{
    // The parent comes first because the child needs its id; the two names together give NameFull.
    const qint64 parent = addDetailAccount(s("اشخاص"));
    const qint64 id = addDetailAccount(s("علی رضایی"), parent);
    // A live voucher posts 1,250,000 to the credit of the detail account
    // beside two different ledger accounts.
    const qint64 doc = add("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) VALUES ('1403/02/01', 1, 11)", {}, "id");
    // 1,000,000 beside ledger account 7 and 250,000 beside 9. The balance has to add up by detail
    // account whatever the ledger account: 0 - 1,250,000.
    for (const auto &[ledger, credit] : {std::pair{7, 1000000}, std::pair{9, 250000}})
        add("INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RialBed, RialBes) VALUES (:m, :a, :t, 0, :c)",
            {{QStringLiteral("m"), doc}, {QStringLiteral("a"), ledger}, {QStringLiteral("t"), id},
             {QStringLiteral("c"), credit}},
            "id");
    records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
    const TMain1Tafsili &t = records->detailAccounts.Main1Tafsili;
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(t.IdAcc, quint32(id));
    EXPECT_EQ(t.Nm4Acc, s("علی رضایی"));
    EXPECT_EQ(t.NameUpOnly, s("اشخاص"));
    EXPECT_EQ(t.NameFull, s("اشخاص / علی رضایی"));
    EXPECT_EQ(t.IdGroup, s(",5,"));
    EXPECT_EQ(t.MaxBes, 700);
    // The number is debit less credit and so negative here, while the text shows the amount
    // without a sign and names the side in words.
    EXPECT_EQ(t.StatusBedBesInt, -1250000);
    EXPECT_EQ(t.StatusBedBes, s("1,250,000  بس"));
}

TEST_P(HubRecordsTest, CostObjectOfEitherTree)
{
    const qint64 up = add("INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc) VALUES (6, 1, 1, 'پروژه ها')",
                          {}, "ID");
    // Only the child has an expiry date, so the value read below is its own and not the parent's.
    const qint64 id = add("INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc, ID_Up, ExpiryDate) "
                          "VALUES (6, 12, 101, 'ساختمان', :up, '1404/01/01')",
                          {{QStringLiteral("up"), up}}, "ID");
    records->detailAccounts.PRO_Get_1MainWorkCentral(int(id));
    const TMain1WorkCentral &w = records->detailAccounts.Main1WorkCentral;
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(w.Id, quint32(id));
    EXPECT_EQ(w.IdGroup, 6u);
    EXPECT_EQ(w.NameAcc, s("ساختمان"));
    EXPECT_EQ(w.NameUpOnly, s("پروژه ها"));
    EXPECT_EQ(w.ExpiryDate, s("1404/01/01"));
    // The balance text stays empty for a cost object, unlike for a detail account.
    EXPECT_TRUE(w.StatusBedBes.isEmpty());
}

TEST_P(HubRecordsTest, GoodsItemWithItsParticularsAndStoreKey)
{
    // The stores are known by KeyNum, here 3, not by the row's id; StoreKeyNum below is compared
    // with it.
    add("INSERT INTO Store (KeyNum, name, Creator, IdAcc4Final_Sale) VALUES (3, 'انبار مرکزی', 1, 61)", {}, "id");
    const qint64 group = add("INSERT INTO MainStuff (code, name, ID_Up, SubStuff) VALUES (3, 'لبنیات', 2000000003, 2)",
                             {}, "id");
    // The item names its stores twice: as the list ',3,5,' in IDStore and as the single key 3 in
    // CodeAnbar4Stuff01. The store checks at the end rely on the list holding both 3 and 5.
    const qint64 item = add("INSERT INTO MainStuff (code, shakhes, name, ID_Up, IDStore, CodeAnbar4Stuff01, "
                            "IDAcc4TaxSale, Desc01) VALUES (301, 77, 'شیر', :up, ',3,5,', 3, 88, 'یک لیتری')",
                            {{QStringLiteral("up"), group}}, "id");
    const qint64 unit = add("INSERT INTO StuffUnit (name) VALUES ('بطری')", {}, "id");
    // Unit, barcode, stock and price lie in tables of their own, keyed by the item's id; the fetch
    // has to join them into Details1Stuff.
    add("INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01, RespectUnit, Barcode, TaxCent, TaxStuffID) "
        "VALUES (:s, :u, 12, '626/627', 9, '2710000138624')",
        {{QStringLiteral("s"), item}, {QStringLiteral("u"), unit}}, "Id_Stuff");
    // Stock is kept by year, so this row carries the year set in SetUp.
    add("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, AvgFee) VALUES (:s, 1, 14.5, 95000)",
        {{QStringLiteral("s"), item}}, "Id_Stuff");
    // The price at level 1 is the one expected in Fee01.
    add("INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:s, 1, 120000)", {{QStringLiteral("s"), item}}, "Id_Stuff");

    GoodsRecords &goods = records->goods;
    goods.loadGoods(quint32(item), 0, QString(), QString());
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(goods.Main1Stuff.IDStuff, quint32(item));
    EXPECT_EQ(goods.Main1Stuff.Nm4Stuff, s("شیر"));
    EXPECT_EQ(goods.Main1Stuff.NmUp4Stuff, s("لبنیات"));
    EXPECT_EQ(goods.Main1Stuff.StoreKeyNum, 3);
    EXPECT_EQ(goods.Main1Stuff.IDAcc4TaxSale, 88);
    EXPECT_EQ(goods.Details1Stuff.NameUnit01, s("بطری"));
    EXPECT_DOUBLE_EQ(goods.Details1Stuff.NowStoreUn01, 14.5);
    EXPECT_EQ(goods.Details1Stuff.Fee01, 120000);
    EXPECT_EQ(goods.Details1Stuff.Barcode, s("626/627"));
    EXPECT_EQ(goods.Details1Stuff.TaxStuffID, s("2710000138624"));

    // Detail-account mode reads the multi-store tree: the store asked for
    // gives the key, or the node's own first store when none is asked for.
    hubEnv->details().Employer2_Ts4UseTafsili = 11;
    goods.PRO_Get_1Stuff_Of_MainStuff(quint32(item), 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 5);
    EXPECT_EQ(goods.Main1Stuff.StoreKeyNum, 5);
    // With no store asked for, the first key of ',3,5,' is taken, which is 3.
    goods.PRO_Get_1Stuff_Of_MainStuff(quint32(item), 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 0);
    EXPECT_EQ(goods.Main1Stuff.StoreKeyNum, 3);
    // The New variant takes the store as a list in commas instead of a number: ",5," gives 5, and
    // an empty list gives 0 while the item itself is still loaded.
    goods.loadGoodsNew(quint32(item), 0, QString(), QString(), s(",5,"));
    EXPECT_EQ(goods.Main1Stuff.StoreKeyNum, 5);
    goods.loadGoodsNew(quint32(item), 0, QString(), QString(), QString());
    EXPECT_EQ(goods.Main1Stuff.StoreKeyNum, 0);
    EXPECT_EQ(goods.Main1Stuff.Nm4Stuff, s("شیر"));
}

TEST_P(HubRecordsTest, GoodsSettingsDefaultsAndSave)
{
    GoodsRecords &goods = records->goods;
    goods.PRO_Setting4_Stuff();
    // No row yet: the empty answer is read as it stands.
    EXPECT_EQ(goods.Setting4_Stuff.ID_TypeFee, 0);
    EXPECT_EQ(goods.Setting4_Stuff.ID_AvgFee, 0);
    goods.PRO_CreateEdit_Setting4_Stuff(3, s("Label1.vrp"), 1, 1);
    // Saved twice with different values: the read below has to give the second set.
    goods.PRO_CreateEdit_Setting4_Stuff(4, s("Label2.vrp"), 1, 1);
    goods.PRO_Setting4_Stuff();
    EXPECT_EQ(goods.Setting4_Stuff.ID_TypeFee, 4);
    EXPECT_EQ(goods.Setting4_Stuff.ID_AvgFee, 1);
    EXPECT_EQ(goods.Setting4_Stuff.PrintFileNameBarCode, s("Label2.vrp"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(HubRecordsTest, StoreRecordAndCombos)
{
    add("INSERT INTO Store (KeyNum, name, Creator) VALUES (1, 'انبار اصلی', 1)", {}, "id");
    add("INSERT INTO Store (KeyNum, name, Creator, Ts4Doc2StoreWork, IDACC4CostOverHead) "
        "VALUES (4, 'محصولات', 2, 11, 815)", {}, "id");
    add("INSERT INTO StuffUnit (name) VALUES ('عدد')", {}, "id");
    add("INSERT INTO StuffUnit (name) VALUES ('کیلو')", {}, "id");
    StoreRecords &stores = records->stores;
    selectFlag = false;
    stores.PRO_Get_1Store_Of_MainStore(4);
    // The flag stays down although the store was found, so callers cannot learn from it whether
    // this fetch succeeded.
    EXPECT_FALSE(selectFlag);
    EXPECT_EQ(stores.Main1Store.Name, s("محصولات"));
    EXPECT_EQ(stores.Main1Store.TsCreator, 2);
    EXPECT_EQ(stores.Main1Store.Ts4Doc2StoreWork, 11);
    EXPECT_EQ(stores.Main1Store.IDACC4CostOverHead, 815);

    QComboBox combo;
    // Returns 4, the key of the last store listed, and not the number of entries, which is 3 with
    // the "all" line.
    EXPECT_EQ(stores.PRO_Store_2RzCombo(&combo, true), 4);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), s("همه"));
    // The "all" line carries the key 0, which neither store uses.
    EXPECT_EQ(combo.itemData(0).toString(), s("0"));
    EXPECT_EQ(combo.itemData(2).toString(), s("4"));
    // The same combo is filled again: two entries and not five, so the old ones are removed first.
    stores.PRO_StuffUnitName_2RzCombo(&combo, false, 0, QString());
    EXPECT_EQ(combo.count(), 2);
    // A name given as the last argument narrows the list to that unit.
    stores.PRO_StuffUnitName_2RzCombo(&combo, false, 0, s("کیلو"));
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), s("کیلو"));
}

TEST_P(HubRecordsTest, EmployeesAreWrittenReadAndListed)
{
    const qint64 ali = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (501, 501, 'علی')", {}, "id");
    const qint64 sara = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (502, 502, 'سارا')", {}, "id");
    // Runs the procedure directly, with 1070 to add an employee and 1080 to edit one. ID_In is 0
    // in each call, so an edit has no employee to find. Married is 2 for married and 1 for single.
    const auto save = [&](qint64 acc, int work, int married, int children) {
        return caller->call(s("AA_CreateEdit_IOPersonal"),
                            {{s("@ID_In"), 0}, {s("@DocDate_In"), s("1403/05/01")}, {s("@IDAcc_In"), acc},
                             {s("@PersonalNum_In"), 123456789012345LL}, {s("@CategoryWork_In"), s("انباردار")},
                             {s("@Married_In"), married}, {s("@Sponsorship_In"), children},
                             {s("@InsuranceNum_In"), 987654321098765LL}, {s("@InsuranceHistory_In"), 48},
                             {s("@Explanation_In"), QString()}, {s("@IdUser_In"), 1}, {s("@Work_ID"), work}});
    };
    // Married with three children: the number is kept.
    save(ali, 1070, 2, 3);
    save(sara, 1070, 1, 2);   // children count only for a married employee
    // A second employee row of one account, an edit of no employee and an
    // account that does not exist are refused.
    EXPECT_THROW(save(ali, 1070, 1, 0), DbError);
    // The sum is larger than either id, so it names no account.
    EXPECT_THROW(save(ali + sara + 10, 1070, 1, 0), DbError);
    // The account exists here, so it is the edit without an employee that is refused.
    const qint64 other = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (503, 503, 'رضا')", {}, "id");
    EXPECT_THROW(save(other, 1080, 1, 0), DbError);

    EmployeeRecords &employees = records->employees;
    employees.PRO_PRO_Get_1AccIOPerson(int(ali), 0);
    const TMain1PersonalAcc &p = employees.Main1PersonalAcc;
    EXPECT_EQ(p.NameAcc, s("علی"));
    EXPECT_EQ(p.ShakhesAcc, 501);
    // Fifteen digits do not fit in 32 bits; the number must stay 64-bit from the parameter to the
    // record.
    EXPECT_EQ(p.PersonalNum, 123456789012345LL);
    EXPECT_EQ(p.InsuranceNum, 987654321098765LL);
    EXPECT_EQ(p.MarriedStr, s("متاهل"));
    EXPECT_EQ(p.Sponsorship, 3);
    employees.PRO_PRO_Get_1AccIOPerson(int(sara), 0);
    // Two children were given for a single employee, and 0 is stored.
    EXPECT_EQ(employees.Main1PersonalAcc.Sponsorship, 0);
    EXPECT_EQ(employees.Main1PersonalAcc.MarriedStr, s("مجرد"));
    // No such employee: the record keeps only the two keys.
    employees.PRO_PRO_Get_1AccIOPerson(int(other), 77);
    // Both keys come from the call itself, 77 included, so a filled PersonalNum does not prove
    // that an employee was found; the empty name shows there is none.
    EXPECT_EQ(employees.Main1PersonalAcc.IdAcc, int(other));
    EXPECT_EQ(employees.Main1PersonalAcc.PersonalNum, 77);
    EXPECT_TRUE(employees.Main1PersonalAcc.NameAcc.isEmpty());

    QComboBox combo;
    employees.PRO_Personal2RzCombo(&combo, true);
    // The "all" line and two employees; the refused saves left no row behind.
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), s("همه"));
    EXPECT_EQ(combo.itemText(1), s("علی"));
    EXPECT_EQ(combo.itemData(1).toString(), QString::number(ali));
    // Without the editor registered nothing opens and nothing is chosen.
    EXPECT_EQ(employees.PRO_ShowFrm_InsertIOPersonal(true, 0), 0u);
}

TEST_P(HubRecordsTest, ChequeLineWithItsHeader)
{
    // Two accounts, so that the names can be told apart: the bank stands on the header and the
    // shop on the cheque line.
    const qint64 bank = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (110, 110, 'بانک ملت')", {}, "id");
    const qint64 holder = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (220, 220, 'فروشگاه')", {}, "id");
    const qint64 main = add("INSERT INTO MainChek (ID_Input, DocDate, PaperNum, Id_Acc, Explanation, YearsID) "
                            "VALUES (2, '1403/03/01', '15', :a, 'پرداخت', 1)",
                            {{QStringLiteral("a"), bank}}, "id");
    // The holder is also the last account, which is why Name_AccLast repeats the line's name
    // below.
    const qint64 row = add("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, ChekNumber, Fee, Id_Status, Id_AccLast) "
                           "VALUES (:m, '1403/04/01', :h, '123456', 5000000, 1, :h)",
                           {{QStringLiteral("m"), main}, {QStringLiteral("h"), holder}}, "ID");
    records->documents.PRO_Get_1MainRowChek(int(row), 0);
    const TMainAndRow_ChekLv01 &c = records->documents.MainAndRow_ChekLv01;
    EXPECT_EQ(c.ID_Row, row);
    EXPECT_EQ(c.Id_Main, main);
    EXPECT_EQ(c.Lv01_Name, s("فروشگاه"));
    EXPECT_EQ(c.Lv01_Shakhes, 220);
    // The fields with Mn_ come from the header, those with Lv01_ from the line.
    EXPECT_EQ(c.Mn_Name, s("بانک ملت"));
    EXPECT_EQ(c.Mn_Explanation, s("پرداخت"));
    EXPECT_EQ(c.Fee, 5000000);
    EXPECT_EQ(c.Name_AccLast, s("فروشگاه"));
    EXPECT_EQ(c.ID_Input, 2);
}

TEST_P(HubRecordsTest, ChequeDocumentsGoByHeaderOrBySource)
{
    // Adds a header with one line that names its source by the pair 601 and the given number. The
    // source is stored on the line, so a delete by source must go from lines to their headers.
    auto addDocument = [&](int source) {
        const qint64 main = add("INSERT INTO MainChek (ID_Input, YearsID) VALUES (3, 1)", {}, "id");
        add("INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code, Id_InpUnit) VALUES (:m, 10, 601, :s)",
            {{QStringLiteral("m"), main}, {QStringLiteral("s"), source}}, "ID");
        return main;
    };
    auto count = [&] { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainChek")).toInt(); };
    const qint64 first = addDocument(40);
    // Two documents share the source 41, so that deleting by source has more than one to remove.
    addDocument(41);
    addDocument(41);
    ChequeServices &cheques = records->cheques;
    caller->called.clear();
    // Neither a header nor a source is given, and the last argument alone deletes nothing: no
    // procedure is run and the three documents stay.
    cheques.PRO_Del1MainRowCheck(0, 0, 0, 55);
    EXPECT_TRUE(caller->called.isEmpty());
    EXPECT_EQ(count(), 3);
    cheques.PRO_Del1MainRowCheck(int(first), 0, 0, 0);
    EXPECT_EQ(count(), 2);
    // The header id is 0, so the pair 601 and 41 decides and both remaining documents go.
    cheques.PRO_Del1MainRowCheck(0, 601, 41, 0);
    EXPECT_EQ(count(), 0);
    // The lines go with their headers in both ways of deleting.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RowChekLv01")).toInt(), 0);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(HubRecordsTest, InvoiceHeaderAndThePaymentChoice)
{
    const qint64 buyer = add("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (330, 330, 'مشتری')", {}, "id");
    const qint64 id = add("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, WorkDate02, "
                          "Explanation, YearsID) VALUES (62, 9, '1403/05/01', :a, '1403/06/01', 'پیش فاکتور', 1)",
                          {{QStringLiteral("a"), buyer}}, "id");
    records->documents.PRO_Get_1MainWorkStuff(quint32(id));
    EXPECT_EQ(records->documents.Main1WorkStuff.NameAcc, s("مشتری"));
    EXPECT_EQ(records->documents.Main1WorkStuff.ShakhesAcc, 330);
    EXPECT_EQ(records->documents.Main1WorkStuff.WorkDate02, s("1403/06/01"));

    // The payment choice keeps the fields it does not take.
    records->documents.Main1WorkStuff = TMain1WorkStuff();
    records->documents.Main1WorkStuff.DestinationName = s("kept");
    selectFlag = false;
    QWidget picker;
    // Has to be visible first; otherwise the later check that the choice hid it would pass without
    // it doing anything.
    picker.show();
    // Takes over the chosen invoice, raises the flag and hides the window it was chosen in.
    records->documents.PRO_WorkStuffInPayment_2Variant(&picker, quint32(id));
    EXPECT_TRUE(selectFlag);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(records->documents.Main1WorkStuff.Id_WokInput, 9);
    EXPECT_EQ(records->documents.Main1WorkStuff.Mn_Explanation, s("پیش فاکتور"));
    EXPECT_EQ(records->documents.Main1WorkStuff.DestinationName, s("kept"));
}

TEST_P(HubRecordsTest, OnlyTheBillOfMaterialReadRaisesTheFlag)
{
    DocumentEngineContext ctx(db(), *caller, hubEnv->details());
    // The context holds a pointer to the fixture's flag, so the headers and the test look at the
    // same one.
    ctx.selectFlag = &selectFlag;
    ProductionHeaders headers(ctx);
    // The bill of material raises the flag even though it finds no row and returns false, so the
    // return value must be used to learn whether it was found.
    EXPECT_FALSE(headers.PRO_Get_1MainMaterial4Stuff(999, 0, QString(), QString(), 67001, true));
    EXPECT_TRUE(selectFlag);
    // Lowered again so that a raise by either of the next two reads would show.
    selectFlag = false;
    headers.PRO_Get_1MainMadeStuff(999, 67002, QString(), QString());
    headers.PRO_Get_1RowMadeStuff(999, 67002, QString(), QString());
    EXPECT_FALSE(selectFlag);
    EXPECT_EQ(headers.Main1Material4Stuff.IdMain, 0u);
}

TEST_P(HubRecordsTest, ProductionRecordsCarryTheirStoreDetailAccountAndAverageFees)
{
    // The bill below stores this row's id, while the record is expected to give the store's
    // KeyNum, 4.
    const qint64 store = add("INSERT INTO Store (KeyNum, name) VALUES (4, 'main')", {}, "id");
    const qint64 stuff = add("INSERT INTO MainStuff (shakhes, name) VALUES (88, 'chair')", {}, "id");
    const qint64 bill = add("INSERT INTO MainMaterial4Stuff (Id_Stuff, IDStore, DocDate, Fee, ID_Input, YearsID) "
                            "VALUES (:stuff, :store, '1403/01/05', 1200, 67001, 1)",
                            {{s("stuff"), stuff}, {s("store"), store}}, "Id");
    const qint64 detail = addDetailAccount(s("کارگاه"));
    const qint64 made = add("INSERT INTO MainMadeStuff (ID_Input, IDTafsili, DocDate, PaperNum, YearsID) "
                            "VALUES (67002, :detail, '1403/01/06', 12, 1)",
                            {{s("detail"), detail}}, "id");
    // The row has only an average fee. 2.5 units at 400 make the 1000 expected in SumFeeAVG, and
    // Fee shows the same 400 as AvgFee.
    add("INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, Shakhes, StuffDesc, ValueUnit01, FeeAVG) "
        "VALUES (:made, :bill, :stuff, 88, 'chair', 2.5, 400)",
        {{s("made"), made}, {s("bill"), bill}, {s("stuff"), stuff}}, "id");

    // No selection flag is set on this context, so the reads have to work without one.
    DocumentEngineContext ctx(db(), *caller, hubEnv->details());
    ProductionHeaders headers(ctx);
    ASSERT_TRUE(headers.PRO_Get_1MainMaterial4Stuff(quint32(bill), 0, QString(), QString(), 0, false));
    EXPECT_EQ(headers.Main1Material4Stuff.IdMain, quint32(bill));
    EXPECT_EQ(headers.Main1Material4Stuff.StoreKeyNum, 4);
    EXPECT_EQ(headers.Main1Material4Stuff.NameStuff, s("chair"));
    EXPECT_EQ(headers.Main1Material4Stuff.shakhes, 88u);
    EXPECT_EQ(headers.Main1Material4Stuff.Fee, 1200);
    // The insert gave no creation date, so it has to be filled in elsewhere.
    EXPECT_FALSE(headers.Main1Material4Stuff.CreateDate.isEmpty());

    ASSERT_TRUE(headers.PRO_Get_1MainMadeStuff(quint32(made), 67002, QString(), QString()));
    EXPECT_EQ(headers.Main1MadeStuff.NameTafsili, s("کارگاه"));
    // 41 is the number addDetailAccount gives its accounts.
    EXPECT_EQ(headers.Main1MadeStuff.ShakhesTafsili, 41);
    EXPECT_EQ(headers.Main1MadeStuff.PaperNum, 12u);

    // Asked for by the header's id, not the row's own.
    ASSERT_TRUE(headers.PRO_Get_1RowMadeStuff(quint32(made), 67002, QString(), QString()));
    EXPECT_EQ(headers.RowMade1Stuff.Id_Main, made);
    EXPECT_EQ(headers.RowMade1Stuff.Id_MainMaterial4Stuff, bill);
    EXPECT_EQ(headers.RowMade1Stuff.StuffDesc, s("chair"));
    EXPECT_DOUBLE_EQ(headers.RowMade1Stuff.Fee, 400);
    EXPECT_DOUBLE_EQ(headers.RowMade1Stuff.AvgFee, 400);
    EXPECT_DOUBLE_EQ(headers.RowMade1Stuff.SumFeeAVG, 1000);
    // The header read before is still in place after the row was read.
    EXPECT_EQ(headers.Main1MadeStuff.IdMain, quint32(made));
}

TEST(ShopLabels, BoothLabelFigures)
{
    // "2931234000127" reads as 2, type 9, goods code 31234, amount 00012 and a last digit 7. The
    // booth is the first digit of the goods code, 3. Type 9 takes the amount as a count, 12; type
    // 7 as grams, so 01250 gives 1.25. Type 5 is neither, and its 99999 is dropped for 0.
    const struct
    {
        const char *label;
        int type, booth, code;
        double amount;
    } cases[] = {
        {"2931234000127", 9, 3, 31234, 12},     // a count
        {"2731234012509", 7, 3, 31234, 1.25},   // grams read as kilograms
        {"2541234999990", 5, 4, 41234, 0},      // neither: no amount
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto d = ShopLabels::decodeBoothLabel(QString::fromLatin1(c.label));
        // Stops this test if nothing was decoded, because the checks below read through d.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->ValueType, c.type);
        EXPECT_EQ(d->BoothNum, c.booth);
        EXPECT_EQ(d->CodeStuff, c.code);
        EXPECT_DOUBLE_EQ(d->CountOrWeight_Inp, c.amount);
    }
    // A character that is not a digit spoils the label wherever it stands: in the amount, in the
    // type or in the goods code.
    for (const char *bad : {"29312340001x7", "2x31234000127", "29312 4000127"})
        EXPECT_FALSE(ShopLabels::decodeBoothLabel(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST_P(HubRecordsTest, BoothAndScaleLabelsFindTheirGoods)
{
    // Booth 3 and goods code 31234 are what the label "2931234000127" decodes to. The record gives
    // back the ids of these rows, not the codes.
    const qint64 booth = add("INSERT INTO MainBooth (BoothCode, BoothName) VALUES (3, 'غرفه سه')", {}, "id");
    const qint64 item = add("INSERT INTO MainStuff (code, name, SubStuff) VALUES (31234, 'پنیر', 1)", {}, "id");
    ShopLabels &labels = records->labels;
    EXPECT_TRUE(labels.PRO_GetGetails_BarCodeWorkStuff(s("2931234000127")));
    EXPECT_EQ(labels.DetailsBarCode_2WorkStuff.BoothID, booth);
    EXPECT_EQ(labels.DetailsBarCode_2WorkStuff.BoothName, s("غرفه سه"));
    EXPECT_EQ(labels.DetailsBarCode_2WorkStuff.IDStuff, item);
    EXPECT_FALSE(labels.PRO_GetGetails_BarCodeWorkStuff(s("2941234000127")));   // no booth 4

    // Emptied so that only the next call counts: a label that cannot be decoded is refused before
    // any procedure runs, and the record holds no booth.
    caller->called.clear();
    EXPECT_FALSE(labels.PRO_GetGetails_BarCodeWorkStuff(s("29312340x0127")));
    EXPECT_TRUE(caller->called.isEmpty());
    EXPECT_EQ(labels.DetailsBarCode_2WorkStuff.BoothID, 0);

    // Two lines under one barcode, so the fetch has to bring back a set of lines and not just the
    // first.
    for (int line = 0; line < 2; ++line)
        add("INSERT INTO TozinSadrDetail (TotalBarcode, StuffID, Weight, Uprice, IDBooth) "
            "VALUES ('21234567890123', :s, 0.75, 41000, :b)",
            {{QStringLiteral("s"), item}, {QStringLiteral("b"), booth}}, "ID");
    // The unknown barcode comes first, while the flag is still down; after a successful read the
    // check would not show who raised it.
    labels.PRO_GetGetails_BarCodeTozinWorkStuff(s("21111111111111"));
    EXPECT_FALSE(scaleFlag);
    labels.PRO_GetGetails_BarCodeTozinWorkStuff(s("21234567890123"));
    EXPECT_TRUE(scaleFlag);
    DataSet &lines = labels.DataSP_Rilo_TozinSadr4SADR_Detail;
    EXPECT_EQ(lines.RecordCount(), 2);
    // Read from the current line, without moving through the set first.
    EXPECT_EQ(lines.value(s("StuffID")).toLongLong(), item);
    EXPECT_EQ(lines.value(s("BoothName")).toString(), s("غرفه سه"));
}

// Gives the TEST_P cases above their parameters; the plain TEST for the label figures does not
// need it.
VARDA_ON_BOTH_ENGINES(HubRecordsTest);

} // namespace
