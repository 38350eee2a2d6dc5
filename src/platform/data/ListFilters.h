#pragma once

#include <QString>
#include <QStringList>

class MemoryTable;

// The narrowing of a picker's list as the user types in its search edits.
// A blank text shows every row again.
namespace ListFilters {

// The rows whose field holds exactly the whole number typed; a text that is
// no number shows every row.
void wholeNumber(MemoryTable &rows, const QString &field, const QString &typed);
// The rows where one of the fields holds the trimmed text, in any case.
void containing(MemoryTable &rows, const QStringList &fields, const QString &typed);

} // namespace ListFilters
