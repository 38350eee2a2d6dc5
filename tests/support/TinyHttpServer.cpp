/*
 * Listens on the loopback, plain or with TLS, and answers each request from the table of routes by
 * its path. Both constructors end in start(), which hooks up serve(); that notes the method and
 * path in requests, writes what answerFor() builds and closes the connection. It works through
 * signals, so the test's event loop must run.
 */
#include "support/TinyHttpServer.h"

#include <QSslServer>
#include <QTcpSocket>

TinyHttpServer::TinyHttpServer() : m_server(std::make_unique<QTcpServer>())
{
    start();
}

TinyHttpServer::TinyHttpServer(const QSslConfiguration &tls) : m_tls(true)
{
    // Configured before the move, since m_server's type, QTcpServer, has no TLS settings.
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_server = std::move(server);
    start();
}

void TinyHttpServer::start()
{
    m_server->listen(QHostAddress::LocalHost, 0);
    // Emitted once a socket is in the pending queue, which for QSslServer is after the encrypted
    // handshake.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

QString TinyHttpServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port()).arg(path);
}

void TinyHttpServer::serve(QTcpSocket *socket)
{
    auto *buffer = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (!buffer->contains("\r\n\r\n"))
            return;
        // "GET /a HTTP/1.1" splits into three parts; the first two are used.
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        buffer->clear();
        if (requestLine.size() < 2)
            return;
        requests << QString::fromLatin1(requestLine.at(0) + ' ' + requestLine.at(1));
        socket->write(answerFor(requestLine.at(0), requestLine.at(1)));
        socket->disconnectFromHost();
    });
}

QByteArray TinyHttpServer::answerFor(const QByteArray &method, const QByteArray &path) const
{
    // A path without a route answers 404.
    const Route answer = m_routes.value(path, Route{404, "not here", true});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Error")
        + "\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
    // Without the header, the client learns the body's end only from the connection closing.
    if (answer.announceLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "\r\n";
    // HEAD keeps the length of the body it leaves out: 5 for a five-byte body.
    return method == "HEAD" ? head : head + answer.body;
}
