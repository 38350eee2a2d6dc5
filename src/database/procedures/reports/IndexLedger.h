#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>

class ProcedureContext;

// The ledger of an index number: the account turnover (AccountTurnover, its
// rows, columns, switches and @Id_TypeReport 18 and 19) over every account
// that carries the number, each with its whole branch of sub-accounts.
//
// AV_ReportDoc4Acc_Shakhes (@Shakahes_Acc): one ledger, the rows of all
//   those accounts by date, voucher and row, with one running balance in
//   Remain4Fee / Remain4Str; @TsCalulate_RemainDate 1 puts one
//   brought-forward row over all of them first.
// AV_ReportDoc4Acc_ShakhesGroup (@Shkahes_Acc): the same rows grouped by the
//   account they are posted to, the accounts in the order of their codes,
//   each group in date order with a running balance of its own; the
//   brought-forward row (when asked for) is given per account, at the head
//   of its group and named by its account.
// A number of 0 or less carries no account: there is no row.
namespace IndexLedger {

QStringList jointParameters();
QStringList separateParameters();
DataSet joint(ProcedureContext &c);
DataSet separate(ProcedureContext &c);

} // namespace IndexLedger
