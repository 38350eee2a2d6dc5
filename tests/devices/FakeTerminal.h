#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A card terminal on 127.0.0.1 that answers each request (what arrived so
// far ending in requestEnd, CR LF unless a test says otherwise) with the
// next scripted reply, written in the given pieces, waiting pauseMs between
// two pieces; an empty script keeps silent. What it received is kept byte
// for byte.
class FakeTerminal : public QObject
{
public:
    FakeTerminal()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    quint16 port() const { return m_server.serverPort(); }
    // The next answer, in pieces written one after the other.
    void answer(const QList<QByteArray> &pieces) { m_replies.append(pieces); }

    QByteArray received;
    QByteArray requestEnd = "\r\n";
    int pauseMs = 0;
    int connections = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++connections;
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
        }
    }

    void onRequest(QTcpSocket *socket)
    {
        received += socket->readAll();
        if (!received.endsWith(requestEnd) || m_replies.isEmpty())
            return;
        bool first = true;
        for (const QByteArray &piece : m_replies.takeFirst()) {
            if (!first && pauseMs > 0)
                QTest::qWait(pauseMs);
            first = false;
            socket->write(piece);
            socket->flush();
            socket->waitForBytesWritten(1000);
        }
    }

    QTcpServer m_server;
    QList<QList<QByteArray>> m_replies;
};
