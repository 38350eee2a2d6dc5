/*
 * Keeps the list of blocked numbers as an in-memory copy that is edited freely and reaches the
 * company database only on save. Opening the window or pressing F5 fills the memory table through
 * ACAv_PhoneNumBlock, and the grid shows that table. Typing, deleting and adding rows change the
 * table alone until Bit_SaveClick passes it to BlockedNumberRows and reloads. Key presses on the
 * grid go through eventFilter and gridKey first, and those not taken there can travel on to
 * keyPressEvent.
 */
#include "devices/messaging/TForm_PhoneNumBlock.h"

#include "database/vocabulary/PhoneNumBlockWork.h"
#include "devices/messaging/BlockedNumberRows.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNumber = u"PhoneNumber"_s;

} // namespace

TForm_PhoneNumBlock::TForm_PhoneNumBlock(HubEnvironment &env, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_env(env)
{
    setObjectName(u"Form_PhoneNumBlock"_s);
    setWindowTitle(u"شماره تلفن های بسته شده"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_PhoneNumBlock::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    Label_Status = new QLabel(u"-"_s, this);
    Label_Status->setObjectName(u"Label_Status"_s);
    MemTable_Block = new MemoryTable(this);
    MemTable_Block->setObjectName(u"MemTable_Block"_s);
    DBGrid_Block = new DBGridEh(this);
    DBGrid_Block->setObjectName(u"DBGrid_Block"_s);
    DBGrid_Block->setTable(MemTable_Block);
    GridColumn number;
    number.FieldName = kNumber;
    number.Title = u"شماره تلفن"_s;
    number.Width = 160;
    DBGrid_Block->setGridColumns({number});
    DBGrid_Block->setItemDelegate(new NumberKeyCellDelegate({kNumber}, true, DBGrid_Block));
    // The filter sees the grid's key presses before the grid does, which lets Enter and Down add a
    // row at the end of the list.
    DBGrid_Block->installEventFilter(this);
    layout->addWidget(Label_Status);
    layout->addWidget(DBGrid_Block, 1);
    auto *commands = new QHBoxLayout;
    CommandRow::add(commands, this, {
        {"Bit_View", u"نمايش F5"_s, [this] { PRO_ViewList(); }},
        {"Bit_Del", u"پاک F8"_s, [this] { Bit_DelClick(); }},
        {"Bit_Save", u"ذخیره"_s, [this] { Bit_SaveClick(); }},
        {"Bit_Close", u"بستن"_s, [this] { close(); }},
    });
    layout->addLayout(commands);
    resize(300, 420);
}

void TForm_PhoneNumBlock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends show events when a minimised window comes back. The flag keeps such an event
    // from reloading the list and dropping unsaved edits; closeEvent clears it so that the next
    // opening reads afresh.
    if (m_shown)
        return;
    m_shown = true;
    FormSettings(m_env, kSizeCode, 0).restore(this, nullptr);
    Label_Status->setText(u"-"_s);
    PRO_ViewList();
}

void TForm_PhoneNumBlock::closeEvent(QCloseEvent *event)
{
    MemTable_Block->Close();
    m_shown = false;
    QWidget::closeEvent(event);
}

// Unsaved changes are dropped; an empty list gets one empty row to type in.
void TForm_PhoneNumBlock::PRO_ViewList()
{
    // Closing before the read means a failed read does not leave the old list up for editing;
    // Bit_DelClick and Bit_SaveClick return early while the table is not active.
    MemTable_Block->Close();
    try {
        MemTable_Block->load(m_env.connection().call(
            u"ACAv_PhoneNumBlock"_s,
            {{u"@ID_In"_s, 0}, {u"@PhoneNumber_In"_s, QString()}, {u"@IDWork"_s, PhoneNumBlockWork::WholeList}}));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the blocked numbers failed"_s, className() + u".PRO_ViewList"_s);
        return;
    }
    if (MemTable_Block->IsEmpty())
        appendEmptyRow();
    MemTable_Block->First();
}

// The blank row is posted at once and so counts as an ordinary row. If nothing is typed in it, its
// 0 characters fall under the minimum length and the save drops it.
void TForm_PhoneNumBlock::appendEmptyRow()
{
    MemTable_Block->Append();
    MemTable_Block->setValue(kNumber, QString());
    MemTable_Block->Post();
}

void TForm_PhoneNumBlock::Bit_DelClick()
{
    if (!MemTable_Block->Active())
        return;
    // The open cell editor is settled first, so its text belongs to the row being deleted and not
    // to the one that takes its place.
    DBGrid_Block->postEditor();
    // The row leaves memory only; the database keeps the number until a save. Deleting the sole
    // row empties the table, so a blank one follows.
    if (MemTable_Block->RecNo() > 0)
        MemTable_Block->Delete();
    if (MemTable_Block->IsEmpty())
        appendEmptyRow();
    Label_Status->setText(u"-"_s);
}

void TForm_PhoneNumBlock::Bit_SaveClick()
{
    // Reset before anything can return early, so the success text of an earlier save does not
    // stand beside a failed one.
    Label_Status->setText(u"-"_s);
    if (!MemTable_Block->Active())
        return;
    // Two steps are needed: the editor's text goes into the record, then the record is posted.
    // Without them the number typed last could miss the save.
    DBGrid_Block->postEditor();
    if (MemTable_Block->state() != MemoryTable::State::Browse)
        MemTable_Block->Post();
    const std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
    if (!company)
        return;
    // The snapshot's place matters: before the post it would lack the last typed number, and after
    // dropShortNumbers it would lack the short ones.
    const MemoryTable::Snapshot edits = MemTable_Block->snapshot();
    try {
        BlockedNumberRows::dropShortNumbers(*MemTable_Block);
        BlockedNumberRows::save(*MemTable_Block, *company);
    } catch (const std::exception &e) {
        // The list stays as the user left it, short numbers too, for
        // another try.
        MemTable_Block->restore(edits);
        m_env.reportError(&e, true, u"Saving the blocked numbers failed"_s, className() + u".Bit_SaveClick"_s);
        return;
    }
    Label_Status->setText(u"ذخیره شد"_s);
    // The reload shows what the database now holds. It leaves Label_Status alone, so the success
    // text stays until another key or command resets it.
    PRO_ViewList();
}

// Commits the current row and steps down, growing the list at its end: on row 2 of 3 the cursor
// moves to row 3, on row 3 of 3 a fourth, blank row is added.
void TForm_PhoneNumBlock::nextRow()
{
    DBGrid_Block->postEditor();
    try {
        if (MemTable_Block->state() != MemoryTable::State::Browse)
            MemTable_Block->Post();
    } catch (const std::exception &) {
        // The refused edit is cancelled so that the record is no longer being edited when the code
        // below moves on or appends.
        MemTable_Block->Cancel();
        TForm_Pro::PRO_FarsiMsg_Ok(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, 1);
    }
    if (MemTable_Block->RecNo() >= MemTable_Block->RecordCount())
        appendEmptyRow();
    else
        MemTable_Block->Next();
    DBGrid_Block->setCurrentField(kNumber);
}

bool TForm_PhoneNumBlock::gridKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        nextRow();
        return true;
    // Insert is swallowed, so the grid cannot act on it; new rows come from appendEmptyRow.
    case Qt::Key_Insert:
        return true;
    default:
        // Other keys may begin a new edit, so the status is reset, and false lets the grid handle
        // the key itself.
        Label_Status->setText(u"-"_s);
        return false;
    }
}

bool TForm_PhoneNumBlock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Block && event->type() == QEvent::KeyPress
        && gridKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm_PhoneNumBlock::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        PRO_ViewList();
        return;
    case Qt::Key_F8:
        Bit_DelClick();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
