/*
 * Works out invoice figures in three reads: goods rows, then detail lines, then the header's own
 * foot columns, all gathered in one hash keyed by header id. The reads share the same header
 * condition and bound values, so they cover the same headers. The arithmetic itself sits in
 * StoredInvoiceFigures; the code here feeds it in the order it needs and picks the payable out of
 * the result. The entry points by id list, by single header and for the lists all come down to
 * that one path, and store() writes its results back to the headers.
 */
#include "database/procedures/invoices/InvoicePayable.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The condition that keeps a query to the headers listed; none for all.
QString listedBy(const QString &column, const QString &headerIds)
{
    // Both arguments become SQL text as they stand, so headerIds may be a subquery or a list of
    // placeholders, with its values passed in params.
    return headerIds.isEmpty() ? QString() : u" WHERE "_s + column + u" IN ("_s + headerIds + u")"_s;
}

QHash<qint64, qint64> payablesOf(const QHash<qint64, StoredInvoiceFigures> &figures)
{
    QHash<qint64, qint64> payables;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        payables.insert(it.key(), it.value().payable);
    return payables;
}

// Each row of the query handed over as its values after the first column,
// the header's id (read straight from the engine, DirectQuery).
template <typename Take>
void eachWithHeader(Database &db, const QString &sql, const QVariantMap &params, int columns, Take take)
{
    // One list serves every row and is refilled each time, so take must copy what it wants to
    // keep. The null put in front keeps the query's numbering: the first column after the id is at
    // index 1.
    QVariantList values;
    DirectQuery::each(db, sql, params, [&](const DirectQuery::Row &r) {
        values.clear();
        values.append(QVariant());
        for (int i = 1; i <= columns; ++i)
            values.append(r.value(i));
        take(r.integer(0), values);
    });
}

} // namespace

namespace InvoicePayable {

// Every row of a header goes in before its lines, whose percents are of the
// rows; the foot comes last.
QHash<qint64, StoredInvoiceFigures> figuresOf(Database &db, const QString &headerIds, const QVariantMap &params)
{
    QHash<qint64, StoredInvoiceFigures> figures;
    eachWithHeader(db,
                   u"SELECT r.Id_Main, "_s + StoredInvoiceFigures::rowColumns() + u" FROM RowWorkOnStuff r"_s
                       + listedBy(u"r.Id_Main"_s, headerIds) + u" ORDER BY r.Id_Main, r.id"_s,
                   params, StoredInvoiceFigures::kRowColumns,
                   [&figures](qint64 header, const QVariantList &r) { figures[header].addRow(r, 1); });
    return finishedFigures(db, headerIds, params, std::move(figures));
}

QHash<qint64, StoredInvoiceFigures> finishedFigures(Database &db, const QString &headerIds, const QVariantMap &params,
                                                    QHash<qint64, StoredInvoiceFigures> withRows)
{
    // A header with lines but no goods rows gets its entry here, starting from empty figures.
    eachWithHeader(db,
                   u"SELECT Id_Main, "_s + StoredInvoiceFigures::lineColumns() + u" FROM Detail01WorkStuff"_s
                       + listedBy(u"Id_Main"_s, headerIds) + u" ORDER BY Id_Main, ID"_s,
                   params, StoredInvoiceFigures::kLineColumns,
                   [&withRows](qint64 header, const QVariantList &l) { withRows[header].addLine(l, 1); });
    QHash<qint64, StoredInvoiceFigures> finished;
    finished.reserve(withRows.size());
    eachWithHeader(db,
                   u"SELECT id, "_s + StoredInvoiceFigures::footColumns() + u" FROM MainWorkOnStuff"_s
                       + listedBy(u"id"_s, headerIds),
                   params, StoredInvoiceFigures::kFootColumns,
                   [&withRows, &finished](qint64 header, const QVariantList &h) {
                       // The header table decides what is returned: a header without rows or lines
                       // is still finished, from empty figures, while figures whose header is not
                       // read here are dropped.
                       StoredInvoiceFigures f = withRows.take(header);
                       f.finish(h, 1);
                       finished.insert(header, std::move(f));
                   });
    return finished;
}

QHash<qint64, qint64> of(Database &db, const QString &headerIds, const QVariantMap &params)
{
    return payablesOf(figuresOf(db, headerIds, params));
}

// The ids go in a few hundred a query: each is a bound value of its own.
QHash<qint64, StoredInvoiceFigures> figuresOf(Database &db, const QList<qint64> &ids)
{
    constexpr qsizetype kPerQuery = 500;
    QHash<qint64, StoredInvoiceFigures> figures;
    // 1200 ids make three queries, of 500, 500 and 200. With no ids the loop does not run, which
    // matters because an empty condition would read every header.
    for (qsizetype start = 0; start < ids.size(); start += kPerQuery) {
        QStringList some;
        for (qint64 id : ids.mid(start, kPerQuery))
            some << QString::number(id);
        const IdListBinding listed = IdListBinding::of(some.join(u','));
        figures.insert(figuresOf(db, listed.placeholders, listed.values));
    }
    return figures;
}

QHash<qint64, qint64> of(Database &db, const QList<qint64> &ids)
{
    return payablesOf(figuresOf(db, ids));
}

qint64 ofHeader(Database &db, qint64 id)
{
    return figuresOfHeader(db, id).payable;
}

StoredInvoiceFigures figuresOfHeader(Database &db, qint64 id)
{
    // A missing header leaves the hash without the id, and value() then gives default figures.
    return figuresOf(db, u":header"_s, {{u"header"_s, id}}).value(id);
}

QHash<qint64, qint64> asListed(Database &db, const QHash<qint64, QVariant> &stored)
{
    QHash<qint64, qint64> amounts;
    QList<qint64> unstored;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Only null counts as not stored: a stored 0 is kept as the amount.
        if (it.value().isNull())
            unstored << it.key();
        else
            amounts.insert(it.key(), it.value().toLongLong());
    }
    amounts.insert(of(db, unstored));
    return amounts;
}

void store(Database &db, const QString &headerIds, const QVariantMap &params)
{
    // The amounts are all worked out before the first update, so no read is still running while
    // the headers change. An empty headerIds rewrites every header.
    const QHash<qint64, qint64> payables = of(db, headerIds, params);
    for (auto it = payables.cbegin(); it != payables.cend(); ++it)
        db.exec(u"UPDATE MainWorkOnStuff SET FeePayable = :payable WHERE id = :id"_s,
                {{u"payable"_s, it.value()}, {u"id"_s, it.key()}});
}

} // namespace InvoicePayable
