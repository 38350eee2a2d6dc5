#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
#include <QSystemTrayIcon>
class QWidget;
struct TAppDetail;
struct TDetails4Sql;

// Where the user is and on which workstation: the main window's caption,
// the tray icon and the application title name the company, server, user
// and fiscal period; each company, period and user gets its own background
// picture; and the computer's name, address, user and printers.
//
// The main form calls PRO_Moshakhsat4Application after the login and the
// company profile changes, PRO_BackImg_Application with its background
// image label, and PRO_GetIPAddress at start.
class ApplicationDetails : public QObject
{
    Q_OBJECT

public:
    // englishError, location
    using ErrorReporter = std::function<void(const QString &, const QString &)>;

    ApplicationDetails(TAppDetail &app, const TDetails4Sql &sql, QObject *parent = nullptr);

    void setErrorReporter(ErrorReporter reporter) { m_report = std::move(reporter); }

    static QString productTitle() { return QStringLiteral("وردا حسابگر"); }
    QString mainCaption(const QString &Caption4App) const;
    QString applicationTitle() const;

    // Sets the form's caption and the tray icon, and the application title
    // once a fiscal period is chosen; the caption is kept in Caption4MainForm.
    void PRO_Moshakhsat4Application(QWidget *Form4Work, const QString &Caption4App);
    // The title the task bar would carry; empty until a period is chosen.
    QString currentApplicationTitle() const { return m_applicationTitle; }
    // Nothing when the platform has no system tray.
    QSystemTrayIcon *trayIcon() const { return m_tray; }

    QString backgroundFileName() const;
    // Loads the personal picture (made from "Back.bmp" or "Back.dll" when
    // missing) into the label stretched over its parent, or hides it.
    void PRO_BackImg_Application(QLabel *Image4Work);

    static QString PRO_GetIPAddress();
    static QString PRO_GetCompiName();
    static QString PRO_GetUserFromWindows();

    // Fills a QPlainTextEdit (one name a line) or a QComboBox with the
    // printer names; with Ts4SetDefault a combo box selects the default
    // printer. PrinterDefaultIndex: the default's position, -1 without one.
    QStringList PRO_GetPrintersList(QObject *Object4InsertPrinter, int &PrinterDefaultIndex, bool Ts4SetDefault);
    // The same over a given list, for callers that have the names already.
    QStringList fillPrinters(QObject *target, const QStringList &names, const QString &defaultName,
                             int &PrinterDefaultIndex, bool Ts4SetDefault);

private:
    void showTray(const QString &companyName);
    bool preparePicture(const QString &personal);
    void report(const QString &englishError, const QString &location) const;

    TAppDetail &m_app;
    const TDetails4Sql &m_sql;
    QPointer<QSystemTrayIcon> m_tray;
    QString m_applicationTitle;
    ErrorReporter m_report;
};
