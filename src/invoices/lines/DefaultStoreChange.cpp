/*
 * Empties the goods rows when another store is chosen, once the user agrees. The outcome tells the
 * caller whether to keep the new store or go back.
 */
#include "invoices/lines/DefaultStoreChange.h"

#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

DefaultStoreChange::Outcome DefaultStoreChange::apply(MemoryTable &rows, const std::function<bool()> &askClear,
                                                      const std::function<void()> &addNullRow)
{
    // A pending edit is posted before the cursor moves to the first row.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.First();
    if (rows.IsEmpty() || rows.value(u"Id_Stuff"_s).toLongLong() <= 0)
        return Outcome::Taken;
    // A missing question counts as a refusal, so rows are not deleted unasked.
    if (!askClear || !askClear())
        return Outcome::Refused;
    rows.DisableControls();
    rows.Last();
    // The loop ends when the table is empty, so each Delete has to remove a row.
    while (!rows.IsEmpty())
        rows.Delete();
    rows.EnableControls();
    if (rows.IsEmpty() && addNullRow)
        addNullRow();
    return Outcome::Cleared;
}

QString DefaultStoreChange::question()
{
    return u"با تغییر انبار پایه برای نمایش کالا ها"_s + u"\r\r"_s + u"همه ردیف کالاهای جدول پاک میشود"_s + u"\r\r"_s
           + u"آیا ردیف کالاهای جدول پاک شود"_s;
}

int DefaultStoreChange::storeKeyOf(const QVariant &boxValue)
{
    bool ok = false;
    const int key = boxValue.toString().trimmed().toInt(&ok);
    return ok ? key : 1;
}
