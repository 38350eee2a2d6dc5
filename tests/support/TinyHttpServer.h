#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QSslConfiguration>
#include <QTcpServer>

#include <memory>

// A web server on the loopback for the HTTP tests: each path answers a fixed
// status and body, with or without a Content-Length header; every request
// line it receives is kept. Given a TLS configuration (certificate and key)
// it answers HTTPS.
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
    explicit TinyHttpServer(const QSslConfiguration &tls);

    void route(const QByteArray &path, Route answer) { m_routes.insert(path, answer); }
    QString url(const QString &path) const;
    quint16 port() const { return m_server->serverPort(); }
    void stop() { m_server->close(); }

    QStringList requests;

private:
    void serve(class QTcpSocket *socket);
    QByteArray answerFor(const QByteArray &method, const QByteArray &path) const;

    void start();

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, Route> m_routes;
};
