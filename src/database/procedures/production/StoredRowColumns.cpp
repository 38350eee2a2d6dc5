/*
 * Writes the rows of one table from a list of typed columns. Table and column names go into the
 * statement text, while values pass through storedValue() and are bound. The single-row insert and
 * update read theirs from the call's parameters through valuesOf(); insertRows() takes them from a
 * data set by field position. Both inserts refuse a row whose header id is not above 0, and the
 * writers answer through DataSet::expr1.
 */
#include "database/procedures/production/StoredRowColumns.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

StoredRowColumns::StoredRowColumns(QString table, QList<Column> columns)
    : m_table(std::move(table)), m_columns(std::move(columns))
{
}

QStringList StoredRowColumns::parameters() const
{
    QStringList names;
    for (const Column &c : m_columns)
        names << u"@"_s + QString::fromUtf16(c.name);
    return names;
}

// The parameter and bulk paths both convert here, so a value is stored alike whichever way it
// arrives.
QVariant StoredRowColumns::storedValue(Kind kind, const QString &name, const QVariant &given)
{
    const Field field(name, given);
    switch (kind) {
    case Kind::Whole:
        return field.AsLargeInt();
    case Kind::Real:
        return field.AsFloat();
    case Kind::Text:
        return nonNullText(field.AsString());
    }
    return {};
}

QVariantMap StoredRowColumns::valuesOf(ProcedureContext &c) const
{
    QVariantMap v;
    for (const Column &col : m_columns) {
        const QString name = QString::fromUtf16(col.name);
        const QString param = u"@"_s + name;
        // The key is the bare column name because the statements bind it as ":Fee", while the
        // parameter read is "@Fee".
        v.insert(name, storedValue(col.kind, param, c.param(param)));
    }
    return v;
}

QString StoredRowColumns::list(const QString &prefix) const
{
    QStringList out;
    for (const Column &c : m_columns)
        out << prefix + QString::fromUtf16(c.name);
    return out.join(u", "_s);
}

DataSet StoredRowColumns::insert(ProcedureContext &c, const QString &headerColumn, const QVariantMap &given) const
{
    QVariantMap v = valuesOf(c);
    // Overwrites entries of the same name, so a given value wins over its parameter. This has to
    // precede the header check, since the header id may itself be given.
    v.insert(given);
    if (v.value(headerColumn).toLongLong() <= 0)
        throw DbError(u"A row of %1 needs its header"_s.arg(m_table));
    return DataSet::expr1(
        c.db().insert(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(m_table, list(), list(u":"_s)), v, u"id"_s));
}

DataSet StoredRowColumns::insertRows(ProcedureContext &c, const QString &headerColumn) const
{
    const DataSet rows = c.param(u"@Rows"_s).value<DataSet>();
    QList<int> fields;
    QStringList names;
    for (const Column &col : m_columns) {
        names << QString::fromUtf16(col.name);
        // Looked up once for the whole set; a negative index marks a column the set lacks, which
        // is then converted from an empty variant.
        fields << rows.fieldIndex(names.last());
    }
    // A header column outside the list gives -1, for which value() below yields an empty variant,
    // so the first row is refused.
    const qsizetype header = names.indexOf(headerColumn);
    BulkInsert insert(c.db(), m_table, names);
    for (const QVariantList &row : rows.allRows()) {
        QVariantList values;
        values.reserve(m_columns.size());
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            values << storedValue(m_columns.at(i).kind, names.at(i),
                                  fields.at(i) < 0 ? QVariant() : row.value(fields.at(i)));
        if (values.value(header).toLongLong() <= 0)
            throw DbError(u"A row of %1 needs its header"_s.arg(m_table));
        insert.add(values);
    }
    insert.flush();
    return DataSet::expr1(rows.allRows().size());
}

DataSet StoredRowColumns::update(ProcedureContext &c) const
{
    // Every column is set, not only the changed ones, so the caller has to pass the whole row.
    QVariantMap v = valuesOf(c);
    v.insert(u"id"_s, c.int64(u"@ID"_s));
    QStringList assignments;
    for (const Column &col : m_columns)
        assignments << QString::fromUtf16(col.name) + u" = :"_s + QString::fromUtf16(col.name);
    return DataSet::expr1(
        c.db().exec(u"UPDATE %1 SET %2 WHERE id = :id"_s.arg(m_table, assignments.join(u", "_s)), v));
}

DataSet StoredRowColumns::remove(ProcedureContext &c) const
{
    return DataSet::expr1(
        c.db().exec(u"DELETE FROM %1 WHERE id = :id"_s.arg(m_table), {{u"id"_s, c.int64(u"@ID"_s)}}));
}
