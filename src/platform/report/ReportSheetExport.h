#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QString>
#include <QVariant>

// Writes the texts of a prepared report into one right-to-left worksheet,
// page after page, so that a printed report can be taken on in a
// spreadsheet. Texts that stand on one line of a page share a sheet row;
// columns follow the texts' right edges from the right of the paper.
// Amounts and numbers become numbers ("#,##0"); other texts stay texts.
// Lines, frames, pictures and barcodes are not carried over.
class ReportSheetExport
{
public:
    // Rows of cells, column 0 the right-most; a cell is a QString, a qint64
    // or empty.
    using Cells = QList<QVariantList>;

    static Cells cells(const PreparedReport &report);
    // Replaces the file; throws ReportError when it cannot be written.
    static void write(const PreparedReport &report, const QString &path, const QString &sheetName);
};
