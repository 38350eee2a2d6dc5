/*
 * Registers a C++ callback as an SQL function on an open SQLite connection and takes it away again
 * on destruction. SQLite keeps the object's address as user data and hands it back to the static
 * call, which passes the row's values to m_each. The connection must therefore stay open until the
 * object is gone.
 */
#include "SqliteRowFunction.h"

#include "Database.h"
#include "DbError.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

qint64 SqliteRowFunction::Values::integer(int index) const
{
    return sqlite3_value_int64(m_values[index]);
}

QByteArrayView SqliteRowFunction::Values::utf8(int index) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(m_values[index]));
    // The length is asked after the text, since fetching the text may convert the value and change
    // its byte count.
    return text ? QByteArrayView(text, sqlite3_value_bytes(m_values[index])) : QByteArrayView();
}

bool SqliteRowFunction::isAvailable(const Database &db)
{
    return SqliteStatement::handleOf(db.handle()) != nullptr;
}

SqliteRowFunction::SqliteRowFunction(const Database &db, const QString &name, int arguments, Each each)
    : m_db(SqliteStatement::handleOf(db.handle())), m_name(name.toUtf8()), m_arguments(arguments),
      m_each(std::move(each))
{
    if (!m_db)
        throw DbError(QStringLiteral("No SQLite connection to make the function %1 on").arg(name));
    // SQLITE_DIRECTONLY keeps the function out of views and triggers, which stay in the database
    // after this object is gone.
    if (sqlite3_create_function_v2(m_db, m_name.constData(), m_arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                                   &SqliteRowFunction::call, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw DbError::fromEngine(QStringLiteral("%1\nThe function %2").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), name));
}

SqliteRowFunction::~SqliteRowFunction()
{
    // Null callbacks under the same name, argument count and encoding delete the function.
    sqlite3_create_function_v2(m_db, m_name.constData(), m_arguments, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                               nullptr, nullptr, nullptr, nullptr);
}

void SqliteRowFunction::call(sqlite3_context *context, int, sqlite3_value **values)
{
    // An error of the program's own stops the statement, not the engine.
    try {
        // No result is set, which SQLite takes as null.
        static_cast<SqliteRowFunction *>(sqlite3_user_data(context))->m_each(Values(values));
    } catch (const std::exception &e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}
