#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

// Reading a whole small file without trusting its size: a damaged setting
// that points at a huge or endless file (a device) stops at the limit.
namespace BoundedRead {

// The device's bytes, or empty when there are more than limit of them.
inline std::optional<QByteArray> readAtMost(QIODevice &device, qint64 limit)
{
    QByteArray bytes = device.read(limit + 1);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace BoundedRead
