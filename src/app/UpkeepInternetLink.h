#pragma once

#include "upkeep/UpkeepDoors.h"

#include <memory>

class HttpOperations;

// The program's internet operations as the upkeep forms take them: whether
// the computer is online, a file's size and a download over verified TLS
// with the shared progress bar.
class UpkeepInternetLink
{
public:
    UpkeepInternetLink();
    ~UpkeepInternetLink();

    UpkeepDoors doors();

private:
    std::unique_ptr<HttpOperations> m_http;
};
