#pragma once

#include "PreparedReport.h"
#include "ReportPdfInfo.h"

#include <QPrintPreviewDialog>
#include <functional>

class QAction;

// The modal preview of a prepared report. Besides Qt's page views and
// printing, its tool bar saves the report as PDF, as JPEG or BMP pictures of
// its pages, or as a spreadsheet (XLSX). Each save asks for the file in a
// save dialog; a failed save is shown in a box of the preview.
class ReportPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    enum class Export { Pdf, Jpeg, Bmp, Xlsx };

    // Answers the chosen path, or empty for cancel. Tests put their own in
    // place of the save dialog.
    using FileChooser = std::function<QString(Export kind, const QString &filter)>;

    // The printer (the caller's, kept for the dialog's life) prints from the
    // preview; the PDF information goes into a PDF saved from it.
    ReportPreviewDialog(QPrinter *printer, const PreparedReport &pages, const ReportPdfInfo &pdfInfo,
                        QWidget *parent = nullptr);

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    QAction *exportAction(Export kind) const;
    // Saves in that form to the chosen file; answers the files written.
    QStringList exportTo(Export kind);

    static QString filter(Export kind);
    // The action's object name: "Act_ExportPdf", "Act_ExportJpeg", ...
    static QString actionName(Export kind);

private:
    void addExportActions();
    QString askForFile(Export kind, const QString &filter);
    QStringList write(Export kind, const QString &path) const;

    const PreparedReport &m_pages;
    ReportPdfInfo m_pdfInfo;
    FileChooser m_chooser;
};
