/*
 * Performs blocking HEAD and GET requests and turns each outcome into a size, a text or a saved
 * file. The public operations pass through run, which waits in a local event loop and returns an
 * Answer; on failure they hand its error to the reporter with their own name as the location. The
 * network manager with its proxy setting and the lazily created progress bar are shared by all
 * calls on one object.
 */
#include "platform/net/HttpOperations.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>

HttpOperations::HttpOperations(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_network(new QNetworkAccessManager(this))
{
}

HttpOperations::~HttpOperations()
{
    // A bar that was placed in a window belongs to that window, so only a parentless one is
    // deleted here. The QPointer is null if the bar has already been destroyed elsewhere.
    if (m_ownsProgress && m_progress && !m_progress->parent())
        delete m_progress;
}

QString HttpOperations::updaterFile() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("UpDateVardaAcc.exe"));
}

QProgressBar *HttpOperations::progressBar()
{
    // The QPointer also becomes null when a window destroys the bar, so the next call creates a
    // fresh one; callers should not keep the old pointer.
    if (!m_progress) {
        m_progress = new QProgressBar;
        m_progress->setObjectName(QStringLiteral("ProgressBar4Work"));
        m_ownsProgress = true;
    }
    return m_progress;
}

// Online when some interface other than the loopback is up and running with
// an address; the operating system gives no other portable answer.
bool HttpOperations::PRO_InternetGetConnectedState()
{
    // True shows only that a local link is up; no server is contacted.
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

qint64 HttpOperations::megabytesOf(qint64 bytes)
{
    // 2621440 bytes are 2.5 megabytes and give 2, while 3670016 bytes are 3.5 and give 4.
    return qint64(std::nearbyint(double(bytes) / 1024.0 / 1024.0));   // the default mode: halves to even
}

QNetworkRequest HttpOperations::requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed unless they lead from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept-Charset", "utf-8");
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
    }
    return request;
}

HttpOperations::Answer HttpOperations::run(Verb verb, const QUrl &url, bool withProgress)
{
    Answer answer;
    // An address without a scheme, such as "host/file", parses as a relative path and is turned
    // away before any request is made.
    if (!url.isValid() || url.scheme().isEmpty()) {
        answer.error = QStringLiteral("Not a web address: %1").arg(url.toString());
        return answer;
    }
    QNetworkRequest request = requestFor(url);
    // A transfer that stalls this long is aborted, which also finishes the reply and so ends the
    // loop below.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = verb == Verb::Head ? m_network->head(request) : m_network->get(request);
    bool begun = false;
    if (withProgress)
        connect(reply, &QNetworkReply::downloadProgress, this, [this, &begun](qint64 received, qint64 total) {
            // The total is -1 while the server has named no length, so the bar is started at the
            // first report with a known total and otherwise stays untouched. begun is captured by
            // reference, which holds because this function does not return before the reply has
            // finished.
            if (!begun && total > 0) {
                begun = true;
                PRO_Progress4IdHTTPWorkBegin(total);
            }
            if (begun)
                PRO_Progress4IdHTTPWork(received);
        });
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that had already finished would not emit the signal again, and the loop would never
    // quit. User input is held back so that clicks and keys cannot start other work during the
    // wait; timers and network events still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is 0 when no HTTP answer came. The second branch catches what Qt does not count
    // as an error, such as a redirect status that was not followed or a scheme that has no HTTP
    // status.
    if (reply->error() != QNetworkReply::NoError) {
        answer.error = QStringLiteral("%1 (%2)").arg(reply->errorString()).arg(status);
    } else if (status < 200 || status > 299) {
        answer.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        answer.ok = true;
        answer.body = reply->readAll();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // -1 keeps a missing length apart from a length of 0.
        answer.contentLength = length.isValid() ? length.toLongLong() : -1;
    }
    reply->deleteLater();
    return answer;
}

void HttpOperations::report(const QString &englishError, const QString &location) const
{
    if (m_report)
        m_report(englishError, location);
}

