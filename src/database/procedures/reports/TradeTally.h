#pragma once

#include <QString>
#include <QtGlobal>

// What the invoices of one kind sum to for one goods item, one
// counterparty, or one pair of them: the invoices counted, the quantities
// in the part and the whole unit, the row totals, and the invoices with the
// smallest and the largest quantity and unit price.
//
// The rows come in invoice order (date, number, header id), each invoice's
// rows together. A quantity extreme is the item's whole quantity in one
// invoice (its rows added up); a price extreme is one row's unit price. Of
// equal extremes the earlier invoice is named.
class TradeTally
{
public:
    // The invoice a row belongs to, as the extremes name it.
    struct Invoice
    {
        qint64 id = 0;
        qint64 number = 0;
        QString date;
        QString accountName;
    };

    struct Extreme
    {
        double value = 0;
        Invoice at;
        bool set = false;

        // Takes the value when it is lower (lowest) or higher than the one
        // held; the first value always.
        void offer(double candidate, const Invoice &invoice, bool lowest);
    };

    // One goods row: its quantities, unit price and row total.
    void addRow(const Invoice &invoice, double unit01, double unit02, double fee, qint64 amount);
    // Counts an invoice that has no row of the goods read (a header read
    // on its own).
    void addInvoice(qint64 id);
    // Closes the invoice whose rows were added last; call once the rows
    // are all read, before reading the extremes.
    void finish();

    // part as a percent of whole, to two decimals; 0 of a whole not above 0.
    static double percentOf(double part, double whole);

    int invoices = 0;
    double unit01Sum = 0;
    double unit02Sum = 0;
    qint64 amountSum = 0;
    Extreme leastQuantity;
    Extreme mostQuantity;
    Extreme leastFee;
    Extreme mostFee;

private:
    Invoice m_open;
    double m_openQuantity = 0;
    qint64 m_lastCounted = 0;
};
