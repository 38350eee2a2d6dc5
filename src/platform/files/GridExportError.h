#pragma once

#include <QString>
#include <stdexcept>

// An export that could not be written. The caller shows it in a box; a
// partly written spreadsheet has still been saved as far as it got.
class GridExportError : public std::runtime_error
{
public:
    explicit GridExportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
