#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Database;

// A deletion that takes more document rows than it leaves goes the way
// SQLite deletes many rows fastest: each table's indexes are set aside while
// its rows go and made again from what is left (a row deleted one by one
// leaves every index of its table at another place), the triggers that keep
// the description indexes and the headers' payables a row at a time stand
// aside (a row in the table of this name), and the description indexes are
// rebuilt from the rows left. All of it in the deletion's transaction: a
// failure undoes the indexes' removal with the rest.
class BulkRowDeletion
{
public:
    // Decides, from the rows the deletion takes (all of them, or those of
    // the period :years), whether it goes in bulk.
    BulkRowDeletion(Database &db, bool allPeriods, const QVariantMap &years);

    // Around the deletion of one table's rows.
    void beforeRowsOf(const QString &table);
    void afterRowsOf();
    // After every table's rows are gone.
    void finish();

private:
    Database &m_db;
    bool m_active = false;
    QStringList m_setAside;
};
