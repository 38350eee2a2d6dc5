/*
 * Reads the company's SQLite file through a named Qt connection that every query looks up again by
 * name, and turns SQL errors into DayFailure.
 */
#include "DayBooks.h"

#include "DayUser.h"

#include <QSqlError>
#include <QSqlQuery>

DayBooks::DayBooks(const QString &programFolder, const QString &companyId)
    : m_name(QStringLiteral("day-books-") + companyId)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(programFolder + QStringLiteral("Data/DBVarda") + companyId + QStringLiteral(".sqlite"));
    // A read that meets a lock held by a writer retries for up to 5000 ms before it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw DayFailure(QStringLiteral("the company database does not open: ") + db.lastError().text());
}

DayBooks::~DayBooks()
{
    {
        // The inner scope ends this handle before removeDatabase, which needs the connection
        // unused; false keeps the lookup from reopening it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QVariant DayBooks::value(const QString &sql, const QVariantMap &params)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    if (!query.prepare(sql))
        throw DayFailure(QStringLiteral("the books cannot be read (%1): %2").arg(sql, query.lastError().text()));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.bindValue(u':' + it.key(), it.value());
    if (!query.exec())
        throw DayFailure(QStringLiteral("the books cannot be read (%1): %2").arg(sql, query.lastError().text()));
    // No row gives an invalid QVariant, which number() turns into 0, the same as a stored zero.
    return query.next() ? query.value(0) : QVariant();
}

qint64 DayBooks::balanceOf(const QString &accountName)
{
    // Debits of 85 and credits of 60 give 25; a net credit comes out negative, and no matching
    // rows give 0.
    return number(QStringLiteral("SELECT COALESCE(SUM(r.RialBed - r.RialBes), 0) FROM RowDoc r "
                                 "JOIN MainDoc m ON m.id = r.Id_Main JOIN MainAcc a ON a.id = r.Id_Acc "
                                 "WHERE m.Ts4StatusDoc = 11 AND a.nameacc = :name"),
                  {{QStringLiteral("name"), accountName}});
}
