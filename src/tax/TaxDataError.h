#pragma once

#include <stdexcept>

// A tax text, date or answer that the client cannot use: malformed JSON, a
// missing member, a date that is not a solar date. It ends the user action,
// and the caller shows its message.
class TaxDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
