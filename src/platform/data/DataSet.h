#pragma once

#include "Field.h"
#include "ProcParams.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <utility>

class ProcedureCaller;

// Rows with named columns and a current row, as forms use them: configured
// with a procedure and its parameters, opened, walked with First/Next/Eof and
// read with FieldByName. A data set that answers one row whose column Expr1
// holds a new id, a count or a status is built with expr1().
class DataSet
{
public:
    using RowFilter = std::function<bool(const DataSet &rowView)>;

    DataSet() = default;
    DataSet(QStringList columns, QVector<QVariantList> rows = {});

    static DataSet expr1(const QVariant &value);
    // Expr1 of the first row; 0 when the set is empty or has no such column.
    qint64 Expr1() const;

    // Columns and rows
    QStringList fieldNames() const { return m_columns; }
    int FieldCount() const { return int(m_columns.size()); }
    int fieldIndex(const QString &name) const;   // case-insensitive, -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    void appendRow(const QVariantList &row);
    const QVector<QVariantList> &allRows() const & { return m_rows; }
    // A data set about to go (a query's answer looped over at once) hands
    // its rows over, so a loop over them never outlives them.
    QVector<QVariantList> allRows() && { return std::move(m_rows); }

    // Procedure this set opens through (the catalogue configures it).
    void setProcedure(const QString &name) { m_procedure = name; }
    QString procedure() const { return m_procedure; }
    ProcParams &Parameters() { return m_params; }
    const ProcParams &Parameters() const { return m_params; }
    void setCaller(ProcedureCaller *caller) { m_caller = caller; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    int CommandTimeout() const { return m_commandTimeout; }
    // How the rows may be changed through this set: what the editing chain
    // of an entry form asks for (1 batch optimistic, 2 optimistic, 3
    // pessimistic, 4 read-only, 5 unspecified).
    enum class LockType { BatchOptimistic = 1, Optimistic, Pessimistic, ReadOnly, Unspecified };
    void setLockType(LockType lockType) { m_lockType = lockType; }
    LockType lockType() const { return m_lockType; }

    void Open();                 // runs the procedure; throws DbError on failure
    void Close();
    bool Active() const { return m_active; }

    // Navigation over the rows that pass the filter
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;
    int RecNo() const;           // 1-based; 0 when there is no current row
    void setRecNo(int recNo);
    bool Locate(const QString &field, const QVariant &value);

    // Values of the current row
    Field FieldByName(const QString &name) const;   // throws DbError for an unknown name
    QVariant value(const QString &name) const { return FieldByName(name).Value(); }
    void setValue(const QString &name, const QVariant &value);

    void setFilter(RowFilter filter);
    void clearFilter();
    bool Filtered() const { return bool(m_filter); }

private:
    void rebuildVisible();
    int currentRowIndex() const;

    QStringList m_columns;
    QVector<QVariantList> m_rows;
    QVector<int> m_visible;        // indexes into m_rows that pass the filter
    int m_pos = 0;                 // position within m_visible
    bool m_bof = true;
    bool m_active = false;
    RowFilter m_filter;

    QString m_procedure;
    ProcParams m_params;
    ProcedureCaller *m_caller = nullptr;
    int m_commandTimeout = 30;
    LockType m_lockType = LockType::Optimistic;
};
