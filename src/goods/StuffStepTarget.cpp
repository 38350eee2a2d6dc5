/*
 * Finds the id a command works on from the row number and the ids already chosen, or the message
 * to show when there is none. It keeps no state. Delete and Create return in their own blocks, so
 * the code after them serves Edit alone.
 */
#include "goods/StuffStepTarget.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The words that name a level row: row 1 is the group head.
QString levelWord(int row)
{
    return row == 1 ? u"سرگروه"_s : u"زیرگروه %1"_s.arg(row - 1);
}

QString missing(const QString &word, const QString &ending)
{
    return u"کالای  :  "_s + word + u"\r"_s + ending;
}

} // namespace

StuffStepTarget::Answer StuffStepTarget::of(Command command, int row, const Lines &lines)
{
    // Guards idOfRow, whose at() throws for a row outside 1 to 5.
    const bool levelRow = row >= 1 && row <= kLevels;
    const auto idOfRow = [&lines](int n) { return lines.ids.at(std::size_t(n - 1)); };
    if (command == Command::Delete) {
        const quint32 id = row == kStoreRow ? quint32(qMax(0, lines.storeKey)) : levelRow ? idOfRow(row) : 0;
        if (id == 0)
            return {false, 0, u"موردی انتخاب نشده است"_s};
        return {true, id, QString()};
    }
    if (command == Command::Create) {
        if (row == kStoreRow || row == 1)
            return {true, 0, QString()};
        // A new node needs the row above as its parent. With ids 10, 25, 0 in the first rows,
        // creating on row 3 answers 25; were row 2 empty, the message would name row 2.
        if (levelRow && idOfRow(row - 1) > 0)
            return {true, idOfRow(row - 1), QString()};
        const QString ending = u" این کالا را مشخص نمایید"_s;
        return {false, 0, missing(levelRow ? levelWord(row - 1) : QString(), ending)};
    }
    if (row == kStoreRow) {
        if (lines.storeKey > 0)
            return {true, quint32(lines.storeKey), QString()};
        return {false, 0, u"انبار را مشخص نمایید"_s};
    }
    if (levelRow && idOfRow(row) > 0)
        return {true, idOfRow(row), QString()};
    return {false, 0, missing(levelRow ? levelWord(row) : QString(), u"مورد نظر را مشخص نمایید"_s)};
}
