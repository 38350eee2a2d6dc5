#pragma once

#include <QString>
#include <QtGlobal>

// The range check of the invoice print lists, by invoice numbers or by
// dates. Numbers that are not whole numbers are refused with a message; a
// last number below the first lists nothing, without a word. Dates that do
// not pass the date test were reported by it; a first date after the last
// is refused with a message.
class InvoicePrintRange
{
public:
    struct Verdict
    {
        bool passes = false;
        QString message;   // what to tell the user; empty: say nothing
        qint64 first = 0;  // the numbers, in number mode
        qint64 last = 0;
    };

    static Verdict ofNumbers(const QString &first, const QString &last);
    // datesPass: both dates passed PRO_Ts_Tarikh.
    static Verdict ofDates(const QString &first, const QString &last, bool datesPass);
};
