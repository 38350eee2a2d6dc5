/*
 * Checks how the cheque picker lists cheques, shows them and hands over the chosen one, and how
 * ticked grid rows reach the due-date form. The fixture wires AccountHub, HubRecords and
 * HubPickers around one shared selection flag, and puts recorders in place of the dialog and the
 * message boxes. A typical run calls PRO_Views_ChekLv01, which fills View_ChekLv01 and shows the
 * picker, and then PRO_RowChek_2_Variant, which copies the chosen row into the shared record and
 * raises the flag. The due-date tests extend the same fixture with a grid and a form router that
 * notes the rows it is given.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRequest.h"
#include "hub/users/RightsSource.h"
#include "platform/data/Database.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

namespace {

// Gives the same answer, 1, whatever is asked, so the results do not depend on rights stored in
// the database.
struct AllRights : RightsSource
{
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &, quint16) override { return 1; }
};

// The boxes the hub raised, as caption|text.
struct RecordedPrompts : AccountPrompts
{
    QStringList told;
    // Agrees at once and leaves no trace in told, so an empty told says nothing about questions.
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    // The text comes in before the caption but is stored after it, so expectations read caption
    // first.
    void tell(const QString &text, const QString &caption, const QString &, int) override
    {
        told << caption + QLatin1Char('|') + text;
    }
};

class ChequePickerTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base may have skipped the test or failed without ending this function; building the
        // hubs on an unfinished environment has to be avoided.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Matches the YearsID that header() writes, so the documents belong to the current year.
        env().details().YearsID = 1;
        // The order matters: the records take the record of the accounts, and the pickers take
        // both. The flag goes to the accounts and the records alike, and the tests see it change
        // through this member.
        accounts = std::make_unique<AccountHub>(env(), rights, selectFlag, ids, names, &prompts);
        records = std::make_unique<HubRecords>(env(), accounts->record(), selectFlag, scaleFlag);
        pickers = std::make_unique<HubPickers>(env(), rights, *accounts, *records);
        ChequePicker &picker = pickers->cheques;
        // Returns at once instead of waiting for a user. The parameter hides the member of the
        // same name, hence this->shown. The flag is copied here because a later choice changes it,
        // and the tests need its value at the moment of showing.
        picker.TForm_1GridChek_Lv01.showModal = [this](const ChequePickerShow &shown) {
            this->shown << shown.Id_Input;
            flagWhenShown = selectFlag;
        };
        picker.TForm_1GridChek_Lv01.closeIfShowing = [this] { ++closes; };

        // Received cheques (kind 3) banked at account 500 and paid cheques
        // (kind 2) drawn on the bank accounts 500 and 501.
        const qint64 received = header(3, 500, "1403/01/10");
        // The two received lines differ in state, holding account and due date, so a single filter
        // can tell them apart.
        line(received, 1, 700, "1403/02/01");
        line(received, 2, 701, "1403/03/01");
        const qint64 paid = header(2, 500, "1403/01/20");
        // Kept because later tests choose this line by its ID and look up its document through it.
        paidLine = line(paid, 1, 700, "1403/02/05");
        line(header(2, 501, "1403/01/21"), 3, 700, "1403/02/06");
    }

    // Adds a document and returns its new id, which line() needs as its parent; the last argument
    // of insert names the key column to read back.
    qint64 header(int kind, int bank, const char *date)
    {
        return db().insert(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) "
                                          "VALUES (:kind, :bank, :date, 1)"),
                           {{QStringLiteral("kind"), kind}, {QStringLiteral("bank"), bank},
                            {QStringLiteral("date"), QString::fromLatin1(date)}},
                           QStringLiteral("id"));
    }

    // Adds one cheque of a fixed fee of 1000 to a document. The number is made from the due date,
    // for example N1403/02/01, so lines with different dates also get different numbers.
    qint64 line(qint64 main, int status, int lastAcc, const char *workDate)
    {
        return db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Id_Status, Id_AccLast, WorkDate, Fee, "
                                          "ChekNumber) VALUES (:main, :status, :last, :date, 1000, :number)"),
                           {{QStringLiteral("main"), main}, {QStringLiteral("status"), status},
                            {QStringLiteral("last"), lastAcc}, {QStringLiteral("date"), QString::fromLatin1(workDate)},
                            {QStringLiteral("number"), QStringLiteral("N%1").arg(workDate)}},
                           QStringLiteral("ID"));
    }

    // The work dates the picker lists, in its order.
    QStringList listed()
    {
        QStringList dates;
        DataSet &list = pickers->cheques.View_ChekLv01;
        for (list.First(); !list.Eof(); list.Next())
            dates << list.value(QStringLiteral("WorkDate")).toString();
        return dates;
    }

    // The flags, buffers and recorders are declared before the hubs that use them. Members are
    // destroyed in reverse, so the pickers go first, then the records, then the accounts, and what
    // they refer to goes last.
    AllRights rights;
    RecordedPrompts prompts;
    bool selectFlag = true;
    bool scaleFlag = false;
    // Starts as true so that false can come only from a showing that found the flag lowered.
    bool flagWhenShown = true;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> accounts;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<HubPickers> pickers;
    QList<int> shown;
    int closes = 0;
    qint64 paidLine = 0;
};

TEST_P(ChequePickerTest, FiltersFollowTheKindStateAccountsAndDates)
{
    struct Case
    {
        const char *what;
        int kind;
        quint16 status;
        quint32 lastAcc, bankAcc;
        const char *work01, *work02;
        QStringList dates;
    };
    // Joined into the query text, this would turn the condition true and list the received
    // cheques. As a plain value it is both ends of a range that no due date falls in, so the list
    // is empty.
    const QString none = QStringLiteral("1403/02/15' OR '1'='1");
    // The dates are expected latest first. Bank 999 has no documents, yet the received case still
    // finds its cheque, so that account does not narrow received cheques. For paid ones it does:
    // account 700 holds two lines, and bank 500 leaves the one of 1403/02/05. A start of 9
    // characters is no full date, and the range then filters nothing, although its end is valid.
    const Case cases[] = {
        {"received: the last-work account alone", 3, 0, 700, 999, "", "", {"1403/02/01"}},
        {"paid: both accounts", 2, 0, 700, 500, "", "", {"1403/02/05"}},
        {"paid: the last-work account", 2, 0, 700, 0, "", "", {"1403/02/06", "1403/02/05"}},
        {"every state but 1", 3, 111, 0, 0, "", "", {"1403/03/01"}},
        {"state 0: all", 3, 0, 0, 0, "", "", {"1403/03/01", "1403/02/01"}},
        {"state 10: all", 3, 10, 0, 0, "", "", {"1403/03/01", "1403/02/01"}},
        {"one state", 3, 2, 0, 0, "", "", {"1403/03/01"}},
        {"a start of 9 characters", 3, 0, 0, 0, "1403/02/1", "1403/02/15", {"1403/03/01", "1403/02/01"}},
        {"a whole range", 3, 0, 0, 0, "1403/01/15", "1403/02/15", {"1403/02/01"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        pickers->cheques.PRO_Views_ChekLv01(10, 20, c.kind, c.status, 0, c.lastAcc, c.bankAcc,
                                            QString::fromLatin1(c.work01), QString::fromLatin1(c.work02), QString(),
                                            QString(), 0, QString(), QString(), 0, 0, 0);
        EXPECT_EQ(listed(), c.dates);
    }
    // One showing for each case, with the flag already lowered, so closing the picker without a
    // choice cannot look like a choice.
    EXPECT_EQ(shown.size(), int(std::size(cases)));
    EXPECT_FALSE(flagWhenShown);
    EXPECT_TRUE(prompts.told.isEmpty());

    // A date holding a quote is a value, never a part of the query.
    pickers->cheques.PRO_Views_ChekLv01(10, 20, 3, 0, 0, 0, 0, none, none, QString(), QString(), 0, QString(),
                                        QString(), 0, 0, 0);
    // An empty list raises a message instead of opening the picker, so the number of showings
    // stays as it was.
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("خطا|چک ثبت نشده است")});
    EXPECT_EQ(shown.size(), int(std::size(cases)));
}

// The picker reads its list with its own columns only: each of them holds
// what the whole list holds, line for line, in the same order.
TEST_P(ChequePickerTest, TheListHoldsTheWholeListsValuesInItsColumns)
{
    // Accounts 701 and 901 get no row here although cheque lines refer to them. Such lines have to
    // stay in both lists, with the same values where the account's details cannot be found.
    db().exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc, CostCentral) VALUES "
                             "(500, 1201, 1201, 'بانک ملت', 11), (501, 1202, 1202, 'بانک ملی', 12), "
                             "(700, 1401, 1401, 'اسناد دریافتنی', 12), (900, 100900, 100900, 'طرف الف', 11)"));
    // State 2 belongs to one line alone, the received cheque due 1403/03/01. Giving it values of
    // its own makes a mixed-up column or line show.
    db().exec(QStringLiteral("UPDATE RowChekLv01 SET Id_Acc = 900, AccDesc = 'ملت', CommericalType = 2, "
                             "DateLastWork = '1403/04/01', IDTafsili = 3 WHERE Id_Status = 2"));
    db().exec(QStringLiteral("UPDATE RowChekLv01 SET Id_Acc = 901, CommericalType = 1 WHERE Id_Status <> 2"));
    struct Case
    {
        const char *what;
        int kind;
        quint16 status;
        quint32 lastAcc, bankAcc;
        // The defaults mean no filter, so a case spells out just what it narrows by, plus the
        // fields that stand before it.
        const char *work01 = "";
        const char *work02 = "";
        // The paid line's document alone.
        bool oneDocument = false;
        int rowAcc = 0;
    };
    // Among them lists that hold a column to one value (the kind, a state,
    // an account, a document), which the whole list still reads line by
    // line; and one asking for a bank it then does not filter by.
    const Case cases[] = {
        {"received, every state", 3, 0, 0, 0},
        {"paid, every state", 2, 0, 0, 0},
        {"received, every state but 1", 3, 111, 0, 0},
        {"received, one state", 3, 2, 0, 0},
        {"paid on one bank", 2, 0, 0, 500},
        {"held by an account", 2, 0, 700, 0},
        {"received, held by an account, a bank asked for too", 3, 0, 700, 999},
        {"paid, one state due within a range", 2, 1, 0, 0, "1403/02/01", "1403/02/29"},
        {"received, every state but 1 due within a range", 3, 111, 0, 0, "1403/02/15", "1403/03/15"},
        {"one document", 2, 1, 0, 0, "", "", true},
        {"received by one account", 3, 0, 0, 0, "", "", false, 900},
    };
    // The fixture keeps the line's ID but not its document's, so the document is looked up here.
    const qint64 paidDocument =
        db().scalar(QStringLiteral("SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"), {{QStringLiteral("id"), paidLine}})
            .toLongLong();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString work01 = QString::fromLatin1(c.work01);
        const QString work02 = QString::fromLatin1(c.work02);
        const quint32 main = c.oneDocument ? quint32(paidDocument) : 0;
        pickers->cheques.PRO_Views_ChekLv01(0, 0, c.kind, c.status, main, c.lastAcc, c.bankAcc, work01, work02,
                                            QString(), QString(), c.rowAcc, QString(), QString(), 0, 0, 0);
        // The reference list: the full procedure run with the same filters. They are passed by
        // name here and by position above, so a change to one call has to be made in the other, or
        // two different selections are compared.
        const DataSet whole = env().connection().call(
            QStringLiteral("AV_ViewChekLv01"),
            {{QStringLiteral("@InpOrOut"), c.kind}, {QStringLiteral("@Id_Status"), c.status},
             {QStringLiteral("@Id_Main"), qint64(main)}, {QStringLiteral("@IdAcc_LastWorkChek"), c.lastAcc},
             {QStringLiteral("@IdAcc_Bank4OutChek"), c.bankAcc}, {QStringLiteral("@WorkDate01"), work01},
             {QStringLiteral("@WorkDate02"), work02}, {QStringLiteral("@DocDate01"), QString()},
             {QStringLiteral("@DocDate02"), QString()}, {QStringLiteral("@Lv01_IdAcc"), c.rowAcc},
             {QStringLiteral("@DateLastWork01"), QString()}, {QStringLiteral("@DateLastWork02"), QString()},
             {QStringLiteral("@Id_TafsiliLastWorkChek"), 0}, {QStringLiteral("@IdTafsili4OutChek"), 0},
             {QStringLiteral("@Lv01_IdTafsili"), 0}});
        const DataSet &picked = pickers->cheques.View_ChekLv01;
        // Two empty lists would agree without comparing a value, so each case has to find at least
        // one line.
        ASSERT_GT(whole.RecordCount(), 0);
        // Has to stop the test on a mismatch, because the loop below uses the picker's row numbers
        // to index the whole list.
        ASSERT_EQ(picked.RecordCount(), whole.RecordCount());
        EXPECT_LT(picked.FieldCount(), whole.FieldCount());
        const QVector<QVariantList> pickedRows = picked.allRows();
        const QVector<QVariantList> wholeRows = whole.allRows();
        for (int f = 0; f < picked.FieldCount(); ++f) {
            const QString name = picked.fieldNames().at(f);
            // Columns are matched by name, since the shorter list puts them at other positions. A
            // name the whole list lacks ends the test before its index is used.
            const int w = whole.fieldIndex(name);
            ASSERT_GE(w, 0) << name.toStdString();
            for (qsizetype r = 0; r < pickedRows.size(); ++r) {
                EXPECT_EQ(pickedRows.at(r).at(f), wholeRows.at(r).at(w)) << name.toStdString() << ", line " << r;
                // Checked apart from the value because QVariant compares numbers across types: an
                // int 1 equals a qint64 1.
                EXPECT_EQ(pickedRows.at(r).at(f).typeId(), wholeRows.at(r).at(w).typeId()) << name.toStdString();
            }
        }
    }
}

// PostgreSQL joins the picker's lines to their documents by id within the
// picker's call only: the statements after it are planned as before.
TEST_P(ChequePickerTest, TheListsJoinChoiceEndsWithItsCall)
{
    if (!db().dialect().isPostgres())
        GTEST_SKIP() << "SQLite plans its joins one way";
    // Read on the session that runs the picker, so a setting left switched off by the call would
    // show in the second reading.
    const QString before = db().scalar(QStringLiteral("SELECT current_setting('enable_hashjoin') || ' ' || "
                                                      "current_setting('enable_mergejoin')")).toString();
    pickers->cheques.PRO_Views_ChekLv01(0, 0, 3, 0, 0, 0, 0, QString(), QString(), QString(), QString(), 0,
                                        QString(), QString(), 0, 0, 0);
    // Both received cheques have to be listed; otherwise the call might have ended before it
    // reached its query.
    ASSERT_EQ(pickers->cheques.View_ChekLv01.RecordCount(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT current_setting('enable_hashjoin') || ' ' || "
                                         "current_setting('enable_mergejoin')")).toString(),
              before);
    // Without this the comparison above could pass on settings that were already off before the
    // call.
    EXPECT_EQ(before, QStringLiteral("on on"));
}

TEST_P(ChequePickerTest, TheChosenRowFillsTheChequeLineRecord)
{
    // A marker value: no list has been read yet, so the choice has to fail with a message and
    // leave the record untouched.
    records->documents.MainAndRow_ChekLv01.ID_Row = 77;
    pickers->cheques.PRO_RowChek_2_Variant(int(paidLine));
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("خطا|هیچ چکی انتخاب نشده")});
    EXPECT_EQ(records->documents.MainAndRow_ChekLv01.ID_Row, 77);

    // Bank 500 narrows the paid cheques to paidLine, the row chosen next. Opening lowers the flag,
    // and the choice raises it again.
    pickers->cheques.PRO_Views_ChekLv01(0, 0, 2, 0, 0, 0, 500, QString(), QString(), QString(), QString(), 0,
                                        QString(), QString(), 0, 0, 0);
    ASSERT_EQ(listed(), QStringList{QStringLiteral("1403/02/05")});
    EXPECT_FALSE(selectFlag);
    pickers->cheques.PRO_RowChek_2_Variant(int(paidLine));
    EXPECT_TRUE(selectFlag);
    EXPECT_EQ(records->documents.MainAndRow_ChekLv01.ID_Row, paidLine);
    EXPECT_EQ(records->documents.MainAndRow_ChekLv01.WorkDate, QStringLiteral("1403/02/05"));
    // The failed choice at the start adds nothing to this count.
    EXPECT_EQ(closes, 2);   // before the show, and after the choice
}

TEST_P(ChequePickerTest, ReportQueryTakesItsFourteenParameters)
{
    DataSet report;
    report.setProcedure(QStringLiteral("AV_ViewAllDetailOfChek"));
    // The data set runs the procedure through this connection, so it has to be set before the
    // report call fills it.
    report.setCaller(&env().connection());
    records->cheques.PRO_ConfigViewDataSP_4RepCheck(report, 500, 0, QString(), QString(),
                                                    QStringLiteral("1403/02/01"), QStringLiteral("1403/02/05"), 1,
                                                    2, 0, 0, 0, 0);
    // The range begins on the due date of a received cheque of account 500 and ends on that of the
    // paid one. Just the paid line is expected, so the last day counts as inside the range.
    ASSERT_EQ(report.RecordCount(), 1);
    EXPECT_EQ(report.value(QStringLiteral("WorkDate")).toString(), QStringLiteral("1403/02/05"));
}

// The due-date selection over a list of amounts: a grid with two fee columns.
class DueDateSelectionTest : public ChequePickerTest
{
protected:
    void fillGrid()
    {
        // The fee pairs cover the choices: 0 and 500 fall back to the second, 300 and 900 have
        // both, and 40 and 0 use the first.
        list.load(DataSet({QStringLiteral("IdMain"), QStringLiteral("Fee01"), QStringLiteral("Fee02"),
                           QStringLiteral("DateOf")},
                          {{11, 0, 500, QStringLiteral("1403/05/01")},
                           {12, 300, 900, QStringLiteral("1403/05/09")},
                           {13, 40, 0, QStringLiteral("1403/06/01")}}));
        grid.setTable(&list);
        // Stands in for opening the form. The rows are copied during the call because the table is
        // closed again once PRO_RaisSelected returns; reading it afterwards would find nothing.
        accounts->setFormRouter([this](const FormRequest &request) {
            opened << request.ID_Form4Show;
            MemoryTable &rows = pickers->dueDates.MemTable4_WorkRaisSelect;
            seen.clear();
            // Record numbers start at 1, unlike the row indexes passed to setTicked.
            for (int i = 1; i <= rows.RecordCount(); ++i) {
                rows.setRecNo(i);
                seen << QStringLiteral("%1:%2:%3:%4")
                            .arg(rows.value(QStringLiteral("Id_Acc")).toString(),
                                 rows.value(QStringLiteral("Id_Main")).toString(),
                                 rows.value(QStringLiteral("WorkDate")).toString(),
                                 rows.value(QStringLiteral("Fee")).toString());
            }
        });
    }

    // Declared before the grid that points to it, so the grid is destroyed first.
    MemoryTable list;
    DBGridEh grid;
    QList<int> opened;
    QStringList seen;
};

TEST_P(DueDateSelectionTest, SelectedRowsGoToTheDueDateForm)
{
    fillGrid();
    ChequeDueDateSelection::Columns columns;
    // The blanks are deliberate: the name still has to find its column. The last row proves it,
    // since its fee of 40 stands in Fee01 while its Fee02 is 0.
    columns.ColumnFee01 = QStringLiteral(" Fee01 ");
    columns.ColumnFee02 = QStringLiteral("Fee02");
    columns.ColumnDate = QStringLiteral("DateOf");
    columns.Column4_IdMnDoc_4Edit = QStringLiteral("IdMain");

    // With no row ticked the run ends quietly: no form opens and the work table is not left open.
    pickers->dueDates.PRO_RaisSelected(1, &grid, columns);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(pickers->dueDates.MemTable4_WorkRaisSelect.Active());

    grid.dataModel()->setTicked(0, true);
    grid.dataModel()->setTicked(2, true);
    // Ticks use indexes from 0, so rows 11 and 13 are chosen, while record 2 is the unticked row
    // 12. Reading the ticked rows must bring the list back to it.
    list.setRecNo(2);
    pickers->dueDates.PRO_RaisSelected(1, &grid, columns);
    EXPECT_EQ(opened, QList<int>{ChequeDueDateSelection::kDueDateForm});
    // The first fee of 0 gives way to the second.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1:11:1403/05/01:500"), QStringLiteral("1:13:1403/06/01:40")}));
    EXPECT_EQ(list.RecNo(), 2);
    EXPECT_FALSE(pickers->dueDates.MemTable4_WorkRaisSelect.Active());

    // With only the first fee named the row's fee is 0; no date column fails
    // the run and opens nothing.
    columns.ColumnFee02.clear();
    // The ticks from the earlier run still hold, so the same two rows go out, now under account 2.
    pickers->dueDates.PRO_RaisSelected(2, &grid, columns);
    EXPECT_EQ(seen.first(), QStringLiteral("2:11:1403/05/01:0"));
    columns.ColumnDate.clear();
    pickers->dueDates.PRO_RaisSelected(2, &grid, columns);
    // The two openings are those of the earlier successful runs; the failed one adds a report
    // shown as a box instead.
    EXPECT_EQ(opened.size(), 2);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);
}

VARDA_ON_BOTH_ENGINES(ChequePickerTest);
// Tests belong to the fixture they name, so the derived fixture needs its own line and does not
// run the picker tests again.
VARDA_ON_BOTH_ENGINES(DueDateSelectionTest);

} // namespace
