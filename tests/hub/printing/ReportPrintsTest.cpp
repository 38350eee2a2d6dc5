/*
 * Checks the report prints as the report forms call them, from the number a caller passes down to
 * the texts laid out on the page. A plain test compares the tables that map numbers to template
 * files. The fixture then installs the templates, opens one hub and hands it small tables of rows;
 * its output keeps each laid-out report, so cases can read template names and memo texts. Most
 * cases print repeatedly on that hub and call resetOutput() in between, because they compare whole
 * lists. The rights source grants a single named column, which shows which right a routine asks
 * for.
 */
#include "hub/printing/PrintHubTest.h"

#include "support/PdfText.h"

#include "hub/printing/AccountReportPrints.h"
#include "hub/printing/BalanceReportPrints.h"
#include "hub/printing/ChequeOperationPrints.h"
#include "hub/printing/ChequeReportPrints.h"
#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/printing/GroupChequePrint.h"
#include "hub/printing/PhoneBookPrint.h"
#include "hub/printing/PriceListPrint.h"
#include "hub/printing/StockReportPrints.h"
#include "platform/report/ReportTable.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// The number a caller passes and the template it picks, across the print
// families; a number outside a family's table picks none.
TEST(ReportTemplateTables, EachNumberPicksItsTemplateAndOthersNone)
{
    const struct
    {
        const char *family;
        // A std::function takes both the plain one-argument functions and the lambdas, which fix
        // the second argument of accountBalancesTemplateOf() to the plain or the detail layouts.
        std::function<QString(int)> of;
        int number;
        // An empty name means that the number must pick no template.
        const char *file;
    } cases[] = {
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 1, "BalanceAcc_02.fr3"},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 2, "BalanceAcc_04.fr3"},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 3, "BalanceAcc_06.fr3"},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 4, "BalanceAcc_08.fr3"},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 5, "BalanceAcc_08_2.fr3"},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 6, ""},
        {"trial balance", BalanceReportPrints::trialBalanceTemplateOf, 0, ""},
        {"centre balance", BalanceReportPrints::centreBalanceTemplateOf, 1, "BalanceCostProject_02.fr3"},
        {"centre balance", BalanceReportPrints::centreBalanceTemplateOf, 2, "BalanceCostProject_04.fr3"},
        {"centre balance", BalanceReportPrints::centreBalanceTemplateOf, 3, "BalanceCostProject_06.fr3"},
        {"centre balance", BalanceReportPrints::centreBalanceTemplateOf, 4, ""},
        {"balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, false); }, 1, "RemainAcc.fr3"},
        {"balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, false); }, 2,
         "RemainAcc_Circulate.fr3"},
        {"balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, false); }, 3,
         "RemainAcc_Remain.fr3"},
        {"balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, false); }, 4, ""},
        {"detail balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, true); }, 1,
         "RemainAcc_New.fr3"},
        {"detail balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, true); }, 2,
         "RemainAcc_Circulate_New.fr3"},
        {"detail balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, true); }, 3,
         "RemainAcc_Remain_New.fr3"},
        {"detail balances", [](int n) { return BalanceReportPrints::accountBalancesTemplateOf(n, true); }, 0, ""},
        {"index turnover", AccountReportPrints::indexTurnoverTemplateOf, 1, "ReportDoc4Acc_ShakhesAll.fr3"},
        {"index turnover", AccountReportPrints::indexTurnoverTemplateOf, 2, "ReportDoc4Acc_ShakhesGroup.fr3"},
        {"index turnover", AccountReportPrints::indexTurnoverTemplateOf, 3, ""},
        {"kardex", StockReportPrints::kardexTemplateOf, 1, "KardexStuff_Count.fr3"},
        {"kardex", StockReportPrints::kardexTemplateOf, 2, "KardexStuff_Price.fr3"},
        {"kardex", StockReportPrints::kardexTemplateOf, 3, ""},
        {"stock taking", StockReportPrints::stockTakingTemplateOf, 1, "RemainStor_4Store_1U.fr3"},
        {"stock taking", StockReportPrints::stockTakingTemplateOf, 2, "RemainStor_4Store_2U.fr3"},
        {"stock taking", StockReportPrints::stockTakingTemplateOf, 0, ""},
        {"bill", GoodsDocumentPrints::billTemplateOf, 67001, "MainRow_Material4Stuff.fr3"},
        {"bill", GoodsDocumentPrints::billTemplateOf, 67003, "MainRow_Parts4Stuff.fr3"},
        {"production", GoodsDocumentPrints::productionTemplateOf, 67002, "MainRow_MadeStuff.fr3"},
        {"production", GoodsDocumentPrints::productionTemplateOf, 67006, "MainRow_MadeStuffNoFormol.fr3"},
        {"production", GoodsDocumentPrints::productionTemplateOf, 67026, "MainRow_SeparationStuff.fr3"},
        {"consumed", GoodsDocumentPrints::consumedTemplateOf, 67002, "MainRow_MadeStuff.fr3"},
        {"consumed", GoodsDocumentPrints::consumedTemplateOf, 67006, "MainRow_MadeStuffNoFormol.fr3"},
        {"consumed", GoodsDocumentPrints::consumedTemplateOf, 67026, "MainRow_SeparationStuff.fr3"},
        {"consumed", GoodsDocumentPrints::consumedTemplateOf, 67001, ""},
        {"cheque list", ChequeReportPrints::listTemplateOf, 2, "ReportOutChek.fr3"},
        {"cheque list", ChequeReportPrints::listTemplateOf, 3, "ReportInpChek.fr3"},
        {"cheque list", ChequeReportPrints::listTemplateOf, 4, ""},
        {"grouped cheques", GroupChequePrint::templateOf, 2, "ReportGroupOutChek.fr3"},
        {"grouped cheques", GroupChequePrint::templateOf, 4040300, "ReportGroupOutChek.fr3"},
        {"grouped cheques", GroupChequePrint::templateOf, 3, "ReportGroupInpChek.fr3"},
        {"grouped cheques", GroupChequePrint::templateOf, 4040400, "ReportGroupInpChek.fr3"},
        {"grouped cheques", GroupChequePrint::templateOf, 4040500, ""},
        {"opening cheques", ChequeReportPrints::openingTemplateOf, 200201, "PaperFirstCheckOut.fr3"},
        {"opening cheques", ChequeReportPrints::openingTemplateOf, 300301, "PaperFirstCheckInp.fr3"},
        {"opening cheques", ChequeReportPrints::openingTemplateOf, 300302, ""},
        {"cheque operation", ChequeOperationPrints::templateOf, 2, "PaperWorkOutChek.fr3"},
        {"cheque operation", ChequeOperationPrints::templateOf, 3, "PaperWorkInpChek.fr3"},
        {"cheque operation", ChequeOperationPrints::templateOf, 1, ""},
    };
    for (const auto &c : cases) {
        const QString file = c.of(c.number);
        EXPECT_EQ(file, QString::fromLatin1(c.file)) << c.family << " " << c.number;
        // A name in the table is of no use unless the file is shipped, so each one is also looked
        // up among the templates. Numbers that pick none are left out, as an empty name would give
        // the path of the folder.
        if (!file.isEmpty()) {
            EXPECT_TRUE(QFileInfo(QStringLiteral(VARDA_PRINT_TEMPLATES "/") + file).isFile()) << file.toStdString();
        }
    }
}

