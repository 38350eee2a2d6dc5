#pragma once

#include <QString>
#include <functional>

class QProgressBar;

// What the upkeep forms take from the program's internet services, handed
// in by the program when it makes the module.
struct UpkeepDoors
{
    std::function<bool()> connected;
    std::function<qint64(const QString &address)> fileSize;   // whole megabytes
    std::function<bool(const QString &address, const QString &file)> download;
    // The bar a download moves.
    std::function<QProgressBar *()> downloadBar;
};
