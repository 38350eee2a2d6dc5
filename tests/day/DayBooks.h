#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The company's database as the day's checks read it: a connection of the
// user's own thread to the company file, opened read-only, never written.
class DayBooks
{
public:
    DayBooks(const QString &programFolder, const QString &companyId);
    ~DayBooks();

    // The first column of the first row of a query; throws DayFailure when
    // the query fails.
    QVariant value(const QString &sql);
    qint64 number(const QString &sql) { return value(sql).toLongLong(); }

private:
    QString m_name;
};
