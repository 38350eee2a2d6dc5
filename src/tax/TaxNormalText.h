#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class TaxJsonValue;

// The normalised texts that the tax system signs: the values of a set of
// keys in key order (TaxKeyOrder), joined with "#", where an empty or null
// value stands as "#" and double quotes are removed from the others.
class TaxNormalText
{
public:
    using Pair = QPair<QString, std::optional<QString>>;

    // The normalised text of an invoice text (header, body rows, payments
    // and extension). Throws TaxDataError when the text is not JSON or
    // lacks header, body or payments.
    static QString ofInvoice(const QString &invoiceText);
    // The signing text of a request: each key with its plain value (no
    // value for null, which stands as "#" like an empty one); the keys are
    // sorted here.
    static QString ofRequest(QList<Pair> pairs);
    // The token of one value as JSON writes it: "#" for "" and null, else
    // the text without its double quotes.
    static QString token(const QString &jsonText);

private:
    static void addMembers(QList<QPair<QString, QString>> &keys, const QString &prefix, const TaxJsonValue &object);
    // Each key with its token, sorted by key and joined.
    static QString joined(QList<QPair<QString, QString>> keys);
};
