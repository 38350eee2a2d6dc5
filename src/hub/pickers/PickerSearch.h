#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The search of the pickers: typed text against the rows already
// loaded. The text is matched as a plain substring, without case, so no
// typed character (a quote, "%", "_") changes what is sought.
namespace PickerSearch {

constexpr int kMaxWords = 50;

// Smart search splits at single spaces from the left; a run of two or more
// spaces ends the splitting and the rest, trimmed, is the last word
// ("ab  cd ef" gives "ab" and "cd ef"). Without smart search the trimmed
// text is one word. Empty words are dropped.
QStringList words(const QString &text, bool smart);

// True when the row's text contains every word.
bool containsAll(QStringView rowText, const QStringList &foldedWords);
// Words as containsAll expects them (case-folded).
QStringList folded(const QStringList &words);

// The rows of a memory table whose field contains every word.
MemoryTable::RowPredicate predicate(int field, const QStringList &words);

} // namespace PickerSearch
