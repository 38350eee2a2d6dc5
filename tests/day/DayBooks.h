#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The company's database as the day's checks read it: a connection of the
// user's own thread to the company file, opened read-only, never written.
class DayBooks
{
public:
    DayBooks(const QString &programFolder, const QString &companyId);
    ~DayBooks();

    // The first column of the first row of a query; throws DayFailure when
    // the query fails. Values are bound by name (":end" for "end").
    QVariant value(const QString &sql, const QVariantMap &params = {});
    qint64 number(const QString &sql, const QVariantMap &params = {}) { return value(sql, params).toLongLong(); }
    // Debit less credit of the account of that name over the live vouchers.
    qint64 balanceOf(const QString &accountName);

private:
    QString m_name;
};
