/*
 * Opens a pseudo-terminal pair and plays the device on its master side. Once answerWith() has been
 * called, a notifier on the master collects what the program writes and sends the set answer when
 * the trigger turns up. That notifier is also what fills written(), so a test that only wants to
 * read the output must call answerWith() too.
 */
#include "support/PseudoTerminalDevice.h"

#include "platform/devices/SerialPortList.h"

#include <QSocketNotifier>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

PseudoTerminalDevice::PseudoTerminalDevice()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // m_path stays empty here, which is how ok() tells the failure.
        m_master = m_slave = -1;
        return;
    }
    // The program opens the slave by its path and reads it; the slave is
    // kept open here only so that the master never sees a hang-up.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QString::fromLocal8Bit(name);
}

PseudoTerminalDevice::~PseudoTerminalDevice()
{
    // The notifier goes first, so that it never watches a closed descriptor.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

int PseudoTerminalDevice::number() const
{
    return SerialPortList::portNumber(m_path);
}

void PseudoTerminalDevice::send(const QByteArray &bytes)
{
    ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
}

void PseudoTerminalDevice::answerWith(const QByteArray &trigger, const QByteArray &answer)
{
    m_trigger = trigger;
    m_answer = answer;
    if (!m_notifier && m_master >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readProgram(); });
    }
}

void PseudoTerminalDevice::readProgram()
{
    char buffer[512];
    QByteArray got;
    // The master is non-blocking, so the read after the last byte returns -1 and ends the loop
    // instead of waiting.
    for (ssize_t n = ::read(m_master, buffer, sizeof buffer); n > 0; n = ::read(m_master, buffer, sizeof buffer))
        got.append(buffer, qsizetype(n));
    m_written += got;
    // Only this round's bytes are searched; a trigger already in m_written does not bring a second
    // answer.
    if (!m_trigger.isEmpty() && got.contains(m_trigger))
        send(m_answer);
}
