/*
 * Turns a grid into delimited bytes and stores them in one go. write() builds the whole text in
 * memory through toBytes() before it opens the target, so cell reading is finished by the time the
 * file is touched.
 */
#include "GridCsvWriter.h"

#include "GridExportColumns.h"
#include "GridExportError.h"

#include <QSaveFile>
#include <QStringList>

namespace {

QString quoted(const QString &text, QChar quote)
{
    if (quote.isNull())
        return text;
    QString inner = text;
    // With '"' as the quote, a"b becomes "a""b".
    inner.replace(quote, QString(2, quote));
    return quote + inner + quote;
}

} // namespace

QByteArray GridCsvWriter::toBytes(const QAbstractItemModel &model, const QList<GridColumn> &columns, QChar quote,
                                  const QString &delimiter)
{
    const QList<int> shown = GridExportColumns::visibleInDisplayOrder(columns);
    QByteArray bytes("\xEF\xBB\xBF");
    auto addLine = [&](const QStringList &cells) { bytes += cells.join(delimiter).toUtf8() + "\r\n"; };

    QStringList titles;
    // The same position list drives titles and rows, which keeps each cell under its title.
    for (int c : shown)
        titles << quoted(columns.at(c).Title, quote);
    addLine(titles);
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c : shown)
            cells << quoted(GridExportColumns::displayText(model, r, c), quote);
        addLine(cells);
    }
    return bytes;
}

void GridCsvWriter::write(const QString &path, const QAbstractItemModel &model, const QList<GridColumn> &columns,
                          QChar quote, const QString &delimiter)
{
    const QByteArray bytes = toBytes(model, columns, quote, delimiter);
    QSaveFile file(path);
    // Where no temporary file can be created beside the target, the target is written directly,
    // without the all-or-nothing replacement.
    file.setDirectWriteFallback(true);
    // The steps stop at the first failure; the temporary file replaces the target only in
    // commit().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GridExportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}
