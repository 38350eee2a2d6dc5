/*
 * Turns key codes pressed in the template list into moves of the focus, the template table or the
 * document's current row. The dispatcher picks one handler per key, and the handlers test that a
 * table is open before they use it. Changes to either table run through guarded, whose answer
 * tells Enter whether to go on. The two tables stay separate: Enter carries one text from the
 * template row to the document row.
 */
#include "hub/documents/TemplateGridKeys.h"

#include "shared/ServicePrompts.h"
#include "hub/documents/EntryControlTests.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <exception>

namespace {

bool within(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

bool isInvoiceKind(int kind)
{
    return kind == 6 || kind == 7 || kind == 15 || kind == 16 || within(kind, 60, 65) || within(kind, 70, 75);
}

bool open(const MemoryTable *table)
{
    return table && table->Active();
}

} // namespace

int TemplateGridKeys::inpUnitCodeOf(int kind)
{
    if (kind == 0)
        return 1;
    // Invoice kinds share one unit, so a template added under kind 62 or 75 is filed under 6; a
    // kind outside the cases here serves as its own code.
    if (isInvoiceKind(kind))
        return 6;
    if (kind == 200201)
        return 2;
    if (kind == 300301)
        return 3;
    return kind;
}

void TemplateGridKeys::PRO_KeyDown_InDBGridTmp_SaveDoc(const TemplateGridControls &t, int &KeyDown,
                                                       Qt::KeyboardModifiers Shift)
{
    // The keypad flag is masked out so that keys from the numeric keypad still count as
    // unmodified; with Shift, Ctrl or Alt held, KeyDown goes back unchanged.
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    switch (KeyDown) {
    case 13:
        enterKey(t);
        break;
    case 27:
        if (t.DBGrid4_MainWork)
            t.DBGrid4_MainWork->setFocus();
        break;
    case 38:
        KeyDown = 0;
        upKey(t);
        break;
    case 40:
        KeyDown = 0;
        downKey(t);
        break;
    case 45:
        KeyDown = 0;
        insertKey(t);
        break;
    case 119:
        deleteKey(t);
        break;
    default:
        break;
    }
}

bool TemplateGridKeys::guarded(MemoryTable *table, const std::function<void()> &change) const
{
    try {
        change();
        return true;
    } catch (const std::exception &) {
        // Cancel comes before the message, so the table no longer holds the refused edit while the
        // user reads it.
        if (table)
            table->Cancel();
        if (m_prompts.message)
            m_prompts.message(QStringLiteral("داده ورودی نادرست است"), QStringLiteral("خطا"), QStringLiteral("بازگشت"),
                              mtError);
        return false;
    }
}

QString TemplateGridKeys::selectedField(const TemplateGridControls &t) const
{
    auto *grid = qobject_cast<DBGridEh *>(t.DBGrid4_TmpWork);
    return grid ? grid->currentFieldName() : QString();
}

void TemplateGridKeys::enterKey(const TemplateGridControls &t)
{
    MemoryTable *tmp = t.MemTable4_TmpWork;
    // Post first, so that a text still being typed in the list is stored before it is read below;
    // if it is refused, nothing is copied.
    if (!open(tmp) || !guarded(tmp, [tmp] { tmp->Post(); }))
        return;
    const QString field = selectedField(t);
    if (field.isEmpty() || tmp->IsEmpty())
        return;
    const QString chosen = tmp->value(field).toString().trimmed();
    // A lone "0" counts as no text, like a blank, and leaves the document row alone.
    if (chosen.isEmpty() || chosen == QLatin1String("0"))
        return;
    MemoryTable *main = t.MemTable4_MainWork;
    if (!open(main) || !guarded(main, [main, &t, &chosen] {
            main->Edit();
            main->setValue(t.FieldName4_MainWork, chosen);
            main->Post();
        }))
        return;
    auto *grid = qobject_cast<DBGridEh *>(t.DBGrid4_MainWork);
    if (!grid)
        return;
    grid->setFocus();
    if (!t.TS4_StateThisCol4EditRowDesc)
        grid->moveToNextCell();
    // Calling through the base view reaches its public edit slot, which opens the editor on the
    // cell that is current after the optional move.
    static_cast<QAbstractItemView *>(grid)->edit(grid->currentIndex());
}

void TemplateGridKeys::leaveForSearchEdit(const TemplateGridControls &t) const
{
    if (EntryControlTests::isPlainEdit(t.Edit4_TmpDesc))
        t.Edit4_TmpDesc->setFocus();
}

void TemplateGridKeys::upKey(const TemplateGridControls &t)
{
    MemoryTable *tmp = t.MemTable4_TmpWork;
    if (!open(tmp) || tmp->RecNo() <= 1)
        leaveForSearchEdit(t);
    else
        tmp->Prior();
}

void TemplateGridKeys::downKey(const TemplateGridControls &t)
{
    MemoryTable *tmp = t.MemTable4_TmpWork;
    // With five records, Down on record 5 goes to the search edit, and on record 4 it moves to 5.
    // A closed table also leads to the search edit.
    if (!open(tmp) || tmp->RecNo() >= tmp->RecordCount())
        leaveForSearchEdit(t);
    else
        tmp->Next();
}

void TemplateGridKeys::insertKey(const TemplateGridControls &t)
{
    MemoryTable *tmp = t.MemTable4_TmpWork;
    if (t.TS4_ConstTmpTb != 1 || !open(tmp) || selectedField(t) != QLatin1String("name"))
        return;
    const int unit = inpUnitCodeOf(t.ID4_InputDoc);
    // The append and both values form one guarded step, so a refusal at Post cancels the new row
    // as well.
    guarded(tmp, [tmp, unit] {
        tmp->Append();
        tmp->setValue(QStringLiteral("InpUnit_Code"), unit);
        tmp->setValue(QStringLiteral("Decisive"), 1);
        tmp->Post();
    });
}

void TemplateGridKeys::deleteKey(const TemplateGridControls &t)
{
    MemoryTable *tmp = t.MemTable4_TmpWork;
    if (t.TS4_ConstTmpTb != 1 || !open(tmp) || tmp->IsEmpty())
        return;
    guarded(tmp, [tmp] {
        // A pending edit is posted before the deletion; if that Post is refused, guarded cancels
        // the edit and the row stays.
        tmp->Post();
        tmp->Delete();
    });
}
