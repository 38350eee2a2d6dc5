#pragma once

#include "hub/printing/PrintPrompts.h"
#include "hub/users/RightsSource.h"
#include "hub/users/RightsString.h"
#include "platform/report/PrinterList.h"
#include "platform/report/QtReportOutput.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>

// Copies the shipped templates named into the folder's "Print" folder (made
// when missing), as an installation holds them; false when one is missing.
inline bool installPrintTemplates(const QString &folder, const QStringList &names)
{
    QDir(folder).mkpath(QStringLiteral("Print"));
    for (const QString &name : names)
        if (!QFile::copy(QStringLiteral(VARDA_PRINT_TEMPLATES "/") + name, folder + QStringLiteral("/Print/") + name))
            return false;
    return true;
}

// Two installed printers, the second the default.
struct FakePrinters : PrinterList
{
    QStringList installed{QStringLiteral("HP LaserJet 400 M401"), QStringLiteral("Canon LBP2900")};
    int defaultPosition = 1;
    QStringList names() const override { return installed; }
    int defaultIndex() const override { return defaultPosition; }
};

// Shows nothing: counts previews, printed copies (by printer) and designer
// openings, each prepared first so a broken template still fails; PDF
// files are written for real.
struct RecordingOutput : QtReportOutput
{
    int previews = 0;
    int designs = 0;
    QStringList printed;
    QStringList pdfs;
    void preview(const Report &report, QWidget *) override
    {
        report.prepare();
        ++previews;
    }
    void print(const Report &report, const QString &printer, bool, QWidget *) override
    {
        report.prepare();
        printed << printer;
    }
    void exportPdf(const Report &report, const QString &path, const ReportPdfInfo &info) override
    {
        QtReportOutput::exportPdf(report, path, info);
        pdfs << path;
    }
    void design(const Report &, QWidget *) override { ++designs; }
};

struct RecordingPrompts : PrintPrompts
{
    QStringList told;   // "caption|text"
    QStringList asked;  // "caption|question|yes|no"
    bool answer = true;
    void tell(const QString &text, const QString &caption, const QString &, int) override
    {
        told << caption + QLatin1Char('|') + text;
    }
    bool ask(const QString &question, const QString &caption, const QString &yes, const QString &no) override
    {
        asked << QStringList{caption, question, yes, no}.join(QLatin1Char('|'));
        return answer;
    }
};

// Administrator or not, by the one column the designer asks about.
struct AdminRights : RightsSource
{
    bool admin = false;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16) override
    {
        return admin && column == QLatin1String("StrAdminStatus");
    }
};

// Rights of one column, read the way the users table reads them (6 asks
// for all five).
struct ColumnRights : RightsSource
{
    QString onlyColumn;
    QString text = QStringLiteral("11111");
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        return (onlyColumn.isEmpty() || column == onlyColumn) ? RightsString::grants(text, right) : 0;
    }
};

// The preview writes the report to a PDF, so its text can be read back.
struct PdfPreview : RecordingOutput
{
    QString path;
    void preview(const Report &report, QWidget *) override
    {
        QtReportOutput::exportPdf(report, path, {});
        ++previews;
    }
};

// Qt's own output, except that a named printer is a PDF file of that name
// and copy number in the folder (the test machine has no printer).
struct PdfFilePrinterOutput : QtReportOutput
{
    QString folder;
    QStringList files;
    void print(const Report &report, const QString &printerName, bool, QWidget *) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("%1/%2-%3.pdf").arg(folder, printerName).arg(files.size() + 1));
        printOn(printer, report.prepare());
        files << printer.outputFileName();
    }
};

// Keeps every page set it was asked to show or print, with the template
// it came from, so a test reads the texts as they were laid out.
struct LaidOutOutput : RecordingOutput
{
    QStringList files;
    QList<PreparedReport> reports;
    void preview(const Report &report, QWidget *) override
    {
        keep(report);
        ++previews;
    }
    void print(const Report &report, const QString &printer, bool, QWidget *) override
    {
        keep(report);
        printed << printer;
    }
    void keep(const Report &report)
    {
        reports << report.prepare();
        files << QFileInfo(report.fileName()).fileName();
    }
    // The text of the named object on the last report's first page.
    QString memo(const QString &name) const
    {
        for (const PreparedReport::Item &item : reports.value(reports.size() - 1).pages.value(0))
            if (item.object.name == name)
                return item.object.text;
        return QStringLiteral("<none>");
    }
    // Every text of the last report, in page order.
    QStringList texts() const
    {
        QStringList all;
        for (const PreparedReport::Page &page : reports.value(reports.size() - 1).pages)
            for (const PreparedReport::Item &item : page)
                all << item.object.text;
        return all;
    }
};
