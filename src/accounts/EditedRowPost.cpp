/*
 * Turns an exception from posting a grid row into a message and the answer false, so callers need
 * no handler for it. A closed table or one in browse state answers true untouched.
 */
#include "accounts/EditedRowPost.h"

#include "hub/accounts/AccountPrompts.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

bool EditedRowPost::post(MemoryTable &table, AccountPrompts &prompts)
{
    if (!table.Active() || table.state() == MemoryTable::State::Browse)
        return true;
    try {
        table.Post();
        return true;
    } catch (const std::exception &) {
        prompts.tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
}
