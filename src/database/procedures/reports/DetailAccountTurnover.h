#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>

class ProcedureContext;

// AV_ReportDoc4Tafsili: the account turnover of floating detail accounts.
// @Id_Tafsili the detail account (or a list), @Id_Acc the ledger account
// or a group pick's list; either may be empty. The rows, switches and
// columns are those of AccountTurnover, less the ledger name NameAccKol.
namespace DetailAccountTurnover {

QStringList parameters();
DataSet run(ProcedureContext &c);

} // namespace DetailAccountTurnover
