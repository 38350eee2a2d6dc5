#include "PostgresStatement.h"

#include "DbError.h"
#include "EngineValue.h"

#include <QAtomicInteger>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <libpq-fe.h>

#include <charconv>
#include <unordered_map>
#include <vector>

namespace {

// Type ids of the server's catalogue.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700;

QAtomicInteger<quint64> g_statements;

} // namespace

QByteArray PostgresStatement::textOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::Float:
    case QMetaType::Double:
        return QByteArray::number(value.toDouble(), 'g', 17);
    default:
        return value.toString().toUtf8();
    }
}

pg_conn *PostgresStatement::handleOf(const QSqlDatabase &db)
{
    return db.isOpen() ? driverHandleOf(db) : nullptr;
}

// The driver's handle even of a connection the driver takes for closed (a
// lost one), which the handle may still be.
pg_conn *PostgresStatement::driverHandleOf(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // Qt names the handle's type after the struct libpq declares.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<pg_conn *const *>(handle.constData());
}

QString PostgresStatement::numberedPlaceholders(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + sql.size() / 4);
    QChar quote;
    int number = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            out += u'$' + QString::number(++number);
            continue;
        }
        out += c;
    }
    return out;
}

// A statement the server holds prepared. It is let go once neither the
// connection's table nor a running statement holds it, unless the
// connection closed meanwhile. Inside a transaction that failed the server
// refuses the DEALLOCATE: the statement then stays until the connection
// closes, under a name no one uses again.
struct PostgresStatement::Kept
{
    Kept(pg_conn *connection, QByteArray statementName) : db(connection), name(std::move(statementName)) {}
    ~Kept()
    {
        if (open && PQtransactionStatus(db) != PQTRANS_INERROR)
            PQclear(PQexec(db, QByteArray("DEALLOCATE " + name).constData()));
    }
    Kept(const Kept &) = delete;
    Kept &operator=(const Kept &) = delete;

    pg_conn *db;
    QByteArray name;
    bool open = true;
};

namespace {

// Statements a connection keeps prepared; past this many a statement is
// prepared for its own run only.
constexpr qsizetype kKeptPerConnection = 256;

// The kept statements of every open connection by statement text. A
// connection is used on the thread that opened it, but workstations on
// other threads open their own: the table is locked.
struct KeptTable
{
    QMutex lock;
    std::unordered_map<pg_conn *, QHash<QString, std::shared_ptr<PostgresStatement::Kept>>> byConnection;
};

KeptTable &keptTable()
{
    // Never destroyed: a connection closed while the program ends still
    // finds it.
    static auto *const table = new KeptTable;
    return *table;
}

// The connection's statements taken out of the table, to be let go by the
// caller once the table is unlocked.
QList<std::shared_ptr<PostgresStatement::Kept>> takeKept(pg_conn *db)
{
    KeptTable &t = keptTable();
    const QMutexLocker locker(&t.lock);
    const auto it = t.byConnection.find(db);
    if (it == t.byConnection.end())
        return {};
    QList<std::shared_ptr<PostgresStatement::Kept>> out = it->second.values();
    t.byConnection.erase(it);
    return out;
}

} // namespace

void PostgresStatement::forgetKept(pg_conn *db)
{
    takeKept(db);
}

void PostgresStatement::closing(const QSqlDatabase &connection)
{
    pg_conn *db = driverHandleOf(connection);
    if (!db)
        return;
    for (const std::shared_ptr<Kept> &kept : takeKept(db))
        kept->open = false;
}

