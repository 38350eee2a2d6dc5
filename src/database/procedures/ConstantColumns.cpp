/*
 * Runs the constants' SELECT once and pairs each value with its place in the full list.
 */
#include "database/procedures/ConstantColumns.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

namespace ConstantColumns {

QList<PreparedStatement::FixedColumn> read(Database &db, const QString &select, const QList<bool> &constant)
{
    const DataSet constants = db.readAll(select);
    const QVariantList values = constants.allRows().value(0);
    QList<PreparedStatement::FixedColumn> fixed;
    for (qsizetype place = 0; place < constant.size(); ++place) {
        if (constant.at(place)) {
            // The count so far is the next column to read: for false, true, false, true, place 1
            // takes column 0 and place 3 takes column 1.
            const int column = int(fixed.size());
            fixed.append({int(place), constants.fieldNames().at(column), values.at(column)});
        }
    }
    return fixed;
}

} // namespace ConstantColumns
