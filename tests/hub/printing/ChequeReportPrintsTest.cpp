#include "hub/printing/PrintHubTest.h"

#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/ChequeReportPrints.h"
#include "hub/printing/GroupChequePrint.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/report/ReportTable.h"
#include "shared/TextNumberProcedures.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// The treasury's report prints over the shipped templates, on a company
// whose period 2 starts with two received and one paid cheque.
class ChequeReportPrintsTest : public PrintHubTest<LaidOutOutput>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reportsFail = true;   // no case here may reach the error reporter
        ASSERT_TRUE(openPrintFolder({u"ReportCheckBook.fr3"_s, u"ReportOutChek.fr3"_s, u"ReportInpChek.fr3"_s,
                                     u"PaperFirstCheckOut.fr3"_s, u"PaperFirstCheckInp.fr3"_s, u"CheckRais_Inp.fr3"_s,
                                     u"ReportGroupOutChek.fr3"_s}));
        TAppDetail &app = pro().DetailsApp;
        app.YearsID = 2;
        db().exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        db().exec(u"INSERT INTO MainAcc (id, ID_Up, CodeAcc, shakhes, nameacc) VALUES (5, 0, 1101, 1101, 'Ali'), "
                  "(6, 0, 1102, 1102, 'Bank Melli'), (7, 0, 1103, 1103, 'Reza')"_s);
        addCheque(300301, 5, 0, u"R-111"_s, 2500000, 2);
        addCheque(300301, 5, 0, u"R-222"_s, 700, 2);
        addCheque(300301, 5, 0, u"R-OLD"_s, 900, 1);
        addCheque(200201, 6, 7, u"P-333"_s, 1200000, 2);
        addCheque(3, 5, 0, u"C-1001"_s, 4561230, 2);
        addCheque(3, 5, 0, u"C-1002"_s, 700, 2);
        const qint64 paid = addCheque(2, 6, 7, u"C-2001"_s, 1500000, 2);
        // A book of two leaves of the bank, the first written as the paid cheque.
        const qint64 leaf = db().insert(u"INSERT INTO CheckBook (Id_Acc, SerialCheck, SayyadNum, IdMain4MainCheck) "
                                        "VALUES (6, '880001', 'S-1', :m)"_s,
                                        {{u"m"_s, paid}}, u"Id"_s);
        db().exec(u"INSERT INTO CheckBook (Id_Acc, SerialCheck, SayyadNum) VALUES (6, '880002', 'S-2')"_s);
        db().exec(u"UPDATE RowChekLv01 SET IdCheckBook = :l WHERE Id_Main = :m"_s, {{u"l"_s, leaf}, {u"m"_s, paid}});
        openHub();
    }

    // One cheque under its own header; answers the header.
    qint64 addCheque(int kind, int header, int payee, const QString &number, qint64 fee, int years)
    {
        const qint64 main = db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) "
                                        "VALUES (:k, :a, '1403/01/01', :y)"_s,
                                        {{u"k"_s, kind}, {u"a"_s, header}, {u"y"_s, years}}, u"id"_s);
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, Id_Acc, WorkDate, ChekNumber, Fee, Id_Status, InpUnit_Code, "
                  "YearsID) VALUES (:m, :p, '1403/06/01', :n, :f, 1, :k, :y)"_s,
                  {{u"m"_s, main}, {u"p"_s, payee}, {u"n"_s, number}, {u"f"_s, fee}, {u"k"_s, kind}, {u"y"_s, years}});
        return main;
    }

    // The rows a form would hold: the cheque lines of a kind (catalogue 20)
    // and the leaves of the bank (catalogue 21), read through their
    // procedures.
    ReportTable rowsOf(int code, const QList<std::pair<QString, QVariant>> &parameters)
    {
        DataSet data;
        EXPECT_TRUE(DataSetCatalogue(env()).configure(code, data));
        for (const auto &[name, value] : parameters)
            data.Parameters().set(name, value);
        data.Open();
        return ReportTable::fromDataSet(data);
    }
    ReportTable chequeLines(int kind) { return rowsOf(20, {{u"@IDInput"_s, kind}}); }
    ReportTable leaves()
    {
        return rowsOf(21, {{u"@IdAcc_In"_s, 6}, {u"@IDTafsili_In"_s, 0}, {u"@IdStatus_In"_s, 0}, {u"@IdWork"_s, 1470}});
    }

    ChequeReportPrints prints() { return ChequeReportPrints(hub->routine()); }

    static ReportTable averagedRows()
    {
        return ReportTable({u"Fee"_s, u"WorkDate"_s, u"Free4_IntCol01"_s, u"Date_Main"_s, u"Free4_BigintCol02"_s,
                            u"ChekNumber"_s},
                           {{1000000, u"1403/06/01"_s, 10, u"1403/05/20"_s, 10000000, u"X-1"_s},
                            {234567, u"1403/07/01"_s, 40, u"1403/05/20"_s, 9382680, u"X-2"_s}});
    }

    void printList(int kind, const ReportTable &rows, bool design = false)
    {
        prints().PRO_PrintReportInpOutchek(kind, rows, u"Cheque list"_s, u"From 1403/01/01 to 1403/12/29"_s, design);
    }
    void printOpening(int kind, bool noQuestion, int showPreview, int count, bool design = false)
    {
        prints().PRO_PrintFirstCheckInp(kind, noQuestion, showPreview, count, design);
    }

};

