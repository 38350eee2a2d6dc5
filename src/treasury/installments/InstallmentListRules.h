#pragma once

#include "database/vocabulary/ChequeCodes.h"
#include "treasury/installments/InstallmentPaymentHandOver.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class MemoryTable;
class ProcParams;

// The rules of the installment list that need no screen: the parameters of
// a load, the rights of each side, the spreadsheet's names and the
// hand-over of the installment line to pay.
namespace InstallmentListRules {

constexpr int kReceivedKind = ChequeCodes::kReceivedInstallments;
constexpr int kPaidKind = ChequeCodes::kPaidInstallments;
constexpr int kEveryStatus = 10;
constexpr int kUnpaid = 1;
constexpr int kPaid = 4;
// The rights a user needs on the side's column: 4 to list, 1 to pay.
constexpr quint16 kReportRight = 4;
constexpr quint16 kCreateRight = 1;

inline int kindOf(bool paid)
{
    return paid ? kPaidKind : kReceivedKind;
}
// Received installments come under the received cheques' rights, paid ones
// under the paid cheques'.
QString rightsColumnOf(int kind);

struct Filter
{
    int kind = kReceivedKind;
    int status = kEveryStatus;   // 10, 4 or 1
    bool byDueDate = true;       // else by registration date
    QString from;
    QString to;
    qint64 account = 0;          // 0: every account
    int yearsId = 0;
};
// The procedure the list is read through: the cheque report's lines with
// only the columns the list and its hand-over read.
QString listProcedure();

// The parameters of the list's procedure for the filter: only the chosen
// date pair is filled.
void fillParameters(ProcParams &p, const Filter &filter);

struct ExportNames
{
    QString sheetName;   // "ReportCheck_Out_" and the status key
    QString statusText;  // the first detail row
    QString rangeLine;   // the second detail row
};
ExportNames exportNames(int status, bool byDueDate, const QString &from, const QString &to);

// The question before paying a line that is already paid.
QString paidRowQuestion();

// The line at position pos of the list, as the group payment dialog takes
// it; none when it has no account or no amount above 0. askFirst tells
// whether the line is already paid.
std::optional<InstallmentPaymentHandOver> handOverOf(const MemoryTable &lines, int pos, int kind, bool &askFirst);

} // namespace InstallmentListRules
