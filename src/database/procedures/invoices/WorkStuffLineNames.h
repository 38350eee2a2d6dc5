#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/PreparedStatement.h"

#include <QList>
#include <QString>

class Database;

// The goods-row report's lines: the rows and headers read with only the
// tables the search filters on, then the names and goods figures read once
// for each distinct id (KeyedLookup) in place of the joins that repeated
// them on every line. A query of fifteen tables took the engine longer to
// plan than to run; the lines' own query plans at once. Each value is the
// one the joins gave, of the type the engine gave it.
namespace WorkStuffLineNames {

// The lines' query up to its WHERE: the report's columns in their order
// but the constant ones, those looked up holding a null, their id or the
// line's own value they stand in for, and last the ids no column of the
// report holds.
QString linesQuery();

// The constant columns in their places among the lines', each with the
// name and value the engine gives it, read once: the lines' statement is
// read with them (PreparedStatement::readAll).
QList<PreparedStatement::FixedColumn> constantColumns(Database &db);

// The report's answer from what linesQuery() read, in any order: by date,
// header and line (DateOrderedRows), with the looked-up values in place.
// years: the period the lines were read from.
DataSet completed(Database &db, qint64 years, DataSet read);

} // namespace WorkStuffLineNames