// The list's kind picks its template; the caption, range and today go into
// their memos and every line of the list is printed with the total. A kind
// without a list names no template.
TEST_P(ChequeReportPrintsTest, TheListsKindPicksItsTemplate)
{
    struct Case
    {
        int kind;
        QString file;           // empty: no template for the kind
        QStringList shown;      // a column heading only that side's list has, lines, total
    };
    const QList<Case> cases{
        {2, u"ReportOutChek.fr3"_s, {u"دریافت کننده"_s, u"C-2001"_s, u"Bank Melli"_s, u"Reza"_s, u"1,500,000"_s}},
        {3, u"ReportInpChek.fr3"_s, {u"دریافت از"_s, u"C-1001"_s, u"C-1002"_s, u"Ali"_s, u"4,561,230"_s, u"4,561,930"_s}},
        {6, QString(), {}},
        {4040300, QString(), {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        output.files.clear();
        prompts.told.clear();
        printList(c.kind, chequeLines(c.kind == 2 ? 2 : 3));
        if (c.file.isEmpty()) {
            EXPECT_TRUE(output.files.isEmpty());
            EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
            continue;
        }
        ASSERT_EQ(output.files, QStringList{c.file});
        EXPECT_TRUE(prompts.told.isEmpty());
        EXPECT_EQ(output.memo(u"Memo_Capt"_s), u"Cheque list"_s);
        EXPECT_EQ(output.memo(u"Memo_DateRang"_s), u"From 1403/01/01 to 1403/12/29"_s);
        EXPECT_EQ(output.memo(u"Memo_CreateDate"_s), u"1403/05/20"_s);
        const QStringList texts = output.texts();
        for (const QString &expected : c.shown + QStringList{u"Sample Co"_s})
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    }
}

// The list component hands templates its fixed fields only, under their
// own names, whatever else the list's rows carry.
TEST_P(ChequeReportPrintsTest, TheListComponentPassesItsFixedFieldsOnly)
{
    const ReportTable lines = chequeLines(3);
    ASSERT_GE(lines.columnIndex(u"SayyadNum"_s), 0);
    printList(3, lines);
    const ReportTable &bound = hub->bindings().rows(u"frxDB_ReportInpChek"_s);
    EXPECT_EQ(bound.rowCount(), 2);
    EXPECT_EQ(bound.columns().first(), u"id"_s);
    for (const QString &passed : {u"ChekNumber"_s, u"Fee"_s, u"Mn_Name"_s, u"Name_AccLast"_s})
        EXPECT_TRUE(bound.columns().contains(passed)) << passed.toStdString();
    for (const QString &held : {u"SayyadNum"_s, u"CommericalType_Str"_s, u"KindInYears"_s})
        EXPECT_FALSE(bound.columns().contains(held, Qt::CaseInsensitive)) << held.toStdString();
}

// The bank's leaves with the cheque written on the first, the caption and
// today; the blank leaf prints with its serial only.
TEST_P(ChequeReportPrintsTest, TheCheckBookListShowsItsLeavesAndCaption)
{
    prints().PRO_PrintReportCheckBook(leaves(), u"Book of Melli"_s, false);
    ASSERT_EQ(output.files, QStringList{u"ReportCheckBook.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_Capt"_s), u"Book of Melli"_s);
    EXPECT_EQ(output.memo(u"Memo_CreateDate"_s), u"1403/05/20"_s);
    const QStringList texts = output.texts();
    for (const QString &expected : {u"880001"_s, u"880002"_s, u"S-2"_s, u"1,500,000"_s, u"Reza"_s, u"1403/06/01"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
}

// The paid cheques grouped by receiver, as their report reads them.
TEST_P(ChequeReportPrintsTest, TheGroupedPaidListShowsItsReceivers)
{
    GroupChequePrint(hub->routine())
        .PRO_PrintReportGroupInpOutchek(4040300, rowsOf(4040300, {{u"@IDInput"_s, 2}}), u"Paid by receiver"_s,
                                        u"All dates"_s, false);
    ASSERT_EQ(output.files, QStringList{u"ReportGroupOutChek.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_Capt"_s), u"Paid by receiver"_s);
    EXPECT_EQ(output.memo(u"Memo_DateRang"_s), u"All dates"_s);
    const QStringList texts = output.texts();
    for (const QString &expected : {u"Reza"_s, u"1103"_s, u"1,500,000"_s, u"1403/06/01"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
}

// Without rows nothing happens, not even the designer for an
// administrator; with rows the designer is an administrator's only.
TEST_P(ChequeReportPrintsTest, ListsWithoutRowsAreSilentAndTheirDesignerIsForAdministrators)
{
    const QList<std::function<void(const ReportTable &, bool)>> routines{
        [this](const ReportTable &rows, bool design) { printList(3, rows, design); },
        [this](const ReportTable &rows, bool design) { prints().PRO_PrintReportCheckBook(rows, u"Book"_s, design); }};
    for (int i = 0; i < routines.size(); ++i) {
        SCOPED_TRACE(i);
        const ReportTable rows = i == 0 ? chequeLines(3) : leaves();
        const ReportTable empty(rows.columns(), {});
        output.previews = output.designs = 0;
        rights.admin = true;
        routines[i](empty, true);
        routines[i](empty, false);
        EXPECT_EQ(output.previews + output.designs, 0);
        EXPECT_TRUE(prompts.told.isEmpty());
        rights.admin = false;
        routines[i](rows, true);
        EXPECT_EQ(output.previews, 1);
        EXPECT_EQ(output.designs, 0);
        rights.admin = true;
        routines[i](rows, true);
        EXPECT_EQ(output.previews, 1);
        EXPECT_EQ(output.designs, 1);
    }
}

// Each opening sheet prints its own kind's cheques of the period under its
// own title.
TEST_P(ChequeReportPrintsTest, TheOpeningSheetOfEachKindPrintsItsCheques)
{
    struct Case
    {
        int kind;
        QString file;
        QString caption;
        QStringList shown, hidden;
    };
    const QList<Case> cases{
        {300301, u"PaperFirstCheckInp.fr3"_s, u"برگه چک های دریافتی اول دوره"_s,
         {u"R-111"_s, u"R-222"_s, u"Ali"_s, u"2,500,700"_s}, {u"R-OLD"_s, u"P-333"_s}},
        {200201, u"PaperFirstCheckOut.fr3"_s, u"برگه چک های پرداختی اول دوره"_s,
         {u"P-333"_s, u"Bank Melli"_s, u"Reza"_s, u"1,200,000"_s}, {u"R-111"_s}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        printOpening(c.kind, true, ChequeReportPrints::kPreview, 1);
        ASSERT_EQ(output.files.last(), c.file);
        EXPECT_EQ(output.memo(u"Memo_CaptPaper"_s), c.caption);
        EXPECT_EQ(output.memo(u"Memo_WorkDate"_s), u"1403/05/20"_s);
        const QStringList texts = output.texts();
        for (const QString &expected : c.shown)
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
        for (const QString &unexpected : c.hidden)
            EXPECT_FALSE(texts.contains(unexpected)) << unexpected.toStdString();
    }
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_TRUE(output.printed.isEmpty());
}

// Printed directly the sheet goes once to the current printer whatever
// count is asked; the question's "خير" prints nothing; the designer opens
// without the question and without a right.
TEST_P(ChequeReportPrintsTest, TheOpeningSheetPrintsOneCopyAfterItsQuestion)
{
    printOpening(300301, true, 10, 3);
    EXPECT_EQ(output.printed, QStringList{u"Canon LBP2900"_s});
    hub->routine().PrinterIndex = 0;
    printOpening(300301, true, 10, 0);
    EXPECT_EQ(output.printed, (QStringList{u"Canon LBP2900"_s, u"HP LaserJet 400 M401"_s}));

    prompts.answer = false;
    printOpening(200201, false, 10, 1);
    printOpening(200201, false, ChequeReportPrints::kPreview, 1);
    EXPECT_EQ(prompts.asked, QStringList(2, u"چاپ|برگه چاپ شود|بله|خير"_s));
    EXPECT_EQ(output.printed.size(), 2);
    EXPECT_EQ(output.previews, 0);

    prompts.asked.clear();
    printOpening(200201, false, 10, 1, true);
    EXPECT_EQ(output.designs, 1);
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(output.printed.size(), 2);
}

// The averaged side with the account, both dates and the total in figures
// and in words; without rows only the designer opens.
TEST_P(ChequeReportPrintsTest, TheDueDateSheetShowsTheTotalInFiguresAndWords)
{
    prints().PRO_PrintCheckRais(averagedRows(), u"1403/05/20"_s, u"1403/06/18"_s, 1234567, u"Ali"_s, false);
    ASSERT_EQ(output.files, QStringList{u"CheckRais_Inp.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_AccName"_s), u"Ali"_s);
    EXPECT_EQ(output.memo(u"Memo_BasicDate"_s), u"1403/05/20"_s);
    EXPECT_EQ(output.memo(u"Memo_FinalDate"_s), u"1403/06/18"_s);
    EXPECT_EQ(output.memo(u"Memo_FinalFee"_s), u"1,234,567"_s);
    EXPECT_EQ(output.memo(u"Memo_FinalFeeAlpha"_s), TextNumberProcedures::Pro_ConvertToAlpha(1234567));
    EXPECT_FALSE(TextNumberProcedures::Pro_ConvertToAlpha(1234567).isEmpty());
    for (const QString &expected : {u"X-1"_s, u"9,382,680"_s, u"Sample Co"_s})
        EXPECT_TRUE(output.texts().contains(expected)) << expected.toStdString();

    const ReportTable empty(averagedRows().columns(), {});
    prints().PRO_PrintCheckRais(empty, u"1403/05/20"_s, QString(), 0, QString(), false);
    EXPECT_EQ(prompts.told, QStringList{u"خطا|پيدا نشد"_s});
    prints().PRO_PrintCheckRais(empty, u"1403/05/20"_s, QString(), 0, QString(), true);
    EXPECT_EQ(output.previews, 1);
    EXPECT_EQ(output.designs, 1);
}

VARDA_ON_BOTH_ENGINES(ChequeReportPrintsTest);

} // namespace
