#pragma once

#include <QString>
#include <QtGlobal>

class CallerRowsReport;
class PrintRoutine;
class Report;
class ReportTable;

// The turnover, ledger and journal reports, over the rows their report
// forms show, for an administrator's designer:
// - account and cost-centre turnover, plain or with goods lines, through
//   the template the caller names (PRO_PrintReportDoc4Acc and its three
//   siblings);
// - index-number turnover, all in one list or grouped by account;
// - a general-ledger page (PRO_PrintReportTotalAcc), the ledger of one
//   account or the whole book, the summed journal of the period or of one
//   month, the single ones also as a PDF file.
class AccountReportPrints
{
public:
    // 1 all accounts of the index in one list, 2 grouped by account; empty
    // for another value.
    static QString indexTurnoverTemplateOf(int ID4_WhatPrint);
    static QString ledgerPageTemplate() { return QStringLiteral("ReportTotalAcc.fr3"); }
    static QString accountLedgerTemplate() { return QStringLiteral("ReportTotalAccKol_1_Acc.fr3"); }
    static QString ledgerBookTemplate() { return QStringLiteral("ReportTotalAccKol_4_All.fr3"); }
    static QString monthJournalTemplate() { return QStringLiteral("ReportDoc4DaySum_1Month.fr3"); }
    static QString journalTemplate() { return QStringLiteral("ReportDoc4DaySum.fr3"); }
    static QString indexCaption() { return QStringLiteral("گردش حساب (ها) با شاخص : "); }
    static QString pdfSubject() { return QStringLiteral("TotalAcc"); }

    explicit AccountReportPrints(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintReportDoc4Acc(const ReportTable &DataSP_PrintReportDoc, const QString &AccName,
                                const QString &StrDateRang, const QString &FilePrintReport, bool TS4_Desing);
    void PRO_PrintRepDoc4CostProject(const ReportTable &DataSP_PrintRepDoc4CostProject, const QString &AccName,
                                     const QString &StrDateRang, const QString &FilePrintReport, bool TS4_Desing);
    // As the two above, with goods lines: no rows say so even to a designer.
    void PRO_PrintReportAccWithWorkStuff(const ReportTable &DataSP_PrintReportDoc, const QString &AccName,
                                         const QString &StrDateRang, const QString &FilePrintReport,
                                         bool TS4_Desing);
    void PRO_PrintRepDoc4CostProjectWithWorkStuff(const ReportTable &DataSP_PrintRepDoc4CostProject,
                                                  const QString &AccName, const QString &StrDateRang,
                                                  const QString &FilePrintReport, bool TS4_Desing);
    // AccName is taken for the callers' sake.
    void PRO_PrintReportDoc4Acc_Shakhes(const ReportTable &DataSP_PrintReportDoc, const QString &CaptAcc4Print,
                                        const QString &AccName, const QString &ShakhesAcc,
                                        const QString &StrDateRang, qint16 ID4_WhatPrint, bool TS4_Desing);
    void PRO_PrintReportTotalAcc(const ReportTable &DataSP4_PrintReportDoc, const QString &CodeKol,
                                 const QString &AccName, const QString &StrDateRang, quint16 RowCounter_In,
                                 const QString &Desc4Row_In, bool TS4_Desing);
    void PRO_PrintReportTotalAccKol_1_Acc(const ReportTable &DataSP4_PrintReportTotalAccKol_4_All,
                                          const QString &StrDateRang, bool TS4_Desing, const QString &CodeKol,
                                          bool Ts4Export2PDF, const QString &Folder4PDFExport);
    void PRO_PrintReportTotalAccKol_4_All(const ReportTable &DataSP4_PrintReportTotalAccKol_4_All,
                                          const QString &StrDateRang, bool TS4_Desing);
    void PRO_PrintDoc4Day4Sum_1Month(const ReportTable &DataSP4_PrintDoc4Day4Sum_1Month, const QString &StrDateRang,
                                     bool TS4_Desing, int MonthCode, bool Ts4Export2PDF,
                                     const QString &Folder4PDFExport);
    void PRO_PrintDoc4Day4Sum(const ReportTable &DataSP4_PrintDoc4Day4Sum, const QString &StrDateRang,
                              bool TS4_Desing);

private:
    // The turnover reports: the account line, the range and today.
    void printTurnover(const ReportTable &rows, const QString &component, const QString &file, bool strictGuard,
                       const QString &accountLine, const QString &range, bool design, const QString &location);
    // The ledgers and journals: the range, today and, for the single ones,
    // the fiscal year; a PDF of one of those when asked.
    void printBook(const ReportTable &rows, const QString &component, const QString &file, const QString &range,
                   bool design, bool single, bool toPdf, const QString &folder, const QString &pdfPart,
                   const QString &location);
    void fillRangeAndToday(Report &report, const QString &range) const;

    PrintRoutine &m_routine;
};
