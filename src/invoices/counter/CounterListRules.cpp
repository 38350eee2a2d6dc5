/*
 * Holds the booth and touch-group rules as static functions that keep no state and work on the
 * current row of the MemoryTable they are given. codeField() and nameField() translate the list
 * into its column names, and the blank-row removal, the completeness check and the save use them,
 * so one body serves both lists. The two functions that walk the table note the current row first
 * and go back to it.
 */
#include "invoices/counter/CounterListRules.h"

#include "hub/documents/NameListSave.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

QString CounterListRules::codeField(List list)
{
    return list == List::Booths ? u"BoothCode"_s : u"GroupCode"_s;
}

QString CounterListRules::nameField(List list)
{
    return list == List::Booths ? u"BoothName"_s : u"GroupName"_s;
}

void CounterListRules::dropBlankRows(MemoryTable &rows, List list)
{
    const QString name = nameField(list);
    // RecNo() counts from 1 and rowIdAt() from 0. The row id is kept because deletions shift the
    // numbers: with row 1 blank and row 3 current, the same row ends as number 2.
    const std::optional<quint64> current =
        rows.RecNo() > 0 ? std::optional<quint64>(rows.rowIdAt(rows.RecNo() - 1)) : std::nullopt;
    rows.First();
    while (!rows.Eof()) {
        // A nameless row that links a goods group stays, and complete() then answers false for it.
        if (rows.value(name).toString().trimmed().isEmpty() && rows.value(u"IDStuffGroup"_s).toLongLong() == 0)
            rows.Delete();   // the next row becomes current
        else
            rows.Next();
    }
    const int kept = current ? rows.positionOfRowId(*current) : -1;
    if (kept >= 0)
        rows.setRecNo(kept + 1);
    else
        rows.First();
}

bool CounterListRules::complete(MemoryTable &rows, List list)
{
    const int current = rows.RecNo();
    bool whole = true;
    for (rows.First(); whole && !rows.Eof(); rows.Next()) {
        whole = rows.value(codeField(list)).toLongLong() != 0 && !rows.value(nameField(list)).toString().trimmed().isEmpty()
            && (list != List::Booths || !rows.value(u"WorkName"_s).toString().trimmed().isEmpty());
    }
    if (current > 0)
        rows.setRecNo(current);
    return whole;
}

QString CounterListRules::kindText(int kind)
{
    return kind == kAdditionsGroup ? u"اضافات"_s : u"اصلی"_s;
}

void CounterListRules::toggleKind(MemoryTable &rows)
{
    // 12 becomes 11, and any other value, such as 0, becomes 12.
    const int kind = rows.value(u"Ts4SubGroup"_s).toInt() == kAdditionsGroup ? kMainGroup : kAdditionsGroup;
    rows.setValue(u"Ts4SubGroup"_s, kind);
    // The text is stored beside the number, so both must change together.
    rows.setValue(u"StrTs4SubGroup"_s, kindText(kind));
    rows.Post();
}

void CounterListRules::startTouchGroup(MemoryTable &rows)
{
    rows.setValue(u"GroupCode"_s, 0);
    rows.setValue(u"Ts4SubGroup"_s, kMainGroup);
    rows.setValue(u"StrTs4SubGroup"_s, kindText(kMainGroup));
    rows.setValue(u"IDStuffGroup"_s, 0);
}

QString CounterListRules::deleteQuestion(const QString &name)
{
    return u"ردیف جدول به نام "_s + u"\r"_s + name + u"پاک شود"_s;
}

QString CounterListRules::linkedRefusal(const QString &stuffName)
{
    return u"این ردیف به گروه کالا"_s + u"\r"_s + stuffName + u"\r"_s + u"ارتباط دارد"_s + u"\r"_s
        + u"نمیتوانید پاک نمایید"_s;
}

void CounterListRules::save(MemoryTable &rows, CompanyConnection &company, List list)
{
    const bool booths = list == List::Booths;
    const QString code = codeField(list);
    const QString name = nameField(list);
    // The one field that only this list's writer takes.
    const QString own = booths ? u"ManagerName"_s : u"Ts4SubGroup"_s;
    const QString writer = booths ? u"AA_CreateEdit_MainBooth"_s : u"AA_CreateEdit_MainGroupStuffTouch"_s;
    NameListSave::save(rows, company, [](MemoryTable &) {}, [&](CompanyConnection &c, const NameListSave::Write &w) {
        const MemoryTable::Change &row = w.change;
        // Parameter names are built from the field names, so BoothCode goes out as @BoothCode_In.
        c.call(writer, {{u"@ID_In"_s, w.id},
                        {u"@"_s + code + u"_In"_s, row.newValue(code)},
                        {u"@"_s + name + u"_In"_s, row.newValue(name)},
                        {u"@WorkName_In"_s, row.newValue(u"WorkName"_s)},
                        {u"@"_s + own + u"_In"_s, row.newValue(own)},
                        {u"@IDStuffGroup_In"_s, row.newValue(u"IDStuffGroup"_s)},
                        {u"@IDWork"_s, w.work}});
    });
}
