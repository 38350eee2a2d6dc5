#pragma once

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class ProcedureContext;

// The stored columns of an editable row table of bills and productions,
// each passed to its writers as a parameter of its own name ("@Fee" for
// Fee), and the insert, update and delete of one row by its id. The row
// writers of the memory tables call these as <reader>_Insert, _Update and
// _Delete, and a row set in bulk as <reader>_InsertRows.
class StoredRowColumns
{
public:
    enum class Kind { Whole, Real, Text };
    struct Column
    {
        const char16_t *name;
        Kind kind;
    };

    StoredRowColumns(QString table, QList<Column> columns);

    // "@Name" of every column.
    QStringList parameters() const;
    // Every column's value from its parameter; a missing text is empty.
    QVariantMap valuesOf(ProcedureContext &c) const;
    // The column names joined by ", ", each with the prefix.
    QString list(const QString &prefix = QString()) const;

    // Inserts the row and answers its id; headerColumn names the column that
    // must hold a header id above 0 (refused otherwise). given: values that
    // stand in for their parameters.
    DataSet insert(ProcedureContext &c, const QString &headerColumn, const QVariantMap &given = {}) const;
    // Inserts the rows of the data set "@Rows" in bulk, in its order, each
    // stored as insert() stores it (a column the set lacks is 0 or empty),
    // and answers how many were written; a row without a header id above 0
    // refuses them all.
    DataSet insertRows(ProcedureContext &c, const QString &headerColumn) const;
    // Updates the row "@ID" and answers the rows changed.
    DataSet update(ProcedureContext &c) const;
    // Deletes the row "@ID" and answers the rows removed.
    DataSet remove(ProcedureContext &c) const;

private:
    // The value a column of the kind stores for the one given; name is
    // the one an error reports.
    static QVariant storedValue(Kind kind, const QString &name, const QVariant &given);

    QString m_table;
    QList<Column> m_columns;
};
