/*
 * Colours a table row by the text length of its UserViewDate; without that field the row keeps the
 * default look.
 */
#include "reports/financial/SeenRowLook.h"

#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStampedLength = 5;

} // namespace

namespace SeenRowLook {

bool isStamped(const QString &date)
{
    // Trimming comes first, so a blank mask such as "  /  /  " shrinks to 4 characters and does
    // not count.
    return date.trimmed().size() > kStampedLength;
}

GridRowLook of(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    const int field = table.fieldIndex(u"UserViewDate"_s);
    if (field >= 0 && isStamped(table.valueAt(pos, field).toString())) {
        look.text = QColor(0x80, 0, 0);
        look.background = QColor(0, 0x80, 0);
        look.selectedText = look.text;
        look.selectedBackground = look.background.darker(130);
    }
    return look;
}

} // namespace SeenRowLook
