#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

// The grid as delimited text: UTF-8 with its byte-order mark, the column
// titles first, then one line per row of display texts (as the grid shows
// them, separators included), visible columns in display order, no footer,
// CR LF after every line including the last. Every cell is wrapped in the
// quote character with the quote character inside doubled; a null quote
// character writes cells as they are. The electronic ledger passes '"' and
// ";" (or ":" or a blank).
class GridCsvWriter
{
public:
    static QByteArray toBytes(const QAbstractItemModel &model, const QList<GridColumn> &columns, QChar quote,
                              const QString &delimiter);

    // Throws GridExportError when the file cannot be written.
    static void write(const QString &path, const QAbstractItemModel &model, const QList<GridColumn> &columns,
                      QChar quote, const QString &delimiter);
};
