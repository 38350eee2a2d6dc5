#include "database/procedures/ScratchTable.h"

#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

ScratchTable::ScratchTable(Database &db, const QString &name, const QStringList &columns)
    : m_db(db), m_name(name), m_columns(columns)
{
}

// Asked first: PostgreSQL tells of a table that exists already on the
// program's error output. A table made in a transaction that was rolled
// back is gone again, so the question is asked at every use.
void ScratchTable::prepare()
{
    const bool exists =
        m_db.dialect().isPostgres()
            ? !m_db.scalar(u"SELECT to_regclass(:t)"_s, {{u"t"_s, u"pg_temp."_s + m_name.toLower()}}).isNull()
            : m_db.scalar(u"SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND name = :t"_s,
                          {{u"t"_s, m_name}})
                      .toLongLong()
                  > 0;
    if (exists)
        m_db.exec(u"DELETE FROM %1"_s.arg(m_name));
    else
        m_db.execDdl(u"CREATE TEMPORARY TABLE %1 (%2)"_s.arg(m_name, m_columns.join(u", "_s)));
}

void ScratchTable::fill(const QList<QVariantList> &rows)
{
    prepare();
    QStringList names;
    for (const QString &column : std::as_const(m_columns))
        names << column.section(u' ', 0, 0);
    BulkInsert insert(m_db, m_name, names);
    for (const QVariantList &row : rows)
        insert.add(row);
    insert.flush();
}
