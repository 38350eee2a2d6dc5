/*
 * Composes the window caption, tray icon, application title and background picture from the shared
 * records m_app and m_sql, and reads the workstation's name, address, user and printers from the
 * system. Both records are held by reference, so each call uses their current values, and they
 * must outlive this object. PRO_Moshakhsat4Application() also writes the finished caption back to
 * m_app. Problems with the picture or the printer list go to the optional error reporter.
 */
#include "frame/services/ApplicationDetails.h"

#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "platform/text/DirectionalIsolate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

const QString kGap = QStringLiteral("     ");
// Counted after trimming: a caption of four characters or fewer gives way to the product title.
constexpr int kShortestOwnCaption = 5;

} // namespace

ApplicationDetails::ApplicationDetails(TAppDetail &app, const TDetails4Sql &sql, QObject *parent)
    : QObject(parent), m_app(app), m_sql(sql)
{
}

// Without a reporter the message is dropped, and callers carry on the same way.
void ApplicationDetails::report(const QString &englishError, const QString &location) const
{
    if (m_report)
        m_report(englishError, location);
}

QString ApplicationDetails::mainCaption(const QString &Caption4App) const
{
    const QString own = Caption4App.trimmed();
    QString caption = own.size() >= kShortestOwnCaption ? own : productTitle();
    caption += kGap + m_app.NameComany;
    caption += kGap + QStringLiteral("شناسه:") + m_sql.IDUnit_Co;
    // A server path or a Latin user name reads as typed only when isolated
    // from the Persian around it.
    caption += kGap + QStringLiteral("سرور:") + DirectionalIsolate::leftToRight(m_sql.Data_Source);
    caption += kGap + QStringLiteral("کاربر: ") + DirectionalIsolate::forDisplay(m_app.UserName);
    return caption;
}

QString ApplicationDetails::applicationTitle() const
{
    return m_app.NameComany + QStringLiteral("-  دوره مالی: ") + QString::number(m_app.YearsShowingID);
}

void ApplicationDetails::PRO_Moshakhsat4Application(QWidget *Form4Work, const QString &Caption4App)
{
    const QString caption = mainCaption(Caption4App);
    if (Form4Work)
        Form4Work->setWindowTitle(caption);
    showTray(m_app.NameComany);
    // Zero means that no period is chosen; a title set earlier then stays as it is.
    if (m_app.YearsShowingID != 0)
        m_applicationTitle = applicationTitle();
    // Stored even when no form was passed.
    m_app.Caption4MainForm = caption;
}

// A desktop without a system tray simply has no icon.
void ApplicationDetails::showTray(const QString &companyName)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // The icon is created once and reused; later calls change its tool tip and show the message
    // again.
    if (!m_tray) {
        QIcon icon = QApplication::windowIcon();
        // A tray icon needs a picture to be visible, so a standard one stands in when the
        // application has none.
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
        m_tray = new QSystemTrayIcon(icon, this);
    }
    m_tray->setToolTip(companyName);
    m_tray->show();
    if (QSystemTrayIcon::supportsMessages())
        m_tray->showMessage(companyName, companyName, QSystemTrayIcon::Information);
}

// Company 7, period 1402 and user 3 give "Back7-Yr1402-Ur3.bmp" in the application's folder. With
// another pattern, personal pictures already on disk would no longer be found.
QString ApplicationDetails::backgroundFileName() const
{
    return QDir(m_app.ExtractFileAddress)
        .filePath(QStringLiteral("Back%1-Yr%2-Ur%3.bmp")
                      .arg(m_sql.IDUnit_Co)
                      .arg(m_app.YearsShowingID)
                      .arg(m_app.UserID));
}

