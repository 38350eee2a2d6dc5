/*
 * Sends a workbook's sheets as invoices, one per sheet, and writes the answers back into the same
 * workbook. Every sheet is read and built before the first send, so a file that cannot be read
 * returns its error with nothing sent.
 */
#include "tax/TaxSheetSend.h"

#include "platform/files/XlsxFirstCellWriter.h"
#include "platform/files/XlsxReader.h"

#include <QHash>

#include <cmath>

namespace {

QString textOf(const XlsxCell &cell)
{
    switch (cell.kind) {
    case XlsxCell::Kind::Empty:
        return QString();
    case XlsxCell::Kind::Number: {
        const double whole = std::floor(cell.number);
        // Whole numbers lose their decimal part, 1402.0 giving 1402. The bound keeps the cast
        // within qint64; larger values take the general format with 15 digits.
        if (whole == cell.number && std::fabs(cell.number) < 1e15)
            return QString::number(qint64(cell.number));
        return QString::number(cell.number, 'g', 15);
    }
    case XlsxCell::Kind::Boolean:
        return cell.number != 0 ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return cell.text;
    }
}

} // namespace

TaxSheetInvoice::Cells TaxSheetSend::cellsOf(const XlsxSheet &sheet)
{
    TaxSheetInvoice::Cells cells;
    const XlsxSheet::Range range = sheet.usedRange();
    if (range.isEmpty())
        return cells;
    // Counts from row 1 and not from the first used row, so empty rows at the top keep the key row
    // at index 0. Sheet cell (3, 2) becomes cells[2][1].
    for (int row = 1; row <= range.lastRow; ++row) {
        QStringList texts;
        for (int column = 1; column <= range.lastColumn; ++column)
            texts << textOf(sheet.cell(row, column));
        cells << texts;
    }
    return cells;
}

QString TaxSheetSend::run(const QString &path, const Send &send)
{
    QList<TaxSheetInvoice::Built> invoices;
    {
        // The reader lives only in this block and is gone before the writer takes the same path.
        XlsxReader reader;
        if (!reader.open(path))
            return reader.errorString();
        int goodsColumn = 0;
        for (int number = 1; number <= reader.sheetCount(); ++number) {
            const std::optional<XlsxSheet> sheet = reader.readSheet(number);
            if (!sheet)
                return reader.errorString();
            invoices << TaxSheetInvoice::build(cellsOf(*sheet), goodsColumn);
            goodsColumn = invoices.last().goodsColumn;
        }
    }
    QHash<int, QString> answers;
    try {
        // Answers are keyed by sheet number, which starts at 1.
        for (qsizetype i = 0; i < invoices.size(); ++i)
            answers.insert(int(i) + 1, send(invoices.at(i)));
    } catch (...) {
        // The invoices answered so far have already gone out, so their answers are kept before the
        // failure passes on to the caller.
        if (!answers.isEmpty())
            XlsxFirstCellWriter::write(path, answers);
        throw;
    }
    return XlsxFirstCellWriter::write(path, answers);
}
