/*
 * Prints account turnover, ledger and journal reports over rows the caller has already read; no
 * query is made here. The public methods mostly just choose a rows component, a template and the
 * texts, then hand over to printTurnover or printBook, which build the CallerRowsReport call and
 * fill the memos from a callback. The ledger page calls CallerRowsReport itself because it also
 * sets report variables. The class holds nothing but the PrintRoutine reference, so that object
 * must outlive it, and the calls can come in any order.
 */
#include "hub/printing/AccountReportPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/CallerRowsReport.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

namespace {

// These names travel as the component of the rows. kAccountRows serves the plain, goods-line and
// index turnover alike, so renaming it touches the templates of all three.
const QString kAccountRows = QStringLiteral("frxDB_ReportAcc");
const QString kCentreRows = QStringLiteral("frxDB_AV_ReportDoc4WorkCentral");
const QString kLedgerPageRows = QStringLiteral("frxDB_AV_PrintTotalAccKol");
const QString kLedgerRows = QStringLiteral("frxDB_AV_ReportTotalAccKol");
const QString kJournalRows = QStringLiteral("frxDB_AV_PrintDoc4Day_RowDocTotal");

} // namespace

// The value decides the template alone; rows and memos stay the same for both layouts. An empty
// result is not replaced by a default: PRO_PrintReportDoc4Acc_Shakhes passes it on as the template
// name.
QString AccountReportPrints::indexTurnoverTemplateOf(int ID4_WhatPrint)
{
    switch (ID4_WhatPrint) {
    case 1: return QStringLiteral("ReportDoc4Acc_ShakhesAll.fr3");
    case 2: return QStringLiteral("ReportDoc4Acc_ShakhesGroup.fr3");
    default: return {};
    }
}

// Shared last step of every fill callback in this class. The same range text goes into two memos,
// and the creation date is the environment's Tarikh_Main, not the system clock.
void AccountReportPrints::fillRangeAndToday(Report &report, const QString &range) const
{
    PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRang"), range);
    PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateOrNumRang"), range);
    PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"), m_routine.environment().details().Tarikh_Main);
}

// Common path of the account, cost-centre and index turnover. The fill callback captures
// accountLine and range by reference, so it is valid only while this call is running and must not
// be kept for later.
void AccountReportPrints::printTurnover(const ReportTable &rows, const QString &component, const QString &file,
                                        bool strictGuard, const QString &accountLine, const QString &range,
                                        bool design, const QString &location)
{
    // strictGuard is false for the two plain turnover reports and true for the goods-line and
    // index ones, which therefore give the message about missing rows even when the designer was
    // asked for.
    const auto guard =
        strictGuard ? CallerRowsReport::Guard::MessageEvenInDesign : CallerRowsReport::Guard::Message;
    // The request carries the design flag alone and the output is fixed to Preview, so no turnover
    // report can end up as a PDF through this path.
    CallerRowsReport(m_routine).print(
        rows, {component, file, guard, CallerRowsReport::Header::Refreshed, PrintRoutine::DesignRight::Administrator,
               location},
        CallerRowsReport::Output::Preview, {design}, [&](Report &report) {
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_AccName"), accountLine);
            fillRangeAndToday(report, range);
        });
}

// Common path of the ledgers and journals. The single flag decides three things together: how the
// company header is bound, whether a PDF is possible and whether the fiscal year is filled in.
// Passing it wrongly for a new report changes all three.
void AccountReportPrints::printBook(const ReportTable &rows, const QString &component, const QString &file,
                                    const QString &range, bool design, bool single, bool toPdf,
                                    const QString &folder, const QString &pdfPart, const QString &location)
{
    // The PDF fields are filled in even for a whole book, whose callers pass false and empty
    // texts; with Output::Preview below they have no part to play.
    CallerRowsReport::Request request{design};
    request.toPdf = toPdf;
    request.pdfFolder = folder;
    request.pdfPart = pdfPart;
    // Ledgers and journals share this one subject, so it is pdfPart that tells their PDFs apart,
    // by account code or by month.
    request.pdfSubject = pdfSubject();
    // A single account or month takes the header as read, while the whole book and the whole
    // journal ask for a refreshed one.
    const auto header = single ? CallerRowsReport::Header::AsRead : CallerRowsReport::Header::Refreshed;
    CallerRowsReport(m_routine).print(
        rows, {component, file, CallerRowsReport::Guard::None, header, PrintRoutine::DesignRight::Administrator,
               location},
        single ? CallerRowsReport::Output::PreviewOrPdf : CallerRowsReport::Output::Preview, request,
        [&](Report &report) {
            fillRangeAndToday(report, range);
            // The year is the first four characters of the fiscal year's start date: a start of
            // 1402/01/01 gives 1402. A text shorter than four characters is used whole, and an
            // empty one leaves just the label.
            if (single)
                PrintRoutine::fillMemo(report, QStringLiteral("Memo4_YearsPreiod"),
                                       QStringLiteral("دوره مالی: ")
                                           + m_routine.environment().details().Date4_StartThisYears.left(4));
        });
}

