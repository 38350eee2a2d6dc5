#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class Database;
struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

// A function of the program that an SQLite statement calls with values of
// each row it walks, known to the connection while the object lives. A walk
// that sums a million rows in the program calls it from inside the engine,
// as the argument of an aggregate (so that it sees only the rows the
// statement's filters keep), and reads one row out: reading every row out
// through the statement takes longer than the walk itself.
class SqliteRowFunction
{
public:
    // The values of one call, in the statement's order; a null reads as 0
    // or as empty text.
    class Values
    {
    public:
        qint64 integer(int index) const;
        // Valid during the call.
        QByteArrayView utf8(int index) const;

    private:
        friend class SqliteRowFunction;
        explicit Values(sqlite3_value **values) : m_values(values) {}
        sqlite3_value **m_values;
    };
    using Each = std::function<void(const Values &)>;

    // Whether the connection is an open SQLite one, on which a function can
    // be made.
    static bool isAvailable(const Database &db);

    // Makes the function of that name and number of values, answering null,
    // on an open SQLite connection.
    SqliteRowFunction(const Database &db, const QString &name, int arguments, Each each);   // throws DbError
    ~SqliteRowFunction();
    SqliteRowFunction(const SqliteRowFunction &) = delete;
    SqliteRowFunction &operator=(const SqliteRowFunction &) = delete;

private:
    static void call(sqlite3_context *context, int count, sqlite3_value **values);

    sqlite3 *m_db = nullptr;
    QByteArray m_name;
    int m_arguments = 0;
    Each m_each;
};
