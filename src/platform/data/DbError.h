#pragma once

#include <QString>
#include <stdexcept>

// Raised by the data layer for every failure it detects: a driver error, an
// unknown procedure or parameter, a script that does not apply. Callers catch
// it in their own frame and hand it to the error reporter.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
