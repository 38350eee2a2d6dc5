#pragma once

#include <QString>

#include <string>

// The order of the keys in a tax signing text, as the tax system sorts
// them: letter case ignored, punctuation before digits, digits before
// letters, letters alphabetically; a key that is the start of another
// comes first. So "body[1]." < "body[10]." < "body[2].", "tax17" < "taxid"
// and "data.x" < "dataSignature". Written out rather than taken from the
// locale, whose order differs between systems.
class TaxKeyOrder
{
public:
    static bool less(const QString &a, const QString &b);

    // A key made once for many comparisons: one number a character, its
    // rank above its case-folded code, so that comparing two keys number by
    // number orders them as less() does up to keys that differ in case only.
    using SortKey = std::u32string;
    static SortKey sortKey(const QString &key);
    // The order of less() over keys made by sortKey().
    static bool less(const SortKey &a, const QString &aText, const SortKey &b, const QString &bText);

private:
    static int rank(QChar c);
};
