/*
 * Checks how TForm_Pro turns a failure into a message box and an entry in the day's log. The
 * ErrorReporter fixture points the program's settings at a temporary folder, report() raises the
 * failure while a helper presses the button and hands back what the box showed, and logLines()
 * reads the log file. Box and log are compared side by side, because the box may hold back text
 * that the log must keep. The log's name comes from the database name and the current date, so
 * changing either changes the file.
 */
#include "shared/DailyLog.h"
#include "shared/TForm_Pro.h"
#include "platform/data/DbError.h"
#include "shared/UserErrorText.h"
#include "platform/widgets/MsgDlgAnswerer.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// A bare CR joins the parts of one report, while CR LF ends a log line. Splitting the log at CR LF
// therefore keeps a report of several parts in one piece.
const QString CR = QStringLiteral("\r");

class ErrorReporter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // The closing slash is needed, since logPath() appends the file name directly.
        pro.DetailsApp.LogApp = m_root.path() + QStringLiteral("/LogApp/");
        ASSERT_TRUE(QDir().mkpath(pro.DetailsApp.LogApp));
        pro.DetailsApp.DataBaseName = QStringLiteral("DBVarda12");
        pro.DetailsApp.Tarikh_Main = QStringLiteral("1403/07/15");
    }

    // The date is fixed at 1403/07/15 and does not follow Tarikh_Main, so after a change of day
    // this still names the first day's file.
    QString logPath() const { return pro.DetailsApp.LogApp + QStringLiteral("DBVarda12_030715.log"); }

    // Gives an empty list if no log was written. The final line end is cut off first, as the split
    // would otherwise add an empty last line and spoil the counts.
    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        text.chop(2); // the last entry's line end
        return text.split(QStringLiteral("\r\n"));
    }

    // Reports and answers the box if one shows; returns what the box showed.
    SeenMsgDlg report(const std::exception *error, bool show, const QString &english, const QString &location)
    {
        // The answerer must exist before the call, since the box opens inside it. If no box opens,
        // seen keeps shown as false and its texts empty.
        MsgDlgAnswerer answer(MsgDlgAnswerer::press(QStringLiteral("Btn_Ok")));
        pro.PRO_ErrorShowInTryExept(error, show, english, location);
        return answer.seen;
    }

    TForm_Pro pro;

private:
    QTemporaryDir m_root;
};

// Removes the time, which differs between runs, and fails the test if the line does not start with
// one.
QString withoutClock(const QString &line)
{
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d => "));
    EXPECT_TRUE(clock.match(line).hasMatch()) << line.toStdString();
    return QString(line).remove(clock);
}

} // namespace

TEST(DailyLogFormat, FileNameAndEntryLines)
{
    // The name takes the last two digits of the year, then month and day: 1403/07/15 becomes
    // 030715.
    EXPECT_EQ(DailyLog::fileName(QStringLiteral("DBVarda12"), QStringLiteral("1403/07/15")),
              QStringLiteral("DBVarda12_030715.log"));
    // Seconds are dropped, so 9:05:59 is logged as 09:05, and the CR inside the report does not
    // start a new line.
    EXPECT_EQ(DailyLog::entryLines(QTime(9, 5, 59), QStringLiteral("a") + CR + QStringLiteral("b"),
                                   QStringLiteral("گزارش انبار"), QStringLiteral("12")),
              (QStringList{QStringLiteral("09:05 => a\rb"), QStringLiteral("توضیح خطا: گزارش انبار"),
                           QStringLiteral("نشانی خطا: 12")}));
    // An invalid time is written as 01:01. A description or location of one character adds no
    // line, whereas the two-character "12" above does.
    EXPECT_EQ(DailyLog::entryLines(QTime(), QStringLiteral("r"), QStringLiteral("x"), QStringLiteral("7")),
              QStringList{QStringLiteral("01:01 => r")});
}

TEST_F(ErrorReporter, ExceptionReportShowsFiveParts)
{
    const DbError error(QStringLiteral("no such table: TableK"));
    const SeenMsgDlg seen = report(&error, true, QString(), QString());

    EXPECT_EQ(seen.title, QStringLiteral("خطای سیستمی"));
    EXPECT_EQ(seen.captions, QStringList{QStringLiteral("بستن")});
    QStringList parts = seen.text.split(QLatin1Char('\n'));
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[0], QStringLiteral("خطا در دریافت داده ها"));
    EXPECT_EQ(parts[1], QStringLiteral("جایگاه حافظه : ")); // no stack trace on this platform
    // The number is matched only by its form here; the log comparison below ties it to the same
    // value.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^شناسه خطا :  \\d+$")).match(parts[2]).hasMatch());
    EXPECT_EQ(parts[3], QStringLiteral("- راهنما : 0"));
    // The engine's words are for the log: the box points there.
    EXPECT_EQ(parts[4], QStringLiteral("متن پیام خطا:  ") + UserErrorText::logOnlyText());

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // Log and box differ in the last part only. Putting the engine's words back and joining with
    // CR gives the whole expected log line, including the number taken from the box.
    parts[4] = QStringLiteral("متن پیام خطا:  no such table: TableK");
    EXPECT_EQ(withoutClock(lines[0]), parts.join(CR));
}

