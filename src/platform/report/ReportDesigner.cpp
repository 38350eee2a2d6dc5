/*
 * Shows a template's XML in an editor beside a preview that follows the typing. A text change
 * restarts a single-shot timer; when it fires, the text is parsed into the dialog's own report and
 * laid out, and the preview is asked to repaint, which calls back to draw the pages. Template,
 * layout and drawing errors all end up in one label, which is also what lastError reads.
 */
#include "ReportDesigner.h"

#include "ReportError.h"
#include "ReportPagePainter.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

ReportDesigner::ReportDesigner(const Report &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_printer(new QPrinter(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("طراحی گزارش - ") + QFileInfo(report.fileName()).fileName());
    buildUi();
    QFile file(report.fileName());
    if (file.open(QIODevice::ReadOnly))
        m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    refresh();
}

ReportDesigner::~ReportDesigner()
{
    // QPrinter is no QObject, so no parent deletes it.
    delete m_printer;
}

void ReportDesigner::buildUi()
{
    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("Memo_TemplateXml"));
    m_editor->setLayoutDirection(Qt::LeftToRight);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview = new QPrintPreviewWidget(m_printer, this);
    m_preview->setObjectName(QStringLiteral("Preview_Template"));
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("Label_TemplateError"));
    m_error->setWordWrap(true);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_editor);
    splitter->addWidget(m_preview);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *saveButton = buttons->addButton(QStringLiteral("ذخیره"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("Bit_Save"));
    QPushButton *closeButton = buttons->addButton(QStringLiteral("بازگشت"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("Bit_Close"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    resize(1100, 700);

    m_delay = new QTimer(this);
    m_delay->setSingleShot(true);
    // Counted from the last change: keys at 0 and 300 ms give one refresh, at about 700 ms.
    m_delay->setInterval(400);
    connect(m_delay, &QTimer::timeout, this, &ReportDesigner::refresh);
    connect(m_editor, &QPlainTextEdit::textChanged, m_delay, qOverload<>(&QTimer::start));
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportDesigner::paintPreview);
    // A failed save keeps the dialog open, with the text still in the editor and the reason in the
    // label.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString ReportDesigner::xml() const
{
    return m_editor->toPlainText();
}

void ReportDesigner::setXml(const QString &xml)
{
    m_editor->setPlainText(xml);
    refresh();
}

QString ReportDesigner::lastError() const
{
    return m_error->text();
}

void ReportDesigner::refresh()
{
    // The text change behind a direct call, as in setXml, has started the timer too; stopping it
    // avoids a second layout of the same text.
    m_delay->stop();
    try {
        m_report.loadFromXml(xml().toUtf8(), QFileInfo(m_report.fileName()).absolutePath());
        // Replaced only when parsing and layout both succeed, so after an error the preview still
        // draws the last pages that worked.
        m_pages = m_report.prepare();
        ReportPagePainter::preparePrinter(*m_printer, m_pages);
        m_error->clear();
    } catch (const ReportError &error) {
        m_error->setText(error.message());
    }
    m_preview->updatePreview();
}

// Drawing can fail where layout did not, for instance on refused barcode data, so it reports to
// the label itself.
void ReportDesigner::paintPreview(QPrinter *printer)
{
    QPainter painter(printer);
    try {
        ReportPagePainter::paintAll(painter, *printer, m_pages);
    } catch (const ReportError &error) {
        m_error->setText(error.message());
    }
}

bool ReportDesigner::save()
{
    // QSaveFile writes to a temporary file and replaces the template only in commit, so a failure
    // at any step leaves the old template as it was.
    QSaveFile file(m_report.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(xml().toUtf8()) < 0 || !file.commit()) {
        m_error->setText(QStringLiteral("Cannot save %1: %2").arg(m_report.fileName(), file.errorString()));
        return false;
    }
    return true;
}
