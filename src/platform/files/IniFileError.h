#pragma once

#include <QString>
#include <stdexcept>

// Raised when an INI file cannot be written. Reading never raises: a file
// that cannot be read simply holds no keys.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
