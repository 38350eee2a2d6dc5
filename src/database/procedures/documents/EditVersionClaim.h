#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// The edit number a versioned header keeps (schema 0121): a save takes the
// next number only while the header still has the one its edit noted.
namespace EditVersionClaim {

// The header's table as the schema names it; throws DbError for a table
// that keeps no edit number.
QString tableOf(const QString &name);
// Takes the next number while the header has `expected` (any number when
// it is below 0); answers the new number, or -1 when the header has another
// one or is gone. The update holds the header's row until the transaction
// ends: a second edit of the same header waits for the first and then finds
// its number taken.
qint64 claim(Database &db, const QString &table, qint64 id, qint64 expected);

} // namespace EditVersionClaim
