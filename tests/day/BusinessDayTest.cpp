#include "BusinessDay.h"
#include "DayScreens.h"
#include "DayUser.h"

#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "frame/main/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <thread>

namespace {

// A program folder as setup leaves one: the fonts, styles and print
// templates beside the program, nothing else.
void installProgram(const QString &folder)
{
    const QString source = QStringLiteral(VARDA_SOURCE_DIR);
    for (const char *linked : {"Fonts", "Styles"})
        QFile::link(source + QLatin1Char('/') + QLatin1String(linked), folder + QLatin1String(linked));
    QDir().mkpath(folder + QStringLiteral("Print"));
    const QDir templates(source + QStringLiteral("/Print"));
    for (const QString &name : templates.entryList({QStringLiteral("*.fr3")}, QDir::Files))
        QFile::copy(templates.filePath(name), folder + QStringLiteral("Print/") + name);
}

QString picturesFolder()
{
    return QStringLiteral(VARDA_DAY_PICTURES "/") + QGuiApplication::platformName().section(QLatin1Char(':'), 0, 0);
}

} // namespace

// The scripted user runs on a thread of their own; the program runs here,
// on the main thread, started again each time the user closes it until
// the day is over.
TEST(BusinessDay, ANewCompanyRunsItsDayThroughTheMenus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    installProgram(folder);

    DayScreens screens(picturesFolder());
    DayUser user(screens);
    user.watchIdle();
    BusinessDay day(user, folder);
    std::atomic<bool> done{false};
    QString failure;
    std::thread person([&] {
        try {
            day.run();
        } catch (const DayFailure &e) {
            failure = QString::fromStdString(e.what());
        } catch (const std::exception &e) {
            failure = user.step() + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        done = true;
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });

    for (int start = 0; !done && start < 5; ++start) {
        {
            const std::unique_ptr<ProgramObjects> objects = ProgramStart::createGlobalForms(folder);
            objects->mainForm().show();
            ++user.starts;
            QApplication::exec();
        }
        // A closed program's leftovers end with its process; here the next
        // start shares the process, so the windows nothing owns any more
        // (the program's objects are gone) go now.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    person.join();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(day.over()) << "the day stopped before its end";
    std::cout << "[ day      ] pictures in " << screens.folder().toStdString() << std::endl;
}