// The personal picture, made from the delivered one when missing: "Back.bmp"
// is copied (it serves the next company too), "Back.dll" is taken over.
bool ApplicationDetails::preparePicture(const QString &personal)
{
    // An existing personal picture wins and is never overwritten.
    if (QFile::exists(personal))
        return true;
    const QDir folder(m_app.ExtractFileAddress);
    const QString shared = folder.filePath(QStringLiteral("Back.bmp"));
    if (QFile::exists(shared))
        return QFile::copy(shared, personal);
    const QString hidden = folder.filePath(QStringLiteral("Back.dll"));
    if (QFile::exists(hidden))
        return QFile::rename(hidden, personal);
    return false;
}

void ApplicationDetails::PRO_BackImg_Application(QLabel *Image4Work)
{
    if (!Image4Work)
        return;
    const QString personal = backgroundFileName();
    QPixmap picture;
    // The load is tried only once a personal file is in place. The format is given explicitly, so
    // the content is read as a bitmap even if the file began as "Back.dll".
    if (!preparePicture(personal) || !picture.load(personal, "BMP")) {
        // Having no picture at all is a normal case and only hides the label; a file that exists
        // but cannot be used is reported.
        if (QFile::exists(personal))
            report(QStringLiteral("Cannot load the background picture %1").arg(personal),
                   QStringLiteral("PRO_BackImg_Application"));
        Image4Work->hide();
        return;
    }
    Image4Work->setPixmap(picture);
    Image4Work->setScaledContents(true);
    // The label takes the parent's size as it is at this call.
    if (QWidget *parent = Image4Work->parentWidget())
        Image4Work->setGeometry(parent->rect());
    Image4Work->show();
}

// Looks up the computer's own host name, which blocks until the lookup ends, and returns the first
// IPv4 address listed. Empty when there is none.
QString ApplicationDetails::PRO_GetIPAddress()
{
    const QHostInfo host = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : host.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return {};
}

// Windows sets COMPUTERNAME; where it is missing or empty the network host name is used.
QString ApplicationDetails::PRO_GetCompiName()
{
    const QString windowsName = qEnvironmentVariable("COMPUTERNAME");
    return windowsName.isEmpty() ? QHostInfo::localHostName() : windowsName;
}

// USERNAME is the Windows variable and USER the Unix one. The result is cut to 256 characters and
// is empty when neither is set.
QString ApplicationDetails::PRO_GetUserFromWindows()
{
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    return user.left(256);
}

QStringList ApplicationDetails::PRO_GetPrintersList(QObject *Object4InsertPrinter, int &PrinterDefaultIndex,
                                                    bool Ts4SetDefault)
{
    return fillPrinters(Object4InsertPrinter, QPrinterInfo::availablePrinterNames(),
                        QPrinterInfo::defaultPrinterName(), PrinterDefaultIndex, Ts4SetDefault);
}

QStringList ApplicationDetails::fillPrinters(QObject *target, const QStringList &names, const QString &defaultName,
                                             int &PrinterDefaultIndex, bool Ts4SetDefault)
{
    PrinterDefaultIndex = int(names.indexOf(defaultName));
    // A default that is not in the list is reported, but a computer with no printers at all is
    // not.
    if (PrinterDefaultIndex < 0 && !names.isEmpty())
        report(QStringLiteral("Err 4 PrintersList: PrinterDefaultIndex"), QStringLiteral("PRO_GetPrintersList"));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target)) {
        memo->setPlainText(names.join(QLatin1Char('\n')));
    } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
        combo->clear();
        // Adding to an empty combo box selects its first entry, so without Ts4SetDefault the first
        // printer is shown.
        combo->addItems(names);
        // An index of -1 leaves the combo box with nothing selected.
        if (Ts4SetDefault)
            combo->setCurrentIndex(PrinterDefaultIndex);
    } else {
        // A null target also ends here, because the casts give null for it. The names and the
        // default's index are still handed back.
        report(QStringLiteral("Err 4 PrintersList: Object4InsertPrinter"), QStringLiteral("PRO_GetPrintersList"));
    }
    return names;
}
