#pragma once

#include "GridSheetWriter.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>

// Writes a grid into a new workbook of one sheet and saves it. Both throw
// GridExportError when the file cannot be written; a sheet whose fill
// stopped part way is still saved.
class GridXlsxFile
{
public:
    // The program's formatted sheet, with title rows, sums, frozen titles
    // and auto-filter (the usual export of lists and reports).
    static void writeFormatted(const QString &path, const QString &sheetName, const QAbstractItemModel &model,
                               const QList<GridColumn> &columns, const GridSheetTitles &titles, bool zeroAsNumber);

    // The grid as it stands: column titles, rows and sums.
    static void writePlain(const QString &path, const QString &sheetName, const QAbstractItemModel &model,
                           const QList<GridColumn> &columns);

    // A name the spreadsheet accepts: without []:*?/\ and at most 31
    // characters; "Sheet1" when nothing is left.
    static QString validSheetName(const QString &name);
};
