/*
 * Turns the socket's signals into blocking calls by running a local event loop inside waitFor().
 * Both readers move whatever has arrived into m_pending and take their part from its front, so
 * bytes beyond one answer stay there for the next call. Connecting or disconnecting empties that
 * buffer.
 */
#include "platform/devices/BlockingTcpLink.h"

#include "platform/devices/JsonObjectEnd.h"
#include "platform/devices/TerminalLinkError.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

BlockingTcpLink::BlockingTcpLink() : m_socket(std::make_unique<QTcpSocket>()) {}

BlockingTcpLink::~BlockingTcpLink() = default;

// Runs a local event loop until done() holds, the socket changes state or
// errs, or the time runs out; answers done().
bool BlockingTcpLink::waitFor(int timeOutMs, const std::function<bool()> &done)
{
    // Bytes left in m_pending may already be enough, and no signal would come for them.
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        // For the readers done() also drains the socket, so each call can change m_pending.
        if (done() || m_socket->state() == QAbstractSocket::UnconnectedState)
            loop.quit();
    };
    QObject::connect(m_socket.get(), &QTcpSocket::connected, &loop, check);
    QObject::connect(m_socket.get(), &QTcpSocket::readyRead, &loop, check);
    QObject::connect(m_socket.get(), &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(m_socket.get(), &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    timer.start(qMax(timeOutMs, 0));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Asked once more because the loop may have quit on a disconnect or error with the last bytes
    // still unread.
    return done();
}

bool BlockingTcpLink::connectTo(const QString &host, quint16 port, int timeOutMs)
{
    disconnect();
    m_socket->connectToHost(host, port);
    return waitFor(timeOutMs, [this] { return m_socket->state() == QAbstractSocket::ConnectedState; });
}

bool BlockingTcpLink::connected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void BlockingTcpLink::disconnect()
{
    // Leftover bytes of the old connection must not be taken for an answer on the next one.
    m_pending.clear();
    m_socket->abort();
}

void BlockingTcpLink::write(const QByteArray &bytes)
{
    if (!connected() || m_socket->write(bytes) != bytes.size())
        throw TerminalLinkError(u"Connection to the card terminal is closed"_s);
    m_socket->flush();
}

QByteArray BlockingTcpLink::read(qsizetype count, int timeOutMs)
{
    const bool whole = waitFor(timeOutMs, [this, count] {
        m_pending += m_socket->readAll();
        return m_pending.size() >= count;
    });
    // On failure the bytes that did arrive stay in m_pending; the socket's state tells a time-out
    // from a closed link.
    if (!whole)
        throw TerminalLinkError(connected() ? u"Read timed out"_s : u"Connection closed gracefully"_s);
    const QByteArray bytes = m_pending.left(count);
    m_pending.remove(0, count);
    return bytes;
}

QByteArray BlockingTcpLink::readJsonObject(int timeOutMs)
{
    // Set by the last run of the condition, this is the length to cut: the object and anything
    // before it.
    qsizetype end = -1;
    const bool whole = waitFor(timeOutMs, [this, &end] {
        m_pending += m_socket->readAll();
        end = JsonObjectEnd::find(m_pending);
        return end >= 0;
    });
    if (!whole)
        throw TerminalLinkError(connected() ? u"Read timed out"_s : u"Connection closed gracefully"_s);
    const QByteArray bytes = m_pending.left(end);
    m_pending.remove(0, end);
    return bytes;
}

void BlockingTcpLink::pause(int ms)
{
    // User input is held back here as in waitFor(), so a click cannot start a second exchange
    // meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
