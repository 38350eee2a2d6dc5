/*
 * Pins down what the program shows about itself: the main caption, the application title, each
 * user's background picture and the printer lists. The tests write company, user and period into
 * two records, call the details object built over them, and read the result from widgets, from the
 * records or from files in a scratch folder. Errors arrive through a reporter that collects their
 * texts.
 */
#include "frame/services/ApplicationDetails.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Company 3, period 1403 and user 5 in a scratch folder. A new fixture is built for each test, so
// changed records and files do not carry over.
class ApplicationDetailsTest : public ::testing::Test
{
protected:
    ApplicationDetailsTest()
    {
        app.ExtractFileAddress = folder.path() + QLatin1Char('/');
        app.NameComany = QStringLiteral("شرکت نمونه");
        app.UserName = QStringLiteral("مدیر");
        app.UserID = 5;
        app.YearsShowingID = 1403;
        sql.IDUnit_Co = QStringLiteral("3");
        sql.Data_Source = QStringLiteral("localhost");
        details.setErrorReporter([this](const QString &e, const QString &) { logged << e; });
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    void bitmap(const QString &name, const QString &format = QStringLiteral("BMP"))
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The format is passed explicitly because a name such as Back.dll has no suffix QImage
        // could choose one from. A failed ASSERT leaves only this helper; the calling test runs
        // on.
        ASSERT_TRUE(image.save(path(name), format.toLatin1().constData()));
    }

    QTemporaryDir folder;
    TAppDetail app;
    TDetails4Sql sql;
    // Declared after app and sql because it is built from them. The tests change both records
    // later and expect the next call to follow, so details must not work from copies.
    ApplicationDetails details{app, sql};
    QStringList logged;
};

} // namespace

TEST_F(ApplicationDetailsTest, TheCaptionNamesCompanyServerAndUser)
{
    // U+2066 and U+2069 are Unicode's left-to-right isolate and its end; the Persian user name
    // carries none.
    const QString tail = QStringLiteral("     شرکت نمونه     شناسه:3     سرور:\u2066localhost\u2069     کاربر: مدیر");
    // Four letters or an empty title give way to the default name; five are used, with the blanks
    // around them removed.
    EXPECT_EQ(details.mainCaption(QStringLiteral("abcd")), QStringLiteral("وردا حسابگر") + tail);
    EXPECT_EQ(details.mainCaption(QStringLiteral(" abcde ")), QStringLiteral("abcde") + tail);
    EXPECT_EQ(details.mainCaption(QString()), QStringLiteral("وردا حسابگر") + tail);
}

// A server path or a Latin user name in the Persian caption reads as typed,
// not reordered («SqlVarda\(Local)»).
TEST_F(ApplicationDetailsTest, TheServerAndALatinUserNameAreIsolatedInTheCaption)
{
    struct Case
    {
        QString server;
        QString user;
        QString shownServer;
        QString shownUser;
    };
    // The last case has no server: its label stays, but no isolate marks may follow it.
    const Case cases[] = {
        {QStringLiteral("(Local)\\SqlVarda"), QStringLiteral("مدیر"), QStringLiteral("\u2066(Local)\\SqlVarda\u2069"),
         QStringLiteral("مدیر")},
        {QStringLiteral("192.168.1.10,5432"), QStringLiteral("admin"), QStringLiteral("\u2066192.168.1.10,5432\u2069"),
         QStringLiteral("\u2066admin\u2069")},
        {QString(), QStringLiteral("مدیر"), QString(), QStringLiteral("مدیر")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.server.toStdString());
        sql.Data_Source = c.server;
        app.UserName = c.user;
        QWidget form;
        details.PRO_Moshakhsat4Application(&form, QString());
        EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("     سرور:") + c.shownServer
                                                + QStringLiteral("     کاربر: ") + c.shownUser))
            << form.windowTitle().toStdString();
        EXPECT_EQ(app.Caption4MainForm, form.windowTitle());
    }
}