void AccountReportPrints::PRO_PrintReportDoc4Acc(const ReportTable &DataSP_PrintReportDoc, const QString &AccName,
                                                 const QString &StrDateRang, const QString &FilePrintReport,
                                                 bool TS4_Desing)
{
    // The non-strict guard is the only difference from PRO_PrintReportAccWithWorkStuff besides the
    // location text; the template the caller names has to suit the rows it passes.
    printTurnover(DataSP_PrintReportDoc, kAccountRows, FilePrintReport, false, AccName, StrDateRang, TS4_Desing,
                  QStringLiteral("PRO_PrintReportDoc4Acc"));
}

void AccountReportPrints::PRO_PrintRepDoc4CostProject(const ReportTable &DataSP_PrintRepDoc4CostProject,
                                                      const QString &AccName, const QString &StrDateRang,
                                                      const QString &FilePrintReport, bool TS4_Desing)
{
    printTurnover(DataSP_PrintRepDoc4CostProject, kCentreRows, FilePrintReport, false, AccName, StrDateRang,
                  TS4_Desing, QStringLiteral("PRO_PrintRepDoc4CostProject"));
}

void AccountReportPrints::PRO_PrintReportAccWithWorkStuff(const ReportTable &DataSP_PrintReportDoc,
                                                          const QString &AccName, const QString &StrDateRang,
                                                          const QString &FilePrintReport, bool TS4_Desing)
{
    // Same rows component as the plain account turnover, so a goods-line template binds to the
    // same name; the true selects the stricter guard.
    printTurnover(DataSP_PrintReportDoc, kAccountRows, FilePrintReport, true, AccName, StrDateRang, TS4_Desing,
                  QStringLiteral("PRO_PrintReportAccWithWorkStuff"));
}

void AccountReportPrints::PRO_PrintRepDoc4CostProjectWithWorkStuff(const ReportTable &DataSP_PrintRepDoc4CostProject,
                                                                   const QString &AccName,
                                                                   const QString &StrDateRang,
                                                                   const QString &FilePrintReport, bool TS4_Desing)
{
    // Pairs the cost-centre component with the stricter guard, as the account version with goods
    // lines does for its own component.
    printTurnover(DataSP_PrintRepDoc4CostProject, kCentreRows, FilePrintReport, true, AccName, StrDateRang,
                  TS4_Desing, QStringLiteral("PRO_PrintRepDoc4CostProjectWithWorkStuff"));
}

void AccountReportPrints::PRO_PrintReportDoc4Acc_Shakhes(const ReportTable &DataSP_PrintReportDoc,
                                                         const QString &CaptAcc4Print, const QString &AccName,
                                                         const QString &ShakhesAcc, const QString &StrDateRang,
                                                         qint16 ID4_WhatPrint, bool TS4_Desing)
{
    // The account line is built from CaptAcc4Print or ShakhesAcc below, never from this name.
    Q_UNUSED(AccName)
    const QString caption = CaptAcc4Print.trimmed();
    // A caption of blanks counts as none, since it was trimmed first. The line is then built from
    // the index: with ShakhesAcc "12" it reads "گردش حساب (ها) با شاخص : 12". A real caption is
    // used in its trimmed form, without the index.
    printTurnover(DataSP_PrintReportDoc, kAccountRows, indexTurnoverTemplateOf(ID4_WhatPrint), true,
                  caption.isEmpty() ? indexCaption() + ShakhesAcc : caption, StrDateRang, TS4_Desing,
                  QStringLiteral("PRO_PrintReportDoc4Acc_Shakhes"));
}