qint64 HttpOperations::PRO_GetFileSizeInternet(const QString &FilesAddress)
{
    const Answer answer = run(Verb::Head, QUrl(FilesAddress.trimmed()), false);
    if (!answer.ok) {
        report(answer.error, QStringLiteral("PRO_GetFileSizeInternet"));
        return 0;
    }
    // A file of up to half a megabyte also gives 0, so 0 alone does not mean failure; 524288 bytes
    // are exactly 0.5 and round to the even 0.
    return answer.contentLength > 0 ? megabytesOf(answer.contentLength) : 0;
}

QString HttpOperations::PRO_GetHttp4URLEncode(const QString &AUrlIn)
{
    // Tolerant parsing percent-encodes blanks and non-ASCII characters and
    // keeps the address's own structure, as the URL encoding of the address.
    const QUrl url(AUrlIn.trimmed(), QUrl::TolerantMode);
    // This request goes out directly, without a proxy. The manager serves the other operations
    // too, so its former proxy is put back before the result is examined.
    const QNetworkProxy previous = m_network->proxy();
    m_network->setProxy(QNetworkProxy::NoProxy);
    const Answer answer = run(Verb::Get, url, false);
    m_network->setProxy(previous);
    if (!answer.ok) {
        report(answer.error, QStringLiteral("PRO_GetHttp4URLEncode"));
        return QStringLiteral("-1");
    }
    return QString::fromUtf8(answer.body).trimmed();
}

bool HttpOperations::PRO_DownLoadFileWithProgress(const QString &UrlFiles4DownloLoad, const QString &File2Save,
                                                   QProgressBar *&ProgressBar4Work)
{
    // The caller's pointer is set before the transfer starts, so it is valid whether the download
    // succeeds or fails.
    ProgressBar4Work = progressBar();
    return download(UrlFiles4DownloLoad, File2Save, true, QStringLiteral("PRO_DownLoadFileWithProgress"));
}

bool HttpOperations::PRO_DownLoadFileIdHTTP(const QString &FilesAddress)
{
    return download(FilesAddress, updaterFile(), false, QStringLiteral("PRO_DownLoadFileIdHTTP"));
}

// The old file goes first, so a failed download never leaves an older copy
// that looks like the new one; the new one appears only when complete.
bool HttpOperations::download(const QString &address, const QString &fileName, bool withProgress,
                              const QString &location)
{
    // A missing file is no error, but one that cannot be removed ends the call before anything is
    // requested.
    if (QFile::exists(fileName) && !QFile::remove(fileName)) {
        report(QStringLiteral("Cannot replace %1").arg(fileName), location);
        return false;
    }
    const Answer answer = run(Verb::Get, QUrl(address.trimmed()), withProgress);
    // Holds the transfer's message at first; writeFile replaces it when the disk is at fault, so
    // one report serves both cases.
    QString error = answer.error;
    if (answer.ok && writeFile(fileName, answer.body, error))
        return true;
    report(error, location);
    return false;
}

bool HttpOperations::writeFile(const QString &fileName, const QByteArray &body, QString &error)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and renames it in commit. After a short or failed write
    // commit is not reached, and the temporary file is discarded.
    if (file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit())
        return true;
    error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
    return false;
}

void HttpOperations::PRO_Progress4IdHTTPWorkBegin(qint64 AWorkCountMax)
{
    QProgressBar *bar = progressBar();
    // The bar counts in int: large files are shown in kilobytes.
    bar->setProperty("scale", AWorkCountMax > INT_MAX ? 1024 : 1);
    bar->setRange(0, int(AWorkCountMax / bar->property("scale").toLongLong()));
    bar->setValue(0);
}

void HttpOperations::PRO_Progress4IdHTTPWork(qint64 AWorkCount)
{
    QProgressBar *bar = progressBar();
    // Without an earlier PRO_Progress4IdHTTPWorkBegin the property is missing and reads as 0; the
    // lower bound of 1 prevents a division by zero.
    const qint64 scale = std::max<qint64>(1, bar->property("scale").toLongLong());
    // Clamping in 64 bits before the cast keeps the value within int and within the bar's range.
    bar->setValue(int(std::min<qint64>(AWorkCount / scale, bar->maximum())));
}