// What of a failure reaches the box: the program's Persian refusal; never
// the engine's words (even where they quote Persian values), the statement
// or an English note, which the log keeps whole.
TEST_F(ErrorReporter, TheBoxShowsOnlyTheUsersPartOfAFailure)
{
    const QString refusal = QStringLiteral("مبلغ ردیف خارج از محدوده است");
    const QString lost = QStringLiteral("ارتباط با سرور پایگاه داده برقرار نیست");
    const QString engine = QStringLiteral("ERROR:  duplicate key value violates unique constraint: (نام)=(پیچ)");
    const QString statement = QStringLiteral("INSERT INTO MainStuff (name) VALUES ($1)");
    // This refusal and the English note below are built by the same constructor with text alone,
    // yet one is shown and the other replaced, so the text itself decides.
    const DbError plainRefusal(refusal);
    // The statement follows the engine's message on a second line; neither may appear in the box.
    const DbError engineError = DbError::fromEngine(engine + QLatin1Char('\n') + statement);
    // The last argument is the text meant for the user, so the box shows it while the log still
    // holds the engine's message.
    const DbError lostConnection =
        DbError::fromEngine(lost + QLatin1Char('\n') + engine, DbError::Kind::ConnectionLost, lost);
    const DbError englishNote(QStringLiteral("Field not found: Fee"));
    const std::runtime_error libraryError("bigint out of range");
    struct Row
    {
        const char *what;
        const std::exception *error;
        QString shown;
        QString logged;
    };
    const Row rows[] = {
        {"refusal", &plainRefusal, refusal, refusal},
        {"engine", &engineError, UserErrorText::logOnlyText(), engine},
        {"lost connection", &lostConnection, lost, engine},
        {"English note", &englishNote, UserErrorText::logOnlyText(), QStringLiteral("Field not found: Fee")},
        {"library", &libraryError, UserErrorText::logOnlyText(), QStringLiteral("bigint out of range")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Starts a new log for each row, so the first line belongs to the row being checked.
        QFile::remove(logPath());
        const SeenMsgDlg seen = report(row.error, true, QString(), QString());
        EXPECT_TRUE(seen.text.endsWith(QStringLiteral("متن پیام خطا:  ") + row.shown)) << seen.text.toStdString();
        for (const QString &hidden : {QStringLiteral("ERROR"), QStringLiteral("INSERT"), QStringLiteral("Field"),
                                      QStringLiteral("bigint")})
            EXPECT_FALSE(seen.text.contains(hidden)) << seen.text.toStdString();
        const QStringList lines = logLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().contains(row.logged)) << lines.first().toStdString();
    }
}

TEST_F(ErrorReporter, SameExceptionGivesSameIdentity)
{
    const std::runtime_error error("boom");
    // Reported twice without a box. The lines match apart from the time, so the number in the
    // report must not change between two reports of one error.
    report(&error, false, QString(), QString());
    report(&error, false, QString(), QString());
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(withoutClock(lines[0]), withoutClock(lines[1]));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("متن پیام خطا:  boom")));
}

