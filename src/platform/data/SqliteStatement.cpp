/*
 * Runs one prepared SQLite statement directly on the connection that Qt's driver holds. A run is
 * start, then the binding, then finish, which takes the first step at once and leaves its row for
 * next to give out; run does all of this in one call. The column readers look at the row the last
 * step reached, so they belong after a next that answered true. A failed prepare, bind or step
 * throws through fail with the SQL text added.
 */
#include "SqliteStatement.h"

#include "DbError.h"
#include "EngineValue.h"

#include <QSqlDriver>
#include <limits>
#include <sqlite3.h>

namespace {

// A value of the current row, taken once by sqlite3_column_value and read
// through it: each column call locks the connection again.
QVariant valueOf(sqlite3_value *v)
{
    // The type is asked before the value is read, because reading can convert it.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        // Read as stored (UTF-8): asking SQLite for UTF-16 converts into a
        // buffer of its own that the text is then copied out of.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        // The bytes are copied, since SQLite's buffer does not outlast the next step or reset.
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return QVariant();
    }
}

} // namespace

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // Qt gives the native handle as a QVariant whose type name depends on the driver. The cast
    // below reads the stored pointer without a check of its own, so another engine's handle has to
    // stop here.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

int SqliteStatement::variableLimit(sqlite3 *db)
{
    // A negative value leaves the limit as it is and only answers it.
    return sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and run many times.
    // On failure SQLite leaves m_statement null, so there is nothing to finalize although the
    // throwing constructor gets no destructor call.
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_statement,
                           nullptr)
        != SQLITE_OK)
        fail(QString());
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::fail(const QString &what) const
{
    // SQLite's message belongs to the latest call on the connection, so it is read before another
    // call can replace it. A caller with a reason of its own passes it in what.
    const QString error = what.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : what;
    throw DbError::fromEngine(QStringLiteral("%1\n%2").arg(error, m_sql));
}

void SqliteStatement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    // The kinds a bulk write binds millions of, read in place.
    const int type = value.typeId();
    const bool inPlace = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double;
    // A QVariant can have a number's type and still be null; that one goes on to bind as null.
    if (inPlace && !value.isNull()) {
        const void *data = value.constData();
        if (type == QMetaType::LongLong)
            rc = sqlite3_bind_int64(m_statement, index, *static_cast<const qlonglong *>(data));
        else if (type == QMetaType::Int)
            rc = sqlite3_bind_int64(m_statement, index, *static_cast<const int *>(data));
        else
            rc = sqlite3_bind_double(m_statement, index, *static_cast<const double *>(data));
    } else if (value.isNull()) {
        rc = sqlite3_bind_null(m_statement, index);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_statement, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const quint64 n = value.toULongLong();
            // SQLite's integers are signed: 9223372036854775807 still binds, while one more throws
            // instead of turning negative.
            if (n > quint64(std::numeric_limits<qint64>::max()))
                fail(QStringLiteral("Value %1 does not fit in 64 bits").arg(value.toString()));
            rc = sqlite3_bind_int64(m_statement, index, qint64(n));
            break;
        }
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT has SQLite copy the bytes, as this local array is gone before the
            // statement steps.
            rc = sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Types without a case of their own go in as the text QVariant makes of them. The
            // length is in bytes, so 3 UTF-16 units give 6.
            const QString text = value.toString();
            rc = sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                                     SQLITE_TRANSIENT);
            break;
        }
        }
    }
    check(rc);
}

void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        fail(QString());
}

void SqliteStatement::bindInteger(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, index, value));
}

void SqliteStatement::bindReal(int index, double value)
{
    check(sqlite3_bind_double(m_statement, index, value));
}

// An empty text still binds a text, never a null.
void SqliteStatement::bindText(int index, QByteArrayView utf8)
{
    // SQLITE_STATIC makes no copy: the caller's bytes must stay in place until the rows are read
    // or the parameter is bound again. SQLite takes a null pointer as null, hence the literal for
    // an empty view.
    check(sqlite3_bind_text64(m_statement, index, utf8.isEmpty() ? "" : utf8.data(), sqlite3_uint64(utf8.size()),
                              SQLITE_STATIC, SQLITE_UTF8));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // Set on an error as well, so that next does not step again: SQLite would start an ended
    // statement over from its first row.
    m_done = true;
    if (rc != SQLITE_DONE)
        fail(QString());
    return false;
}

void SqliteStatement::run(const QVariantList &values)
{
    // SQLite refuses to bind while a statement is still among its rows, so the reset comes first.
    start();
    const int count = sqlite3_bind_parameter_count(m_statement);
    if (values.size() != count)
        fail(QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(count));
    // SQLite numbers parameters from 1, the list from 0.
    for (int i = 0; i < count; ++i)
        bind(i + 1, values.at(i));
    finish();
}

void SqliteStatement::start()
{
    // Bound values survive a reset, so a parameter that is not bound again keeps its last one. The
    // result is not checked because it repeats the error of the last step, which step has already
    // thrown.
    sqlite3_reset(m_statement);
}

void SqliteStatement::finish()
{
    m_done = false;
    // Stepping here lets a statement without rows, such as an INSERT, take effect without next.
    // With two rows, finish reaches the first, the first next hands it out without stepping, the
    // second steps to the other row, and the third answers false.
    m_rowWaiting = step();
}

bool SqliteStatement::next()
{
    if (m_rowWaiting) {
        m_rowWaiting = false;
        return true;
    }
    return !m_done && step();
}

QVariant SqliteStatement::value(int column) const
{
    return valueOf(sqlite3_column_value(m_statement, column));
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    // A null column gives a null view, an empty text an empty one that is not null. The view
    // points into SQLite's buffer, so it must be used or copied before the next step or reset.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

QVariant SqliteStatement::driverValue(int column, const QVariant *above) const
{
    // A blob comes back as Other and is read through value instead.
    const EngineValue v = engineValue(column);
    return v.kind == EngineValue::Kind::Other ? value(column) : v.made(above);
}

EngineValue SqliteStatement::engineValue(int column) const
{
    sqlite3_value *v = sqlite3_column_value(m_statement, column);
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
        return EngineValue::textOf(QByteArrayView(text, sqlite3_value_bytes(v)));
    }
    case SQLITE_NULL:
        // A null carries the text type, whatever type its column was declared with.
        return EngineValue::null(QMetaType::QString);
    case SQLITE_INTEGER:
        return EngineValue::wholeOf(sqlite3_value_int64(v), QMetaType::LongLong);
    case SQLITE_FLOAT:
        return EngineValue::realOf(sqlite3_value_double(v));
    default:
        return EngineValue::other();
    }
}