TEST_F(ApplicationDetailsTest, TheApplicationTitleWaitsForAFiscalPeriod)
{
    QWidget form;
    app.YearsShowingID = 0;
    details.PRO_Moshakhsat4Application(&form, QString());
    // Period 0 leaves the application title empty, though the window caption is already set.
    EXPECT_TRUE(details.currentApplicationTitle().isEmpty());
    EXPECT_EQ(form.windowTitle(), app.Caption4MainForm);
    EXPECT_TRUE(app.Caption4MainForm.startsWith(QStringLiteral("وردا حسابگر     شرکت نمونه")));

    app.YearsShowingID = 1403;
    details.PRO_Moshakhsat4Application(&form, QString());
    EXPECT_EQ(details.currentApplicationTitle(), QStringLiteral("شرکت نمونه-  دوره مالی: 1403"));
}

TEST_F(ApplicationDetailsTest, BackgroundPicturesAreMadePersonalFromTheDeliveredOnes)
{
    QWidget host;
    host.resize(300, 200);
    auto *image = new QLabel(&host);
    // Company, period and user make up the name, here 3, 1403 and 5, so a change in one of them
    // leads to another file.
    EXPECT_EQ(details.backgroundFileName(), path(QStringLiteral("Back3-Yr1403-Ur5.bmp")));

    // Nothing delivered: the picture is hidden.
    details.PRO_BackImg_Application(image);
    // host is never shown, so isVisible would be false either way; isHidden tells whether the
    // label itself was hidden.
    EXPECT_TRUE(image->isHidden());

    // "Back.dll" becomes this user's picture and is gone afterwards.
    bitmap(QStringLiteral("Back.dll"));
    details.PRO_BackImg_Application(image);
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(image->geometry(), host.rect());
    EXPECT_TRUE(image->hasScaledContents());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Back.dll"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Back3-Yr1403-Ur5.bmp"))));

    // The next user has no picture left to take.
    app.UserID = 6;
    details.PRO_BackImg_Application(image);
    EXPECT_TRUE(image->isHidden());

    // "Back.bmp" is copied and stays for the others.
    bitmap(QStringLiteral("Back.bmp"));
    details.PRO_BackImg_Application(image);
    EXPECT_FALSE(image->isHidden());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Back.bmp"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Back3-Yr1403-Ur6.bmp"))));
}

TEST_F(ApplicationDetailsTest, PrinterListsFillMemosAndCombosWithTheDefaultSelected)
{
    const QStringList printers{QStringLiteral("HP"), QStringLiteral("Label"), QStringLiteral("PDF")};
    // Starts outside the list, so the 1 expected below must have been written by the call.
    int defaultIndex = 99;

    QComboBox combo;
    EXPECT_EQ(details.fillPrinters(&combo, printers, QStringLiteral("Label"), defaultIndex, true), printers);
    EXPECT_EQ(defaultIndex, 1);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Label"));

    QPlainTextEdit memo;
    details.fillPrinters(&memo, printers, QStringLiteral("PDF"), defaultIndex, true);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("HP\nLabel\nPDF"));
    EXPECT_EQ(defaultIndex, 2);
    EXPECT_TRUE(logged.isEmpty());

    // A default that is not in the list gives index -1 and one logged error. The combo had Label
    // selected before, so its own -1 shows that the old choice was cleared.
    details.fillPrinters(&combo, printers, QStringLiteral("Gone"), defaultIndex, true);
    EXPECT_EQ(defaultIndex, -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(logged, QStringList{QStringLiteral("Err 4 PrintersList: PrinterDefaultIndex")});

    // The system's own list, whatever it holds, comes back as it is shown.
    QComboBox system;
    const QStringList names = details.PRO_GetPrintersList(&system, defaultIndex, true);
    EXPECT_EQ(system.count(), names.size());
}

TEST(ApplicationDetails, WorkstationFactsAreReadable)
{
    EXPECT_FALSE(ApplicationDetails::PRO_GetCompiName().isEmpty());
    const QString address = ApplicationDetails::PRO_GetIPAddress();
    // A machine may have no address, so an empty text passes; otherwise four parts separated by
    // dots are expected, as in IPv4.
    if (!address.isEmpty()) {
        EXPECT_EQ(address.split(QLatin1Char('.')).size(), 4);
    }
}
