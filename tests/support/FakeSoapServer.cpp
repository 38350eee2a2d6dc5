/*
 * Accepts loopback connections, gathers the bytes of each until a whole request is there, records
 * it in requests and sends back m_answer. The answer is read when the request completes, so a test
 * sets it before making the call. Everything runs from socket signals, so the test's event loop
 * must be running.
 */
#include "support/FakeSoapServer.h"

#include <QTcpSocket>

FakeSoapServer::FakeSoapServer()
{
    // Port 0 lets the system pick a free port, which url() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QString FakeSoapServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/SendService.svc").arg(m_server.serverPort());
}

void FakeSoapServer::answerResponse(const QByteArray &responseElement)
{
    m_answer = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + responseElement
               + "</s:Body></s:Envelope>";
}

// A request is whole once its headers and as many body bytes as its
// Content-Length have arrived.
bool FakeSoapServer::complete(const QByteArray &buffer, Request &request)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    request = Request{};
    // Splitting at the line feed leaves a carriage return at the line's end; trimmed() takes it
    // off.
    request.requestLine = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    // The 4 is the blank line's CR LF CR LF: with end at 100 and a length of 20, the buffer must
    // hold 124 bytes. A missing Content-Length reads as 0, so the headers alone are enough.
    if (buffer.size() - end - 4 < length)
        return false;
    request.body = buffer.mid(end + 4, length);
    return true;
}

void FakeSoapServer::serve(QTcpSocket *socket)
{
    // Outlives a single readyRead, because a request may arrive in several pieces.
    auto *buffer = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        Request request;
        if (!complete(*buffer, request))
            return;
        buffer->clear();
        requests << request;
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(m_answer.size()) + "\r\n\r\n" + m_answer);
        // Qt closes the socket only once the queued answer has been written.
        socket->disconnectFromHost();
    });
}
