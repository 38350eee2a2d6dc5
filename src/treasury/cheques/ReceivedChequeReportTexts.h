#pragma once

#include <QString>

// The texts the report of received cheques by status puts on its print and
// its spreadsheet: the title and key of each status filter (10 every
// status, 1 to 6 one status) and the line that names the date range.
namespace ReceivedChequeReportTexts {

// The print's title ("گزارش چک های دریافتی نزد صندوق" for status 1).
QString printTitle(int status);
// "تاریخ دریافت از  :  " from "  تا  " to, or the due-date twin.
QString printRange(bool byReceipt, const QString &from, const QString &to);

struct Export
{
    QString sheetName;   // "ReportGroupCheck_Inp_" and the status key
    QString statusText;  // the first detail line's text
    QString rangeLine;   // the second detail line
};
Export exportNames(int status, bool byReceipt, const QString &from, const QString &to);

} // namespace ReceivedChequeReportTexts