// The report prints over the rows a report form would hand them, through
// the shipped templates.
class ReportPrintsTest : public PrintHubTest<LaidOutOutput, ColumnRights>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // Without this check SetUp would go on to use a database that the base class failed or
        // declined to open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The PDF exports are written here, so the folder is made along with the print folder.
        QDir(m_dir.path()).mkpath(u"ExportFile"_s);
        // All templates the cases print are installed at once. One missing from the shipped set
        // makes openPrintFolder() return false and stops the fixture here, before a case can
        // mistake it for an error of a print routine.
        ASSERT_TRUE(openPrintFolder(
            {u"ReportDoc4Acc_ShakhesAll.fr3"_s, u"ReportDoc4Acc_ShakhesGroup.fr3"_s, u"RepDoc4CostProject.fr3"_s,
             u"RepDoc4CostProjectWithWorkStuff_Un01.fr3"_s, u"RepDoc4CostProjectWithWorkStuff_Un02.fr3"_s,
             u"ReportTotalAcc.fr3"_s, u"ReportTotalAccKol_1_Acc.fr3"_s, u"ReportTotalAccKol_4_All.fr3"_s,
             u"ReportDoc4DaySum_1Month.fr3"_s, u"ReportDoc4DaySum.fr3"_s, u"BalanceAccFinalFull.fr3"_s,
             u"ProfitLoss.fr3"_s, u"ProfitLossFinalDecisive.fr3"_s, u"BalanceAcc_02.fr3"_s, u"BalanceAcc_04.fr3"_s,
             u"BalanceAcc_06.fr3"_s, u"BalanceAcc_08.fr3"_s, u"BalanceAcc_08_2.fr3"_s, u"BalanceCostProject_02.fr3"_s,
             u"BalanceCostProject_04.fr3"_s, u"BalanceCostProject_06.fr3"_s, u"RemainAcc.fr3"_s,
             u"RemainAcc_Circulate.fr3"_s, u"RemainAcc_Remain.fr3"_s, u"RemainAcc_New.fr3"_s,
             u"RemainAcc_Circulate_New.fr3"_s, u"RemainAcc_Remain_New.fr3"_s, u"PhoneBook.fr3"_s,
             u"Fee4StuffAll.fr3"_s}));
        // These details come back in the results: the unit 12 and the year number 3 are parts of
        // the exported file names, and Folder4Export is where an export goes when the caller names
        // no folder.
        TAppDetail &app = pro().DetailsApp;
        app.Date4_StartThisYears = u"1403/01/01"_s;
        app.Folder4Export = m_dir.filePath(u"ExportFile/"_s);
        app.YearsShowingID = 3;
        pro().Detail4Sql.IDUnit_Co = u"12"_s;
        // The one company row, which the reports with a header read. The last case counts it in
        // the hub's bindings and later renames it to see when it is read.
        db().exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        openHub();
    }
    void resetOutput()
    {
        // Every list and counter that a case compares is emptied. The rights, the application's
        // details and the hub's bindings stay as they are, so a case that changes those carries
        // the change into its next print.
        output.files.clear();
        output.reports.clear();
        output.previews = output.designs = 0;
        output.printed.clear();
        output.pdfs.clear();
        prompts.told.clear();
        // The error reports are cleared too; otherwise one left by an earlier print would be
        // blamed on each later one.
        reports.clear();
    }
    QStringList told() const { return prompts.told; }

    // Rows with every column the templates of a family read.
    static ReportTable turnoverRows()
    {
        // The amount 3000000000 is above 2147483647, the largest 32-bit signed integer, so it
        // needs the LL suffix and a 64-bit value on its way to the template.
        return ReportTable({u"id"_s, u"id_MnDoc"_s, u"DecisiveNum"_s, u"DocDate"_s, u"Id_Acc"_s, u"NameAcc"_s,
                            u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"ShowMande"_s, u"WorkStuff2ValueUnit01"_s,
                            u"WorkStuff2NameUnit01"_s, u"WorkStuff2ValueUnit02"_s, u"WorkStuff2NameUnit02"_s},
                           {{1, 5, 41, u"1403/02/01"_s, 7, u"Cash"_s, u"Opening"_s, 3000000000LL, 0, u"3,000,000,000"_s,
                             2, u"kg"_s, 0, u"box"_s}});
    }
    static ReportTable ledgerRows()
    {
        // The name, the amount and the date of this row are looked for in the exported PDF later,
        // where 1500 must appear as 1,500. Changing them here means changing that case as well.
        return ReportTable({u"DocDate"_s, u"DecisiveNum"_s, u"StrDocType"_s, u"DocType"_s, u"CodeKol"_s, u"NameKol"_s,
                            u"IDAcc"_s, u"SumBed"_s, u"SumBes"_s, u"id"_s, u"DescRow"_s, u"RemainStr"_s,
                            u"RemainFee"_s},
                           {{u"1403/07/02"_s, 12, u"سند"_s, 1, u"11"_s, u"Cash"_s, 7, 1500, 0, 1, u"Sale"_s, u""_s,
                             1500}});
    }
    static ReportTable balanceRows()
    {
        // The amounts are not read back by the cases; the row serves the trial balance and the
        // centre balance, whose layouts differ in the columns they show.
        return ReportTable({u"IdAcc"_s, u"ID_Up"_s, u"Lv_Acc"_s, u"CodeAcc"_s, u"NameAcc"_s, u"OpenedDocBed"_s,
                            u"OpenedDocBes"_s, u"BefPeriodBed"_s, u"BefPeriodBes"_s, u"PeriodBed"_s, u"PeriodBes"_s,
                            u"RemainAllBed"_s, u"RemainAllBes"_s, u"RemainThisTime4Bed"_s,
                            u"RemainThisTime4Bes"_s},
                           {{7, 0, 1, u"11"_s, u"Cash"_s, 1, 2, 3, 4, 5, 6, 7, 8, 3, 4}});
    }
    static ReportTable statusRows()
    {
        // The same row feeds the plain and the detail layouts of the account balances, so it has
        // to carry the columns of both.
        return ReportTable({u"IdAcc"_s, u"NameAcc"_s, u"RemainAccUp"_s, u"Str_StatusAccUp"_s, u"SumBed"_s,
                            u"SumBes"_s, u"Bed_Status"_s, u"Bes_Status"_s},
                           {{7, u"Cash"_s, 1500, u"بد"_s, 2000, 500, 1500, 0}});
    }
    static ReportTable sheetRows()
    {
        // One wide row serves three reports, the balance sheet and the two profit and loss prints,
        // so it joins the two-sided account columns with the Work columns.
        return ReportTable({u"nameacc_01"_s, u"Col4FreeNote01"_s, u"RemainFee_Now_01"_s, u"RemainFee_Old_01"_s,
                            u"Spacer01"_s, u"nameacc_02"_s, u"Col4FreeNote02"_s, u"RemainFee_Now_02"_s,
                            u"RemainFee_Old_02"_s, u"WorkDoStr"_s, u"WorkName"_s, u"WorkFee"_s, u"WorkDo"_s,
                            u"UnitID"_s, u"FeeAllPeriod"_s, u"RowColorID"_s, u"IDAcc"_s},
                           {{u"Cash"_s, u""_s, 10, 5, u""_s, u"Capital"_s, u""_s, 10, 5, u"+"_s, u"Sales"_s, 900, 1, 1,
                             900, 1, 7}});
    }
    static ReportTable phoneRows()
    {
        return ReportTable({u"Id"_s, u"FName"_s, u"LName"_s, u"WorkName"_s, u"Tel01"_s, u"Mobile01"_s,
                            u"Address01"_s},
                           {{1, u"Ali"_s, u"Rezaei"_s, u"Baker"_s, u"021-555"_s, u"0912"_s, u"Tehran"_s}});
    }

    PrintHub &prints() { return *hub; }
};

