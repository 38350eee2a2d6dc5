#pragma once

#include "ReportOutput.h"

// Preview in QPrintPreviewDialog, printing through QPrinter, PDF through
// QPdfWriter and the template editor of ReportDesigner.
class QtReportOutput : public ReportOutput
{
public:
    void preview(const Report &report, QWidget *parent) override;
    void print(const Report &report, const QString &printerName, bool showDialog, QWidget *parent) override;
    void exportPdf(const Report &report, const QString &path, const ReportPdfInfo &info) override;
    void design(const Report &report, QWidget *parent) override;
};
