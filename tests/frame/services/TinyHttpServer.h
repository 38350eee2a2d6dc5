#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

// A web server on the loopback for the HTTP tests: each path answers a fixed
// status and body, with or without a Content-Length header; every request
// line it receives is kept.
class TinyHttpServer : public QObject
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        bool announceLength = true;
    };

    TinyHttpServer();

    void route(const QByteArray &path, Route answer) { m_routes.insert(path, answer); }
    QString url(const QString &path) const;
    quint16 port() const { return m_server.serverPort(); }
    void stop() { m_server.close(); }

    QStringList requests;

private:
    void serve(class QTcpSocket *socket);
    QByteArray answerFor(const QByteArray &method, const QByteArray &path) const;

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
};