PostgresStatement::PostgresStatement(pg_conn *db, const QString &sql) : m_db(db), m_sql(sql)
{
    KeptTable &t = keptTable();
    {
        const QMutexLocker locker(&t.lock);
        auto &kept = t.byConnection[db];
        if (const auto it = kept.constFind(sql); it != kept.cend()) {
            m_kept = *it;
            return;
        }
    }
    const QByteArray name = "varda_statement_" + QByteArray::number(++g_statements);
    m_result = PQprepare(m_db, name.constData(), numberedPlaceholders(sql).toUtf8().constData(), 0, nullptr);
    const bool prepared = PQresultStatus(m_result) == PGRES_COMMAND_OK;
    const QString error = prepared ? QString() : QString::fromUtf8(PQresultErrorMessage(m_result));
    clearResult();
    if (!prepared)
        fail(error);
    m_kept = std::make_shared<Kept>(m_db, name);
    const QMutexLocker locker(&t.lock);
    auto &kept = t.byConnection[db];
    if (kept.size() < kKeptPerConnection)
        kept.insert(sql, m_kept);
}

PostgresStatement::~PostgresStatement()
{
    endRows();
    clearResult();
}

void PostgresStatement::clearResult()
{
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
}

void PostgresStatement::fail(const QString &what) const
{
    const QString error = what.isEmpty() ? QString::fromUtf8(PQerrorMessage(m_db)) : what;
    throw DbError::fromEngine(QStringLiteral("%1\n%2").arg(error.trimmed(), m_sql));
}

namespace {

// Values as the server takes them apart from a statement's text: text
// forms, bytes in binary form, a null as no value.
struct Bound
{
    explicit Bound(const QVariantList &values)
        : count(int(values.size())), texts(count), pointers(size_t(count), nullptr), lengths(size_t(count), 0),
          formats(size_t(count), 0)
    {
        for (int i = 0; i < count; ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull())
                continue;
            const bool bytes = v.metaType().id() == QMetaType::QByteArray;
            texts[i] = bytes ? v.toByteArray() : PostgresStatement::textOf(v);
            pointers[size_t(i)] = texts.at(i).constData();
            lengths[size_t(i)] = int(texts.at(i).size());
            formats[size_t(i)] = bytes ? 1 : 0;
        }
    }

    int count;
    QList<QByteArray> texts;
    std::vector<const char *> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;
};

} // namespace

void PostgresStatement::run(const QVariantList &values)
{
    endRows();
    clearResult();
    const Bound bound(values);
    m_result = PQexecPrepared(m_db, m_kept->name.constData(), bound.count, bound.pointers.data(), bound.lengths.data(),
                              bound.formats.data(), 0);
    const ExecStatusType status = PQresultStatus(m_result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const QString error = QString::fromUtf8(PQresultErrorMessage(m_result));
        clearResult();
        fail(error);
    }
}

void PostgresStatement::runRowByRow(const QVariantList &values)
{
    endRows();
    clearResult();
    const Bound bound(values);
    if (!PQsendQueryPrepared(m_db, m_kept->name.constData(), bound.count, bound.pointers.data(), bound.lengths.data(),
                             bound.formats.data(), 0))
        fail({});
    m_rowByRow = true;
    PQsetSingleRowMode(m_db);
}

// The next row sent as the current result (all of them, when the
// connection could not hand them over one by one); false after the last,
// the answer then read to its end.
bool PostgresStatement::takeRow()
{
    clearResult();
    m_result = PQgetResult(m_db);
    if (!m_result) {
        m_rowByRow = false;
        return false;
    }
    const ExecStatusType status = PQresultStatus(m_result);
    const bool rows = status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK;
    if (rows && PQntuples(m_result) > 0) {
        m_row = 0;
        return true;
    }
    const bool failed = !rows && status != PGRES_COMMAND_OK;
    const QString error = failed ? QString::fromUtf8(PQresultErrorMessage(m_result)) : QString();
    // The answer's end is kept: it names the columns of an answer of no rows.
    if (status == PGRES_TUPLES_OK)
        m_row = -1;
    else
        clearResult();
    endRows();
    if (failed)
        fail(error);
    return false;
}

// The rows still coming read to their end and dropped.
void PostgresStatement::endRows()
{
    if (!m_rowByRow)
        return;
    m_rowByRow = false;
    while (PGresult *result = PQgetResult(m_db))
        PQclear(result);
}

bool PostgresStatement::next()
{
    if (m_result && m_row + 1 < PQntuples(m_result)) {
        ++m_row;
        return true;
    }
    return m_rowByRow && takeRow();
}

