/*
 * Prints the balance sheet, profit and loss, trial balance, cost-centre and account balance
 * reports over rows the caller supplies. Each public method packs its component, template and
 * flags into a Target and passes it to print with a callback that fills the memos; the trial and
 * cost-centre balances share printBalance for this. print alone turns a Target into a
 * CallerRowsReport call, so the guard, header and design right are the same for all of them.
 */
#include "hub/printing/BalanceReportPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/CallerRowsReport.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

namespace {

// Compared for equality with Employer2_Ts4UseTafsili in PRO_PrintRemainAcc; any other setting
// selects the ordinary layouts.
constexpr int kDetailAccounts = 11;

} // namespace

// The number in a file name is not the type: type 3 gives BalanceAcc_06.fr3, and types 4 and 5 are
// both 08 layouts. A type outside 1 to 5 yields an empty name, which goes on to print unchanged.
QString BalanceReportPrints::trialBalanceTemplateOf(int TypeOFPrint)
{
    switch (TypeOFPrint) {
    case 1: return QStringLiteral("BalanceAcc_02.fr3");
    case 2: return QStringLiteral("BalanceAcc_04.fr3");
    case 3: return QStringLiteral("BalanceAcc_06.fr3");
    case 4: return QStringLiteral("BalanceAcc_08.fr3");
    case 5: return QStringLiteral("BalanceAcc_08_2.fr3");
    default: return {};
    }
}

// Numbered like the trial balance but ending at 3, so a type of 4 or 5 that is valid there gives
// an empty name here.
QString BalanceReportPrints::centreBalanceTemplateOf(int TypeOFPrint)
{
    switch (TypeOFPrint) {
    case 1: return QStringLiteral("BalanceCostProject_02.fr3");
    case 2: return QStringLiteral("BalanceCostProject_04.fr3");
    case 3: return QStringLiteral("BalanceCostProject_06.fr3");
    default: return {};
    }
}

// The suffix applies to all three types alike: type 2 gives RemainAcc_Circulate_New.fr3 with
// detail accounts and RemainAcc_Circulate.fr3 without. An unknown type returns a fully empty name,
// not a bare suffix.
QString BalanceReportPrints::accountBalancesTemplateOf(int TypeOFPrint, bool detailAccounts)
{
    const QString suffix = detailAccounts ? QStringLiteral("_New.fr3") : QStringLiteral(".fr3");
    switch (TypeOFPrint) {
    case 1: return QStringLiteral("RemainAcc") + suffix;
    case 2: return QStringLiteral("RemainAcc_Circulate") + suffix;
    case 3: return QStringLiteral("RemainAcc_Remain") + suffix;
    default: return {};
    }
}

// The date is the environment's Tarikh_Main, not the system clock. It is a separate step because
// the final profit and loss report does not fill it.
void BalanceReportPrints::fillWorkDate(Report &report) const
{
    PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), m_routine.environment().details().Tarikh_Main);
}

// The memos callback holds references to its caller's arguments, so it may be used only during
// this call.
void BalanceReportPrints::print(const ReportTable &rows, const Target &target,
                                const std::function<void(Report &)> &memos)
{
    // Two flags work together here: mayPrint decides whether printing is possible at all, and
    // preview is the caller's wish within that. With mayPrint false the output is Preview whatever
    // preview says.
    CallerRowsReport::Request request{target.design};
    request.preview = target.preview;
    CallerRowsReport(m_routine).print(
        rows,
        {target.component, target.templateName, CallerRowsReport::Guard::None, CallerRowsReport::Header::Refreshed,
         PrintRoutine::DesignRight::UserManager, target.location},
        target.mayPrint ? CallerRowsReport::Output::PreviewOrPrint : CallerRowsReport::Output::Preview, request,
        memos);
}

// Only the title, the component and the template differ between its two callers. The level or
// parent name goes into Memo_Variable as given, even when empty.
void BalanceReportPrints::printBalance(const ReportTable &rows, const Target &target, const QString &title,
                                       const QString &variable, const QString &start, const QString &end)
{
    print(rows, target, [&](Report &report) {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"), title);
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_Variable"), variable);
        // The dates are joined as they come, without checking order or format: 1402/01/01 and
        // 1402/06/31 give "1402/01/01 تا 1402/06/31".
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_Date"), start + QStringLiteral(" تا ") + end);
        fillWorkDate(report);
    });
}

void BalanceReportPrints::PRO_PrintBalanceAccFinal(const ReportTable &DataSP4_PrintBalanceAccFinal,
                                                   const QString &EndDate, bool TS4_Desing)
{
    // The Target is filled by position, and its three flags are design, preview and mayPrint in
    // that order. Swapping two of them would still compile, so keep to the order in the struct.
    print(DataSP4_PrintBalanceAccFinal,
          {QStringLiteral("frxDBD_AV_BalanceAccLvFinalAllGroup"), balanceSheetTemplate(), TS4_Desing, true, false,
           QStringLiteral("PRO_PrintBalanceAccFinal")},
          [&](Report &report) {
              // A balance sheet is drawn up to one date, so the end date alone fills both memos
              // and there is no range.
              PrintRoutine::fillMemo(report, QStringLiteral("Memo_Date"), EndDate);
              PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateOrNumRang"), EndDate);
              fillWorkDate(report);
          });
}

