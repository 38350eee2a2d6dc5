#pragma once

#include <QString>

// The SQL of a goods item's moving-average cost as of a date, as the goods
// kardex has it: the average after the item's last kardex movement on or
// before the date (:asOf) in the period (:years), the period's opening fee
// when the item has not moved by then, and its current average when no date
// is given. goodsColumn names the column that holds the goods id;
// kardexFilter, when given, is a further condition on the kardex rows (k).
QString averageCostAsOf(const QString &goodsColumn, const QString &kardexFilter = QString());

// The same average as of the date an expression of the statement gives
// (a column of each row read), which is never empty.
QString averageCostOnDate(const QString &goodsColumn, const QString &dateExpression,
                          const QString &kardexFilter = QString());
