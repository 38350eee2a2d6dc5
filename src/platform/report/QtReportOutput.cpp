#include "QtReportOutput.h"

#include "Report.h"
#include "ReportDesigner.h"
#include "ReportError.h"
#include "ReportPagePainter.h"
#include "ReportPdfExport.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

void QtReportOutput::preview(const Report &report, QWidget *parent)
{
    const PreparedReport pages = report.prepare();
    QPrinter printer(QPrinter::HighResolution);
    ReportPagePainter::preparePrinter(printer, pages);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setLayoutDirection(Qt::RightToLeft);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages](QPrinter *target) {
        QPainter painter(target);
        ReportPagePainter::paintAll(painter, *target, pages);
    });
    dialog.exec();
}

void QtReportOutput::print(const Report &report, const QString &printerName, bool showDialog, QWidget *parent)
{
    const PreparedReport pages = report.prepare();
    QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    ReportPagePainter::preparePrinter(printer, pages);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Cannot print on \"%1\"").arg(printerName));
    ReportPagePainter::paintAll(painter, printer, pages);
    painter.end();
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
