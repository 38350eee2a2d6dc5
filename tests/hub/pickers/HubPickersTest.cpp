/*
 * Checks how the hub's lookups open a picker and bring the chosen row back to an entry form. The
 * fixture builds the account, record and picker objects over one selection flag and one pair of id
 * and name buffers. A permitted lookup calls a showModal hook; the hook here does the user's part
 * while a dialog loop runs, by fetching a record or writing the buffers, and the lookup reads the
 * result once the hook returns. The later tests reach the same lookups through the document
 * engine's hooks and check the plain rules for kinds and lists.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryHeaderControls.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/pickers/DocumentLookupHooks.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/users/RightsSource.h"
#include "platform/data/Database.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

#include <QDialog>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads the set on each call, so a test can withdraw a right after the hub objects are built.
struct Rights : RightsSource
{
    QSet<QString> shown{QStringLiteral("StrWorkAcc"), QStringLiteral("StrWorkStuff")};
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16) override
    {
        return shown.contains(column) ? 1 : 0;
    }
};

// A picker shown modally offscreen; once its loop runs it does what the
// user would (confirm a row, or tick rows and close) and closes.
void runModal(const std::function<void()> &choice)
{
    QDialog picker;
    // The zero timer cannot fire before exec() runs the event loop, so the choice happens while
    // the picker is open, as a click would. The captured references stay valid because exec()
    // returns only after the lambda has closed the dialog.
    QTimer::singleShot(0, &picker, [&] {
        choice();
        picker.close();
    });
    picker.exec();
}

// A form with the edits of a lookup, as an entry form has them.
struct LookupForm
{
    // Declared first because the edits below take it as parent while they are constructed; it also
    // deletes them.
    QWidget form;
    QLineEdit *id = new QLineEdit(&form);
    QLineEdit *shakhes = new QLineEdit(&form);
    QLineEdit *name = new QLineEdit(&form);
    QLineEdit *code = new QLineEdit(&form);
    QLineEdit *desc = new QLineEdit(&form);
    QLabel *fee = new QLabel(&form);
    QLineEdit *next = new QLineEdit(&form);

    LookupEdits edits()
    {
        LookupEdits e;
        e.FormObj = &form;
        e.Ed_Id = id;
        e.Ed_Shak = shakhes;
        e.Ed_Name = name;
        e.Ed_CodeAccIn = code;
        e.Edt_Desc = desc;
        e.Label_ViewFee = fee;
        e.NextObj = next;
        return e;
    }
};

class HubPickersTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp, so it has to be
        // tested here before env() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().YearsID = 1;
        env().details().UserID = 1;
        accounts = std::make_unique<AccountHub>(env(), rights, selectFlag, ids, names);
        records = std::make_unique<HubRecords>(env(), accounts->record(), selectFlag, scaleFlag);
        pickers = std::make_unique<HubPickers>(env(), rights, *accounts, *records);
        pickers->setTrace([this](const QString &line) { traced << line; });
    }

    qint64 addCostCentre(const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc) "
                                          "VALUES (7, 31, 3001, :n)"),
                           {{QStringLiteral("n"), name}}, QStringLiteral("ID"));
    }

    // The rights, flags and buffers stand before the three hub objects built over them. Members
    // are destroyed in reverse order, so pickers, records and accounts go first and nothing they
    // refer to disappears under them.
    Rights rights;
    bool selectFlag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    QStringList traced;
    std::unique_ptr<AccountHub> accounts;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<HubPickers> pickers;
};

// A single choice goes through the record: the hook fetches one cost centre by ID, which leaves
// the flag raised, and the lookup copies the record's fields into the edits.
TEST_P(HubPickersTest, SingleChoiceFetchesTheRowAndFillsTheEdits)
{
    const qint64 id = addCostCentre(s("تولید"));
    WorkCentralPickerShow shown;
    pickers->TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &r) {
        shown = r;
        EXPECT_FALSE(selectFlag);   // lowered before the picker shows
        EXPECT_EQ(ids[1], 0);
        runModal([&] { records->detailAccounts.PRO_Get_1MainWorkCentral(int(id)); });
    };
    // Leftovers of an earlier choice. The hook above must find the flag lowered and slot 1 zeroed,
    // otherwise closing the picker without choosing would look like a choice.
    selectFlag = true;
    ids[1] = 99;
    LookupForm form;
    form.desc->setText(s("kept"));
    HubPickers::WorkCentralLookup lookup;
    lookup.IdGroup4_In = 7;
    lookup.Ts4_UseInDoc = 11;
    pickers->PRO_ShowMainWorkCentral(form.edits(), lookup);

    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(shown.IdGroup4_View, 7);
    EXPECT_EQ(shown.SubAcc4_View, 1);   // documents take last-level cost centres (the default setting)
    EXPECT_EQ(form.id->text(), QString::number(id));
    EXPECT_EQ(form.shakhes->text(), s("31"));
    EXPECT_EQ(form.name->text(), s("تولید"));
    EXPECT_EQ(form.code->text(), s("3001"));
    EXPECT_EQ(form.desc->text(), s("kept"));
    EXPECT_TRUE(form.fee->text().isEmpty());   // cost objects carry no balance
}

// A multiple choice goes through the buffers: no record is fetched, so the flag stays down and the
// caller tells the choice by the ids left in the buffers. The edits get joined lists, and those
// that can describe just one row are emptied.
TEST_P(HubPickersTest, MultipleChoiceLeavesTheBuffersAndTheFlagDown)
{
    pickers->TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &r) {
        EXPECT_EQ(r.TS4MultiSelected4_View, 11);
        runModal([&] {
            const qint32 chosen[] = {5, 6, 7};
            const char *chosenNames[] = {"الف", "ب", "الف"};
            // Slots are filled from 1. The first and third names are equal to show that names are
            // listed once while ids are not merged: 5, 6, 7 give three ids but two names.
            for (int i = 0; i < 3; ++i) {
                ids[i + 1] = chosen[i];
                names[i + 1] = s(chosenNames[i]);
            }
        });
    };
    LookupForm form;
    form.shakhes->setText(s("12"));
    form.code->setText(s("99"));
    HubPickers::WorkCentralLookup lookup;
    lookup.TS4MultiSelected_In = 11;
    pickers->PRO_ShowMainWorkCentral(form.edits(), lookup);

    EXPECT_FALSE(selectFlag);
    EXPECT_EQ(ids[1], 5);
    EXPECT_EQ(ids[3], 7);
    EXPECT_EQ(ids[4], 0);
    EXPECT_EQ(form.id->text(), s("5, 6, 7, "));
    EXPECT_EQ(form.name->text(), s("الف, ب, "));
    EXPECT_TRUE(form.shakhes->text().isEmpty());
    EXPECT_TRUE(form.code->text().isEmpty());
    EXPECT_EQ(form.fee->text(), s("-"));
}

TEST_P(HubPickersTest, DetailAccountLookupNormalisesItsListsAndEmptiesTheRecord)
{
    const qint64 id = db().insert(QStringLiteral("INSERT INTO MainTafsili (IdGroup, shakhes, nameacc) "
                                                 "VALUES (',5,', 17, 'رضا')"),
                                  {}, QStringLiteral("ID"));
    QList<TafsiliPickerShow> shown;
    pickers->TForm_1GridTafsili.showModal = [&](const TafsiliPickerShow &r) {
        shown << r;
        runModal([&] { records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id)); });
    };
    LookupForm form;
    QLineEdit group;
    HubPickers::TafsiliLookup lookup;
    lookup.Ed_IDAcc4GroupAccTafsili = &group;
    lookup.ID4_InpUnit_Code = 6;
    // In the first case the bare group 5 becomes ,5, and source 3 becomes 10; in the second, a
    // list already in comma form and source 12 pass through unchanged.
    const struct
    {
        const char *group;
        quint16 source;
        const char *groupShown;
        quint16 sourceShown;
    } cases[] = {{"5", 3, ",5,", 10}, {",5,7,", 12, ",5,7,", 12}};
    for (const auto &c : cases) {
        group.setText(s(c.group));
        lookup.ID4SP_4InCustome = c.source;
        pickers->PRO_ShowTafsili(form.edits(), lookup);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().IdGroup_4View, s(c.groupShown));
        EXPECT_EQ(shown.last().IDSP_4View, c.sourceShown);
        EXPECT_EQ(shown.last().IDUnit_AccAuto_4View, 157);   // a sale's customers
    }
    // The key that opened the lookup starts the picker's search; a typed
    // character the caller has wins over the key code.
    lookup.Key_Inp = '7';
    pickers->PRO_ShowTafsili(form.edits(), lookup);
    EXPECT_EQ(shown.last().keyText, s("7"));
    lookup.keyText = s("ر");
    pickers->PRO_ShowTafsili(form.edits(), lookup);
    EXPECT_EQ(shown.last().keyText, s("ر"));
    EXPECT_EQ(form.name->text(), s("رضا"));
    EXPECT_EQ(form.shakhes->text(), s("17"));
    // Callers read the edits: the record is emptied and the flag lowered.
    EXPECT_EQ(records->detailAccounts.Main1Tafsili.IdAcc, 0u);
    EXPECT_FALSE(selectFlag);
    EXPECT_TRUE(traced.contains(s("PRO_Views_MainTafsili 06")));
}

TEST_P(HubPickersTest, WithoutTheShowRightOrAPickerNothingIsChosen)
{
    LookupForm form;
    form.name->setText(s("before"));
    int opened = 0;
    pickers->TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &) { ++opened; };
    rights.shown.clear();
    pickers->PRO_ShowMainWorkCentral(form.edits(), {});
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(form.name->text(), s("before"));
    EXPECT_TRUE(reports.isEmpty());

    // A picker whose subsystem has not registered it is reported, and the
    // flag stays down.
    rights.shown = {QStringLiteral("StrWorkStuff")};
    // Raised beforehand so that the check after the call proves the flag was lowered and not
    // merely untouched.
    selectFlag = true;
    pickers->PRO_Views_Stuff({});
    EXPECT_FALSE(selectFlag);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().text.contains(s("TForm_1GridStuff")));
}

// A chosen store or goods row comes back through PRO_MainStore_2_Variant or
// PRO_MainStuff_2_Variant, which fetches the record, raises the flag and asks the picker to close.
TEST_P(HubPickersTest, StoreAndGoodsChosenRowsCloseTheirPickers)
{
    db().exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (2, 'انبار دو')"));
    const qint64 item = db().insert(QStringLiteral("INSERT INTO MainStuff (name) VALUES ('چای')"), {},
                                    QStringLiteral("id"));
    int storeClosed = 0;
    int goodsClosed = 0;
    StorePickerShow store;
    pickers->TFrm_1GridStore.closeIfShowing = [&] { ++storeClosed; };
    pickers->TFrm_1GridStore.showModal = [&](const StorePickerShow &r) {
        store = r;
        selectFlag = false;   // the store picker lowers the flag itself
        runModal([&] { pickers->PRO_MainStore_2_Variant(2); });
    };
    ids[1] = 44;
    pickers->PRO_View_Store(10, 20, 3);
    EXPECT_EQ(ids[1], 44);   // the store opener leaves the buffers to its picker
    EXPECT_EQ(store.SelWhatShow_Store, 3);
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(records->stores.Main1Store.Name, s("انبار دو"));
    EXPECT_EQ(storeClosed, 2);   // before showing, and by the chosen row

    pickers->TForm_1GridStuff.closeIfShowing = [&] { ++goodsClosed; };
    pickers->TForm_1GridStuff.showModal = [&](const StuffPickerShow &r) {
        EXPECT_EQ(r.IdStuff_4View, 0u);
        runModal([&] { pickers->PRO_MainStuff_2_Variant(quint32(item), 0, QString(), QString()); });
    };
    LookupForm form;
    QLabel remain;
    HubPickers::StuffLookup lookup;
    lookup.Label_ViewRemain_In = &remain;
    pickers->PRO_ShowStuff(form.edits(), lookup);
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(form.name->text(), s("چای"));
    EXPECT_EQ(form.id->text(), QString::number(item));
    EXPECT_EQ(remain.text(), s("0"));
    EXPECT_EQ(goodsClosed, 2);
}

// Parameterised tests are expanded when the program runs, so the TEST_P below this line is
// instantiated as well.
VARDA_ON_BOTH_ENGINES(HubPickersTest);

TEST_P(HubPickersTest, DocumentEngineLookupsReachTheHubPickersAndRecords)
{
    const qint64 id = db().insert(QStringLiteral("INSERT INTO MainTafsili (IdGroup, shakhes, nameacc, DescAcc) "
                                                 "VALUES (',5,', 17, 'رضا', 'شرح')"),
                                  {}, QStringLiteral("ID"));
    pickers->TForm_1GridTafsili.showModal = [&](const TafsiliPickerShow &) {
        runModal([&] { records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id)); });
    };
    DocumentEngineContext ctx(db(), env().connection(), env().details());
    DocumentLookupHooks::wire(ctx, *pickers, *records);

    LookupForm form;
    EntryHeaderControls header;
    header.FormObj = &form.form;
    header.Edt_IDAcc = form.id;
    header.Edt_Shakh = form.shakhes;
    header.Edt_Name = form.name;
    header.Edt_DescAcc = form.desc;
    header.Lab_ViewAccFee = form.fee;
    ASSERT_TRUE(ctx.detailAccountLookup);
    ctx.detailAccountLookup(header, nullptr, form.next, 0);
    EXPECT_EQ(form.id->text(), QString::number(id));
    EXPECT_EQ(form.name->text(), s("رضا"));

    // In detail-account mode the account lookup of a cash kind writes the
    // detail account the hub holds.
    records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
    LookupForm other;
    HeaderLookupTarget target;
    target.Ed_IdAcc = other.id;
    target.Ed_Shak = other.shakhes;
    target.Ed_Name = other.name;
    target.Edt_DescAcc = other.desc;
    // The lookup above emptied the record, so without the fetch just before there would be nothing
    // to write.
    ctx.writeDetailAccount(target);
    EXPECT_EQ(other.shakhes->text(), s("17"));
    EXPECT_EQ(other.desc->text(), s("شرح"));

    // Set after wire(), so the hook has to read the setting at the time of the call and not a copy
    // taken when wiring.
    records->goods.Setting4_Stuff.ID_TypeFee = 3;
    EXPECT_EQ(ctx.goodsFeeType(), 3);
    EXPECT_TRUE(ctx.goodsLookup);

    // Without the account side the header's edit keys have no detail editor;
    // with it they open the editor through the hub's right test.
    EXPECT_FALSE(ctx.editDetailAccount);
    QList<QPair<bool, quint32>> edited;
    accounts->analysisTrees().setDetailEditorOpener([&](bool create, quint32 forId, const QString &) {
        edited << qMakePair(create, forId);
        return forId;
    });
    ctx.accounts = accounts.get();
    // Wired again because the edit hook is installed by wire() only when the context has its
    // accounts by then.
    DocumentLookupHooks::wire(ctx, *pickers, *records);
    ASSERT_TRUE(ctx.editDetailAccount);
    ctx.editDetailAccount(false, quint32(id));
    rights.shown.remove(QStringLiteral("StrWorkAcc"));
    ctx.editDetailAccount(true, 0);
    // Just the first call is expected: the second comes after StrWorkAcc was withdrawn, so it ends
    // at the right test and the opener is not reached.
    const QList<QPair<bool, quint32>> expected{{false, quint32(id)}};
    EXPECT_EQ(edited, expected);
}

// Needs both a listed kind and mode 11: kind 2 passes with 11 and fails with 0. Several excluded
// kinds sit next to included ones, such as 59 beside 60 and 66 beside 65, to pin the edges of the
// list.
TEST(HubPickerRules, DetailAccountModeKinds)
{
    for (int kind : {2, 3, 6, 7, 15, 16, 60, 65, 70, 75, 1151, 1152})
        EXPECT_TRUE(HeaderAccountLookup::writesDetailAccount(kind, 11)) << kind;
    for (int kind : {1, 8, 59, 66, 69, 76, 1101})
        EXPECT_FALSE(HeaderAccountLookup::writesDetailAccount(kind, 11)) << kind;
    EXPECT_FALSE(HeaderAccountLookup::writesDetailAccount(2, 0));
}

// Outside a document (inDoc 0) the result is 0 even with a sub value of 5. In a document, group 6
// follows g6 and group 7 follows g7, where 11 gives 1 and 12 gives 0: {11, 6, 5, 11, 12} gives 1
// although sub is 5. Another group, such as 9, keeps the caller's sub value.
TEST(HubPickerRules, CostObjectSubValue)
{
    const struct
    {
        quint16 inDoc;
        int group, sub, g6, g7, expected;
    } cases[] = {
        {11, 7, 0, 12, 11, 1}, {11, 7, 0, 11, 12, 0}, {11, 6, 5, 11, 12, 1},
        {11, 6, 5, 12, 11, 0}, {11, 9, 5, 11, 11, 5}, {0, 7, 5, 11, 11, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HubPickers::workCentralSubValue(c.inDoc, c.group, c.sub, c.g6, c.g7), c.expected)
            << c.inDoc << ' ' << c.group;
}

// One kind of a family becomes the whole family of five; a kind outside it, such as 601725, or a
// text that is already a list comes back unchanged. The families differ in more than their prefix:
// 601721 leads to 601702 as first member, but 602720 to 602701.
TEST(HubPickerRules, KindListsAndBillKinds)
{
    EXPECT_EQ(HubPickers::widenedKindList(s("601721")), s("601702, 601720, 601721, 601722, 601723"));
    EXPECT_EQ(HubPickers::widenedKindList(s("602720")), s("602701, 602720, 602721, 602722, 602723"));
    EXPECT_EQ(HubPickers::widenedKindList(s("601725")), s("601725"));
    EXPECT_EQ(HubPickers::widenedKindList(s("601702, 601720")), s("601702, 601720"));
    EXPECT_EQ(HubPickers::madeStuffKindOf(67024), 67021);
    EXPECT_EQ(HubPickers::madeStuffKindOf(67003), 67001);
    EXPECT_EQ(HubPickers::madeStuffKindOf(67006), 67006);
}

} // namespace
