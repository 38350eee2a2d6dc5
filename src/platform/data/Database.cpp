#include "Database.h"

#include "CommitWork.h"
#include "PostgresStatement.h"
#include "PreparedStatement.h"
#include "SqliteStatement.h"

#include <QAtomicInt>
#include <QFile>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <sqlite3.h>

#include <memory>
#include <unordered_map>

namespace {

// Statements a connection keeps prepared; past this many all are let go.
constexpr std::size_t kStatementsKept = 256;

// A statement kept prepared on a connection, with the placeholders its last
// run bound.
struct KeptStatement
{
    std::unique_ptr<QSqlQuery> query;
    QStringList names;
};

using KeptStatements = std::unordered_map<QString, KeptStatement>;

// The kept statements of each open connection, by connection
// name and statement text. A save of many rows runs one text many times; on
// PostgreSQL each run is then one round trip instead of a prepare, a run and
// a release. A connection is used on the thread that opened it, but
// workstations on other threads open their own: the table of connections is
// shared and locked, each connection's own statements are not.
struct KeptConnections
{
    QMutex lock;
    std::unordered_map<QString, KeptStatements> byConnection;
};

KeptConnections &keptConnections()
{
    // Never destroyed: a database closed while the program ends still finds
    // it.
    static auto *const kept = new KeptConnections;
    return *kept;
}

// The statements of one connection; the reference stays valid while the
// connection is open (the table's elements never move).
KeptStatements &keptStatementsOf(const QString &connection)
{
    KeptConnections &k = keptConnections();
    const QMutexLocker locker(&k.lock);
    return k.byConnection[connection];
}

void forgetKeptStatements(const QString &connection)
{
    KeptConnections &k = keptConnections();
    const QMutexLocker locker(&k.lock);
    k.byConnection.erase(connection);
}

// Ends a kept statement's run once its answer is read, so that no read
// stays open on the connection, and gives it back to be run again.
class GiveBack
{
public:
    GiveBack(QSqlQuery &q, const QString &connection, const QString &sql)
        : m_q(q), m_connection(connection), m_sql(sql)
    {
    }
    ~GiveBack()
    {
        m_q.finish();
        KeptStatement &kept = keptStatementsOf(m_connection)[m_sql];
        if (!kept.query)
            kept.query = std::make_unique<QSqlQuery>(std::move(m_q));
    }
    GiveBack(const GiveBack &) = delete;
    GiveBack &operator=(const GiveBack &) = delete;

private:
    QSqlQuery &m_q;
    const QString &m_connection;
    const QString &m_sql;
};

// A savepoint's statement, sent as it is. It changes no table, so unlike
// execDdl it leaves the kept statements prepared: a save that sets a
// savepoint does not prepare all its statements again. Answers the error,
// invalid when there is none.
QSqlError sendSavepointStatement(const QSqlDatabase &handle, const QString &sql)
{
    QSqlQuery q(handle);
    q.exec(sql);
    return q.lastError();
}

QStringList placeholderNames(const QVariantMap &params)
{
    QStringList names;
    names.reserve(params.size());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        names << (it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key());
    return names;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("varda_db_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    if (!e.nativeErrorCode().isEmpty())
        t += QStringLiteral(" [%1]").arg(e.nativeErrorCode());
    return t;
}

// Whether the file SQLite has open still reads as a database: its header,
// or nothing yet. The bytes are read through SQLite's own descriptor: this
// process opening the file a second time and closing it again would drop
// every POSIX lock the process holds on it, SQLite's included, and another
// program reading the company would then take itself for the file's last
// user and remove its journal and shared memory under the open connection.
bool embeddedFileReadableBy(sqlite3 *handle, const QString &path)
{
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return false;
#endif
    sqlite3_file *file = nullptr;
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return QFile::exists(path);
    constexpr int kHeader = 16;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return false;
    if (size == 0)
        return true;
    // Read only what the file holds: the pages may be mapped, and a mapped
    // page past the end of a shortened file is no memory at all.
    char head[kHeader] = {};
    return size >= kHeader && file->pMethods->xRead(file, head, kHeader, 0) == SQLITE_OK
           && QByteArray(head, kHeader) == QByteArray("SQLite format 3", kHeader);
}

// The identity of a file on its disk; zero when it cannot be read.
quint64 fileIdentity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return quint64(info.st_ino) ^ (quint64(info.st_dev) << 40);
#else
    return QFile::exists(path) ? 1 : 0;
#endif
}

// Statements that write nothing: a read may run again on a new connection,
// and a savepoint marks no change.
bool onlyReads(const QString &sql)
{
    const QString head = sql.trimmed().left(9).toUpper();
    return head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("VALUES"))
           || head.startsWith(QLatin1String("SAVEPOINT")) || head.startsWith(QLatin1String("RELEASE"))
           || head.startsWith(QLatin1String("ROLLBACK"));
}

} // namespace

