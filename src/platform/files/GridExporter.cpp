/*
 * Runs an export from the question for a target to the message afterwards. Each export method gets
 * a path from chooseTarget() or chooseFrom(), stops on an empty one, lines the columns up with the
 * model, hands them to a writer and then calls announce(). A writer that throws skips the
 * announcement, so the user is not told of a file that failed. The dialog and the notice are
 * replaceable callbacks set up in the constructor.
 */
#include "GridExporter.h"

#include "DesktopFolder.h"
#include "GridCsvWriter.h"
#include "GridExportFileName.h"
#include "GridXlsxFile.h"
#include "platform/text/DirectionalIsolate.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/FAMessageDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QTime>

#include <algorithm>

namespace {

const QString kXlsx = QStringLiteral(".xlsx");
const QString kCsv = QStringLiteral(".csv");

// Every sheet reads column i of its list from column i of the model. A grid's
// caller that leaves some of its columns out (the tick column, hidden ones)
// gets them back hidden, so the list lines up with the model again.
QList<GridColumn> alignedToModel(const QAbstractItemModel &model, const QList<GridColumn> &columns)
{
    // Other models have no column list to compare with, so their columns pass through. Equal
    // counts are taken as already aligned; order is not compared.
    const auto *grid = dynamic_cast<const DataGridModel *>(&model);
    if (!grid || grid->columns().size() == columns.size())
        return columns;
    // Starting from the grid's own list keeps its length and order. With grid columns tick, Id,
    // Amount and only Amount given, the result has three entries, the first two hidden and Amount
    // still at position 2.
    QList<GridColumn> aligned = grid->columns();
    for (GridColumn &c : aligned) {
        const auto given = std::find_if(columns.cbegin(), columns.cend(), [&c](const GridColumn &g) {
            // The tick flag is compared too, so a tick column is not mistaken for a data column
            // with the same field name.
            return g.FieldName == c.FieldName && g.Checkbox == c.Checkbox;
        });
        if (given == columns.cend())
            c.Visible = false;
        else
            c = *given;
    }
    return aligned;
}

} // namespace

GridExporter::GridExporter(const GridExportContext &context, QWidget *dialogParent)
    : m_context(context), m_dialogParent(dialogParent)
{
    // Both defaults capture this, so they stay bound to this very object: a copy of the exporter
    // would still call back into the first one.
    m_chooser = [this](const QString &path, const QString &filters, const QString &selected) {
        return askWithDialog(path, filters, selected);
    };
    m_notice = [this](const QString &path) { tellWithBox(path); };
}

void GridExporter::setWrittenNotice(WrittenNotice notice)
{
    // An empty function is allowed and silences the notice, since announce() tests it before the
    // call.
    m_notice = std::move(notice);
}

QString GridExporter::writtenText(const QString &path)
{
    return QStringLiteral("فایل در این مسیر ذخیره شد:\r")
           + DirectionalIsolate::leftToRight(QDir::toNativeSeparators(path));
}

QString GridExporter::writtenCaption()
{
    return QStringLiteral("خروجی فایل");
}

void GridExporter::announce(const QString &path) const
{
    // The folder is tried first; the notice runs only when that answers false, which covers a
    // missing desktop as well as a failed opening.
    if (!DesktopFolder::showFileFolder(path) && m_notice)
        m_notice(path);
}

void GridExporter::tellWithBox(const QString &path) const
{
    FAMessageDlgShow(writtenText(path), writtenCaption(), QStringLiteral("بستن"), QString(), mtInformation,
                     MsgDlgButtons::Ok, 1, true, false);
}

void GridExporter::setFileChooser(FileChooser chooser)
{
    // Must hold a callable: chooseFrom() calls it without a test, and an empty std::function
    // throws.
    m_chooser = std::move(chooser);
}

QString GridExporter::xlsxFilter()
{
    return QStringLiteral("Excel Workbook(*.xlsx)");
}

