#pragma once

#include <QString>
#include <QtGlobal>

class ProcedureCaller;
struct ServicePrompts;
struct SettlementLine;

// The leaf a paid cheque of the settlement is written on: once the bank
// account is picked, the bank's free leaves are read in serial order and the
// line at a position (0 the first) takes the leaf at the same position, the
// last one when there are fewer; a bank with detail accounts gives the
// leaves of the detail account chosen. A failed read is reported with the error
// box and leaves the line as it was.
class PaidChequeLeaves
{
public:
    static bool pick(ProcedureCaller &caller, const ServicePrompts &prompts, SettlementLine &line, int position,
                     qint64 bank, qint64 bankIndex, const QString &bankName, qint64 bankTafsili = 0);
};
