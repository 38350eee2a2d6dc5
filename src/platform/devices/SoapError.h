#pragma once

#include <QString>
#include <stdexcept>

// A SOAP call that could not be made or whose answer could not be read:
// the connection, an answer that is not XML, an element missing where the
// answer is read by position, a value that is not what was wanted.
class SoapError : public std::runtime_error
{
public:
    explicit SoapError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
