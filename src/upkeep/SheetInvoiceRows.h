#pragma once

#include "hub/documents/SheetSaleInvoice.h"

#include <QList>
#include <QString>
#include <QStringList>

// The marked rows of an invoice sheet gathered into invoices: rows of one
// invoice number make one invoice (rows without a number, one per date and
// customer). A row that cannot make an invoice row (a date shorter than 10
// characters, no customer, row number or goods, no quantity or no price), or
// that names another date or customer than its invoice's first row, keeps
// its whole invoice out, so that no invoice is stored without one of its
// rows; the refusal names the sheet row.
class SheetInvoiceRows
{
public:
    // One sheet row as read.
    struct Read
    {
        qint64 number = 0;
        QString paperNumber;
        QString date;
        qint64 account = 0;
        QString contract;
        SheetSaleInvoice::Row row;
    };

    void add(const Read &read);
    // The invoices no row kept out, in the order their first rows came.
    QList<SheetSaleInvoice> invoices() const;
    // Why each kept-out invoice was, in the same order.
    QStringList refusals() const;

    static bool usable(const Read &read);

private:
    struct Gathered
    {
        QString key;
        SheetSaleInvoice invoice;
        QString refusal;
    };
    static QString keyOf(const Read &read);
    static QString refusalOf(const Read &read, const SheetSaleInvoice *invoice);

    QList<Gathered> m_gathered;
};
