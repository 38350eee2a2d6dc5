#pragma once

#include "database/procedures/DirectQuery.h"
#include "platform/data/PreparedStatement.h"

#include <QList>

// A long answer walked on a worker thread a few thousand rows ahead of the
// caller: the engine steps through the rows there while the caller makes
// its own values of the rows before, on its thread. On PostgreSQL the
// worker takes the rows one by one as the server sends them, so that the
// server's reading overlaps the program's work too. The worker copies each
// row's columns as the caller reads them (whole numbers or texts) into
// chunks handed over in order and used again once read; the caller's row()
// runs on the calling thread, which runs no other statement on the
// connection meanwhile. An error of the engine reaches the caller as
// DirectQuery::each tells it; one thrown by row() stops the worker first.
namespace ReadAhead {

enum class Read { Whole, Text };

// The rows in turn, each column read as columns says: a whole number
// through Row::integer, a text through Row::utf8 (a null text stays null).
// A column's value() is its read value.
void each(Database &db, const QString &sql, const QVariantMap &params, const QList<Read> &columns,
          const std::function<void(const DirectQuery::Row &)> &row);

// PreparedStatement::readAll(values, fixed) of a query with ":name"
// placeholders, the engine stepping through the rows on the worker while
// the caller makes each row's values, as readAll() makes them, from the
// rows before. made, when given, has each row in turn as soon as it is
// made, for work of the caller's own on it while the worker reads on.
DataSet readAll(Database &db, const QString &sql, const QVariantMap &params,
                const QList<PreparedStatement::FixedColumn> &fixed,
                const std::function<void(QVariantList &)> &made = {});   // throws DbError

} // namespace ReadAhead
