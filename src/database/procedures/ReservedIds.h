#pragma once

#include <QList>
#include <QString>

class Database;

// Ids of a table's identity column taken ahead of the rows a bulk write
// stores with them: the ids those rows would have got inserted one at a
// time, ascending, and never handed to another writer. Taken inside the
// caller's transaction; a rollback may leave a gap, as a rolled-back insert
// does.
class ReservedIds
{
public:
    // table: the program's own name of a table whose identity column is id.
    static QList<qint64> take(Database &db, const QString &table, qsizetype count);   // throws DbError
};
