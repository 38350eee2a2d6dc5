/*
 * Builds the about dialog once, with empty value labels, and fills them each time it is shown. The
 * labels' object names tie the parts together: infoLine sets them, and FormShow and lineText find
 * the labels by them. Showing the dialog disables the main form and hiding it enables that form
 * again, so the two events must stay a pair.
 */
#include "frame/about/TForm38_H.h"

#include "frame/about/AboutDetails.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TForm38_H::TForm38_H(TForm_Pro &pro, QWidget *mainForm, QWidget *parent)
    : QDialog(parent), m_pro(pro), m_mainForm(mainForm)
{
    setObjectName(className());
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the dialog is left by its own button or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    buildUi();
}

void TForm38_H::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    m_work = new QFrame(this);
    m_work->setObjectName(QStringLiteral("Panel_Work"));
    m_work->setFrameShape(QFrame::StyledPanel);
    // infoLine takes this grid from m_work->layout(), so it must exist before the first infoLine
    // call.
    auto *grid = new QGridLayout(m_work);
    auto *icon = new QLabel(m_work);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    grid->addWidget(icon, 0, 2, 3, 1);
    infoLine(QStringLiteral("Label_20"), QStringLiteral("نگارش :"), QStringLiteral("Label_200"), 0);
    // An empty caption name leaves column 0 free, and the update text stands directly under the
    // version.
    infoLine(QString(), QString(), QStringLiteral("Label_210"), 1);
    infoLine(QStringLiteral("Label_50"), QStringLiteral("بخش فروش و پشتیبانی :"), QStringLiteral("Label_500"), 2);
    infoLine(QStringLiteral("Label_60"), QStringLiteral("بخش تحقیق و توسعه :"), QStringLiteral("Label_600"), 3);
    auto *downloadCaption = new QLabel(QStringLiteral("نشانی دریافت فایل نصب  نرم افزار :"), m_work);
    downloadCaption->setObjectName(QStringLiteral("Label_SetupDownload"));
    m_download = new QLineEdit(m_work);
    m_download->setObjectName(QStringLiteral("Ed_SetupDownload"));
    m_download->setReadOnly(true);
    grid->addWidget(downloadCaption, 4, 0);
    grid->addWidget(m_download, 4, 1, 1, 2);
    layout->addWidget(m_work);

    auto *buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("Panel_App"));
    auto *buttonRow = new QHBoxLayout(buttons);
    auto *close = new QPushButton(QStringLiteral("بستن"), buttons);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttonRow->addStretch();
    buttonRow->addWidget(close);
    layout->addWidget(buttons);
}

QLabel *TForm38_H::infoLine(const QString &captionName, const QString &caption, const QString &valueName, int row)
{
    // The cast is unchecked and relies on buildUi having given m_work a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(m_work->layout());
    if (!captionName.isEmpty()) {
        auto *captionLabel = new QLabel(caption, m_work);
        captionLabel->setObjectName(captionName);
        grid->addWidget(captionLabel, row, 0);
    }
    auto *value = new QLabel(m_work);
    value->setObjectName(valueName);
    // Lets the user select the text with the mouse, for example to copy the telephone number.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, 1);
    return value;
}

QString TForm38_H::lineText(const QString &valueName) const
{
    // The download address is in a line edit, which the search for labels below would not find. An
    // unknown name gives an empty text.
    if (valueName == m_download->objectName())
        return m_download->text();
    const QLabel *label = findChild<QLabel *>(valueName);
    return label ? label->text() : QString();
}

void TForm38_H::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TForm38_H::hideEvent(QHideEvent *event)
{
    // Done on hiding, not in the button's slot, so that every way of closing the dialog gives the
    // main form back. The pointer is null if that form is gone.
    if (m_mainForm)
        m_mainForm->setEnabled(true);
    QDialog::hideEvent(event);
}

void TForm38_H::FormShow()
{
    setWindowTitle(caption());
    if (m_mainForm)
        m_mainForm->setEnabled(false);
    const QString folder = m_pro.DetailsApp.ExtractFileAddress;
    // m_pro serves twice: its DetailsApp gives the folder and the stamp, and it is itself the
    // scrambler for the research line.
    const AboutDetails details = AboutDetails::load(folder, m_pro.DetailsApp.SqlDataUpDate, m_pro);
    // These four names must match the ones in buildUi; the pointers found are used without a test
    // for null.
    findChild<QLabel *>(QStringLiteral("Label_200"))->setText(details.VersionText);
    findChild<QLabel *>(QStringLiteral("Label_210"))->setText(details.UpdateText);
    findChild<QLabel *>(QStringLiteral("Label_500"))->setText(details.SupportPhone);
    findChild<QLabel *>(QStringLiteral("Label_600"))->setText(details.ResearchLine);
    m_download->setText(details.SetupDownload);
    // Sizing comes after the texts are set, because adjustSize fits the dialog to them.
    if (maintenanceInstallation())
        resize(1390, 880);
    else
        adjustSize();
    // Centring needs the final size: a screen area of 1920 x 1040 at 0,0 and a dialog of 400 x 300
    // give 959 - 199 = 760 and 519 - 149 = 370.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TForm38_H::maintenanceInstallation() const
{
    // Only the presence of the file counts; its content is not read.
    return QFile::exists(QDir(m_pro.DetailsApp.ExtractFileAddress).filePath(QStringLiteral("UpSpTb.Ocx")));
}
