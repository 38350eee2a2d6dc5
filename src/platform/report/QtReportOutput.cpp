/*
 * Sends a report to the screen, a printer, a PDF file or the template editor. Preview, print and
 * export each prepare the pages afresh from the report, whereas design hands over the report
 * itself. The only state kept is the PDF information for previews.
 */
#include "QtReportOutput.h"

#include "Report.h"
#include "ReportDesigner.h"
#include "ReportError.h"
#include "ReportPagePainter.h"
#include "ReportPdfExport.h"
#include "ReportPreviewDialog.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

void QtReportOutput::preview(const Report &report, QWidget *parent)
{
    const PreparedReport pages = report.prepare();
    QPrinter printer(QPrinter::HighResolution);
    // A copy, so that the title of this report does not stay in the shared settings.
    ReportPdfInfo info = m_previewPdfInfo;
    info.title = QFileInfo(report.fileName()).completeBaseName();
    ReportPreviewDialog dialog(&printer, pages, info, parent);
    dialog.exec();
}

void QtReportOutput::printOn(QPrinter &printer, const PreparedReport &pages)
{
    // Needed here although print has already done it: the print dialog in between can change the
    // printer's settings, and other callers of this static method may not have prepared the
    // printer.
    ReportPagePainter::preparePrinter(printer, pages);
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Cannot print on \"%1\"").arg(printer.printerName()));
    ReportPagePainter::paintAll(painter, printer, pages);
    if (!painter.end())
        throw ReportError(QStringLiteral("Cannot finish printing on \"%1\"").arg(printer.printerName()));
}

void QtReportOutput::print(const Report &report, const QString &printerName, bool showDialog, QWidget *parent)
{
    // The layout comes first, so a report that cannot be prepared throws before any printer is
    // looked up or dialog shown.
    const PreparedReport pages = report.prepare();
    const QPrinterInfo installed = QPrinterInfo::printerInfo(printerName);
    if (installed.isNull())
        throw ReportError(QStringLiteral("No printer \"%1\" is installed").arg(printerName));
    QPrinter printer(installed, QPrinter::HighResolution);
    ReportPagePainter::preparePrinter(printer, pages);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        // Cancelling is a normal return without an exception; the caller gets no sign that nothing
        // was printed.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    printOn(printer, pages);
}

void QtReportOutput::exportPdf(const Report &report, const QString &path, const ReportPdfInfo &info)
{
    ReportPdfExport::write(report.prepare(), path, info);
}

void QtReportOutput::design(const Report &report, QWidget *parent)
{
    ReportDesigner designer(report, parent);
    designer.exec();
}
