#pragma once

#include <QString>
#include <stdexcept>

// A template that cannot be read, or a report that cannot be laid out or
// written. The message is English, for the error log; callers add the
// template file.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
