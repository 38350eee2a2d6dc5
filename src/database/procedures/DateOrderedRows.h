#pragma once

#include <QVariantList>
#include <QVector>

class Database;

// Rows read in no order put as "ORDER BY date, then, last" would have the
// engine put them, the dates (text) compared as the engine compares them
// (EngineTextOrder) and the other two columns as whole numbers. Asked of
// the engine, the sort of a long list of wide rows took it longer than
// reading them; here only the rows' places move.
namespace DateOrderedRows {

void sort(Database &db, QVector<QVariantList> &rows, int dateAt, int thenAt, int lastAt);

} // namespace DateOrderedRows
