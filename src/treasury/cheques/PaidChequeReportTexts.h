#pragma once

#include "treasury/cheques/ReceivedChequeReportTexts.h"

#include <QString>

// The texts the reports of paid cheques put on their prints and
// spreadsheets: the title, key and text of each status filter (10 every
// status, 4 passed, 1 not passed, 5 bounced) and the lines that name the
// date range (payment or due date).
namespace PaidChequeReportTexts {

// The print's title ("گزارش چک های پرداختی پاس شده" for status 4).
QString printTitle(int status);
// "تاریخ پرداخت از  :  " from "  تا  " to, or the due-date twin.
QString printRange(bool byPayment, const QString &from, const QString &to);
// The sheet named sheetPrefix and the status key ("ViewCash").
ReceivedChequeReportTexts::Export exportNames(const QString &sheetPrefix, int status, bool byPayment,
                                              const QString &from, const QString &to);

} // namespace PaidChequeReportTexts
