/*
 * Reads a counterparty's price level and discount percent, one stored procedure call for each.
 * Nothing is cached, so each call asks the database again, and errors from it pass through to the
 * caller. An empty answer or a missing column gives 0, the same as a stored 0.
 */
#include "invoices/header/CounterpartyPricing.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

quint16 CounterpartyPricing::priceLevel(qint64 accountId)
{
    const DataSet answer = m_caller.call(u"AV_FeeStuff_4SubAcc"_s, {{u"@IdAcc4_In"_s, accountId}});
    if (answer.IsEmpty() || !answer.hasField(u"LvFee"_s))
        return 0;
    // Clamping comes before the cast because quint16 would wrap: 70000 becomes 65535 here, not
    // 4464, and -1 becomes 0.
    return quint16(qBound(0, answer.value(u"LvFee"_s).toInt(), 0xFFFF));
}

double CounterpartyPricing::discountPercent(qint64 accountId)
{
    // The header asks for the account as a whole: no parent, user or goods
    // narrows the answer.
    const DataSet answer = m_caller.call(u"AV_FeeCentStuff_4SubAcc"_s, {{u"@IdAcc_In"_s, accountId},
                                                                       {u"@IdAccUp_In"_s, 0},
                                                                       {u"@IdUser_In"_s, 0},
                                                                       {u"@IdStuff_In"_s, 0},
                                                                       {u"@ID4_Help"_s, kWholeAccountHelp},
                                                                       {u"@VisableRow_In"_s, 0}});
    if (answer.IsEmpty() || !answer.hasField(u"CentFee"_s))
        return 0;
    return answer.value(u"CentFee"_s).toDouble();
}
