#pragma once

#include <QString>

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

private:
    static int rank(QChar c);
};
