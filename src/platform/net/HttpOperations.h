#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QProgressBar;

// The internet operations of the shared procedures: whether the computer is
// online, the size of a file on a web server, a plain GET of a text and file
// downloads with the shared progress bar. Every call blocks the caller in a
// local event loop until the transfer ends or stalls for `transferTimeout`;
// progress arrives on the same thread meanwhile. Failures go to the error
// reporter (without a box) and come back as the documented failure value:
// an answer of 404 or any other error status is a failure, never a file.
class HttpOperations : public QObject
{
    Q_OBJECT

public:
    // englishError, location
    using ErrorReporter = std::function<void(const QString &, const QString &)>;

    static constexpr int DefaultTransferTimeoutMs = 30000;

    explicit HttpOperations(const QString &programFolder, QObject *parent = nullptr);
    ~HttpOperations() override;

    void setErrorReporter(ErrorReporter reporter) { m_report = std::move(reporter); }
    void setTransferTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The fixed file that PRO_DownLoadFileIdHTTP writes, in the program folder.
    QString updaterFile() const;
    // The shared progress bar; created on first use, owned by this object
    // until a caller places it in a window.
    QProgressBar *progressBar();

    static bool PRO_InternetGetConnectedState();
    // Content length of a HEAD answer in whole megabytes, halves to even;
    // 0 on failure or when the answer names no length.
    qint64 PRO_GetFileSizeInternet(const QString &FilesAddress);
    // The trimmed UTF-8 body, "-1" on any failure.
    QString PRO_GetHttp4URLEncode(const QString &AUrlIn);
    // Deletes File2Save, downloads the address while the shared progress bar
    // follows, then writes the body; ProgressBar4Work receives the bar.
    bool PRO_DownLoadFileWithProgress(const QString &UrlFiles4DownloLoad, const QString &File2Save,
                                      QProgressBar *&ProgressBar4Work);
    // Downloads the address into updaterFile(); true only when the whole
    // body was received and written.
    bool PRO_DownLoadFileIdHTTP(const QString &FilesAddress);

    // Progress handlers of the download.
    void PRO_Progress4IdHTTPWorkBegin(qint64 AWorkCountMax);
    void PRO_Progress4IdHTTPWork(qint64 AWorkCount);

    static qint64 megabytesOf(qint64 bytes);

private:
    struct Answer
    {
        bool ok = false;
        QByteArray body;
        qint64 contentLength = -1;
        QString error;
    };
    enum class Verb { Head, Get };

    static QNetworkRequest requestFor(const QUrl &url);
    Answer run(Verb verb, const QUrl &url, bool withProgress);
    bool download(const QString &address, const QString &fileName, bool withProgress, const QString &location);
    static bool writeFile(const QString &fileName, const QByteArray &body, QString &error);
    void report(const QString &englishError, const QString &location) const;

    QString m_programFolder;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QProgressBar> m_progress;
    bool m_ownsProgress = false;
    int m_timeoutMs = DefaultTransferTimeoutMs;
    ErrorReporter m_report;
};
