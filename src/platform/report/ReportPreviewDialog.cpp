/*
 * Extends Qt's print preview with export buttons driven by one table of kinds. A button calls
 * exportTo, which gets a path from the chooser or the save dialog, completes its suffix and passes
 * it to write, where the kind selects the exporter. Preview, printing and the exports all read the
 * same prepared report.
 */
#include "ReportPreviewDialog.h"

#include "ReportError.h"
#include "ReportImageExport.h"
#include "ReportPagePainter.h"
#include "ReportPdfExport.h"
#include "ReportSheetExport.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>

namespace {

struct ExportKind
{
    ReportPreviewDialog::Export kind;
    const char *name;
    const char16_t *caption;
    const char *filter;
};

// The entries must stand in the order of the Export enum, because kindOf uses the enum value as
// the index: Xlsx is 3 and so the fourth entry. A new kind needs its entry at the matching place
// and a case in write.
const ExportKind kKinds[] = {
    {ReportPreviewDialog::Export::Pdf, "Pdf", u"PDF", "PDF (*.pdf)"},
    {ReportPreviewDialog::Export::Jpeg, "Jpeg", u"JPEG", "JPEG (*.jpg)"},
    {ReportPreviewDialog::Export::Bmp, "Bmp", u"BMP", "BMP (*.bmp)"},
    {ReportPreviewDialog::Export::Xlsx, "Xlsx", u"Excel", "Excel Workbook (*.xlsx)"},
};

const ExportKind &kindOf(ReportPreviewDialog::Export kind)
{
    return kKinds[int(kind)];
}

// The comparison ignores case, so "a.PDF" is kept for PDF, while "a.jpeg" becomes "a.jpeg.jpg"
// because only the filter's own suffix counts.
QString withSuffix(const QString &path, const QString &filter)
{
    // "JPEG (*.jpg)" -> ".jpg"
    const QString suffix = filter.section(QLatin1Char('*'), 1).chopped(1);
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

} // namespace

// The report is held by reference, so the caller must keep it alive as long as the dialog; the PDF
// information is the dialog's own copy.
ReportPreviewDialog::ReportPreviewDialog(QPrinter *printer, const PreparedReport &pages, const ReportPdfInfo &pdfInfo,
                                         QWidget *parent)
    : QPrintPreviewDialog(printer, parent), m_pages(pages), m_pdfInfo(pdfInfo)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setLayoutDirection(Qt::RightToLeft);
    ReportPagePainter::preparePrinter(*printer, pages);
    // Qt emits this signal to fill the preview and again to print, so screen and paper go through
    // the same painting code.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QPainter painter(target);
        ReportPagePainter::paintAll(painter, *target, m_pages);
    });
    addExportActions();
}

QString ReportPreviewDialog::filter(Export kind)
{
    return QString::fromLatin1(kindOf(kind).filter);
}

QString ReportPreviewDialog::actionName(Export kind)
{
    return QStringLiteral("Act_Export") + QString::fromLatin1(kindOf(kind).name);
}

QAction *ReportPreviewDialog::exportAction(Export kind) const
{
    return findChild<QAction *>(actionName(kind));
}

void ReportPreviewDialog::addExportActions()
{
    auto *bar = findChild<QToolBar *>();
    // Without a tool bar no actions exist and exportAction answers nullptr, but exportTo can still
    // be called directly.
    if (!bar)
        return;
    bar->addSeparator();
    for (const ExportKind &kind : kKinds) {
        // The dialog is the parent, since exportAction searches its children by object name and
        // the tool bar does not take ownership of an action.
        auto *action = new QAction(QString::fromUtf16(kind.caption), this);
        action->setObjectName(actionName(kind.kind));
        action->setToolTip(QStringLiteral("ذخیره به صورت ") + QString::fromUtf16(kind.caption));
        connect(action, &QAction::triggered, this, [this, k = kind.kind] { exportTo(k); });
        bar->addAction(action);
    }
}

QString ReportPreviewDialog::askForFile(Export kind, const QString &filter)
{
    if (m_chooser)
        return m_chooser(kind, filter);
    return QFileDialog::getSaveFileName(this, QStringLiteral("ذخیره گزارش"), QString(), filter);
}

// An empty list means either that the user cancelled or that the save failed; a failure has
// already been shown by then.
QStringList ReportPreviewDialog::exportTo(Export kind)
{
    const QString chosen = askForFile(kind, filter(kind));
    if (chosen.trimmed().isEmpty())
        return {};
    try {
        return write(kind, withSuffix(chosen, filter(kind)));
    } catch (const ReportError &error) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("خطا"),
                        QStringLiteral("فایل ذخیره نشد") + QLatin1Char('\n') + error.message(), QMessageBox::Ok,
                        this);
        box.setLayoutDirection(Qt::RightToLeft);
        box.exec();
        return {};
    }
}

// The picture exporter answers its own list of files, while PDF and XLSX answer just the given
// path.
QStringList ReportPreviewDialog::write(Export kind, const QString &path) const
{
    switch (kind) {
    case Export::Pdf:
        ReportPdfExport::write(m_pages, path, m_pdfInfo);
        return {path};
    case Export::Jpeg:
        return ReportImageExport::write(m_pages, path, ReportImageExport::Format::Jpeg);
    case Export::Bmp:
        return ReportImageExport::write(m_pages, path, ReportImageExport::Format::Bmp);
    case Export::Xlsx:
        ReportSheetExport::write(m_pages, path, QStringLiteral("Report"));
        return {path};
    }
    return {};
}
