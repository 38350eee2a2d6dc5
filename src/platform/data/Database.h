#pragma once

#include "ConnectionSettings.h"
#include "DataSet.h"
#include "DbError.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QVariantMap>

// One connection to a company database. Every statement goes through here
// with bound parameters (":name" placeholders); failures raise DbError with
// the driver's text. Transactions nest: only the outermost level commits, and
// a rollback at any level dooms the whole transaction, unless a savepoint
// lies between that level and the outermost one: rolling back to the
// savepoint undoes only the work done since it was set, and lifts the doom
// its inner levels cast (see SavepointScope).
//
// A connection that was lost (the server ended it, or the SQLite file became
// unreadable) is opened again by the next action that finds it gone: a read
// outside a transaction runs once more on the new connection, a transaction
// begins on it. Inside a transaction the loss raises DbError of kind
// ConnectionLost while nothing was written yet, NotSaved after a write; the
// caller that owns the transaction decides whether to run it again. While the
// database cannot be reached the error says so in the user's words.
class Database
{
public:
    explicit Database(ConnectionSettings settings);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void open();                 // throws DbError
    void close();
    bool isOpen() const;
    // Closes and opens the connection again; throws DbError (ConnectionLost)
    // with the user's text when the database cannot be reached.
    void reconnect();
    const ConnectionSettings &settings() const { return m_settings; }
    const SqlDialect &dialect() const { return m_dialect; }
    QSqlDatabase handle() const;

    DataSet query(const QString &sql, const QVariantMap &params = {});
    // The same answer as query(), read straight from the connection's own
    // handle (PreparedStatement) rather than value by value through the
    // driver: for lists of a great many rows. The values are typed as the
    // driver types them.
    DataSet readAll(const QString &sql, const QVariantMap &params = {});
    qint64 exec(const QString &sql, const QVariantMap &params = {});   // rows affected
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    // INSERT ... and answers the new row's id (the named identity column).
    qint64 insert(const QString &sql, const QVariantMap &params, const QString &idColumn);
    // Runs a statement that cannot take parameters (DDL), as given.
    void execDdl(const QString &sql);

    bool tableExists(const QString &table);

    void beginTransaction();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }
    // Whether the current transaction has sent a statement that writes.
    bool wroteInTransaction() const { return m_wrote; }

    // What the user is told while the database cannot be reached, and when
    // a write was cut off by a lost connection.
    QString unreachableText() const;
    static QString notSavedText();

    // A savepoint inside the current transaction (one is begun when there is
    // none); answers its mark for the two calls below, which take the
    // savepoints back in the reverse order they were set.
    int setSavepoint();
    // Keeps the work since the savepoint. When an inner level was rolled back
    // meanwhile, rolls back to the savepoint instead and answers false.
    bool releaseSavepoint(int mark);
    void rollbackToSavepoint(int mark);

private:
    QSqlQuery run(const QString &sql, const QVariantMap &params);
    QSqlQuery execute(const QString &sql, const QVariantMap &params);
    void openDriver(bool pg);
    void ensureConnected();
    void checkEmbeddedFile();
    bool embeddedFileReadable() const;
    bool embeddedFileUnchanged() const;
    DbError failure(const QSqlError &error, const QString &context);
    DbError lostConnection(const QString &detail) const;

    ConnectionSettings m_settings;
    SqlDialect m_dialect;
    QString m_connectionName;
    struct Savepoint
    {
        int depth = 0;          // transaction depth once the savepoint was set
        bool doomedBefore = false;
    };
    void endSavepoint(int mark, bool keep);

    int m_depth = 0;
    bool m_doomed = false;
    QList<Savepoint> m_savepoints;
    bool m_wrote = false;
    bool m_opened = false;   // opened by the program and not closed by it
    bool m_lost = false;     // the connection is known to be gone
    quint64 m_fileIdentity = 0;   // SQLite: the file opened
};
