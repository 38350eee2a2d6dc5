/*
 * Splits typed text into words and builds a row filter from them: predicate folds the words once,
 * and the filter it returns runs containsAll on one field of each record it is given.
 */
#include "hub/pickers/PickerSearch.h"

namespace PickerSearch {

QStringList words(const QString &text, bool smart)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!smart)
        return {trimmed};
    QStringList out;
    int start = 0;
    while (start < trimmed.size() && out.size() < kMaxWords) {
        const int space = trimmed.indexOf(QLatin1Char(' '), start);
        if (space < 0) {
            out << trimmed.mid(start);
            break;
        }
        // For "ab  cd ef" the space at 2 is followed by another, so "ab" is added, then the rest
        // from 2, trimmed to "cd ef".
        if (space + 1 < trimmed.size() && trimmed.at(space + 1) == QLatin1Char(' ')) {
            out << trimmed.mid(start, space - start);
            out << trimmed.mid(space).trimmed();
            break;
        }
        out << trimmed.mid(start, space - start);
        start = space + 1;
    }
    out.removeAll(QString());
    // The double-space branch adds two words at once, so 49 words can become 51; the cut brings
    // them back to 50.
    return out.mid(0, kMaxWords);
}

QStringList folded(const QStringList &words)
{
    QStringList out;
    for (const QString &w : words)
        out << w.toCaseFolded();
    return out;
}

// The comparison is case-sensitive, so rowText has to be case-folded like the words. An empty word
// list matches every row.
bool containsAll(QStringView rowText, const QStringList &foldedWords)
{
    for (const QString &w : foldedWords)
        if (!rowText.contains(w))
            return false;
    return true;
}

MemoryTable::RowPredicate predicate(int field, const QStringList &words)
{
    return [field, foldedWords = folded(words)](const MemoryTable &table, int record) {
        return containsAll(table.recordText(record, field), foldedWords);
    };
}

} // namespace PickerSearch
