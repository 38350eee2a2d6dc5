#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslServer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The national tax system on 127.0.0.1 over HTTPS with the test CA's
// certificate. It checks each request's headers and signature with the
// taxpayer's public key, opens invoice packets with its own private key,
// and answers server information, tokens, references and verdicts. A path
// may be told to answer an error status or to stall.
class FakeTaxServer : public QObject
{
public:
    struct Request
    {
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // What the server found wrong with it; empty when sound.
        QStringList faults;
        // The opened invoice of a packet (compact JSON).
        QByteArray invoice;
    };
    struct Failure
    {
        int status = 400;
        QByteArray body;
    };

    FakeTaxServer();
    // Makes the test CA trusted by the program's clients (tests only).
    static void trustTestCa();

    QString baseUrl() const;
    int count(const QString &pathEnd) const;
    QStringList faults() const;

    QList<Request> requests;
    QString token = QStringLiteral("tok-0123456789");
    qint64 timestamp = 1700000000000;
    QString verdictStatus = QStringLiteral("SUCCESS");
    // Answers to paths ending so, in place of the normal answer.
    QHash<QString, Failure> failures;
    QStringList stalls;

private:
    void serve(QSslSocket *socket);
    void handle(QSslSocket *socket, Request request);
    QByteArray answerFor(Request &request);
    void checkSigned(Request &request, const QByteArray &signingText, bool withToken);
    void openPacket(Request &request);
    int m_references = 0;
    std::unique_ptr<QSslServer> m_server;
};
