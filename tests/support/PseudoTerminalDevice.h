#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSocketNotifier;

// A serial device faked as the far end of a pseudo-terminal pair: the
// program opens the slave's path with QSerialPort, the test writes and
// reads the master.
class PseudoTerminalDevice
{
public:
    PseudoTerminalDevice();
    ~PseudoTerminalDevice();

    bool ok() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The number the port lists give the slave (ttys count from 1).
    int number() const;
    void send(const QByteArray &bytes);
    // From now on, whenever the program writes something holding `trigger`,
    // the device answers `answer` (while the test's event loop runs).
    void answerWith(const QByteArray &trigger, const QByteArray &answer);
    // What the program wrote so far.
    QByteArray written() const { return m_written; }

private:
    void readProgram();

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QByteArray m_written;
    QByteArray m_trigger;
    QByteArray m_answer;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
