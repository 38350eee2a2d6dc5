#include "tax/TaxKeyOrder.h"

int TaxKeyOrder::rank(QChar c)
{
    if (c.isLetter())
        return 2;
    if (c.isDigit())
        return 1;
    return 0;
}

bool TaxKeyOrder::less(const QString &a, const QString &b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[i].toCaseFolded();
        if (x == y)
            continue;
        const int rx = rank(x);
        const int ry = rank(y);
        if (rx != ry)
            return rx < ry;
        return x.unicode() < y.unicode();
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Keys that differ in case only keep a fixed order.
    return a < b;
}
