#include "database/procedures/production/StoredRowColumns.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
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

QVariantMap StoredRowColumns::valuesOf(ProcedureContext &c) const
{
    QVariantMap v;
    for (const Column &col : m_columns) {
        const QString name = QString::fromUtf16(col.name);
        const QString param = u"@"_s + name;
        switch (col.kind) {
        case Kind::Whole:
            v.insert(name, c.int64(param));
            break;
        case Kind::Real:
            v.insert(name, c.real(param));
            break;
        case Kind::Text:
            v.insert(name, nonNullText(c.text(param)));
            break;
        }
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
    v.insert(given);
    if (v.value(headerColumn).toLongLong() <= 0)
        throw DbError(u"A row of %1 needs its header"_s.arg(m_table));
    return DataSet::expr1(
        c.db().insert(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(m_table, list(), list(u":"_s)), v, u"id"_s));
}

DataSet StoredRowColumns::update(ProcedureContext &c) const
{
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
