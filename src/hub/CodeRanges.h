#pragma once

#include <QList>
#include <QString>

// Codes written the way the hub's tables list them: "6, 7, 60-65".
namespace CodeRanges {

QList<int> parse(const QString &text);

} // namespace CodeRanges
