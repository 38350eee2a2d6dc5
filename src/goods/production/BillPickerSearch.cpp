/*
 * Translates the picker's mode and box text into a sort key and a row filter for the memory table.
 * sortFieldOf is the base: restored accepts the modes it knows, and sortOf looks its column up in
 * the rows. A column the rows lack gives no filter and no sort key.
 */
#include "goods/production/BillPickerSearch.h"

using namespace Qt::Literals::StringLiterals;

QString BillPickerSearch::sortFieldOf(int mode)
{
    switch (mode) {
    case kId:
        return u"id"_s;
    case kCode:
        return u"Shakhes"_s;
    case kName:
        return u"NameStuff"_s;
    case kDate:
        return u"DocDate"_s;
    default:
        return {};
    }
}

int BillPickerSearch::restored(int mode)
{
    return sortFieldOf(mode).isEmpty() ? kId : mode;
}

MemoryTable::RowPredicate BillPickerSearch::predicate(const MemoryTable &rows, int mode, const QString &text)
{
    const QString typed = text.trimmed();
    if (mode == kId || mode == kCode) {
        const int field = rows.fieldIndex(sortFieldOf(mode));
        bool ok = false;
        const qint64 wanted = typed.toLongLong(&ok);
        if (typed.isEmpty() || field < 0)
            return {};
        // Text that is no 64-bit whole number, such as "12a", matches no row instead of showing
        // them all.
        if (!ok)
            return [](const MemoryTable &, int) { return false; };
        return [field, wanted](const MemoryTable &table, int record) {
            return table.recordWhole(record, field) == wanted;
        };
    }
    if (mode != kName && mode != kDate)
        return {};
    const int field = rows.fieldIndex(mode == kName ? u"SearchName"_s : u"DocDate"_s);
    if (field < 0 || (mode == kName && typed.isEmpty()))
        return {};
    // A date mask left blank reads as its separators and matches no bill.
    const QString sought = (mode == kDate && typed.isEmpty() ? u"//"_s : typed).toCaseFolded();
    return [field, sought](const MemoryTable &table, int record) {
        return table.recordText(record, field).contains(sought);
    };
}

// Growing "ab" to "abc" narrows, since a text holding the second holds the first. Id 12 grown to
// 123 does not, as those match exactly, and a blank start is refused because a blank date shows no
// rows.
bool BillPickerSearch::narrows(int mode, const QString &before, const QString &after)
{
    const QString was = before.trimmed().toCaseFolded();
    return (mode == kName || mode == kDate) && !was.isEmpty() && after.trimmed().toCaseFolded().contains(was);
}

QList<MemoryTable::SortKey> BillPickerSearch::sortOf(const MemoryTable &rows, int mode)
{
    const int field = rows.fieldIndex(sortFieldOf(mode));
    if (field < 0)
        return {};
    return {{field, Qt::DescendingOrder}};
}
