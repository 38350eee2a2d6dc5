#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

// The SMS panel's service faked on the loopback: every POST is kept whole
// (headers and body) and answered 200 with the body set for the next
// calls, wrapped in a SOAP envelope when it is a response element.
class FakeSoapServer : public QObject
{
public:
    struct Request
    {
        QByteArray requestLine;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    FakeSoapServer();

    QString url() const;
    // The answer's s:Body holds this response element.
    void answerResponse(const QByteArray &responseElement);
    void answerRaw(const QByteArray &body) { m_answer = body; }

    QList<Request> requests;

private:
    void serve(class QTcpSocket *socket);
    static bool complete(const QByteArray &buffer, Request &request);

    QTcpServer m_server;
    QByteArray m_answer;
};
