#include "database/procedures/invoices/InvoicePayable.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 towardZero(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return qint64(std::trunc(value));
}

// An invoice discount above what is left is dropped, as the invoice form
// drops it.
qint64 payableOf(double rowsTotal, double discountPercent, qint64 discountAmount, double taxPercent, qint64 lines)
{
    qint64 page = towardZero(rowsTotal);
    if (discountPercent > 0 && discountPercent <= 99)
        page -= towardZero(double(page) * discountPercent / 100);
    if (page >= discountAmount)
        page -= discountAmount;
    if (taxPercent > 0)
        page += towardZero(double(page) * taxPercent / 100);
    return page + lines;
}

// A row's total and an additions line's balance, summed.
QString rowsTotal()
{
    return u"SUM(((Fee - Discount01 - Fee * Discount02 / 100.0) * ValueUnit01 - DisCount03) "
           "* (1 + (Tax02 + Toll02) / 100.0) + Tax01 * ValueUnit01)"_s;
}

QString linesTotal()
{
    return u"SUM(PlusFee - MinusFee)"_s;
}

// A figure cut toward zero to a whole number, as towardZero does.
QString whole(const Database &db, const QString &figure)
{
    return db.dialect().isPostgres() ? u"CAST(trunc("_s + figure + u") AS BIGINT)"_s
                                     : u"CAST("_s + figure + u" AS INTEGER)"_s;
}

// payableOf, one step a layer: the rows' total, less the percentage and
// the amount discount, plus the tax, plus the lines.
QString payables(const Database &db, const QString &headerIds)
{
    const QString only = headerIds.isEmpty() ? QString() : u"WHERE m.id IN ("_s + headerIds + u")"_s;
    const QString figures = u"SELECT m.id, "_s + whole(db, u"COALESCE(r.total, 0)"_s)
                            + u" AS p0, m.Discount02 AS dp, m.Discount01 AS da, m.Tax02 AS tp, "
                              "COALESCE(l.lines, 0) AS lines FROM MainWorkOnStuff m "_s
                            + InvoicePayable::joins(headerIds) + only;
    const QString discounted = u"SELECT id, p0 - CASE WHEN dp > 0 AND dp <= 99 THEN "_s
                               + whole(db, u"p0 * dp / 100"_s) + u" ELSE 0 END AS p1, da, tp, lines FROM ("_s
                               + figures + u") a"_s;
    const QString less = u"SELECT id, CASE WHEN p1 >= da THEN p1 - da ELSE p1 END AS p2, tp, lines FROM ("_s
                         + discounted + u") b"_s;
    return u"SELECT id, p2 + CASE WHEN tp > 0 THEN "_s + whole(db, u"p2 * tp / 100"_s)
           + u" ELSE 0 END + lines AS payable FROM ("_s + less + u") c"_s;
}

} // namespace

namespace InvoicePayable {

QString joins(const QString &headerIds)
{
    const QString only = headerIds.isEmpty() ? QString() : u"WHERE Id_Main IN ("_s + headerIds + u") "_s;
    return u"LEFT JOIN (SELECT Id_Main, "_s + rowsTotal() + u" AS total FROM RowWorkOnStuff "_s + only
           + u"GROUP BY Id_Main) r ON r.Id_Main = m.id "
             "LEFT JOIN (SELECT Id_Main, "_s + linesTotal() + u" AS lines FROM Detail01WorkStuff "_s + only
           + u"GROUP BY Id_Main) l ON l.Id_Main = m.id "_s;
}

QString figures()
{
    return u"COALESCE(r.total, 0), m.Discount02, m.Discount01, m.Tax02, COALESCE(l.lines, 0)"_s;
}

qint64 of(const QVariantList &row, int first)
{
    return payableOf(row.at(first).toDouble(), row.at(first + 1).toDouble(), row.at(first + 2).toLongLong(),
                     row.at(first + 3).toDouble(), row.at(first + 4).toLongLong());
}

// One header's sums read by its own rows only: the joins above would sum
// every invoice of the company first.
qint64 ofHeader(Database &db, qint64 id)
{
    const DataSet found = db.query(
        u"SELECT COALESCE((SELECT "_s + rowsTotal() + u" FROM RowWorkOnStuff WHERE Id_Main = :id), 0), "
        "m.Discount02, m.Discount01, m.Tax02, COALESCE((SELECT "_s + linesTotal()
            + u" FROM Detail01WorkStuff WHERE Id_Main = :id), 0) FROM MainWorkOnStuff m WHERE m.id = :id"_s,
        {{u"id"_s, id}});
    return found.allRows().isEmpty() ? 0 : of(found.allRows().first(), 0);
}

void store(Database &db, const QString &headerIds, const QVariantMap &params)
{
    db.exec(u"UPDATE MainWorkOnStuff SET FeePayable = p.payable FROM ("_s + payables(db, headerIds)
                + u") p WHERE MainWorkOnStuff.id = p.id"_s,
            params);
}

} // namespace InvoicePayable
