#pragma once

#include "ReportPdfInfo.h"

#include <QString>

class QWidget;
class Report;

// Where a prepared report goes. The program shows and prints through Qt
// (QtReportOutput); tests put in an output that records. Every operation
// throws ReportError when it fails.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    // The modal preview, where the user may print or export.
    virtual void preview(const Report &report, QWidget *parent) = 0;
    // One copy on the named printer; the print dialog first when asked.
    virtual void print(const Report &report, const QString &printerName, bool showDialog, QWidget *parent) = 0;
    virtual void exportPdf(const Report &report, const QString &path, const ReportPdfInfo &info) = 0;
    // The modal template editor on the report's template file.
    virtual void design(const Report &report, QWidget *parent) = 0;
};
