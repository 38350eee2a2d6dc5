#pragma once

#include "platform/data/PreparedStatement.h"

#include <QList>
#include <QString>

class Database;

// The constant columns of a long list's query (a null, a zero or an empty
// text, naming no table's column) are not read through the statement line
// by line: the engine answers each once, in a SELECT of those alone, and
// every line is given a copy as it is read, named and typed as the engine
// names and types it.
namespace ConstantColumns {

// constant: for each column the list's query reads, in its order, whether it
// is one of the constant ones; select: the SELECT of the constant ones alone,
// in the same order. Throws DbError.
QList<PreparedStatement::FixedColumn> read(Database &db, const QString &select, const QList<bool> &constant);

} // namespace ConstantColumns
