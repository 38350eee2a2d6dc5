#pragma once

#include <QStringList>

class MemoryTable;

// The trial balance's two filters over its loaded rows: the balance filter
// keeps the accounts with a closing balance, the turnover filter those with
// a turnover in the period or the opening voucher. The balance filter wins
// when both are ticked.
class TrialBalanceFilter
{
public:
    // The fields one of which must be above 0: the closing pair, the given
    // turnover fields, or none (no filter).
    static QStringList fieldsOf(bool balance, bool turnover, const QStringList &turnoverFields);

    // Replaces the table's filter with "one of fields above 0"; with no
    // fields the table shows every row.
    static void apply(MemoryTable &table, const QStringList &fields);
};
