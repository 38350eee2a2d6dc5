#pragma once

#include <QString>

#include <stdexcept>

// A terminal exchange that broke off: the link closed, a reply that is no
// reply, or no answer within the time-out. It reaches the caller's error
// report; the payment stays unpaid.
class TerminalLinkError : public std::runtime_error
{
public:
    explicit TerminalLinkError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
