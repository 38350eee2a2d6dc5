/*
 * Drives a database upgrade from the first backup to the end of the program. run() calls the
 * stages in order, and each answers true to go on or false after stop() has shown the status and
 * set the state back to idle. Table scripts come before the object scripts, option files are
 * removed after both, and closingCheck() compares the release stamps last. The stages share the
 * stamp taken at the start and the stamps in m_app, and reach the screen and the database only
 * through the view and service hooks.
 */
#include "upkeep/DatabaseUpgradeRun.h"

#include "shared/TAppDetail.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kMostScripts = 1000;

const QString kStopped102 = QStringLiteral("102 - خطا در خواندن فایل های بروزرسانی مرحله اول");
const QString kStopped103 = QStringLiteral("103 - خطا در اجرای فایل های مرحله اول- از مرحله یک تکرار نمایید");
const QString kStopped202 =
    QStringLiteral("202 - خطا در خواندن فایل های بروزرسانی مرحله دوم-  از مرحله یک تکرار نمایید");
const QString kOldScripts = QStringLiteral("** فایل های بروزرسانی درست نیست، میتوانید مراحل بالا را انجام  و فایل "
                                           "بروز رسانی را دریافت نمایید");
const QString kStopped502 =
    QStringLiteral("502 - خطا در مرحله پاکسازی تنظیمات گذشته- پوشه AppOption را پاک کنید");

// The failure message of each object part (stages 2, 3 and 4).
QString partFailed(int stage)
{
    switch (stage) {
    case 2:
        return QStringLiteral("203 - خطا در اجرای فایل های مرحله دوم- از مرحله یک تکرار نمایید");
    case 3:
        return QStringLiteral("303 - خطا در اجرای فایل های مرحله سوم-  از مرحله یک تکرار نمایید");
    default:
        return QStringLiteral("403 - خطا در اجرای فایل های مرحله چهارم - از مرحله یک تکرار نمایید");
    }
}

QString partStatus(int stage)
{
    switch (stage) {
    case 2:
        return QStringLiteral("در حال بروز رسانی مرحله دوم ...");
    case 3:
        return QStringLiteral("در حال بروز رسانی مرحله سوم ...");
    default:
        return QStringLiteral("در حال بروز رسانی مرحله چهارم ...");
    }
}

} // namespace

DatabaseUpgradeRun::DatabaseUpgradeRun(TAppDetail &app, View view, Services services)
    : m_app(app), m_view(std::move(view)), m_services(std::move(services))
{
}

QStringList DatabaseUpgradeRun::objectScripts(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Scripts run in the order of their file names whatever folder they lie in, so "b/01.sql"
    // comes before "a/02.sql". Equal names fall back to the full path, which keeps the order the
    // same on every run.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const QString na = QFileInfo(a).fileName();
        const QString nb = QFileInfo(b).fileName();
        return na == nb ? a < b : na < nb;
    });
    // The limit is applied after sorting, so the files left out are the last by name and not
    // whichever the directory walk found last.
    return files.mid(0, kMostScripts);
}

QString DatabaseUpgradeRun::markerDate(const QString &script)
{
    const int end = script.indexOf(QStringLiteral("@*/"));
    return end < 8 ? QString() : script.mid(end - 8, 8);
}

std::array<int, 3> DatabaseUpgradeRun::partSizes(int scripts)
{
    // The last part takes the remainder: 10 scripts give 3, 3 and 4, while 2 scripts give 0, 0 and
    // 2.
    const int third = scripts / 3;
    return {third, third, scripts - 2 * third};
}

// The common way out of a stage that cannot go on. It always answers false so that a stage can
// return it directly, and it sets the state to idle, which lets the form close and run() start
// again. Without an error or an English text nothing is logged.
bool DatabaseUpgradeRun::stop(const QString &status, const std::exception *error, const QString &english)
{
    m_view.status(status);
    if (error || !english.isEmpty())
        m_services.log(error, english);
    m_state = kIdle;
    return false;
}

// Steps the bar through each percent that is left up to 100; a bar already at 100 is not touched.
void DatabaseUpgradeRun::fillBar(int stage, int from)
{
    for (int percent = qMax(0, from) + 1; percent <= 100; ++percent)
        m_view.bar(stage, percent);
}

