/*
 * Runs the online update against a small HTTPS server on this machine and checks when the
 * downloaded updater may be started. The openssl tool, which has to be installed, makes the server
 * certificates and an ed25519 key in a temporary folder; the client gets the first certificate as
 * a trusted authority. A run receives its surroundings as functions: downloads really go through
 * HttpOperations, while starting the updater and ending the program are just recorded in the
 * fixture. The tests then look at those records, the files left on disk and the texts shown.
 */
#include "platform/net/HttpOperations.h"
#include "shared/TAppDetail.h"
#include "support/TinyHttpServer.h"
#include "upkeep/OnlineUpdateRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A key and a certificate for 127.0.0.1 made by the openssl tool.
struct Credentials
{
    QSslConfiguration tls;
    QSslCertificate certificate;
};

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// False when the tool cannot be started, takes longer than 30 seconds or ends with another code
// than 0. Closing the write channel gives it an end of input, so a command that reads standard
// input does not wait for more.
bool runOpenssl(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(QStringLiteral("openssl"), arguments);
    tool.write(input);
    tool.closeWriteChannel();
    return tool.waitForFinished(30000) && tool.exitCode() == 0;
}

Credentials makeCredentials(const QString &folder, const QString &name)
{
    const QString key = folder + name + QStringLiteral(".key");
    const QString cert = folder + name + QStringLiteral(".crt");
    // The certificate is self-signed, so the same file can be added to a client as its authority.
    // -nodes leaves the key without a passphrase, as it is loaded without one below. The
    // subjectAltName carries the address because a client matches the host it connects to against
    // the certificate.
    EXPECT_TRUE(runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                            QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                            QStringLiteral("subjectAltName=IP:127.0.0.1")}));
    Credentials c;
    c.certificate = QSslCertificate(readAll(cert));
    c.tls = QSslConfiguration::defaultConfiguration();
    c.tls.setLocalCertificate(c.certificate);
    c.tls.setPrivateKey(QSslKey(readAll(key), QSsl::Rsa));
    return c;
}

class OnlineUpdateRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = dir.path() + QLatin1Char('/');
        trusted = makeCredentials(folder, QStringLiteral("trusted"));
        // The client trusts the first server's certificate only.
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        // Kept before the change: the default configuration belongs to the whole process, and
        // TearDown() puts this one back for later tests.
        saved = client;
        client.addCaCertificate(trusted.certificate);
        QSslConfiguration::setDefaultConfiguration(client);
        ASSERT_TRUE(runOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                                QStringLiteral("-out"), folder + QStringLiteral("maker.key")}));
        ASSERT_TRUE(runOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), folder + QStringLiteral("maker.key"),
                                QStringLiteral("-pubout"), QStringLiteral("-out"), folder + QStringLiteral("maker.pub")}));
        app.ExtractFileAddress = folder + QStringLiteral("Program/");
        QDir().mkpath(app.ExtractFileAddress);
        // Program and database bear the same date, older than the 2027/01/15 that the latestDate
        // door gives, so an update is due unless a test changes these.
        app.SqlDataUpDate = app.AppExeUpDate = QStringLiteral("20261228");
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(saved); }

    // The maker's detached signature of the bytes.
    QByteArray signatureOf(const QByteArray &bytes)
    {
        const QString data = folder + QStringLiteral("data.bin");
        QFile f(data);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file must be closed before openssl reads it, or part of the bytes could still be in
        // the buffer.
        f.close();
        const QString sig = folder + QStringLiteral("data.sig");
        // -rawin makes openssl sign the bytes themselves rather than take them for a finished
        // digest, which suits ed25519.
        EXPECT_TRUE(runOpenssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"),
                                folder + QStringLiteral("maker.key"), QStringLiteral("-rawin"), QStringLiteral("-in"),
                                data, QStringLiteral("-out"), sig}));
        return readAll(sig);
    }

    OnlineUpdateRun::Doors doors()
    {
        OnlineUpdateRun::Doors d;
        d.connected = [] { return true; };
        // Written with slashes, while app holds plain digits; 2027/01/15 and 20270115 have to
        // count as the same date.
        d.latestDate = [] { return QStringLiteral("2027/01/15"); };
        d.fileSize = [this](const QString &address) { return http.PRO_GetFileSizeInternet(address) + 1; };
        d.download = [this](const QString &address, const QString &file) {
            QProgressBar *bar = nullptr;
            return http.PRO_DownLoadFileWithProgress(address, file, bar);
        };
        d.start = [this](const QString &file) {
            started << file;
            return true;
        };
        d.isAdministrator = [this] { return administrator; };
        d.publicKey = [this] { return readAll(folder + QStringLiteral("maker.pub")); };
        d.trace = [](const QString &) {};
        d.wait = [](int) {};
        d.endProgram = [this] { ++ends; };
        d.log = [](const QString &) {};
        return d;
    }

    OnlineUpdateRun::View view()
    {
        // Given by position, so the order has to match View's members. Each text replaces the one
        // before it, and a test sees the last.
        return {[this](const QString &t) { found = t; }, [this](const QString &t) { advice = t; },
                [this](const QString &t) { note = t; }};
    }

    void serve(TinyHttpServer &server, const QByteArray &updater, const QByteArray &signature)
    {
        server.route("/Tools/UpDateVardaAcc.exe", {200, updater, true});
        if (!signature.isEmpty())
            server.route("/Tools/UpDateVardaAcc.exe.sig", {200, signature, true});
    }

    QString updaterFile() const { return app.ExtractFileAddress + OnlineUpdateRun::kUpdaterName; }

    QTemporaryDir dir;
    QString folder;
    Credentials trusted;
    QSslConfiguration saved;
    TAppDetail app;
    HttpOperations http{QString()};
    QStringList started;
    QString found, advice, note;
    bool administrator = true;
    int ends = 0;
};

