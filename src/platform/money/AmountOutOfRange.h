#pragma once

#include <QString>
#include <stdexcept>

// Raised where a figure cannot be held in 64 bits: a sum or product of rials,
// a number read from text, a rounding. The message is for the user; the
// figure is never wrapped round into a wrong one.
class AmountOutOfRange : public std::range_error
{
public:
    explicit AmountOutOfRange(const QString &message = defaultMessage())
        : std::range_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

    static QString defaultMessage() { return QStringLiteral("مبلغ از حدی که برنامه نگه می دارد بیشتر است"); }

private:
    QString m_message;
};