Database::Database(ConnectionSettings settings)
    : m_settings(std::move(settings)), m_dialect(m_settings.engine),
      m_connectionName(nextConnectionName())
{
}

Database::~Database()
{
    close();
    CommitWork::drop(*this);
}

void Database::open()
{
    if (isOpen())
        return;
    const bool pg = m_dialect.isPostgres();
    openDriver(pg);
    m_depth = 0;
    m_savepoints.clear();
    m_doomed = false;
    m_wrote = false;
    m_lost = false;
    m_opened = true;
    if (!pg) {
        checkEmbeddedFile();
        m_fileIdentity = fileIdentity(m_settings.filePath);
    }
}

void Database::openDriver(bool pg)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                m_connectionName);
    if (pg) {
        db.setHostName(m_settings.host);
        db.setPort(m_settings.port);
        db.setDatabaseName(m_settings.databaseName);
        db.setUserName(m_settings.user);
        db.setPassword(m_settings.password);
        // The server's plan compiler is off: it spends seconds compiling the
        // long lists' statements (their many per-line look-ups make them look
        // costly) to win far less while they run.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;options='-c jit=off'")
                                 .arg(qMax(1, m_settings.connectTimeoutSeconds)));
    } else {
        db.setDatabaseName(m_settings.filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=90000"));
    }
    if (!db.open()) {
        const QString msg = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError::fromEngine(QStringLiteral("Cannot open %1: %2").arg(m_settings.describe(), msg));
    }
}

// SQLite opens a file lazily: a file that is no database shows itself only
// at the first statement, so the settings of the connection are the test.
// The page cache is 64 MiB rather than SQLite's 2 MiB: a company of a
// million stock movements keeps the indexes its walks seek in memory. Pages
// are read through a memory map of the file rather than copied in one call
// each: a long list that seeks its lines all over the file (the cheque lists)
// spends half its time in those calls otherwise.
void Database::checkEmbeddedFile()
{
    QString refusal;
    {
        QSqlQuery q(handle());
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
            || !q.exec(QStringLiteral("PRAGMA cache_size = -65536"))
            || !q.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(qint64(4) << 30))
            || !q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            refusal = errorText(q.lastError());
    }
    if (refusal.isEmpty())
        return;
    close();
    throw DbError::fromEngine(QStringLiteral("Cannot open %1: %2").arg(m_settings.describe(), refusal));
}