QString GridExporter::csvFilter()
{
    return QStringLiteral("CSV (Comma-Separated Value)(*.csv)");
}

QString GridExporter::filters()
{
    // Qt splits the list at ";;". The parts must stay identical to the single filters, because
    // selectNameFilter() looks for the same text.
    return xlsxFilter() + QStringLiteral(";;") + csvFilter();
}

QString GridExporter::askWithDialog(const QString &suggestedPath, const QString &filters,
                                    const QString &selectedFilter) const
{
    // The parent is held in a QPointer, so if it has been destroyed the dialog simply opens
    // without one.
    QFileDialog dialog(m_dialogParent, QString(), suggestedPath, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    DialogOwner::adopt(&dialog, m_dialogParent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString GridExporter::chooseTarget(const QAbstractItemModel &model, const QString &name, const QString &extension,
                                   const QString &selectedFilter) const
{
    // The clock is read when the dialog is about to open, so the time in the name is that of the
    // request, not of the writing.
    const QString suggested = GridExportFileName::suggested(m_context.CompanyId, name, m_context.SolarDate,
                                                            QTime::currentTime(), extension);
    return chooseFrom(model, suggested, extension, selectedFilter);
}

QString GridExporter::chooseFrom(const QAbstractItemModel &model, const QString &suggested, const QString &extension,
                                 const QString &selectedFilter) const
{
    // Tested before the chooser runs, so a replaced chooser is not called for an empty grid
    // either.
    if (model.rowCount() == 0)
        return {};
    const QString chosen = m_chooser(QDir(m_context.ExportFolder).filePath(suggested), filters(), selectedFilter);
    if (chosen.isEmpty())
        return {};
    // The extension follows the export that was called, not the filter picked in the dialog:
    // "report.csv" chosen for a spreadsheet becomes "report.csv.xlsx".
    return GridExportFileName::withExtension(chosen, extension);
}

QString GridExporter::exportPlainXlsxNamed(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                          const QString &proposedFile, const QString &sheetName)
{
    // The proposed name is used whole, without the company, date and time that chooseTarget()
    // adds.
    const QString path = chooseFrom(model, proposedFile, kXlsx, xlsxFilter());
    if (path.isEmpty())
        return {};
    GridXlsxFile::writePlain(path, sheetName, model, alignedToModel(model, columns));
    announce(path);
    return path;
}

QString GridExporter::exportFormattedXlsx(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                          const QString &sheetName, const QString &line1, const QString &line2,
                                          bool zeroAsNumber)
{
    // The stripped name serves both the file and the sheet, so the two agree.
    QString plainSheetName = sheetName;
    plainSheetName.remove(QLatin1Char('/'));
    const QString path = chooseTarget(model, plainSheetName, kXlsx, xlsxFilter());
    if (path.isEmpty())
        return {};
    GridXlsxFile::writeFormatted(path, plainSheetName, model, alignedToModel(model, columns),
                                 GridSheetTitles{m_context.CompanyName, line1, line2}, zeroAsNumber);
    announce(path);
    return path;
}

QString GridExporter::exportPlainXlsx(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                      const QString &fileName)
{
    const QString path = chooseTarget(model, fileName, kXlsx, xlsxFilter());
    if (path.isEmpty())
        return {};
    // The name given for the file is also the sheet's name.
    GridXlsxFile::writePlain(path, fileName, model, alignedToModel(model, columns));
    announce(path);
    return path;
}

QString GridExporter::exportCsv(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                const QString &fileName, QChar quote, const QString &delimiter)
{
    const QString path = chooseTarget(model, fileName, kCsv, csvFilter());
    if (path.isEmpty())
        return {};
    // The quote and delimiter are passed on unchanged, so the caller alone decides the format.
    GridCsvWriter::write(path, model, alignedToModel(model, columns), quote, delimiter);
    announce(path);
    return path;
}
