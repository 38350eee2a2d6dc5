#pragma once

#include "database/procedures/ReadAhead.h"
#include "platform/data/DataSet.h"
#include "platform/data/PreparedStatement.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// A long answer of whole numbers and texts read into a data set while the
// engine steps through it on a worker (ReadAhead): each whole number a
// qlonglong, each text shared with the equal one above it in its column
// (RepeatedText), a null text a null text. That is what SQLite's own read
// (PreparedStatement::readAll) makes of columns that hold no null but in
// texts. The fixed columns take their places among the read ones as
// readAll() gives them.
namespace RowsReadAhead {

struct Column
{
    QString name;
    ReadAhead::Read read;
};

DataSet read(Database &db, const QString &sql, const QVariantMap &params, const QList<Column> &columns,
             const QList<PreparedStatement::FixedColumn> &fixed);

} // namespace RowsReadAhead