void AccountReportPrints::PRO_PrintReportTotalAcc(const ReportTable &DataSP4_PrintReportDoc, const QString &CodeKol,
                                                  const QString &AccName, const QString &StrDateRang,
                                                  quint16 RowCounter_In, const QString &Desc4Row_In,
                                                  bool TS4_Desing)
{
    // Goes past printTurnover because the callback must set two variables as well as the memos.
    // The row counter is widened from quint16 to int, so its whole range of 0 to 65535 arrives
    // unchanged.
    CallerRowsReport(m_routine).print(
        DataSP4_PrintReportDoc,
        {kLedgerPageRows, ledgerPageTemplate(), CallerRowsReport::Guard::MessageEvenInDesign,
         CallerRowsReport::Header::Refreshed, PrintRoutine::DesignRight::Administrator,
         QStringLiteral("PRO_PrintReportTotalAcc")},
        CallerRowsReport::Output::Preview, {TS4_Desing}, [&](Report &report) {
            // Our report variables hold values, not expressions: the row
            // description goes in as the text itself.
            report.setVariable(QStringLiteral("RowCounter"), int(RowCounter_In));
            report.setVariable(QStringLiteral("Desc4Row"), Desc4Row_In);
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_AccName"),
                                   QStringLiteral("حساب:  ") + CodeKol + QStringLiteral("  - ") + AccName);
            fillRangeAndToday(report, StrDateRang);
        });
}

void AccountReportPrints::PRO_PrintReportTotalAccKol_1_Acc(const ReportTable &DataSP4_PrintReportTotalAccKol_4_All,
                                                           const QString &StrDateRang, bool TS4_Desing,
                                                           const QString &CodeKol, bool Ts4Export2PDF,
                                                           const QString &Folder4PDFExport)
{
    // The PDF part joins two fixed pieces and the code: account 11 gives " -TotalAcc - -CodeAcc
    // 11". The true before Ts4Export2PDF marks a single report, without which the PDF request
    // would have no effect.
    printBook(DataSP4_PrintReportTotalAccKol_4_All, kLedgerRows, accountLedgerTemplate(), StrDateRang, TS4_Desing,
              true, Ts4Export2PDF, Folder4PDFExport, QStringLiteral(" -TotalAcc -") + QStringLiteral(" -CodeAcc ") + CodeKol,
              QStringLiteral("PRO_PrintReportTotalAccKol_1_Acc"));
}

void AccountReportPrints::PRO_PrintReportTotalAccKol_4_All(const ReportTable &DataSP4_PrintReportTotalAccKol_4_All,
                                                           const QString &StrDateRang, bool TS4_Desing)
{
    // Uses the same rows component as the one-account ledger but another template. The two false
    // values mean not single and no PDF, hence the empty folder and name part.
    printBook(DataSP4_PrintReportTotalAccKol_4_All, kLedgerRows, ledgerBookTemplate(), StrDateRang, TS4_Desing,
              false, false, {}, {}, QStringLiteral("PRO_PrintReportTotalAccKol_4_All"));
}

void AccountReportPrints::PRO_PrintDoc4Day4Sum_1Month(const ReportTable &DataSP4_PrintDoc4Day4Sum_1Month,
                                                      const QString &StrDateRang, bool TS4_Desing, int MonthCode,
                                                      bool Ts4Export2PDF, const QString &Folder4PDFExport)
{
    // The month goes into the PDF part as a plain number without padding: 3 gives " -Doc4Day4Sum -
    // -MonthCode 3". It does not filter anything here, so the rows must already be those of that
    // month.
    printBook(DataSP4_PrintDoc4Day4Sum_1Month, kJournalRows, monthJournalTemplate(), StrDateRang, TS4_Desing, true,
              Ts4Export2PDF, Folder4PDFExport,
              QStringLiteral(" -Doc4Day4Sum -") + QStringLiteral(" -MonthCode ") + QString::number(MonthCode),
              QStringLiteral("PRO_PrintDoc4Day4Sum_1Month"));
}

void AccountReportPrints::PRO_PrintDoc4Day4Sum(const ReportTable &DataSP4_PrintDoc4Day4Sum, const QString &StrDateRang,
                                               bool TS4_Desing)
{
    // The whole-period journal shares kJournalRows with the month one, but as a book: refreshed
    // header, no fiscal-year memo and preview only.
    printBook(DataSP4_PrintDoc4Day4Sum, kJournalRows, journalTemplate(), StrDateRang, TS4_Desing, false, false, {},
              {}, QStringLiteral("PRO_PrintDoc4Day4Sum"));
}