void DatabaseUpgradeRun::run()
{
    if (m_state != kIdle)
        return;
    m_state = kRunning;
    for (int stage = 1; stage <= 4; ++stage)
        m_view.bar(stage, 0);
    m_view.started();
    m_services.wait(1000);
    // Taken before any script runs, so that the date test of the object scripts compares with the
    // release the upgrade began from.
    m_startStamp = m_app.DBDetailsUpDate;
    m_services.backUp();
    // The first stage that answers false keeps the later ones from running; its status is already
    // shown and the state is idle again.
    if (!tableScripts() || !objectScriptStages() || !optionFiles())
        return;
    closingCheck();
}

bool DatabaseUpgradeRun::tableScripts()
{
    m_view.status(QStringLiteral("آماده سازی فایل ها برای بروز رسانی مرحله اول"));
    m_services.wait(1000);
    QList<SchemaRunner::Script> pending;
    try {
        pending = m_services.pendingScripts();
    } catch (const std::exception &e) {
        return stop(kStopped102, &e, QStringLiteral("Can Not Read Table Scripts"));
    }
    m_view.errors({});
    m_view.status(QStringLiteral("بروز رسانی مرحله اول ..."));
    m_services.wait(1000);
    int percent = 0;
    int ran = 0;
    for (const SchemaRunner::Script &script : pending) {
        m_view.script(script.text);
        m_view.result(script.name);
        try {
            m_services.applyScript(script);
        } catch (const std::exception &e) {
            m_view.errors({QStringLiteral("SqlDataUpDate => ") + m_app.SqlDataUpDate, QString::fromUtf8(e.what())});
            // What ran stays; the rerun resumes at this script.
            return stop(kStopped103, &e, QStringLiteral("Can Not Run Table Script"));
        }
        ++ran;
        // The added 1 makes up for the integer division, so the bar is full by the last script at
        // the latest: 3 scripts give 34, 68 and 100. With more than 100 scripts each adds 1 and
        // the bar stays at 100 from the hundredth on.
        percent = qMin(100, percent + 100 / int(pending.size()) + 1);
        m_view.bar(1, percent);
    }
    try {
        // Called with 0 as well, when no table script was pending.
        m_services.finishScripts(ran);
    } catch (const std::exception &e) {
        return stop(kStopped103, &e, QStringLiteral("Can Not Finish Table Scripts"));
    }
    fillBar(1, percent);
    return true;
}

// An installation whose release brings no object scripts has no folder
// for them, or an empty one: the three parts have nothing to run.
bool DatabaseUpgradeRun::objectScriptStages()
{
    m_view.bar(2, 0);
    m_view.status(QStringLiteral("آماده سازی فایل ها برای بروز رسانی مرحله دوم"));
    m_services.wait(1000);
    const QStringList files = objectScripts(m_app.UpDate4SP);
    if (files.isEmpty()) {
        // The bars are filled as if the parts had run, and the date test below is skipped because
        // there is no script to take a date from.
        for (int stage = 2; stage <= 4; ++stage)
            fillBar(stage, 0);
        return true;
    }
    m_view.status(partStatus(2));
    m_services.wait(1000);
    QString first;
    try {
        // Only the first script by name is read for its date; it stands for the whole delivery.
        first = m_services.readObjectScript(files.first());
    } catch (const std::exception &e) {
        m_view.errors({QString::fromUtf8(e.what())});
        return stop(kStopped202, &e, QStringLiteral("Can Not Read Object Scripts"));
    }
    const QString date = markerDate(first);
    m_view.errors({QStringLiteral("SqlDataUpDate => ") + m_startStamp, QStringLiteral("TxVariable => ") + date});
    // The stamps are compared as text, which orders eight-digit dates correctly. A date equal to
    // the starting stamp stops the upgrade, and so does a script without a marker, since an empty
    // text is never greater.
    if (date <= m_startStamp) {
        m_services.showDownload();
        return stop(kOldScripts);
    }
    const std::array<int, 3> sizes = partSizes(int(files.size()));
    const int third = sizes[0];
    int from = 0;
    // Part 0 is stage 2. The ranges join without gaps: 10 files are run as 0 to 2, 3 to 5 and 6 to
    // 9.
    for (int part = 0; part < 3; ++part) {
        const int stage = part + 2;
        if (!objectPart(stage, files, from, from + sizes[part], third))
            return false;
        from += sizes[part];
    }
    return true;
}

