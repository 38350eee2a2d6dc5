/*
 * Speeds up a large deletion on SQLite by dropping a table's indexes before its rows go and making
 * them again afterwards. The constructor decides once; then beforeRowsOf and afterRowsOf enclose
 * each table in turn, and finish() comes last.
 */
#include "database/procedures/upkeep/BulkRowDeletion.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

BulkRowDeletion::BulkRowDeletion(Database &db, bool allPeriods, const QVariantMap &years) : m_db(db)
{
    // m_active stays false, so the later calls change nothing.
    if (db.dialect().isPostgres())
        return;
    const qint64 total = db.scalar(u"SELECT (SELECT COUNT(*) FROM RowDoc) + (SELECT COUNT(*) FROM RowWorkOnStuff)"_s)
                             .toLongLong();
    const qint64 deleted =
        allPeriods ? total
                   : db.scalar(u"SELECT (SELECT COUNT(*) FROM RowDoc WHERE Id_Main IN (SELECT id FROM MainDoc "
                               "WHERE YearsID = :years)) + (SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Main IN "
                               "(SELECT id FROM MainWorkOnStuff WHERE YearsID = :years))"_s,
                               years)
                         .toLongLong();
    // Half is enough: 50 of 100 rows go in bulk, 49 do not, and no rows never do.
    m_active = deleted > 0 && 2 * deleted >= total;
    if (m_active)
        db.exec(u"INSERT INTO BulkRowDeletion (Active) VALUES (1)"_s);
}

void BulkRowDeletion::beforeRowsOf(const QString &table)
{
    if (!m_active)
        return;
    // SQLite keeps no sql text for the indexes behind PRIMARY KEY and UNIQUE; those cannot be
    // dropped.
    const DataSet indexes = m_db.query(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                       "AND tbl_name = :t AND sql IS NOT NULL ORDER BY name"_s,
                                       {{u"t"_s, table}});
    for (const QVariantList &index : indexes.allRows()) {
        m_db.execDdl(u"DROP INDEX "_s + m_db.dialect().quoteIdentifier(index.at(0).toString()));
        m_setAside << index.at(1).toString();
    }
}

void BulkRowDeletion::afterRowsOf()
{
    for (const QString &index : std::as_const(m_setAside))
        m_db.execDdl(index);
    m_setAside.clear();
}

void BulkRowDeletion::finish()
{
    if (!m_active)
        return;
    // The full-text index's own rebuild command, which reads the remaining rows afresh.
    for (const QString &index : {u"RowDocDescSearch"_s, u"RowWorkOnStuffDescSearch"_s})
        m_db.exec(u"INSERT INTO %1 (%1) VALUES ('rebuild')"_s.arg(index));
    m_db.exec(u"DELETE FROM BulkRowDeletion"_s);
}
