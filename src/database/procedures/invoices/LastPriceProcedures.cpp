/*
 * Registers a read-only price lookup and builds its SELECT from the call's parameters. The fixed
 * part of the query binds the goods item, the fiscal period and the counterparty. The date bounds
 * and the list of kinds are appended when they hold something, each adding its text and its bound
 * values together. What the caller gets back is the query's own result, with no work done on the
 * rows afterwards.
 */
#include "LastPriceProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds of a text such as "6" or ",6,15,"; pieces that are not whole
// numbers are passed over. At most 32 kinds are taken.
QList<qint64> kindsOf(const QString &text)
{
    QList<qint64> kinds;
    for (const QString &piece : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 kind = piece.trimmed().toLongLong(&ok);
        if (ok && kinds.size() < 32)
            kinds << kind;
    }
    // An empty list means no filter to the caller, so a text with no whole number in it, such as
    // "abc", selects every kind just as an empty text does.
    return kinds;
}

DataSet avStuffFee4Acc(ProcedureContext &c)
{
    // The account is compared when IDTafsili is exactly 0. An invoice that has a detail account is
    // therefore not found by its plain account number.
    QString sql = u"SELECT m.DocDate, r.ValueUnit01, r.Fee, r.Discount02 AS Row_Discount02, "
                  "r.Tax02 AS Row_Tax02 "
                  "FROM RowWorkOnStuff r JOIN MainWorkOnStuff m ON m.id = r.Id_Main "
                  "WHERE r.Id_Stuff = :stuff AND m.YearsID = :years "
                  "AND (m.IDTafsili = :acc OR (m.IDTafsili = 0 AND m.Id_Acc = :acc2))"_s;
    // The same @Id_Acc is bound under two names because the query compares it with two columns.
    QVariantMap params{{u"stuff"_s, c.int64(u"@Id_Stuff"_s)},
                       {u"years"_s, c.int64(u"@YearsID_In"_s)},
                       {u"acc"_s, c.int64(u"@Id_Acc"_s)},
                       {u"acc2"_s, c.int64(u"@Id_Acc"_s)}};
    const QString from = c.text(u"@DocDate01"_s).trimmed();
    const QString to = c.text(u"@DocDate02"_s).trimmed();
    // Both bounds are inclusive and are compared as the text that was passed in, so they must be
    // written in the same form as DocDate.
    if (!from.isEmpty()) {
        sql += u" AND m.DocDate >= :from"_s;
        params.insert(u"from"_s, from);
    }
    if (!to.isEmpty()) {
        sql += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, to);
    }
    const QList<qint64> kinds = kindsOf(c.text(u"@IDInput_Str"_s));
    if (!kinds.isEmpty()) {
        QStringList names;
        for (int i = 0; i < kinds.size(); ++i) {
            // Every kind gets its own placeholder, so the values are bound and not written into
            // the SQL: ",6,15," gives "IN (:k0, :k1)" with k0 = 6 and k1 = 15.
            const QString name = u"k"_s + QString::number(i);
            names << u":"_s + name;
            params.insert(name, kinds.at(i));
        }
        sql += u" AND m.ID_Input IN ("_s + names.join(u", "_s) + u")"_s;
    }
    // The ids break ties: among invoices of one date the later header comes first, and within an
    // invoice the later row.
    sql += u" ORDER BY m.DocDate DESC, m.id DESC, r.id DESC"_s;
    return c.db().query(sql, params);
}

} // namespace

void registerLastPriceProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_StuffFee4Acc"_s,
                 {u"@Id_Acc"_s, u"@Id_Stuff"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@IDSaller"_s, u"@IDInput_Str"_s,
                  u"@YearsID_In"_s},
                 avStuffFee4Acc);
}
