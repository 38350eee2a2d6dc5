#pragma once

#include <stdexcept>

// No answer from the tax system: no connection, an unknown name, a TLS
// failure or a read time-out. It ends the user action.
class TaxConnectionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
