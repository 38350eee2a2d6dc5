/*
 * Turns an invoice or a request's pairs into the text that gets signed. Both entry points build a
 * flat list of keys with finished tokens, and joined sorts that list by key and keeps only the
 * tokens. The invoice path parses the JSON first and names each member by its place, such as
 * header.x or body[0].x; the request path takes its values as plain texts.
 */
#include "tax/TaxNormalText.h"

#include "tax/TaxDataError.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxKeyOrder.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

QString TaxNormalText::token(const QString &jsonText)
{
    if (jsonText == u"\"\""_s || jsonText == u"null"_s)
        return u"#"_s;
    QString out = jsonText;
    out.remove(u'"');
    return out;
}

void TaxNormalText::addMembers(QList<QPair<QString, QString>> &keys, const QString &prefix,
                               const TaxJsonValue &object)
{
    if (object.kind() != TaxJsonValue::Kind::Object)
        throw TaxDataError(QStringLiteral("The tax invoice member %1 is not an object").arg(prefix).toStdString());
    for (const auto &[name, value] : object.members())
        keys.append({prefix + name, token(value.compact())});
}

QString TaxNormalText::joined(QList<QPair<QString, QString>> keys)
{
    // The sort key is worked out once per entry, and the sort moves these small records while the
    // texts stay in keys.
    struct Sorted
    {
        TaxKeyOrder::SortKey order;
        qsizetype at;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        sorted.push_back({TaxKeyOrder::sortKey(keys.at(i).first), i});
    // Stable, so entries that compare equal keep the order in which they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [&keys](const Sorted &a, const Sorted &b) {
        return TaxKeyOrder::less(a.order, keys.at(a.at).first, b.order, keys.at(b.at).first);
    });
    QStringList tokens;
    tokens.reserve(keys.size());
    for (const Sorted &s : sorted)
        tokens.append(keys.at(s.at).second);
    // The separator and the empty token are the same sign: the tokens a, # and b give a###b.
    return tokens.join(u'#');
}

QString TaxNormalText::ofInvoice(const QString &invoiceText)
{
    const TaxJsonValue invoice = TaxJsonValue::parse(invoiceText);
    const TaxJsonValue *header = invoice.member(u"header"_s);
    const TaxJsonValue *body = invoice.member(u"body"_s);
    const TaxJsonValue *payments = invoice.member(u"payments"_s);
    // That the header and each row are objects is checked later, in addMembers, whose error names
    // the place.
    if (!header || !body || !payments || body->kind() != TaxJsonValue::Kind::Array
        || payments->kind() != TaxJsonValue::Kind::Array)
        throw TaxDataError("The tax invoice lacks its header, body or payments");
    QList<QPair<QString, QString>> keys;
    addMembers(keys, u"header."_s, *header);
    for (qsizetype i = 0; i < body->items().size(); ++i)
        addMembers(keys, u"body[%1]."_s.arg(i), body->items().at(i));
    for (qsizetype i = 0; i < payments->items().size(); ++i)
        addMembers(keys, u"payments[%1]."_s.arg(i), payments->items().at(i));
    // The extension is not read from the invoice; its key always adds one # at its sorted place.
    keys.append({u"extension"_s, token(u"null"_s)});
    return joined(std::move(keys));
}

QString TaxNormalText::ofRequest(QList<Pair> pairs)
{
    QList<QPair<QString, QString>> keys;
    keys.reserve(pairs.size());
    for (const Pair &pair : pairs)
        keys.append({pair.first, pair.second && !pair.second->isEmpty() ? QString(*pair.second).remove(u'"') : u"#"_s});
    return joined(std::move(keys));
}
