/*
 * Turns the list editor into one that only links its rows to goods groups. Keys reach gridKey
 * through the base class's event filter, double clicks through this one, and both end in
 * pickGroup, which writes the chosen group to the current row. Saving uses the base class's
 * askAndSave.
 */
#include "invoices/counter/CounterLinkForm.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

CounterLinkForm::CounterLinkForm(CounterFormServices services, Spec spec, QWidget *parent)
    : CounterListForm(std::move(services), std::move(spec), parent)
{
    // Qt delivers mouse events to the viewport of a scroll area, so the base class's filter on the
    // grid itself would not see the double click.
    grid().viewport()->installEventFilter(this);
}

bool CounterLinkForm::opensPicker(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_F3)
        return true;
    // Combinations such as Ctrl+C stay with the grid. The three keys above are accepted before
    // this test, whatever the modifiers.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}

void CounterLinkForm::nextRow()
{
    // On the last row the cursor stays put: with 5 records, RecNo 5 does not move.
    if (rows().RecNo() < rows().RecordCount())
        rows().Next();
}

void CounterLinkForm::pickGroup(const QString &keyText)
{
    if (!listOpen() || rows().IsEmpty() || !services().pickGoodsGroup)
        return;
    // A cancelled picker or an id of 0 leaves the row and the cursor as they were.
    const std::optional<CounterFormServices::Picked> picked = services().pickGoodsGroup(keyText);
    if (!picked || picked->id <= 0)
        return;
    rows().setValue(u"IDStuffGroup"_s, picked->id);
    rows().setValue(u"StuffName"_s, picked->name);
    rows().Post();
    nextRow();
}

void CounterLinkForm::enterKey()
{
    if (!listOpen() || rows().IsEmpty() || !postCurrent())
        return;
    if (rows().value(u"IDStuffGroup"_s).toLongLong() == 0)
        pickGroup(QString());
    else
        nextRow();
}

// The base version is not called, so F4 adds no row here. F3 opens the picker with an empty
// search, the other keys with their own text.
bool CounterLinkForm::gridKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterKey();
        return true;
    }
    if (event->key() == Qt::Key_F8) {
        Bit_DelClick();
        return true;
    }
    if (opensPicker(event)) {
        pickGroup(event->key() == Qt::Key_F3 ? QString() : event->text());
        return true;
    }
    return false;
}

// A double click acts as a key on the grid: the picker opens.
bool CounterLinkForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid().viewport() && event->type() == QEvent::MouseButtonDblClick) {
        pickGroup(QString());
        return true;
    }
    return CounterListForm::eventFilter(watched, event);
}

void CounterLinkForm::Bit_DelClick()
{
    if (!listOpen() || rows().IsEmpty() || rows().value(u"id"_s).toLongLong() <= 0)
        return;
    // The row itself stays; 0 is the value enterKey takes for a missing link, so Enter offers the
    // picker again.
    rows().setValue(u"IDStuffGroup"_s, 0);
    rows().setValue(u"StuffName"_s, QString());
    rows().Post();
}

void CounterLinkForm::Bit_SaveClick()
{
    if (!listOpen() || rows().IsEmpty() || rows().value(u"id"_s).toLongLong() <= 0)
        return;
    postCurrent();
    askAndSave();
}
