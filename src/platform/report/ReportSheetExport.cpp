#include "ReportSheetExport.h"

#include "ReportError.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

// Texts whose tops lie this close (millimetres) share a row, and right
// edges this close share a column.
constexpr double kSameLineMm = 1.5;
// A spreadsheet number holds whole numbers exactly up to 2^53; a larger
// amount is written as its text rather than rounded.
constexpr qint64 kExactInSheet = qint64(1) << 53;

double rightEdge(const ReportObject &object)
{
    return object.rect.x() + object.rect.width();
}

// Amount and number texts as whole numbers; anything else stays a text.
QVariant cellValue(const ReportObject &object)
{
    if (object.format == QLatin1String("money") || object.format == QLatin1String("number")) {
        QString digits = object.text.trimmed();
        digits.remove(QLatin1Char(','));
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        if (ok && number <= kExactInSheet && number >= -kExactInSheet)
            return number;
    }
    return object.text;
}

// Groups sorted positions into bands no wider than kSameLineMm; answers
// the band index of each position.
QList<int> bands(const QList<double> &sorted)
{
    QList<int> index;
    double bandStart = 0;
    for (int i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted.at(i) - bandStart > kSameLineMm) {
            bandStart = sorted.at(i);
            index << (i == 0 ? 0 : index.last() + 1);
        } else {
            index << index.last();
        }
    }
    return index;
}

int bandOf(const QList<double> &sorted, const QList<int> &band, double value)
{
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), value);
    return band.at(int(at - sorted.begin()));
}

} // namespace

ReportSheetExport::Cells ReportSheetExport::cells(const PreparedReport &report)
{
    // Columns over the whole report, right to left, so that one field keeps
    // one column on every page.
    QList<double> edges;
    for (const PreparedReport::Page &page : report.pages)
        for (const PreparedReport::Item &item : page)
            if (item.object.kind == ReportObject::Kind::Text)
                edges << -rightEdge(item.object);
    std::sort(edges.begin(), edges.end());
    const QList<int> columnBand = bands(edges);
    const int columnCount = columnBand.isEmpty() ? 0 : columnBand.last() + 1;

    Cells rows;
    for (const PreparedReport::Page &page : report.pages) {
        QList<double> tops;
        for (const PreparedReport::Item &item : page)
            if (item.object.kind == ReportObject::Kind::Text)
                tops << item.object.rect.y();
        std::sort(tops.begin(), tops.end());
        const QList<int> rowBand = bands(tops);
        const int first = int(rows.size());
        const int pageRows = rowBand.isEmpty() ? 0 : rowBand.last() + 1;
        for (int r = 0; r < pageRows; ++r)
            rows << QVariantList(columnCount);
        for (const PreparedReport::Item &item : page) {
            const ReportObject &object = item.object;
            if (object.kind != ReportObject::Kind::Text || object.text.trimmed().isEmpty())
                continue;
            QVariant &cell = rows[first + bandOf(tops, rowBand, object.rect.y())]
                                 [bandOf(edges, columnBand, -rightEdge(object))];
            // Two texts in one place: the second joins the first.
            cell = cell.isValid() ? QVariant(cell.toString() + QLatin1Char(' ') + object.text) : cellValue(object);
        }
    }
    return rows;
}

void ReportSheetExport::write(const PreparedReport &report, const QString &path, const QString &sheetName)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw ReportError(QStringLiteral("Cannot replace the file %1").arg(path));
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        throw ReportError(QStringLiteral("Cannot create the workbook %1").arg(path));
    const QByteArray name = sheetName.left(31).toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
    if (sheet) {
        worksheet_right_to_left(sheet);
        lxw_format *amount = workbook_add_format(workbook);
        format_set_num_format(amount, "#,##0");
        const Cells rows = cells(report);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows.at(r).size(); ++c) {
                const QVariant &cell = rows.at(r).at(c);
                if (cell.typeId() == QMetaType::LongLong)
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), double(cell.toLongLong()), amount);
                else if (cell.isValid())
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.toString().toUtf8().constData(),
                                           nullptr);
            }
        }
    }
    const lxw_error saved = workbook_close(workbook);
    if (!sheet || saved != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("Cannot save the workbook %1").arg(path));
}
