/*
 * Keeps rows in memory with a cursor that walks the visible ones. m_visible lists the indexes of
 * the rows the filter lets through, and m_pos is a place in that list, not in m_rows;
 * currentRowIndex() translates between the two for reading and writing fields. Open() replaces
 * columns and rows with a procedure's answer, and a change of rows or filter there goes through
 * rebuildVisible(), which ends on the first visible row.
 */
#include "DataSet.h"

#include "DbError.h"
#include "ProcedureCaller.h"

DataSet::DataSet(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)), m_active(true)
{
    // Short rows are filled with nulls so that a column index found by name can be used on a row
    // without a further check.
    for (auto &r : m_rows)
        while (r.size() < m_columns.size())
            r.append(QVariant());
    rebuildVisible();
}

DataSet DataSet::expr1(const QVariant &value)
{
    return DataSet({QStringLiteral("Expr1")}, {QVariantList{value}});
}

qint64 DataSet::Expr1() const
{
    const int col = fieldIndex(QStringLiteral("Expr1"));
    if (col < 0 || m_rows.isEmpty())
        return 0;
    // Reads the first stored row, whatever the cursor or filter says.
    return Field(QString(), m_rows.first().value(col)).AsLargeInt();
}

int DataSet::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).size() == name.size() && m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DataSet::appendRow(const QVariantList &row)
{
    QVariantList r = row;
    while (r.size() < m_columns.size())
        r.append(QVariant());
    m_rows.append(r);
    m_active = true;
    if (!m_filter) {
        // Every row shows: the new one joins the end, as a rebuild would
        // place it, without walking the rows before it.
        m_visible.append(int(m_rows.size()) - 1);
        First();
    } else if (m_filter(*this)) {
        rebuildVisible();
    }
}

void DataSet::Open()
{
    if (!m_caller)
        throw DbError(QStringLiteral("Data set has no connection: %1").arg(m_procedure));
    if (m_procedure.isEmpty())
        throw DbError(QStringLiteral("Data set has no procedure"));
    // Should the call throw, the rows held so far stay as they were.
    DataSet answer = m_caller->call(m_procedure, m_params);
    m_columns = answer.m_columns;
    m_rows = answer.m_rows;
    m_active = true;
    rebuildVisible();
}

void DataSet::Close()
{
    // Columns, filter, procedure and parameters remain, so Open() can fill the set again.
    m_rows.clear();
    m_visible.clear();
    m_pos = 0;
    m_bof = true;
    m_active = false;
}

void DataSet::rebuildVisible()
{
    m_visible.clear();
    const int keepPos = m_pos;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_filter) {
            m_visible.append(i);   // make row i current while the filter looks at it
            m_pos = int(m_visible.size()) - 1;
            // The row was added on trial so that the filter could read it as the current one. With
            // row 1 of three refused, row 2 is tried at position 1 and the list ends as 0, 2.
            if (!m_filter(*this))
                m_visible.removeLast();
        } else {
            m_visible.append(i);
        }
    }
    m_pos = keepPos;
    First();
}

int DataSet::currentRowIndex() const
{
    if (m_pos < 0 || m_pos >= m_visible.size())
        return -1;
    return m_visible.at(m_pos);
}

void DataSet::First()
{
    m_pos = 0;
    m_bof = true;
}

void DataSet::Last()
{
    // In an empty set position 0 is also the end, so Eof() holds together with m_bof.
    m_pos = m_visible.isEmpty() ? 0 : int(m_visible.size()) - 1;
    m_bof = m_visible.isEmpty();
}

void DataSet::Next()
{
    // Stops one past the last visible row, the position Eof() tests for.
    if (m_pos < m_visible.size())
        ++m_pos;
    m_bof = false;
}

void DataSet::Prior()
{
    if (m_pos > 0) {
        --m_pos;
        m_bof = false;
    } else {
        // Stepping back onto the first row leaves m_bof false; one more step sets it, so a
        // backward loop still handles the first row.
        m_bof = true;
    }
}

bool DataSet::Eof() const
{
    return m_pos >= m_visible.size();
}

int DataSet::RecordCount() const
{
    return int(m_visible.size());
}

int DataSet::RecNo() const
{
    return currentRowIndex() < 0 ? 0 : m_pos + 1;
}

void DataSet::setRecNo(int recNo)
{
    // Out of range numbers are bounded: with three rows, 0 gives the first row and 9 gives
    // position 3, which is Eof().
    m_pos = qBound(0, recNo - 1, int(m_visible.size()));
    m_bof = m_pos == 0;
}

bool DataSet::Locate(const QString &field, const QVariant &value)
{
    const int col = fieldIndex(field);
    if (col < 0)
        throw DbError(QStringLiteral("Field not found: %1").arg(field));
    for (int p = 0; p < m_visible.size(); ++p) {
        // The comparison as text lets the number 5 match the text "5", and a null match an empty
        // text. Without a match the cursor stays where it was.
        if (m_rows.at(m_visible.at(p)).at(col) == value
            || m_rows.at(m_visible.at(p)).at(col).toString() == value.toString()) {
            m_pos = p;
            return true;
        }
    }
    return false;
}

Field DataSet::FieldByName(const QString &name) const
{
    const int col = fieldIndex(name);
    if (col < 0)
        throw DbError(QStringLiteral("Field not found: %1").arg(name));
    const int row = currentRowIndex();
    // Without a current row the field is null, whereas setValue() throws.
    return Field(m_columns.at(col), row < 0 ? QVariant() : m_rows.at(row).at(col));
}

void DataSet::setValue(const QString &name, const QVariant &value)
{
    const int col = fieldIndex(name);
    if (col < 0)
        throw DbError(QStringLiteral("Field not found: %1").arg(name));
    const int row = currentRowIndex();
    if (row < 0)
        throw DbError(QStringLiteral("No current row"));
    // The filter is not run again here, so a row that no longer passes stays visible until the
    // next rebuild.
    m_rows[row][col] = value;
}

void DataSet::setFilter(RowFilter filter)
{
    m_filter = std::move(filter);
    rebuildVisible();
}

void DataSet::clearFilter()
{
    m_filter = nullptr;
    rebuildVisible();
}
