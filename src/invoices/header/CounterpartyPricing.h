#pragma once

#include <QtGlobal>

class ProcedureCaller;

// The counterparty's price level and discount percent, read again on every
// change of the counterparty; the goods lines price new rows with them.
class CounterpartyPricing
{
public:
    explicit CounterpartyPricing(ProcedureCaller &caller) : m_caller(caller) {}

    // AV_FeeStuff_4SubAcc: the price level of the account or of the nearest
    // account above it that has one; 0 for none. Throws on a database error.
    quint16 priceLevel(qint64 accountId);
    // AV_FeeCentStuff_4SubAcc: the discount percent of the account (any
    // goods), from the nearest account above it that has one; 0 for none.
    // Throws on a database error.
    double discountPercent(qint64 accountId);

    static constexpr qint32 kWholeAccountHelp = 558844;

private:
    ProcedureCaller &m_caller;
};
