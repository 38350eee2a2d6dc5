/*
 * Turns two typed limits into a Verdict that starts as refused and silent, so each early return
 * adds a message only where the user should see one.
 */
#include "hub/printing/InvoicePrintRange.h"

using namespace Qt::Literals::StringLiterals;

InvoicePrintRange::Verdict InvoicePrintRange::ofNumbers(const QString &first, const QString &last)
{
    Verdict v;
    bool ok1 = false;
    bool ok2 = false;
    // Surrounding blanks are dropped; an empty text fails the conversion and is refused.
    v.first = first.trimmed().toLongLong(&ok1);
    v.last = last.trimmed().toLongLong(&ok2);
    if (!ok1 || !ok2) {
        v.message = u"شماره فاکتور را وارد نمایید"_s;
        return v;
    }
    v.passes = v.first <= v.last;
    return v;
}

InvoicePrintRange::Verdict InvoicePrintRange::ofDates(const QString &first, const QString &last, bool datesPass)
{
    Verdict v;
    if (!datesPass)
        return v;
    // Dates compare as text, which matches calendar order only for year-first, zero-padded dates:
    // 1402/9/1 sorts after 1402/10/1.
    if (first > last) {
        v.message = u"تاريخ فاکتور را وارد نمایید"_s;
        return v;
    }
    v.passes = true;
    return v;
}
