/*
 * Edits the booths in the base's in-memory rows, where additions and deletions wait until
 * Bit_SaveClick. Saving posts the open row, drops blank ones, checks the rest and only then asks
 * and stores.
 */
#include "invoices/counter/TForm_MainBooth.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

TForm_MainBooth::TForm_MainBooth(CounterFormServices services, QWidget *parent)
    : CounterListForm(std::move(services),
                      Spec{u"Form_MainBooth"_s,
                           u"ساخت یا ویرایش غرفه های فروشگاه"_s,
                           kFormCode,
                           CounterListRules::List::Booths,
                           {column(u"BoothCode"_s, u"شماره"_s, 60), column(u"BoothName"_s, u"نام غرفه"_s, 160),
                            column(u"WorkName"_s, u"رسته کاری"_s, 140), column(u"ManagerName"_s, u"کاربر"_s, 120)},
                           true, true, u"پاک کردن F8"_s, false},
                      parent)
{
}

void TForm_MainBooth::Bit_NewClick()
{
    if (!listOpen())
        return;
    rows().Last();
    rows().Append();
    rows().setValue(u"IDStuffGroup"_s, 0);
    grid().setCurrentField(u"BoothCode"_s);
    grid().setFocus();
}

void TForm_MainBooth::Bit_DelClick()
{
    // Only a row with a positive id can be deleted here; a freshly appended one with id 0 is left
    // alone, and the save drops it if it stays blank.
    if (!listOpen() || rows().IsEmpty() || rows().value(u"id"_s).toLongLong() <= 0)
        return;
    if (mayDeleteCurrent())
        rows().Delete();
}

void TForm_MainBooth::Bit_SaveClick()
{
    if (!listOpen()) {
        tell(u"خطا در دسترسی به پایگاه داه"_s);
        return;
    }
    // Posting comes first so that the checks below see the value still being typed.
    if (!postCurrent()) {
        tell(u"داده ورودی نادرست است"_s);
        return;
    }
    // Blank rows go before the completeness check; otherwise an appended row left empty would
    // block the save.
    CounterListRules::dropBlankRows(rows(), list());
    if (!CounterListRules::complete(rows(), list())) {
        tell(u"ردیف ها را کامل نمایید"_s);
        return;
    }
    // A list emptied by deletions saves its deletions too.
    if (rows().UpdatesPending())
        askAndSave();
}