void Database::close()
{
    forgetKeptStatements(m_connectionName);
    m_opened = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        PostgresStatement::closing(db);
        if (db.isOpen()) {
            if (m_depth > 0)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_depth = 0;
    m_savepoints.clear();
}

void Database::reconnect()
{
    close();
    try {
        open();
    } catch (const DbError &e) {
        m_opened = true;   // still the program's connection: the next action tries again
        m_lost = true;
        throw lostConnection(e.message());
    }
}

QString Database::unreachableText() const
{
    if (m_dialect.isPostgres())
        return QStringLiteral("ارتباط با سرور پایگاه داده برقرار نیست؛ سرور در دسترس نیست");
    return QStringLiteral("فایل پایگاه داده در دسترس نیست یا خوانده نمی شود");
}

QString Database::notSavedText()
{
    return QStringLiteral("ارتباط با پایگاه داده در میان ثبت قطع شد و اطلاعات ذخیره نشد");
}

bool Database::embeddedFileReadable() const
{
    return embeddedFileReadableBy(SqliteStatement::handleOf(handle()), m_settings.filePath);
}

// SQLite goes on with the file it opened even when that file was removed,
// replaced or overwritten: an action that begins checks that the file is
// still the one opened and still a database.
bool Database::embeddedFileUnchanged() const
{
    return fileIdentity(m_settings.filePath) == m_fileIdentity && embeddedFileReadable();
}

DbError Database::lostConnection(const QString &detail) const
{
    const bool cutOff = m_depth > 0 && m_wrote;
    const QString text = cutOff ? notSavedText() : unreachableText();
    return DbError::fromEngine(text + QLatin1Char('\n') + detail,
                               cutOff ? DbError::Kind::NotSaved : DbError::Kind::ConnectionLost, text);
}

// Classifies a failed statement: the connection gone, a unique key, a
// transaction the engine ended for another one, or any other error of the
// driver.
DbError Database::failure(const QSqlError &error, const QString &context)
{
    const QString code = error.nativeErrorCode();
    // SQLite names other files in the same codes (the target of VACUUM INTO):
    // the company's own file decides.
    const bool gone = m_dialect.isPostgres() ? !handle().isOpen() || m_dialect.isConnectionLoss(code)
                                             : m_dialect.isConnectionLoss(code) && !embeddedFileReadable();
    if (gone) {
        m_lost = true;
        m_doomed = m_depth > 0;
        return lostConnection(errorText(error));
    }
    if (m_dialect.isUniqueViolation(code))
        return DbError::fromEngine(QStringLiteral("%1\n%2").arg(errorText(error), context), DbError::Kind::UniqueKey);
    if (m_dialect.isLostToAnother(code))
        return DbError::fromEngine(QStringLiteral("%1\n%2").arg(errorText(error), context), DbError::Kind::LostToAnother);
    return DbError::fromEngine(QStringLiteral("%1\n%2").arg(errorText(error), context));
}

// Before a statement: a connection known to be gone is opened again when no
// transaction depends on it; inside a transaction the loss is the caller's.
void Database::ensureConnected()
{
    if (!m_opened)
        throw DbError(QStringLiteral("Database is not open: %1").arg(m_settings.describe()));
    const bool fileStays = m_dialect.isPostgres() || m_depth > 0 || embeddedFileUnchanged();
    if (!m_lost && handle().isOpen() && fileStays)
        return;
    m_lost = true;
    if (m_depth > 0)
        throw lostConnection(QStringLiteral("The connection was lost during the transaction"));
    reconnect();
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::run(const QString &sql, const QVariantMap &params)
{
    ensureConnected();
    const bool reads = onlyReads(sql);
    if (m_depth > 0 && !reads)
        m_wrote = true;
    try {
        return execute(sql, params);
    } catch (const DbError &e) {
        if (e.kind() != DbError::Kind::ConnectionLost || m_depth > 0)
            throw;
        // A statement of its own, outside any transaction: a read runs once
        // more on a new connection; a write may or may not have landed, so
        // it is reported and never sent twice.
        if (!reads)
            throw DbError::fromEngine(notSavedText() + QLatin1Char('\n') + e.message(), DbError::Kind::NotSaved,
                                      notSavedText());
        reconnect();
        return execute(sql, params);
    }
}

// The connection's kept statement for the text, prepared on first use, with
// this call's values bound; the caller gives it back once read. A
// placeholder the last run bound and this call leaves out is null, as on a
// statement prepared afresh.
QSqlQuery Database::execute(const QString &sql, const QVariantMap &params)
{
    KeptStatements &kept = keptStatementsOf(m_connectionName);
    if (kept.size() >= kStatementsKept && !kept.count(sql))
        kept.clear();
    KeptStatement &entry = kept[sql];
    QSqlQuery q = entry.query ? std::move(*entry.query) : QSqlQuery(handle());
    const bool fresh = !entry.query;
    entry.query.reset();
    if (fresh) {
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            const DbError error = failure(q.lastError(), sql);
            keptStatementsOf(m_connectionName).erase(sql);
            throw error;
        }
        entry.names.clear();
    }
    const QStringList names = placeholderNames(params);
    for (const QString &name : std::as_const(entry.names))
        if (!names.contains(name))
            q.bindValue(name, QVariant());
    qsizetype i = 0;
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        q.bindValue(names.at(i++), p.value());
    entry.names = names;
    if (!q.exec()) {
        const DbError error = failure(q.lastError(), sql);
        keptStatementsOf(m_connectionName).erase(sql);
        throw error;
    }
    return q;
}

DataSet Database::query(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    const GiveBack back(q, m_connectionName, sql);
    const QSqlRecord rec = q.record();
    QStringList columns;
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    QVector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << q.value(i);
        rows << row;
    }
    return DataSet(columns, rows);
}

DataSet Database::readAll(const QString &sql, const QVariantMap &params)
{
    ensureConnected();
    return PreparedStatement::query(*this, sql, params);
}

qint64 Database::exec(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    const GiveBack back(q, m_connectionName, sql);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    const GiveBack back(q, m_connectionName, sql);
    return q.next() ? q.value(0) : QVariant();
}

qint64 Database::insert(const QString &sql, const QVariantMap &params, const QString &idColumn)
{
    // Both engines accept RETURNING (SQLite from 3.35).
    const QString returning = sql + QStringLiteral(" RETURNING ") + idColumn;
    QSqlQuery q = run(returning, params);
    const GiveBack back(q, m_connectionName, returning);
    if (!q.next())
        throw DbError(QStringLiteral("Insert answered no id\n%1").arg(sql));
    return q.value(0).toLongLong();
}

