#pragma once

#include <stdexcept>

// A secret that cannot be protected or opened: a missing or damaged key, a
// value sealed under another key, a failing cipher.
class SecretError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