TEST_P(ReportPrintsTest, EveryRoutineShowsItsTemplateWithItsMemos)
{
    // A non-zero value here makes the account balances use the detail layouts, the files ending in
    // _New. The end of the case sets it to 0 and expects the plain ones.
    pro().DetailsApp.Employer2_Ts4UseTafsili = 11;
    AccountReportPrints &accounts = prints().accountReports();
    BalanceReportPrints &balances = prints().balanceReports();
    const QString range = u"1403/01/01 - 1403/06/31"_s;
    // Each entry is a print to run, the template it must pick, and one memo of that template with
    // the text it must hold. The lambdas capture the locals by reference and run before this case
    // returns, so those are still alive.
    const struct
    {
        std::function<void()> print;
        const char *file;
        const char *memo;
        // The two index turnover entries show how a caption is chosen: one of two blanks counts as
        // empty and is replaced by a text built from the index 405, while " Index 405 " is used
        // with its blanks trimmed. The argument after the caption shows up in neither.
        QString text;
    } cases[] = {
        {[&] { accounts.PRO_PrintRepDoc4CostProject(turnoverRows(), u"Centre A"_s, range, u"RepDoc4CostProject.fr3"_s, false); },
         "RepDoc4CostProject.fr3", "Memo_AccName", u"Centre A"_s},
        {[&] { accounts.PRO_PrintRepDoc4CostProjectWithWorkStuff(turnoverRows(), u"Centre A"_s, range,
                                                                 u"RepDoc4CostProjectWithWorkStuff_Un02.fr3"_s, false); },
         "RepDoc4CostProjectWithWorkStuff_Un02.fr3", "Memo_DateOrNumRang", range},
        {[&] { accounts.PRO_PrintReportDoc4Acc_Shakhes(turnoverRows(), u"  "_s, u"unused"_s, u"405"_s, range, 1, false); },
         "ReportDoc4Acc_ShakhesAll.fr3", "Memo_AccName", u"گردش حساب (ها) با شاخص : 405"_s},
        {[&] { accounts.PRO_PrintReportDoc4Acc_Shakhes(turnoverRows(), u" Index 405 "_s, {}, u"405"_s, range, 2, false); },
         "ReportDoc4Acc_ShakhesGroup.fr3", "Memo_AccName", u"Index 405"_s},
        {[&] { accounts.PRO_PrintReportTotalAcc(ledgerRows(), u"11"_s, u"Cash"_s, range, 40, u"Rent's row"_s, false); },
         "ReportTotalAcc.fr3", "Memo_AccName", u"حساب:  11  - Cash"_s},
        {[&] { accounts.PRO_PrintReportTotalAccKol_1_Acc(ledgerRows(), range, false, u"11"_s, false, {}); },
         "ReportTotalAccKol_1_Acc.fr3", "Memo4_YearsPreiod", u"دوره مالی: 1403"_s},
        {[&] { accounts.PRO_PrintReportTotalAccKol_4_All(ledgerRows(), range, false); },
         "ReportTotalAccKol_4_All.fr3", "Memo_DateRang", range},
        {[&] { accounts.PRO_PrintDoc4Day4Sum_1Month(ledgerRows(), range, false, 7, false, {}); },
         "ReportDoc4DaySum_1Month.fr3", "Memo_DateRang", range},
        {[&] { accounts.PRO_PrintDoc4Day4Sum(ledgerRows(), range, false); },
         "ReportDoc4DaySum.fr3", "Memo_CreateDate", u"1403/05/20"_s},
        {[&] { balances.PRO_PrintBalanceAccFinal(sheetRows(), u"1403/12/29"_s, false); },
         "BalanceAccFinalFull.fr3", "Memo_DateOrNumRang", u"1403/12/29"_s},
        {[&] { balances.PRO_PrintProfitLoss(sheetRows(), u"1403/12/29"_s, false); },
         "ProfitLoss.fr3", "Memo_Title", u"گزارش چگونگی سود دهی تا تاریخ : 1403/12/29"_s},
        {[&] { balances.PRO_PrintProfitLossFinal(sheetRows(), u"Final details"_s, false); },
         "ProfitLossFinalDecisive.fr3", "Memo4_Details", u"Final details"_s},
        {[&] { balances.PRO_PrintBalanceAcc(balanceRows(), u"1403/01/01"_s, u"1403/06/31"_s, u"Level 1"_s, true, 5, false); },
         "BalanceAcc_08_2.fr3", "Memo_Date", u"1403/01/01 تا 1403/06/31"_s},
        {[&] { balances.PRO_PrintBalanceAcc(balanceRows(), u"1403/01/01"_s, u"1403/06/31"_s, u"Level 1"_s, true, 3, false); },
         "BalanceAcc_06.fr3", "Memo_Title", u"گزارش تراز حساب ها"_s},
        {[&] { balances.PRO_PrintBalanceCostProject(balanceRows(), u"1403/01/01"_s, u"1403/06/31"_s, u"Under A"_s, true,
                                                    3, false, u"Centres"_s); },
         "BalanceCostProject_06.fr3", "Memo_Variable", u"Under A"_s},
        {[&] { balances.PRO_PrintRemainAcc(statusRows(), u"1403/01/01"_s, u"1403/06/31"_s, u"Debtors"_s, true, 2, false); },
         "RemainAcc_Circulate_New.fr3", "Memo_Date", u"تاریخ  1403/01/01  تا  1403/06/31"_s},
        {[&] { balances.PRO_PrintRemainAcc(statusRows(), u"1403/01/01"_s, u"1403/06/31"_s, u"Debtors"_s, true, 3, false); },
         "RemainAcc_Remain_New.fr3", "Memo_Title", u"Debtors"_s},
        {[&] { prints().phoneBook().PRO_PrintPhoneBook(phoneRows(), false); },
         "PhoneBook.fr3", "Memo_CreateDate", u"1403/05/20"_s},
    };
    for (const auto &c : cases) {
        resetOutput();
        c.print();
        // This has to hold before the memo is read, since memo() looks at the last report kept and
        // would otherwise search the wrong one or find none.
        ASSERT_EQ(output.files, QStringList{QString::fromLatin1(c.file)}) << c.file;
        EXPECT_EQ(output.memo(QString::fromLatin1(c.memo)), c.text) << c.file;
        EXPECT_TRUE(told().isEmpty()) << c.file;
        // The fixture leaves reportsFail off, so an error report fails a case only where it is
        // looked for, as here.
        EXPECT_TRUE(reports.isEmpty()) << c.file;
    }
    // The ledger page's variables reach the template as their values.
    resetOutput();
    // The apostrophe in the row text has to arrive as typed, neither doubled nor cutting the text
    // short, and the number 40 has to appear inside its caption.
    accounts.PRO_PrintReportTotalAcc(ledgerRows(), u"11"_s, u"Cash"_s, range, 40, u"Rent's row"_s, false);
    EXPECT_EQ(output.memo(u"Memo_Desc4Row"_s), u"Rent's row"_s);
    EXPECT_EQ(output.memo(u"Memo_RowCounter"_s), u"از ردیف 40"_s);

    // Every layout of the balances renders its rows.
    for (int layout = 1; layout <= 5; ++layout) {
        resetOutput();
        balances.PRO_PrintBalanceAcc(balanceRows(), {}, {}, {}, true, qint16(layout), false);
        balances.PRO_PrintBalanceCostProject(balanceRows(), {}, {}, {}, true, qint16(layout), false, {});
        balances.PRO_PrintRemainAcc(statusRows(), {}, {}, u"Debtors"_s, true, qint16(layout), false);
        // The expected files stand in the order of the three calls above. Layouts 1 to 3 give
        // three files. Layouts 4 and 5 exist only for the trial balance, so the other two names
        // are empty and are removed, leaving one file. The messages those two calls cause are not
        // checked here.
        QStringList files{BalanceReportPrints::trialBalanceTemplateOf(layout),
                          BalanceReportPrints::centreBalanceTemplateOf(layout),
                          BalanceReportPrints::accountBalancesTemplateOf(layout, true)};
        files.removeAll(QString());
        EXPECT_EQ(output.files, files) << layout;
        EXPECT_TRUE(reports.isEmpty()) << layout;
    }
    resetOutput();
    // Here the caller names the template itself, so the variant with one unit is printed over the
    // same rows as the one with two.
    accounts.PRO_PrintRepDoc4CostProjectWithWorkStuff(turnoverRows(), {}, range,
                                                      u"RepDoc4CostProjectWithWorkStuff_Un01.fr3"_s, false);
    EXPECT_EQ(output.files, QStringList{u"RepDoc4CostProjectWithWorkStuff_Un01.fr3"_s});
    EXPECT_TRUE(reports.isEmpty());

    // Without detail accounts the plain layouts print.
    pro().DetailsApp.Employer2_Ts4UseTafsili = 0;
    // With the setting at 0 the same three kinds must pick the files without the _New ending, from
    // the same rows.
    for (int kind : {1, 2, 3}) {
        resetOutput();
        balances.PRO_PrintRemainAcc(statusRows(), {}, {}, u"Debtors"_s, true, qint16(kind), false);
        EXPECT_EQ(output.files, QStringList{BalanceReportPrints::accountBalancesTemplateOf(kind, false)});
        EXPECT_TRUE(reports.isEmpty()) << kind;
    }
}

