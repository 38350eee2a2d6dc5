/*
 * Folds goods rows, handed in one at a time, into running sums and extremes. Prices are offered
 * row by row, while an invoice's quantity is offered only when the next invoice id or finish()
 * closes it.
 */
#include "database/procedures/reports/TradeTally.h"

#include "platform/money/Money.h"

#include <cmath>

void TradeTally::Extreme::offer(double candidate, const Invoice &invoice, bool lowest)
{
    if (set && (lowest ? candidate >= value : candidate <= value))
        return;
    value = candidate;
    at = invoice;
    set = true;
}

void TradeTally::addInvoice(qint64 id)
{
    if (id == m_lastCounted)
        return;
    m_lastCounted = id;
    ++invoices;
}

void TradeTally::addRow(const Invoice &invoice, double unit01, double unit02, double fee, qint64 amount)
{
    if (invoice.id != m_open.id) {
        finish();
        m_open = invoice;
    }
    addInvoice(invoice.id);
    m_openQuantity += unit01;
    unit01Sum += unit01;
    unit02Sum += unit02;
    amountSum = Money::require(Money::add(amountSum, amount));
    leastFee.offer(fee, invoice, true);
    mostFee.offer(fee, invoice, false);
}

void TradeTally::finish()
{
    if (m_open.id == 0)
        return;
    leastQuantity.offer(m_openQuantity, m_open, true);
    mostQuantity.offer(m_openQuantity, m_open, false);
    // Clearing the id makes a repeated finish() do nothing.
    m_open = Invoice{};
    m_openQuantity = 0;
}

double TradeTally::percentOf(double part, double whole)
{
    if (whole <= 0)
        return 0;
    // A part of 1 in a whole of 3 gives 3333.33, rounds to 3333 and returns 33.33.
    return double(std::round(10000.0L * part / whole) / 100.0L);
}
