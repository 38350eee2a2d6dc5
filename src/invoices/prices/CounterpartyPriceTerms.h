#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>

class ProcedureCaller;

// The counterparty's sale price level (AV_FeeStuff_4SubAcc, LvFee) and its
// account discount percent (AV_FeeCentStuff_4SubAcc, CentFee), as the
// invoice form keeps them in FeeAccLV_4Sale and CentFee_4Acc. Each lookup
// stands alone: a failure goes to the error reporter without a box and
// leaves its figure 0, and the invoice goes on.
class CounterpartyPriceTerms
{
public:
    // A failed lookup: the error and the location text to report it under.
    using Reporter = std::function<void(const std::exception &error, const QString &location)>;

    CounterpartyPriceTerms(ProcedureCaller &caller, Reporter reporter)
        : m_caller(caller), m_reporter(std::move(reporter))
    {
    }

    // The level is looked up only with automatic prices; 0 without a
    // counterparty or on failure.
    quint16 priceLevel(qint64 counterparty, bool autoFee, const QString &location) const;
    double discountPercent(qint64 counterparty, const QString &location) const;

    // The kinds whose document preparation reads the terms: sales, their
    // returns and pre-invoices, and the store receipts 601702, 601720 to
    // 601729. Choosing a counterparty in the header reads them for every kind.
    static bool readOnPreparation(int kind);

private:
    ProcedureCaller &m_caller;
    Reporter m_reporter;
};
