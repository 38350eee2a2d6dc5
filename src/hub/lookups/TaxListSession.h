#pragma once

#include "hub/lookups/TaxListRow.h"

#include <QList>
#include <QString>

// The tax actions one window of the invoice list hosts: send the selected
// invoices by the chosen subject, get their verdicts and show the stored
// verdict of one. The tax subsystem makes it for the list (TaxListEntry);
// the list hands over its selected rows in the order of the selection and
// reads back its status label and end date after each action.
class TaxListSession
{
public:
    virtual ~TaxListSession() = default;

    virtual void send(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices, bool saleChecked) = 0;
    virtual void getResults(const QList<TaxListRow> &selection, bool saleChecked) = 0;
    // The stored verdict of the row, in lines; empty without a row.
    virtual QString showResult(const TaxListRow &row) = 0;

    // The list's status label as the last action left it.
    virtual QString label() const = 0;
    // The list's end date, moved forward to a cancellation's date; the list
    // gives its own before each action.
    virtual QString endDate() const = 0;
    virtual void setEndDate(const QString &date) = 0;
};