// Runs the files from index "from" up to but not including "to", reading each one just before it
// runs. The first failure ends the whole upgrade, so later files and parts are not reached.
bool DatabaseUpgradeRun::objectPart(int stage, const QStringList &files, int from, int to, int third)
{
    // For stage 2 the caller has already set the bar and the status.
    if (stage > 2) {
        m_view.bar(stage, 0);
        m_view.status(partStatus(stage));
        m_services.wait(1000);
    }
    int percent = 0;
    for (int i = from; i < to; ++i) {
        // The index counts through the whole list, so the numbers shown carry on from one part to
        // the next.
        const QString line = QStringLiteral("%1 : %2").arg(i + 1).arg(files.at(i));
        if (stage == 2)
            m_view.errorLine(line);
        else
            m_view.result(line);
        try {
            const QString text = m_services.readObjectScript(files.at(i));
            m_view.script(text);
            // Kept before the script runs, so that lastObjectScript() also gives the one that
            // failed. When reading throws, the previous text stays.
            m_lastObjectScript = text;
            m_services.runObjectScript(text);
        } catch (const std::exception &e) {
            m_view.errorLine(QString::fromUtf8(e.what()));
            return stop(partFailed(stage), &e, QStringLiteral("Can Not Run Object Script"));
        }
        // The bar is measured against a third of the files, not against this part's own size. With
        // 10 files the last part holds 4 and shows 33, 66 and 100, then skips the fourth. Fewer
        // than 3 files make the third 0; the test prevents the division and fillBar() does all the
        // moving.
        if (percent < 100 && third > 0) {
            percent = qMin(100, 100 * (i - from + 1) / third);
            m_view.bar(stage, percent);
        }
    }
    fillBar(stage, percent);
    return true;
}

bool DatabaseUpgradeRun::optionFiles()
{
    m_services.wait(1000);
    const QDir folder(m_app.AppOptionFolder);
    // An empty path must be tested separately: QDir takes it as the working directory, which
    // exists, and the .ini files there would be deleted. No folder counts as success.
    if (m_app.AppOptionFolder.isEmpty() || !folder.exists())
        return true;
    const QStringList files = folder.entryList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QString &file : files)
        if (!QFile::remove(folder.filePath(file)))
            return stop(kStopped502, nullptr, QStringLiteral("Can Not Delete Option File"));
    return true;
}

void DatabaseUpgradeRun::closingCheck()
{
    // A failure here is only logged. The stamps are read again next, and their comparison decides
    // whether the upgrade counts as done.
    try {
        m_services.recordRelease();
    } catch (const std::exception &e) {
        m_services.log(&e, QStringLiteral("Can Not Record Release"));
    }
    m_services.readStamps();
    m_view.errors({QStringLiteral("AppExeUpDate => ") + m_app.AppExeUpDate,
                   QStringLiteral("SqlDataUpDate => ") + m_app.SqlDataUpDate,
                   QStringLiteral("DBDetailsUpDate => ") + m_app.DBDetailsUpDate});
    // All three stamps must be equal; one that differs sends the user back to the first stage.
    if (m_app.AppExeUpDate != m_app.SqlDataUpDate || m_app.DBDetailsUpDate != m_app.SqlDataUpDate) {
        stop(QStringLiteral("بروزرسانی درست انجام نشده است، ") + QStringLiteral(" از مرحله یک تکرار نمایید"));
        return;
    }
    // The upgrade itself is complete by now, so a failing follow-up is logged and the closing goes
    // on.
    try {
        m_services.followUp();
    } catch (const std::exception &e) {
        m_services.log(&e, QStringLiteral("Can Not Run Follow-up Script"));
    }
    // Three empty stamps are equal too and pass the check above, hence the text for an empty one.
    m_view.released(m_app.SqlDataUpDate.isEmpty() ? QStringLiteral("1400")
                                                  : QStringLiteral("(بروز رسانی : ") + m_app.SqlDataUpDate
                                                        + QStringLiteral(")"));
    m_view.status(QStringLiteral("بروزرسانی نرم افزار و پایگاه داده انجام شد، درحال بستن برنامه"));
    m_services.wait(10000);
    // The state is still kRunning here, since only stop() sets it back to idle.
    m_services.endProgram();
}
