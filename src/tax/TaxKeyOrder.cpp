/*
 * Turns each key into numbers that compare in the tax system's order, with the original text
 * deciding between keys equal but for case.
 */
#include "tax/TaxKeyOrder.h"

int TaxKeyOrder::rank(QChar c)
{
    if (c.isLetter())
        return 2;
    if (c.isDigit())
        return 1;
    return 0;
}

TaxKeyOrder::SortKey TaxKeyOrder::sortKey(const QString &key)
{
    SortKey out;
    out.reserve(size_t(key.size()));
    for (const QChar c : key) {
        const QChar folded = c.toCaseFolded();
        // The rank outweighs any 16-bit code: 1 gives 0x10031 and i gives 0x20069, so tax17
        // precedes taxid.
        out.push_back(char32_t(rank(folded)) << 16 | folded.unicode());
    }
    return out;
}

bool TaxKeyOrder::less(const SortKey &a, const QString &aText, const SortKey &b, const QString &bText)
{
    if (a != b)
        return a < b;
    // Keys that differ in case only keep a fixed order.
    return aText < bText;
}

bool TaxKeyOrder::less(const QString &a, const QString &b)
{
    return less(sortKey(a), a, sortKey(b), b);
}
