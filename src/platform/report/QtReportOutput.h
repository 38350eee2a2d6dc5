#pragma once

#include "ReportOutput.h"

#include <QString>

class QPrinter;
struct PreparedReport;

// Preview in ReportPreviewDialog (Qt's preview with saving as PDF, pictures
// and spreadsheet), printing through QPrinter, PDF through QPdfWriter and
// the template editor of ReportDesigner.
class QtReportOutput : public ReportOutput
{
public:
    // What a PDF saved from the preview carries; the title is the
    // template's name.
    void setPreviewPdfInfo(const ReportPdfInfo &info) { m_previewPdfInfo = info; }

    // Paints the pages on a printer made ready for them (a named printer,
    // or a PDF file where the workstation has none); throws ReportError
    // when the printer refuses.
    static void printOn(QPrinter &printer, const PreparedReport &pages);

    void preview(const Report &report, QWidget *parent) override;
    void print(const Report &report, const QString &printerName, bool showDialog, QWidget *parent) override;
    void exportPdf(const Report &report, const QString &path, const ReportPdfInfo &info) override;
    void design(const Report &report, QWidget *parent) override;

private:
    ReportPdfInfo m_previewPdfInfo;
};