TEST_P(ReportPrintsTest, ALayoutOutsideItsTableEndsInTheMissingTemplateMessage)
{
    // Each call passes rows, so the message can't come from an empty report. The first four give a
    // number outside their table: 6, 4, 0 and 3. The last names a file that is not in the print
    // folder.
    const std::function<void()> calls[] = {
        [&] { prints().balanceReports().PRO_PrintBalanceAcc(balanceRows(), {}, {}, {}, true, 6, false); },
        [&] { prints().balanceReports().PRO_PrintBalanceCostProject(balanceRows(), {}, {}, {}, true, 4, false, {}); },
        [&] { prints().balanceReports().PRO_PrintRemainAcc(statusRows(), {}, {}, {}, true, 0, false); },
        [&] { prints().accountReports().PRO_PrintReportDoc4Acc_Shakhes(turnoverRows(), {}, {}, u"1"_s, {}, 3, false); },
        [&] { prints().accountReports().PRO_PrintReportDoc4Acc(turnoverRows(), {}, {}, u"NoSuch.fr3"_s, false); },
    };
    for (const auto &call : calls) {
        resetOutput();
        call();
        EXPECT_EQ(told(), QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
        // None of the three counts can be negative, so a sum of 0 means no preview, no designer
        // and no printed copy.
        EXPECT_EQ(output.previews + output.designs + output.printed.size(), 0);
    }
}

TEST_P(ReportPrintsTest, TheOneMonthJournalAndTheAccountLedgerGoToTheirPdfFiles)
{
    const QString folder = pro().DetailsApp.Folder4Export;
    // The true flag sends the journal to a PDF, and the empty folder after it means the export
    // folder of the application's details.
    prints().accountReports().PRO_PrintDoc4Day4Sum_1Month(ledgerRows(), u"Mehr"_s, false, 7, true, u""_s);
    // The name is put together from the unit 12, the year number 3 and the account code 7 passed
    // to the call.
    const QString month = folder + u"DB12 -Financial Period 3 -Doc4Day4Sum - -MonthCode 7.pdf"_s;
    EXPECT_EQ(output.pdfs, QStringList{month});
    EXPECT_TRUE(QFileInfo(month).size() > 0);
    // The export takes the place of the preview and does not come on top of it.
    EXPECT_EQ(output.previews, 0);
    // The file reads back with the ledger's row as the template lays it out.
    const QString text = PdfText::text(month);
    for (const QString &part : {u"Cash"_s, u"1,500"_s, u"1403/07/02"_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();

    // A folder of its own; a code with a separator stays inside it.
    const QString own = m_dir.filePath(u"Own/"_s);
    // The folder is made beforehand, and its path ends in a separator because the file name is
    // joined straight onto it.
    QDir().mkpath(own);
    resetOutput();
    // The code ../11 would lead out of the folder if it went into the path as it is. Its separator
    // becomes an underscore, so the name ends in .._11, where the two dots are ordinary
    // characters.
    prints().accountReports().PRO_PrintReportTotalAccKol_1_Acc(ledgerRows(), {}, false, u"../11"_s, true, own);
    EXPECT_EQ(output.pdfs, QStringList{own + u"DB12 -Financial Period 3 -TotalAcc - -CodeAcc .._11.pdf"_s});
    EXPECT_TRUE(QFileInfo::exists(output.pdfs.value(0)));
}

// Who gets the designer and what no rows do, routine by routine.
TEST_P(ReportPrintsTest, GuardsAndDesignRightsByRoutine)
{
    AccountReportPrints &accounts = prints().accountReports();
    BalanceReportPrints &balances = prints().balanceReports();
    // A default table has neither rows nor columns, so a routine without a guard has to cope with
    // missing columns as well.
    const ReportTable none;
    const QString file = u"RepDoc4CostProject.fr3"_s;
    // This message for missing rows is shorter than the one for a missing template, so the two
    // refusals can't be confused.
    const QString notFound = u"خطا|پيدا نشد"_s;
    // Each entry names the routine, whether it gets rows, whether the designer is asked for, the
    // one right granted, and what must come of it. The lambdas take the first two choices as
    // arguments, so the same flags also build the label of a failure.
    const struct
    {
        const char *name;
        std::function<void(bool rows, bool design)> print;
        bool rows, design;
        // The rights source grants everything on this column and nothing on others. A routine that
        // asks about another column is refused the designer and shows a preview: the journal
        // designs with StrAdminStatus but previews with StrUserManeger, and the balance sheet
        // previews with StrAdminStatus.
        const char *right;   // the one column granted
        int previews, designs;
        bool message;
    } cases[] = {
        // G: no rows stop a print, not a design.
        {"turnover", [&](bool r, bool d) { accounts.PRO_PrintRepDoc4CostProject(r ? turnoverRows() : none, {}, {}, file, d); },
         false, false, "StrAdminStatus", 0, 0, true},
        {"turnover", [&](bool r, bool d) { accounts.PRO_PrintRepDoc4CostProject(r ? turnoverRows() : none, {}, {}, file, d); },
         false, true, "StrAdminStatus", 0, 1, false},
        {"turnover", [&](bool r, bool d) { accounts.PRO_PrintRepDoc4CostProject(r ? turnoverRows() : none, {}, {}, file, d); },
         true, true, "StrUserManeger", 1, 0, false},
        // G': no rows stop a design too.
        {"with goods", [&](bool r, bool d) { accounts.PRO_PrintRepDoc4CostProjectWithWorkStuff(r ? turnoverRows() : none, {}, {}, file, d); },
         false, true, "StrAdminStatus", 0, 0, true},
        {"with goods", [&](bool r, bool d) { accounts.PRO_PrintRepDoc4CostProjectWithWorkStuff(r ? turnoverRows() : none, {}, {}, file, d); },
         true, true, "StrAdminStatus", 0, 1, false},
        {"ledger page", [&](bool r, bool d) { accounts.PRO_PrintReportTotalAcc(r ? ledgerRows() : none, {}, {}, {}, 1, {}, d); },
         false, true, "StrAdminStatus", 0, 0, true},
        // No guard: an empty book still prints.
        {"ledger book", [&](bool r, bool d) { accounts.PRO_PrintReportTotalAccKol_4_All(r ? ledgerRows() : none, {}, d); },
         false, false, "StrAdminStatus", 1, 0, false},
        {"journal", [&](bool r, bool d) { accounts.PRO_PrintDoc4Day4Sum(r ? ledgerRows() : none, {}, d); },
         true, true, "StrAdminStatus", 0, 1, false},
        {"journal", [&](bool r, bool d) { accounts.PRO_PrintDoc4Day4Sum(r ? ledgerRows() : none, {}, d); },
         true, true, "StrUserManeger", 1, 0, false},
        // The balances ask for a user manager.
        {"balance sheet", [&](bool r, bool d) { balances.PRO_PrintBalanceAccFinal(r ? sheetRows() : none, {}, d); },
         false, false, "StrUserManeger", 1, 0, false},
        {"balance sheet", [&](bool r, bool d) { balances.PRO_PrintBalanceAccFinal(r ? sheetRows() : none, {}, d); },
         true, true, "StrAdminStatus", 1, 0, false},
        {"profit and loss", [&](bool r, bool d) { balances.PRO_PrintProfitLoss(r ? sheetRows() : none, {}, d); },
         true, true, "StrUserManeger", 0, 1, false},
        {"trial balance", [&](bool r, bool d) { balances.PRO_PrintBalanceAcc(r ? balanceRows() : none, {}, {}, {}, true, 1, d); },
         true, true, "StrUserManeger", 0, 1, false},
        {"balances", [&](bool r, bool d) { balances.PRO_PrintRemainAcc(r ? statusRows() : none, {}, {}, {}, true, 1, d); },
         true, true, "StrAdminStatus", 1, 0, false},
        // The lists: administrators design, no rows is no message.
        {"phone book", [&](bool r, bool d) { prints().phoneBook().PRO_PrintPhoneBook(r ? phoneRows() : none, d); },
         false, false, "StrAdminStatus", 1, 0, false},
        {"phone book", [&](bool r, bool d) { prints().phoneBook().PRO_PrintPhoneBook(r ? phoneRows() : none, d); },
         true, true, "StrAdminStatus", 0, 1, false},
        {"phone book", [&](bool r, bool d) { prints().phoneBook().PRO_PrintPhoneBook(r ? phoneRows() : none, d); },
         true, true, "StrUserManeger", 1, 0, false},
    };
    for (const auto &c : cases) {
        resetOutput();
        // The hub holds a pointer to the rights, so a change made here counts from the next print
        // without opening the hub again.
        rights.onlyColumn = QString::fromLatin1(c.right);
        c.print(c.rows, c.design);
        const std::string at = std::string(c.name) + (c.rows ? " rows" : " none") + (c.design ? " design " : " ") + c.right;
        EXPECT_EQ(output.previews, c.previews) << at;
        EXPECT_EQ(output.designs, c.designs) << at;
        // The lists are compared whole, so a second message fails the case just as a missing one
        // does.
        EXPECT_EQ(told(), c.message ? QStringList{notFound} : QStringList{}) << at;
        EXPECT_TRUE(reports.isEmpty()) << at;
    }
}

TEST_P(ReportPrintsTest, BalancesPrintOnTheCurrentPrinterWhenNoPreviewIsAsked)
{
    // The argument before the layout number asks for the preview; false sends the report to the
    // printer instead. The numbers 2, 1 and 1 lie within each table, so a template is found every
    // time.
    prints().balanceReports().PRO_PrintBalanceAcc(balanceRows(), {}, {}, {}, false, 2, false);
    prints().balanceReports().PRO_PrintBalanceCostProject(balanceRows(), {}, {}, {}, false, 1, false, {});
    prints().balanceReports().PRO_PrintRemainAcc(statusRows(), {}, {}, {}, false, 1, false);
    // Canon LBP2900 is the default of the two fake printers, and it must be listed once for each
    // of the three calls.
    EXPECT_EQ(output.printed, QStringList(3, u"Canon LBP2900"_s));
    EXPECT_EQ(output.previews, 0);
    // The balance sheet always shows its preview.
    prints().balanceReports().PRO_PrintBalanceAccFinal(sheetRows(), {}, false);
    EXPECT_EQ(output.previews, 1);
}

TEST_P(ReportPrintsTest, TheListsLeaveTheCompanyHeaderAsItWas)
{
    // Nothing read yet: the lists bind no header of their own.
    prints().phoneBook().PRO_PrintPhoneBook(phoneRows(), false);
    // The four fees differ, so the memo read below tells which column a level picked. This case
    // never calls resetOutput(), so the files add up and memo() reads the latest report.
    const ReportTable prices({u"id"_s, u"Id_Stuff"_s, u"shakhes"_s, u"name"_s, u"Fee01"_s, u"Fee02"_s, u"Fee03"_s,
                              u"Fee04"_s},
                             {{1, 1, 101, u"Tea"_s, 1100, 1200, 1300, 1400}});
    prints().priceList().PRO_PrintFee4StuffAll2Sale(prices, 2, u"Main"_s, {}, {}, true, false);
    EXPECT_EQ(output.files, (QStringList{u"PhoneBook.fr3"_s, u"Fee4StuffAll.fr3"_s}));
    // Level 2 takes Fee02, so 1200 is shown as 1,200.
    EXPECT_EQ(output.memo(u"frxDB_FeeLv"_s), u"1,200"_s);
    prints().priceList().PRO_PrintFee4StuffAll2Sale(prices, 5, u"Main"_s, {}, {}, true, false);
    EXPECT_EQ(output.memo(u"frxDB_FeeLv"_s), u"1,100"_s);   // no such level: the template's own column
    // Three list prints have run by now, and none has bound a company row.
    EXPECT_EQ(hub->bindings().rows(u"frxDB_Employer"_s).rowCount(), 0);
    // This is the first print here that reads the company, and it leaves one row bound. It has to
    // run before the rename below, since the case depends on the old name having been read.
    prints().balanceReports().PRO_PrintProfitLoss(sheetRows(), {}, false);
    EXPECT_EQ(hub->bindings().rows(u"frxDB_Employer"_s).rowCount(), 1);
    // The month's journal binds the header as last read.
    db().exec(u"UPDATE Employer SET Name = 'Renamed Co'"_s);
    prints().accountReports().PRO_PrintDoc4Day4Sum_1Month(ledgerRows(), {}, false, 7, false, {});
    const ReportTable &header = hub->bindings().rows(u"frxDB_Employer"_s);
    // The old name is still bound although the table already says Renamed Co, so the journal used
    // the header read for the profit and loss print and did not query again.
    EXPECT_EQ(header.value(0, header.columnIndex(u"Name"_s)).toString(), u"Sample Co"_s);
}

VARDA_ON_BOTH_ENGINES(ReportPrintsTest);

} // namespace
