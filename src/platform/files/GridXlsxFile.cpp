/*
 * Creates a workbook, has GridSheetWriter fill its single sheet, and closes it, which is when
 * libxlsxwriter writes the file. The formatted and plain exports share this path and differ in
 * style, titles and the handling of zeros. A missing sheet or a failed save is reported as
 * GridExportError only after the workbook is closed.
 */
#include "GridXlsxFile.h"

#include "GridExportError.h"

#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace {

constexpr qsizetype kLongestSheetName = 31;

void write(const QString &path, const QString &sheetName, GridSheetWriter::Style style,
           const QAbstractItemModel &model, const QList<GridColumn> &columns, const GridSheetTitles &titles,
           bool zeroAsNumber)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        throw GridExportError(QStringLiteral("Cannot create the workbook %1").arg(path));
    const QByteArray sheet = GridXlsxFile::validSheetName(sheetName).toUtf8();
    lxw_worksheet *worksheet = workbook_add_worksheet(workbook, sheet.constData());
    if (worksheet)
        GridSheetWriter(workbook, worksheet, style).fill(model, columns, titles, zeroAsNumber);
    // Comes before the throws below because closing also frees the workbook, even when saving
    // fails. A path that cannot be written shows up here, not in workbook_new.
    const lxw_error saved = workbook_close(workbook);
    if (!worksheet)
        throw GridExportError(QStringLiteral("Cannot add the sheet %1 to %2").arg(sheetName, path));
    if (saved != LXW_NO_ERROR)
        throw GridExportError(QStringLiteral("Cannot save the workbook %1: %2")
                                  .arg(path, QString::fromUtf8(lxw_strerror(saved))));
}

} // namespace

void GridXlsxFile::writeFormatted(const QString &path, const QString &sheetName, const QAbstractItemModel &model,
                                  const QList<GridColumn> &columns, const GridSheetTitles &titles, bool zeroAsNumber)
{
    write(path, sheetName, GridSheetWriter::Style::Formatted, model, columns, titles, zeroAsNumber);
}

void GridXlsxFile::writePlain(const QString &path, const QString &sheetName, const QAbstractItemModel &model,
                              const QList<GridColumn> &columns)
{
    write(path, sheetName, GridSheetWriter::Style::Plain, model, columns, GridSheetTitles{}, true);
}

QString GridXlsxFile::validSheetName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString valid = name;
    // "'Sales: 1/2'" loses its colon and slash here, then its outer apostrophes, and becomes
    // "Sales 12". Cutting comes before trimming so that a space left at the cut goes too.
    valid.remove(forbidden);
    valid = valid.left(kLongestSheetName).trimmed();
    while (valid.startsWith(QLatin1Char('\'')))
        valid.remove(0, 1);
    while (valid.endsWith(QLatin1Char('\'')))
        valid.chop(1);
    return valid.isEmpty() ? QStringLiteral("Sheet1") : valid;
}