void Database::execDdl(const QString &sql)
{
    ensureConnected();
    // A changed table can leave a kept statement's plan stale; new figures
    // of a table's contents change none.
    if (!sql.trimmed().startsWith(QLatin1String("ANALYZE"), Qt::CaseInsensitive)) {
        forgetKeptStatements(m_connectionName);
        if (pg_conn *pg = PostgresStatement::handleOf(handle()))
            PostgresStatement::forgetKept(pg);
    }
    if (m_depth > 0 && !onlyReads(sql))
        m_wrote = true;
    QSqlQuery q(handle());
    if (!q.exec(sql))
        throw failure(q.lastError(), sql);
}

bool Database::tableExists(const QString &table)
{
    if (m_dialect.isPostgres())
        return scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                     "WHERE table_schema = current_schema() AND lower(table_name) = lower(:t)"),
                      {{QStringLiteral("t"), table}}).toLongLong() > 0;
    return scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(:t)"),
                  {{QStringLiteral("t"), table}}).toLongLong() > 0;
}

void Database::beginTransaction()
{
    if (m_depth == 0) {
        ensureConnected();
        if (!handle().transaction()) {
            // Nothing is written before the transaction begins, so a
            // connection found gone here is simply made again.
            if (handle().isOpen())
                throw DbError::fromEngine(QStringLiteral("Cannot begin a transaction: %1").arg(errorText(handle().lastError())));
            reconnect();
            if (!handle().transaction())
                throw failure(handle().lastError(), QStringLiteral("BEGIN"));
        }
        m_doomed = false;
        m_wrote = false;
        CommitWork::drop(*this);
    }
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("Commit without a transaction"));
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    if (m_doomed) {
        rollback();
        throw DbError(QStringLiteral("The transaction was rolled back by an inner step"));
    }
    try {
        CommitWork::run(*this);
    } catch (...) {
        rollback();
        throw;
    }
    if (!handle().commit()) {
        const QSqlError error = handle().lastError();
        if (!handle().isOpen()) {
            m_lost = true;
            // Whether the server took a commit it never answered is unknown:
            // a transaction that wrote is reported as not saved.
            const DbError lost = lostConnection(errorText(error));
            m_depth = 0;
            m_wrote = false;
            throw lost;
        }
        m_depth = 0;
        m_wrote = false;
        handle().rollback();
        throw DbError::fromEngine(QStringLiteral("Commit failed: %1").arg(errorText(error)));
    }
    m_depth = 0;
    m_wrote = false;
}

int Database::setSavepoint()
{
    beginTransaction();
    const int mark = int(m_savepoints.size()) + 1;
    try {
        ensureConnected();
        const QString sql = QStringLiteral("SAVEPOINT varda_sp%1").arg(mark);
        if (const QSqlError error = sendSavepointStatement(handle(), sql); error.isValid())
            throw failure(error, sql);
    } catch (...) {
        rollback();
        throw;
    }
    m_savepoints.append(Savepoint{m_depth, m_doomed});
    CommitWork::savepointSet(*this, mark);
    m_doomed = false;
    return mark;
}

bool Database::releaseSavepoint(int mark)
{
    const bool keep = !m_doomed;
    endSavepoint(mark, keep);
    return keep;
}

void Database::rollbackToSavepoint(int mark)
{
    endSavepoint(mark, false);
}

void Database::endSavepoint(int mark, bool keep)
{
    if (mark != m_savepoints.size() || m_savepoints.last().depth != m_depth)
        throw DbError(QStringLiteral("Savepoint %1 ended out of order").arg(mark));
    const Savepoint sp = m_savepoints.takeLast();
    const QString name = QStringLiteral("varda_sp%1").arg(mark);
    // The work of the inner levels is either kept whole or gone: their doom
    // ends here, and the levels outside keep the state they had.
    m_doomed = sp.doomedBefore;
    if (!keep)
        CommitWork::rolledBackTo(*this, mark);
    try {
        ensureConnected();
        QStringList statements;
        if (!keep)
            statements << QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
        statements << QStringLiteral("RELEASE SAVEPOINT ") + name;
        for (const QString &sql : std::as_const(statements))
            if (const QSqlError error = sendSavepointStatement(handle(), sql); error.isValid())
                throw failure(error, sql);
    } catch (...) {
        rollback();
        throw;
    }
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    commit();
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        m_doomed = true;
        return;
    }
    m_depth = 0;
    m_doomed = false;
    m_wrote = false;
    CommitWork::drop(*this);
    m_savepoints.clear();
    if (handle().isOpen())
        handle().rollback();
}