int PostgresStatement::columnCount() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QString PostgresStatement::columnName(int column) const
{
    return m_result ? QString::fromUtf8(PQfname(m_result, column)) : QString();
}

// A null of the column's kind, as Qt's driver answers it: a number column's
// null still reads as 0 in text.
static QVariant nullOf(Oid type)
{
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
        return QVariant(QMetaType::fromType<qlonglong>());
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return QVariant(QMetaType::fromType<double>());
    case kBool:
        return QVariant(QMetaType::fromType<bool>());
    case kBytea:
        return QVariant(QMetaType::fromType<QByteArray>());
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

QVariant PostgresStatement::value(int column) const
{
    if (!m_result || m_row < 0)
        return QVariant();
    if (PQgetisnull(m_result, m_row, column))
        return nullOf(PQftype(m_result, column));
    const char *text = PQgetvalue(m_result, m_row, column);
    switch (PQftype(m_result, column)) {
    case kInt2:
    case kInt4:
    case kInt8:
        return integer(column);
    case kFloat4:
    case kFloat8:
        return real(column);
    case kNumeric:
        // Exact, as written: a caller asks for the number it needs.
        return QString::fromLatin1(text);
    case kBool:
        return text[0] == 't';
    case kBytea: {
        size_t length = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        const QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return out;
    }
    default:
        return QString::fromUtf8(text, PQgetlength(m_result, m_row, column));
    }
}

QByteArrayView PostgresStatement::utf8(int column) const
{
    if (!m_result || m_row < 0 || PQgetisnull(m_result, m_row, column))
        return QByteArrayView();
    return textAt(column);
}

QByteArrayView PostgresStatement::textAt(int column) const
{
    return QByteArrayView(PQgetvalue(m_result, m_row, column), PQgetlength(m_result, m_row, column));
}

qint64 PostgresStatement::integer(int column) const
{
    return wholeNumber(utf8(column));
}

// A whole number as the server wrote it; an exact decimal is cut to its
// whole part, as a real read of it would be.
qint64 PostgresStatement::wholeNumber(QByteArrayView text)
{
    qint64 n = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), n);
    if (error == std::errc() && end == text.end() && !text.isEmpty())
        return n;
    return qint64(text.toDouble());
}

double PostgresStatement::real(int column) const
{
    const QByteArrayView text = utf8(column);
    double x = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), x);
    if (error == std::errc() && end == text.end() && !text.isEmpty())
        return x;
    return text.toDouble();
}

QVariant PostgresStatement::driverValue(int column, const QVariant *above) const
{
    const EngineValue v = engineValue(column);
    return v.kind == EngineValue::Kind::Other ? value(column) : v.made(above);
}

EngineValue PostgresStatement::engineValue(int column) const
{
    const Oid type = PQftype(m_result, column);
    const bool null = m_row < 0 || PQgetisnull(m_result, m_row, column);
    switch (type) {
    case kInt2:
    case kInt4:
        return null ? EngineValue::null(QMetaType::Int) : EngineValue::wholeOf(wholeNumber(textAt(column)), QMetaType::Int);
    case kInt8: {
        if (null)
            return EngineValue::null(QMetaType::LongLong);
        const QByteArrayView text = textAt(column);
        if (text.startsWith('-'))
            return EngineValue::wholeOf(wholeNumber(text), QMetaType::LongLong);
        qulonglong n = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), n);
        if (!(error == std::errc() && end == text.end() && !text.isEmpty()))
            n = text.toULongLong();
        return EngineValue::wholeOf(qint64(n), QMetaType::ULongLong);
    }
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return null ? EngineValue::null(QMetaType::Double) : EngineValue::realOf(real(column));
    case kBool:
        return null ? EngineValue::null(QMetaType::Bool) : EngineValue::other();
    case kBytea:
        return null ? EngineValue::null(QMetaType::QByteArray) : EngineValue::other();
    default:
        return null ? EngineValue::null(QMetaType::QString) : EngineValue::textOf(textAt(column));
    }
}
