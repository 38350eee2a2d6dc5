/*
 * Runs HttpOperations against a small local server and a temporary folder, covering size queries,
 * text requests and file downloads. Each test sets up routes, makes the call, then checks the
 * answer, the files on disk and the list of reported failures. The fixture's error reporter fills
 * that list, so a test can require both a fallback answer and a report of the error. Unrouted
 * paths and the address of a stopped server provide the failing requests.
 */
#include "support/TinyHttpServer.h"

#include "platform/net/HttpOperations.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pattern repeats every 251 bytes, which does not divide the usual power-of-two block sizes,
// so a swapped or repeated block of 4096 bytes changes the content.
QByteArray bytes(qint64 size)
{
    QByteArray data(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(i % 251);
    return data;
}

class HttpOperationsTest : public ::testing::Test
{
protected:
    HttpOperationsTest()
    {
        // Reports are collected as "location: error" instead of being shown, which lets tests
        // count them.
        http.setErrorReporter([this](const QString &error, const QString &location) {
            failures << location + QStringLiteral(": ") + error;
        });
        http.setTransferTimeout(10000);
    }

    QString file(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // A file that cannot be opened reads as empty, so a comparison with a non-empty body also
    // proves that the file exists.
    static QByteArray readAll(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A port nobody listens on.
    static QString deadAddress()
    {
        // Starting a real server first yields a well-formed address with a port that was free;
        // stopping it leaves the address with no listener.
        TinyHttpServer gone;
        const QString url = gone.url(QStringLiteral("/file"));
        gone.stop();
        return url;
    }

    QTemporaryDir folder;
    TinyHttpServer server;
    // Must stay below folder: members are initialised in declaration order, and this one takes the
    // folder's path.
    HttpOperations http{folder.path()};
    QStringList failures;
};

} // namespace

TEST_F(HttpOperationsTest, FileSizeIsTheAnnouncedLengthInWholeMegabytes)
{
    const qint64 mb = 1024 * 1024;
    // Sizes are rounded to whole megabytes: 1.5 and 2.5 both give 2, and 1000 bytes give 0. The
    // last row has a 5 MB body but must still answer 0, because only the announced length counts.
    const struct
    {
        const char *path;
        qint64 size;
        bool announced;
        qint64 expected;
    } cases[] = {
        {"/one-and-a-half", mb + mb / 2, true, 2},
        {"/two-and-a-half", 2 * mb + mb / 2, true, 2},   // halves go to the even number
        {"/small", 1000, true, 0},
        {"/unknown", 5 * mb, false, 0},                  // no length announced
    };
    for (const auto &c : cases) {
        server.route(c.path, {200, bytes(c.size), c.announced});
        EXPECT_EQ(http.PRO_GetFileSizeInternet(server.url(QString::fromLatin1(c.path))), c.expected) << c.path;
    }
    EXPECT_TRUE(failures.isEmpty());
    // The size is asked for with HEAD, so the body need not be transferred.
    EXPECT_TRUE(server.requests.first().startsWith(QStringLiteral("HEAD ")));
}

TEST_F(HttpOperationsTest, FileSizeFailuresGiveZeroAndAreReported)
{
    EXPECT_EQ(http.PRO_GetFileSizeInternet(server.url(QStringLiteral("/missing"))), 0);
    EXPECT_EQ(http.PRO_GetFileSizeInternet(deadAddress()), 0);
    // One report per call: an error status and a refused connection both count as failures,
    // although the answer 0 could also mean a small file.
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(HttpOperationsTest, GetAnswersTheTrimmedTextOrMinusOne)
{
    // The route is registered in encoded form, while the call passes a raw space and leading
    // blanks; it matches only if the address is trimmed and encoded first.
    server.route("/hello%20world", {200, QStringLiteral("  سلام دنیا \r\n").toUtf8(), true});
    EXPECT_EQ(http.PRO_GetHttp4URLEncode(QStringLiteral("  ") + server.url(QStringLiteral("/hello world"))),
              QStringLiteral("سلام دنیا"));
    EXPECT_EQ(http.PRO_GetHttp4URLEncode(server.url(QStringLiteral("/missing"))), QStringLiteral("-1"));
    EXPECT_EQ(http.PRO_GetHttp4URLEncode(deadAddress()), QStringLiteral("-1"));
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(HttpOperationsTest, DownloadWritesTheFileWhileTheProgressBarFollows)
{
    // The extra 17 bytes leave a partial last block, so a lost tail would show up.
    const QByteArray body = bytes(3 * 1024 * 1024 + 17);
    server.route("/setup.exe", {200, body, true});
    const QString target = file(QStringLiteral("setup.exe"));
    // Starts as null because the call hands back its progress bar through this argument.
    QProgressBar *bar = nullptr;
    QList<int> values;
    // Connected before the download starts, so that the early steps are recorded too.
    QObject::connect(http.progressBar(), &QProgressBar::valueChanged, [&values](int v) { values << v; });

    EXPECT_TRUE(http.PRO_DownLoadFileWithProgress(server.url(QStringLiteral("/setup.exe")), target, bar));

    EXPECT_EQ(bar, http.progressBar());
    EXPECT_EQ(readAll(target), body);
    // The bar counts bytes, so its maximum and final value equal the body length.
    EXPECT_EQ(bar->maximum(), body.size());
    EXPECT_EQ(bar->value(), body.size());
    EXPECT_FALSE(values.isEmpty());
    // Progress may repeat a value but must never go backwards.
    EXPECT_TRUE(std::is_sorted(values.cbegin(), values.cend()));
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(HttpOperationsTest, AFailedDownloadLeavesNoFileAndAnswersFalse)
{
    const QString target = file(QStringLiteral("setup.exe"));
    const struct
    {
        const char *what;
        QString address;
    } cases[] = {
        {"not found", server.url(QStringLiteral("/missing"))},
        {"server down", deadAddress()},
        {"not an address", QStringLiteral("no address at all")},
    };
    for (const auto &c : cases) {
        // An older file is planted for every case; its absence afterwards proves that a failure
        // removes the target, not merely that nothing was written.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older download");
        old.close();
        QProgressBar *bar = nullptr;
        // Cleared for each case, so that the count below covers a single download.
        failures.clear();
        EXPECT_FALSE(http.PRO_DownLoadFileWithProgress(c.address, target, bar)) << c.what;
        EXPECT_FALSE(QFile::exists(target)) << c.what;
        EXPECT_EQ(failures.size(), 1) << c.what;
    }
}

TEST_F(HttpOperationsTest, TheUpdaterLandsInTheProgramFolderOnlyWhenComplete)
{
    EXPECT_EQ(http.updaterFile(), file(QStringLiteral("UpDateVardaAcc.exe")));
    server.route("/updater", {200, "MZ updater", true});
    EXPECT_TRUE(http.PRO_DownLoadFileIdHTTP(server.url(QStringLiteral("/updater"))));
    EXPECT_EQ(readAll(http.updaterFile()), QByteArray("MZ updater"));

    // The first download has left an updater in place, so this failure must also remove that
    // earlier copy.
    EXPECT_FALSE(http.PRO_DownLoadFileIdHTTP(server.url(QStringLiteral("/gone"))));
    EXPECT_FALSE(QFile::exists(http.updaterFile()));
}
