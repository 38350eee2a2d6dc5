#pragma once

#include <QString>

// The texts of the invoice payment lists' print and export.
namespace InvoicePaymentTitles {

struct Filters
{
    QString caption;        // the window caption
    QString kindPhrase;     // the ticked kind's phrase (" - فروش " …)
    QString start, end;
    QString accountName;    // empty: every counterparty
    QString userName;       // empty: every user
    QString marketerName;   // empty: no marketer chosen
    QString today;
};

// Three lines joined by carriage returns: the caption and kind, the date
// range, the counterparty, then the user and the marketer where chosen and
// the report's date.
QString printTitle(const Filters &f);

// "Payment4WorkStuff_" and the ticked kind's tag.
QString sheetName(const QString &tag);

} // namespace InvoicePaymentTitles
