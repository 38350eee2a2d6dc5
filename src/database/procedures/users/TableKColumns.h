#pragma once

#include <QList>
#include <QString>

// Where each parameter of AA_CreateEdit_TableK lands in TableK, in the
// procedure's parameter order. The password has a column of its own that
// only ever holds a salted hash and is never answered by a read.
namespace TableKColumns {

struct Mapping
{
    const char *parameter;
    const char *column;
};

inline const QString kPasswordColumn = QStringLiteral("WorkPass");

// The parameters of AA_CreateEdit_TableK, in order.
QStringList writeParameters();
// The parameters that land in a column as given (names, type, rights texts,
// backup folder, idle limit), with their columns.
const QList<Mapping> &storedValues();

} // namespace TableKColumns
