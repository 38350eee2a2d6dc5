/*
 * Edits the touch groups in memory on top of CounterListForm, adding its own grid keys for
 * switching a group's kind and for adding rows. Changes gather in the shared rows until
 * Bit_SaveClick drops blanks, checks completeness and hands over to askAndSave when something is
 * pending.
 */
#include "invoices/counter/TForm_MainGroupStuffTouch.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<GridColumn> touchColumns()
{
    GridColumn work = CounterListForm::column(u"WorkName"_s, u"رسته کاری"_s, 120);
    // The line of work is kept in the column list but not shown; downKey still reads the field
    // from the row.
    work.Visible = false;
    return {CounterListForm::column(u"GroupCode"_s, u"شماره"_s, 60),
            CounterListForm::column(u"GroupName"_s, u"نام گروه"_s, 200), work,
            CounterListForm::column(u"StrTs4SubGroup"_s, u"وضعیت|اصلی / اضافات"_s, 120, true)};
}

} // namespace

TForm_MainGroupStuffTouch::TForm_MainGroupStuffTouch(CounterFormServices services, QWidget *parent)
    : CounterListForm(std::move(services),
                      Spec{u"Form_MainGroupStuffTouch"_s, u"ساخت یا ویرایش گروه"_s, kFormCode,
                           CounterListRules::List::TouchGroups, touchColumns(), true, true, u"پاک کردن F8"_s, true},
                      parent)
{
    grid().setFooterVisible(true);
    grid().dataModel()->setFooterTextOf(u"StrTs4SubGroup"_s, u"Space = تغییر"_s);
}

void TForm_MainGroupStuffTouch::Bit_NewClick()
{
    if (!listOpen())
        return;
    rows().Last();
    rows().Append();
    // The starting values are filled in between Append and Post, so the row is posted with them
    // already in place.
    CounterListRules::startTouchGroup(rows());
    rows().Post();
    grid().setCurrentField(u"GroupCode"_s);
    grid().setFocus();
}

void TForm_MainGroupStuffTouch::Bit_DelClick()
{
    // A closed or empty list, or a row without a positive id, ends the command before any question
    // is asked.
    if (!listOpen() || rows().IsEmpty() || rows().value(u"id"_s).toLongLong() <= 0)
        return;
    if (mayDeleteCurrent())
        rows().Delete();
}

void TForm_MainGroupStuffTouch::switchKind()
{
    if (!listOpen() || rows().IsEmpty())
        return;
    // Pending input is posted before the kind is toggled; if it is refused, the user is told and
    // the kind stays as it was.
    if (!postCurrent()) {
        tell(u"داده ورودی نادرست است"_s);
        return;
    }
    CounterListRules::toggleKind(rows());
}

// Down leaves a complete row for a new one, and stays on a row that still
// lacks its number, name or line of work after making the next one.
void TForm_MainGroupStuffTouch::downKey()
{
    if (!listOpen() || rows().IsEmpty() || !postCurrent())
        return;
    if (rows().value(u"GroupCode"_s).toLongLong() == 0 || rows().value(u"GroupName"_s).toString().isEmpty()
        || rows().value(u"WorkName"_s).toString().isEmpty())
        Bit_NewClick();
}

bool TForm_MainGroupStuffTouch::gridKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Space counts as a command only on the kind column. Elsewhere it is declined, so a group
        // name can still contain spaces.
        if (grid().currentFieldName().compare(u"StrTs4SubGroup"_s, Qt::CaseInsensitive) != 0)
            return false;
        switchKind();
        return true;
    case Qt::Key_Down:
        downKey();
        return true;
    case Qt::Key_Insert:
        // Insert is reported as handled without doing anything, which keeps it from reaching the
        // base's key handling.
        return true;
    default:
        return CounterListForm::gridKey(event);
    }
}

void TForm_MainGroupStuffTouch::Bit_SaveClick()
{
    if (!listOpen()) {
        tell(u"خطا در دسترسی به پایگاه داه"_s);
        return;
    }
    postCurrent();   // a refused value stays for the check below
    // Done before the check, so that a row left blank is removed rather than reported as
    // incomplete.
    CounterListRules::dropBlankRows(rows(), list());
    if (!CounterListRules::complete(rows(), list())) {
        tell(u"ردیف ها را کامل نمایید"_s);
        return;
    }
    if (rows().UpdatesPending())
        askAndSave();
}
