#pragma once

#include "frame/company/CompanyRow.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// The companies of the company list in memory, with a current row as the
// grid shows it. The fields are those the file declares: the five of every
// list, and any further ones an earlier version wrote, which are kept but
// not used. A value never set is null.
class CompanyList
{
public:
    static const QStringList &standardFields();   // CompName, CompID, CompServer, CompUserName, CompUserPass
    static int widthOf(const QString &field);     // the text width the list declares

    CompanyList();
    explicit CompanyList(const QStringList &fields);

    QStringList fields() const { return m_fields; }
    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }

    // 1-based; 0 when the list is empty.
    int RecNo() const { return m_rows.isEmpty() ? 0 : m_current + 1; }
    void setRecNo(int recNo);

    QVariant value(int row, const QString &field) const;   // row 0-based
    QString text(int row, const QString &field) const;
    void setValue(int row, const QString &field, const QVariant &value);

    QString current(const QString &field) const { return m_rows.isEmpty() ? QString() : text(m_current, field); }
    void setCurrent(const QString &field, const QString &value) { setValue(m_current, field, value); }
    CompanyRow currentRow() const;
    void setCurrentRow(const CompanyRow &row);

    // Appends an empty row and makes it current; answers its index.
    int append();
    void remove(int row);

    // The stand-in row of a list without companies.
    void appendPlaceholder(const QString &login, const QString &password);
    bool holdsOnlyPlaceholder() const;

private:
    int indexOf(const QString &field) const;

    QStringList m_fields;
    QVector<QVariantList> m_rows;
    int m_current = 0;
};