const QByteArray kUpdater = QByteArray("#!/bin/sh\necho updating\n");

TEST_F(OnlineUpdateRunTest, AGoodSignatureSavesTheUpdaterAndStartsIt)
{
    TinyHttpServer server(trusted.tls);
    serve(server, kUpdater, signatureOf(kUpdater));
    OnlineUpdateRun run(app, server.url(QStringLiteral("/Tools/UpDateVardaAcc.exe")), view(), doors());
    run.update(false);   // checks first
    EXPECT_TRUE(found.startsWith(QStringLiteral("2027/01/15 -حجم فایل: "))) << found.toStdString();
    EXPECT_EQ(started, QStringList{updaterFile()});
    EXPECT_EQ(readAll(updaterFile()), kUpdater);
    // The download has to be made executable for its owner, and the signature file has to be gone
    // once it has served.
    EXPECT_TRUE(QFile::permissions(updaterFile()) & QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(updaterFile() + QStringLiteral(".sig")));
    EXPECT_EQ(ends, 1);
}

TEST_F(OnlineUpdateRunTest, ABadOrMissingSignatureStartsNothingAndLeavesNoFile)
{
    // A real signature by the maker's own key, but of other bytes, so a check that merely looked
    // at its form would not be enough.
    const QByteArray forged = signatureOf(QByteArray("another program"));
    for (const QByteArray &signature : {forged, QByteArray()}) {
        SCOPED_TRACE(signature.isEmpty() ? "missing" : "forged");
        TinyHttpServer server(trusted.tls);
        serve(server, kUpdater, signature);
        OnlineUpdateRun run(app, server.url(QStringLiteral("/Tools/UpDateVardaAcc.exe")), view(), doors());
        run.update(false);
        EXPECT_TRUE(started.isEmpty());
        EXPECT_FALSE(QFile::exists(updaterFile()));
        EXPECT_EQ(ends, 0);
        if (!signature.isEmpty())
            EXPECT_EQ(advice, OnlineUpdateRun::kNotGenuine);
    }
}

TEST_F(OnlineUpdateRunTest, AServerWithAnUntrustedCertificateGivesNothing)
{
    // The signature is right and the certificate is a stranger's, so what stops the update has to
    // be the connection.
    TinyHttpServer server(makeCredentials(folder, QStringLiteral("stranger")).tls);
    serve(server, kUpdater, signatureOf(kUpdater));
    OnlineUpdateRun run(app, server.url(QStringLiteral("/Tools/UpDateVardaAcc.exe")), view(), doors());
    run.check(false);
    run.UpDateFilesSize = 1;   // as if the size had been read
    run.UpDateFilesStart = true;
    run.update(false);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFile::exists(updaterFile()));
}

// Only the administrator updates, unless the company database is already
// newer than the program; the check says when no update is needed.
TEST_F(OnlineUpdateRunTest, TheRightsRuleAndTheVersionCheck)
{
    TinyHttpServer server(trusted.tls);
    serve(server, kUpdater, signatureOf(kUpdater));
    const QString address = server.url(QStringLiteral("/Tools/UpDateVardaAcc.exe"));
    administrator = false;
    {
        OnlineUpdateRun run(app, address, view(), doors());
        run.update(false);
        EXPECT_EQ(note, QStringLiteral("* خطا: بروزرسانی نرم افزار فقط با دسترسی مدیر انجام میشود *"));
        EXPECT_TRUE(started.isEmpty());
    }
    // 20261201 is before the database's 20261228, so the update goes ahead although administrator
    // is still false.
    app.AppExeUpDate = QStringLiteral("20261201");   // the program is older than the database
    {
        OnlineUpdateRun run(app, address, view(), doors());
        run.update(false);
        EXPECT_EQ(started.size(), 1);
    }
    // Program, database and server now agree on the date, so no update is offered. administrator
    // is still false, which does not keep check() from giving its advice.
    app.SqlDataUpDate = app.AppExeUpDate = QStringLiteral("20270115");
    OnlineUpdateRun run(app, address, view(), doors());
    run.check(false);
    EXPECT_EQ(advice, QStringLiteral("20270115 -نرم افزار شما نیاز به بروزرسانی ندارد"));
    EXPECT_FALSE(run.UpDateFilesStart);
    // With the dates unchanged, check(true) still sets UpDateFilesStart, which check(false) left
    // false.
    run.reset();
    run.check(true);   // the local upgrade brought the download panel forward
    EXPECT_TRUE(run.UpDateFilesStart);
}

TEST_F(OnlineUpdateRunTest, WithoutInternetTheCheckSaysSoAndNothingMore)
{
    // The other doors are as in the rest of the tests. The text goes to found, where the date and
    // size would otherwise be.
    OnlineUpdateRun::Doors d = doors();
    d.connected = [] { return false; };
    OnlineUpdateRun run(app, QStringLiteral("https://127.0.0.1:1/Tools/UpDateVardaAcc.exe"), view(), d);
    run.update(false);
    EXPECT_EQ(found, QStringLiteral("اینترنت قطع است"));
    EXPECT_TRUE(started.isEmpty());
}

} // namespace
