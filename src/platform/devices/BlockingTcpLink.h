#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

// One TCP connection to a terminal, used the blocking way the payment forms
// expect: each call waits in a local event loop, never longer than its
// time-out, so the window keeps drawing while the card holder is at the
// terminal.
class BlockingTcpLink
{
public:
    BlockingTcpLink();
    ~BlockingTcpLink();

    // False when no connection came within the time-out or it was refused.
    bool connectTo(const QString &host, quint16 port, int timeOutMs);
    bool connected() const;
    void disconnect();
    // Throws TerminalLinkError when the connection is gone.
    void write(const QByteArray &bytes);
    // Exactly count bytes; throws TerminalLinkError when the link closes or
    // the time-out passes first.
    QByteArray read(qsizetype count, int timeOutMs);
    // Characters read until one whole JSON object has arrived (braces
    // balanced outside strings); throws like read().
    QByteArray readJsonObject(int timeOutMs);
    // Lets the event loop run for the given time (the terminals' pause
    // between a request and its reply).
    static void pause(int ms);

private:
    bool waitFor(int timeOutMs, const std::function<bool()> &done);

    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_pending;
};
