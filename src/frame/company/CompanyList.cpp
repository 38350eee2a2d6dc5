/*
 * Holds the company list as rows of values, one per field, beside a zero-based current row that
 * RecNo shows counted from 1. Field names are resolved to columns without regard to case, and the
 * reads and writes by field go through that lookup. Rows or fields that do not exist read as null
 * and ignore writes, so callers need no checks of their own.
 */
#include "CompanyList.h"

const QStringList &CompanyList::standardFields()
{
    static const QStringList fields = {QStringLiteral("CompName"), QStringLiteral("CompID"),
                                       QStringLiteral("CompServer"), QStringLiteral("CompUserName"),
                                       QStringLiteral("CompUserPass")};
    return fields;
}

int CompanyList::widthOf(const QString &field)
{
    // Parallel to standardFields, so both must change together: CompID is at index 1 and gets 10.
    // Unlike the column lookup, this one is case-sensitive, and a name it does not find gets 100.
    static const QList<int> widths = {100, 10, 100, 25, 25};
    const int i = int(standardFields().indexOf(field));
    return i >= 0 ? widths.at(i) : 100;
}

CompanyList::CompanyList() : CompanyList(standardFields()) {}

CompanyList::CompanyList(const QStringList &fields) : m_fields(fields)
{
    // Missing standard fields go to the end, so the given fields keep their column positions and
    // the five names can always be looked up.
    for (const QString &f : standardFields())
        if (indexOf(f) < 0)
            m_fields << f;
}

int CompanyList::indexOf(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CompanyList::setRecNo(int recNo)
{
    if (recNo >= 1 && recNo <= m_rows.size())
        m_current = recNo - 1;
}

QVariant CompanyList::value(int row, const QString &field) const
{
    const int col = indexOf(field);
    if (row < 0 || row >= m_rows.size() || col < 0)
        return {};
    return m_rows.at(row).value(col);
}

QString CompanyList::text(int row, const QString &field) const
{
    return value(row, field).toString();
}

void CompanyList::setValue(int row, const QString &field, const QVariant &value)
{
    const int col = indexOf(field);
    if (row < 0 || row >= m_rows.size() || col < 0)
        return;
    m_rows[row][col] = value;
}

int CompanyList::append()
{
    // One null per field gives the row its full length, which setValue relies on when it indexes
    // the column directly.
    QVariantList row;
    for (int i = 0; i < m_fields.size(); ++i)
        row << QVariant();
    m_rows << row;
    m_current = int(m_rows.size()) - 1;
    return m_current;
}

void CompanyList::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.remove(row);
    // As a data set does: the row after the deleted one becomes current, or
    // the new last row.
    if (row < m_current)
        --m_current;
    // With four rows and index 2 current, removing row 0 moves the index to 1, the same company;
    // removing row 2 keeps 2, now the former row 3. Removing the last row while it is current
    // steps back by one, and an emptied list ends at 0.
    m_current = qBound(0, m_current, qMax(0, int(m_rows.size()) - 1));
}

// The empty name makes CompanyEntry::canEnter refuse this row, so it cannot be entered as a
// company.
void CompanyList::appendPlaceholder(const QString &login, const QString &password)
{
    const int row = append();
    setValue(row, QStringLiteral("CompName"), QString());
    setValue(row, QStringLiteral("CompID"), QStringLiteral(".."));
    setValue(row, QStringLiteral("CompServer"), QStringLiteral("."));
    setValue(row, QStringLiteral("CompUserName"), login);
    setValue(row, QStringLiteral("CompUserPass"), password);
}

bool CompanyList::holdsOnlyPlaceholder() const
{
    // The login and password are not compared, so a placeholder still counts as one whatever login
    // it carries.
    return m_rows.size() == 1 && text(0, QStringLiteral("CompName")).isEmpty()
           && text(0, QStringLiteral("CompID")) == QLatin1String("..")
           && text(0, QStringLiteral("CompServer")) == QLatin1String(".");
}

CompanyRow CompanyList::currentRow() const
{
    return {current(QStringLiteral("CompName")), current(QStringLiteral("CompID")), current(QStringLiteral("CompServer")),
            current(QStringLiteral("CompUserName")), current(QStringLiteral("CompUserPass"))};
}

// On an empty list nothing is stored, since setValue finds no row 0; append has to come first.
void CompanyList::setCurrentRow(const CompanyRow &row)
{
    setCurrent(QStringLiteral("CompName"), row.name);
    setCurrent(QStringLiteral("CompID"), row.id);
    setCurrent(QStringLiteral("CompServer"), row.server);
    setCurrent(QStringLiteral("CompUserName"), row.user);
    setCurrent(QStringLiteral("CompUserPass"), row.password);
}