TEST_F(ErrorReporter, LogLinesForEachCase)
{
    const DbError error(QStringLiteral("timeout"));
    // One report and its expected traces: the box title, the log lines after the report and,
    // without an exception, the report text itself.
    struct Row
    {
        const char *what;
        bool withException;
        bool show;
        const char *english;
        const char *location;
        const char *title; // empty: no box
        QStringList extraLines;
        const char *report; // checked when there is no exception
    };
    // A location with an exception is logged with its blanks, " 12 ", but without one it is
    // trimmed. A location of blanks only counts as none: no line is added and the report takes a
    // fixed text ending in 668. In the silent row the English text and the location appear both in
    // the report and on lines of their own.
    const Row rows[] = {
        {"description line", true, false, "گزارش انبار", "", "",
         {QStringLiteral("توضیح خطا: گزارش انبار")}, nullptr},
        {"one-character description adds nothing", true, false, "x", "", "", {}, nullptr},
        {"location logged with an exception", true, false, "", " 12 ", "",
         {QStringLiteral("نشانی خطا:  12 ")}, nullptr},
        {"no exception, no location", false, true, "", "   ", "خطای ارتباط", {},
         "خطا در دریافت داده ها - شماره : 668"},
        {"no exception, silent", false, false, "Can Not Create BackUp Files", "  Error Execute Sql ", "",
         {QStringLiteral("توضیح خطا: Can Not Create BackUp Files"), QStringLiteral("نشانی خطا: Error Execute Sql")},
         "خطا در دریافت داده ها\rپیام سیستم:  Can Not Create BackUp Files\rشماره خطا :  Error Execute Sql"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(logPath());
        const SeenMsgDlg seen = report(row.withException ? &error : nullptr, row.show,
                                       QString::fromUtf8(row.english), QString::fromUtf8(row.location));
        EXPECT_EQ(seen.shown, row.show);
        EXPECT_EQ(seen.title, QString::fromUtf8(row.title));

        const QStringList lines = logLines();
        // The report is one line however many parts it has; the description and location lines
        // follow it.
        ASSERT_EQ(lines.size(), 1 + row.extraLines.size());
        if (row.report) {
            EXPECT_EQ(withoutClock(lines[0]), QString::fromUtf8(row.report));
            // The box breaks lines with LF where the log has CR. Without a box the recorded text
            // must be empty.
            EXPECT_EQ(seen.text, row.show ? QString::fromUtf8(row.report).replace(CR, QStringLiteral("\n")) : QString());
        }
        EXPECT_EQ(lines.mid(1), row.extraLines);
    }
}

TEST_F(ErrorReporter, EntriesAccumulateThroughTheDay)
{
    pro.reportError(QStringLiteral("first"), QStringLiteral("1"));
    pro.reportError(QStringLiteral("second"), QStringLiteral("2"));
    const QStringList lines = logLines();
    // Each call leaves two lines, the report and the description; the one-character location adds
    // none. The descriptions therefore stand at 1 and 3.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("توضیح خطا: first"));
    EXPECT_EQ(lines[3], QStringLiteral("توضیح خطا: second"));

    pro.DetailsApp.Tarikh_Main = QStringLiteral("1403/07/16"); // a new day starts a new file
    pro.reportError(QStringLiteral("third"), QStringLiteral("3"));
    // logLines() still reads the file of the 15th, so an unchanged 4 shows that the third entry
    // went elsewhere.
    EXPECT_EQ(logLines().size(), 4);
    EXPECT_TRUE(QFile::exists(pro.DetailsApp.LogApp + QStringLiteral("DBVarda12_030716.log")));
}

TEST_F(ErrorReporter, MissingLogFolderStillShowsTheBoxAndWritesNothing)
{
    // SetUp made the folder, so it is taken away here. Logging must neither create it again nor
    // keep the box from showing.
    ASSERT_TRUE(QDir(pro.DetailsApp.LogApp).removeRecursively());
    const SeenMsgDlg seen = report(nullptr, true, QStringLiteral("x"), QString());
    EXPECT_EQ(seen.title, QStringLiteral("خطای ارتباط"));
    EXPECT_FALSE(QDir(pro.DetailsApp.LogApp).exists());

    pro.DetailsApp.LogApp.clear(); // before start-up names the folder
    // With an empty folder the bare file name would resolve against the working directory, so that
    // is where a stray log would turn up.
    const QString here = QDir::current().filePath(QStringLiteral("DBVarda12_030715.log"));
    pro.reportError(QStringLiteral("y"), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(here));
}

// A database out of reach is told even by steps that report silently;
// other silent failures stay in the log only.
TEST_F(ErrorReporter, ALostDatabaseIsShownEvenWhenTheCallerAsksForNoBox)
{
    struct Row { DbError::Kind kind; bool shown; };
    const Row rows[] = {
        {DbError::Kind::ConnectionLost, true},
        {DbError::Kind::NotSaved, true},
        {DbError::Kind::UniqueKey, false},
        {DbError::Kind::Other, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.kind));
        // The rows share one text and differ only in kind, so the kind alone decides whether a
        // silent report still opens a box.
        const DbError error(QStringLiteral("ارتباط با سرور پایگاه داده برقرار نیست"), row.kind);
        const SeenMsgDlg seen = report(&error, false, QStringLiteral("Silent step"), QString());
        EXPECT_EQ(seen.shown, row.shown);
        if (row.shown) {
            EXPECT_TRUE(seen.text.endsWith(QStringLiteral("متن پیام خطا:  ارتباط با سرور پایگاه داده برقرار نیست")));
        }
    }
}
