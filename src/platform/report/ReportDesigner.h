#pragma once

#include "PreparedReport.h"
#include "Report.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QPrinter;
class QTimer;

// The template editor: the template's XML on one side and a live preview of
// it, over the rows the report holds, on the other. Save writes the file.
class ReportDesigner : public QDialog
{
    Q_OBJECT

public:
    ReportDesigner(const Report &report, QWidget *parent = nullptr);
    ~ReportDesigner() override;

    QString xml() const;
    void setXml(const QString &xml);
    // The error of the last preview; empty when the template rendered.
    QString lastError() const;
    bool save();

private:
    void buildUi();
    void refresh();
    void paintPreview(QPrinter *printer);

    Report m_report;
    PreparedReport m_pages;
    QPlainTextEdit *m_editor = nullptr;
    QPrintPreviewWidget *m_preview = nullptr;
    QLabel *m_error = nullptr;
    QTimer *m_delay = nullptr;
    QPrinter *m_printer = nullptr;
};
