#pragma once

#include "platform/data/DataSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

class Database;
class PreparedStatement;

// A long list read straight from the engine: the statement is prepared on
// the connection's own handle (PreparedStatement) and each value is read
// once from the engine's row into the answer, past the driver's generic
// reading, which copies every value several times over. The statement
// keeps its ":name" placeholders; they are bound in order
// (PreparedStatement::positional).
namespace DirectQuery {

// The rows as Database::query answers them. When the direct way fails the
// query runs through Database, which reopens a lost connection and tells
// the failure as it tells every other.
DataSet read(Database &db, const QString &sql, const QVariantMap &params);

// A row as each() hands it over: its values by column, read when asked.
// The typed reads make no QVariant where the engine's row is read
// directly: a null reads as 0 or as empty text.
class Row
{
public:
    virtual ~Row() = default;
    virtual QVariant value(int column) const = 0;
    virtual qint64 integer(int column) const { return value(column).toLongLong(); }
    // The column's text in UTF-8, valid until the next row.
    virtual QByteArrayView utf8(int column) const;

private:
    mutable QByteArray m_text;
};

// Hands each row over in turn, for a caller that builds its own answer
// from them without a copy of every row first. When the direct way fails
// before the first row, the rows come from Database as read() does.
void each(Database &db, const QString &sql, const QVariantMap &params, const std::function<void(const Row &)> &row);

// The statement prepared on the connection's own handle and run, its rows
// all read (run) or taken as the engine sends them (runRowByRow); nullptr
// when the direct way fails, for the caller to read through Database.
enum class Rows { All, OneByOne };
std::unique_ptr<PreparedStatement> started(Database &db, const QString &sql, const QVariantMap &params, Rows rows);

} // namespace DirectQuery