void BalanceReportPrints::PRO_PrintProfitLoss(const ReportTable &DataSP4_PrintProfitLoss, const QString &EndDate,
                                              bool TS4_Desing)
{
    print(DataSP4_PrintProfitLoss,
          {QStringLiteral("frxDB_AV_ProfitLossFinal"), profitLossTemplate(), TS4_Desing, true, false,
           QStringLiteral("PRO_PrintProfitLoss")},
          [&](Report &report) {
              // The end date is part of the title text here; Memo_Date is not filled for this
              // report.
              PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"),
                                     QStringLiteral("گزارش چگونگی سود دهی تا تاریخ : ") + EndDate);
              fillWorkDate(report);
          });
}

void BalanceReportPrints::PRO_PrintProfitLossFinal(const ReportTable &DataSP4_PrintProfitLossFinal,
                                                   const QString &Memo4_Details, bool TS4_Desing)
{
    // Fills a single memo with the caller's text. Neither a title nor the work date is set, so any
    // period to be shown has to be in Memo4_Details.
    print(DataSP4_PrintProfitLossFinal,
          {QStringLiteral("frxDB_AV_ProfitLossFinalDecisive"), finalProfitLossTemplate(), TS4_Desing, true, false,
           QStringLiteral("PRO_PrintProfitLossFinal")},
          [&](Report &report) { PrintRoutine::fillMemo(report, QStringLiteral("Memo4_Details"), Memo4_Details); });
}

void BalanceReportPrints::PRO_PrintBalanceAcc(const ReportTable &DataSP_PrintBalanceAccNew, const QString &StartDate,
                                              const QString &EndDate, const QString &BalanceLV_Or_NameUp,
                                              bool ShowPreview, qint16 TypeOFPrint, bool TS4_Desing)
{
    // Passes true for mayPrint, so ShowPreview takes effect: true asks for the preview, false for
    // the printer. The title is fixed, unlike that of the cost-centre balance.
    printBalance(DataSP_PrintBalanceAccNew,
                 {QStringLiteral("frxDB_BalanceAccNew"), trialBalanceTemplateOf(TypeOFPrint), TS4_Desing, ShowPreview,
                  true, QStringLiteral("PRO_PrintBalanceAcc")},
                 QStringLiteral("گزارش تراز حساب ها"), BalanceLV_Or_NameUp, StartDate, EndDate);
}

void BalanceReportPrints::PRO_PrintBalanceCostProject(const ReportTable &DataSP_PrintBalanceCostProject,
                                                      const QString &StartDate, const QString &EndDate,
                                                      const QString &BalanceLV_Or_NameUp, bool ShowPreview,
                                                      qint16 TypeOFPrint, bool TS4_Desing, const QString &Memo_Title)
{
    // The title comes from the caller, so one template can serve reports under different headings.
    printBalance(DataSP_PrintBalanceCostProject,
                 {QStringLiteral("frxDB_AV_BalanceCostProjectLvNew"), centreBalanceTemplateOf(TypeOFPrint),
                  TS4_Desing, ShowPreview, true, QStringLiteral("PRO_PrintBalanceCostProject")},
                 Memo_Title, BalanceLV_Or_NameUp, StartDate, EndDate);
}

void BalanceReportPrints::PRO_PrintRemainAcc(const ReportTable &DataSet_In, const QString &StartDate,
                                             const QString &EndDate, const QString &RemainAcc_4Acc, bool ShowPreview,
                                             qint16 TypeOFPrint, bool TS4_Desing)
{
    // Read from the company details on each call, so a changed setting counts from the next print
    // on.
    const bool detailAccounts = m_routine.environment().details().Employer2_Ts4UseTafsili == kDetailAccounts;
    print(DataSet_In,
          {QStringLiteral("frxDB_StatusBedBes_Acc"), accountBalancesTemplateOf(TypeOFPrint, detailAccounts),
           TS4_Desing, ShowPreview, true, QStringLiteral("PRO_PrintRemainAcc")},
          [&](Report &report) {
              // The caller's account text serves as the title itself. As this report has no
              // Memo_Variable and words its range differently, it calls print directly instead of
              // printBalance.
              PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"), RemainAcc_4Acc);
              PrintRoutine::fillMemo(report, QStringLiteral("Memo_Date"),
                                     QStringLiteral("تاریخ  ") + StartDate + QStringLiteral("  تا  ") + EndDate);
              fillWorkDate(report);
          });
}
