/*
 * Shows the active accounts in a grid and writes one typed index number to the account named in
 * DetailsFormShow. The opener fills that record and calls prepare(), which places the window,
 * loads the rows and empties the edits; typing then narrows the rows, and confirm() checks the
 * number and hands it to write(). The outcome travels back through the hub's
 * SelectNewRow_From_ViewForms: prepare() lowers it, confirm() raises it after a successful write,
 * and done() lowers it again unless the dialog was accepted.
 */
#include "accounts/TForm_1GridAcc_4Shakhes.h"

#include "accounts/AccountIndexRows.h"
#include "accounts/PickerPlacement.h"
#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ReadOnlyColumn.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// The selected cell of an inactive account: red on green.
GridRowLook inactiveLook(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    // For any other VisableRow value the look goes back as constructed, with no colour set.
    if (GridRowDelegate::number(table, pos, u"VisableRow"_s) == AccountCodes::kInactive) {
        look.selectedText = QColor(Qt::red);
        look.selectedBackground = QColor(Qt::green);
    }
    return look;
}

} // namespace

TForm_1GridAcc_4Shakhes::TForm_1GridAcc_4Shakhes(AccountHub &hub, QWidget *parent)
    : IndexEditorDialog({u"Ed_ShakhNum"_s, u"شاخص:"_s, u"nameacc"_s}, parent), m_hub(hub)
{
    setObjectName(u"Form_1GridAcc_4Shakhes"_s);
    setWindowTitle(u"شاخص حساب"_s);
    grid()->setItemDelegate(new GridRowDelegate(&inactiveLook, grid()));
    grid()->setGridColumns({readOnlyColumn(u"shakhes"_s, u"شاخص"_s, 90, {}, GridColumn::Footer::Count),
                            readOnlyColumn(u"nameacc"_s, u"نام"_s, 250),
                            readOnlyColumn(u"NameUpOnly"_s, u"سرگروه"_s, 160)});
    buildMenu();
}

void TForm_1GridAcc_4Shakhes::narrowByIndex(const QString &typed)
{
    AccountIndexRows::byIndex(rows(), typed);
}

void TForm_1GridAcc_4Shakhes::narrowByName(const QString &typed)
{
    AccountIndexRows::byName(rows(), typed);
}

void TForm_1GridAcc_4Shakhes::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu_Grid"_s);
    // The slot is a generic parameter, so one helper takes both member functions and the empty
    // lambda.
    const auto item = [this, menu](const char *name, const QString &text, bool visible, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setVisible(visible);
        connect(action, &QAction::triggered, this, slot);
    };
    item("N_EditAcc", u"ويرايش حساب Ctrl+F2"_s, true, &TForm_1GridAcc_4Shakhes::editAccount);
    item("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, false, &TForm_1GridAcc_4Shakhes::createAccount);
    // The turnover of the account is not opened from here.
    item("N_ReportAcc", u"گردش اين حساب Ctrl+F5"_s, false, [] {});
    // With this policy the grid emits a signal instead of opening a menu itself. The point arrives
    // in viewport coordinates, so the viewport, not the grid, has to map it to the screen.
    grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid(), &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(grid()->viewport()->mapToGlobal(at)); });
}

void TForm_1GridAcc_4Shakhes::prepare()
{
    // Lowered first, so that a cancelled show leaves no flag standing from an earlier one.
    m_hub.SelectNewRow_From_ViewForms = false;
    place();
    AccountIndexRows::load(m_hub.environment(), rows(), AccountIndexRows::kActiveOnly, false);
    clearEdits();
}

// Centred on the point the opener gave, inside the main form.
void TForm_1GridAcc_4Shakhes::place()
{
    const QWidget *main = parentWidget();
    // Without a parent an area of 1366 by 768 stands in for the main form.
    const QSize mainSize = main ? main->size() : QSize(1366, 768);
    move(PickerPlacement::place(DetailsFormShow.Left_In, DetailsFormShow.Top_In, size(), mainSize));
}

void TForm_1GridAcc_4Shakhes::confirm()
{
    const QString typed = indexEdit()->text().trimmed();
    if (typed.isEmpty()) {
        m_hub.prompts().tell(u"شاخص را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    // toLongLong() gives 0 for text that is not a whole number, so "12a", "0" and "-5" all end at
    // the test below, without a message and with the editor still open.
    const qint64 index = typed.toLongLong();
    if (index <= 0)
        return;
    // The account already has this number: the dialog is accepted, but nothing is written and the
    // flag stays down. With Shakhes_In at 120, typing 120 ends here and 121 goes on to write().
    if (index == DetailsFormShow.Shakhes_In) {
        accept();
        return;
    }
    if (!write(index))
        return;
    // Must stand before accept(), which runs done() and ends the modal loop.
    m_hub.SelectNewRow_From_ViewForms = true;
    accept();
}

// The index alone, every other parameter of the writer set so that nothing
// of an earlier call chooses another operation. A failure leaves the editor
// open and the flag down.
bool TForm_1GridAcc_4Shakhes::write(qint64 index)
{
    using AccountCodes::kChangeIndex;
    try {
        const quint32 answer = m_hub.services().PRO_UpDateMainAcc(quint32(DetailsFormShow.Id_In), quint32(index), 0,
                                                                  QString(), 0, 0, 0, 0, 0, 0, 0, kChangeIndex, 0, 0,
                                                                  kChangeIndex);
        // Only kDone counts as success; any other answer is reported and ends in false, just as an
        // exception does.
        if (answer == quint32(AccountCodes::kDone))
            return true;
        m_hub.environment().reportError(nullptr, false, u"The index number was not written"_s,
                                        u"TForm_1GridAcc_4Shakhes"_s);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Writing the index number failed"_s, u"AA_CreateEdit_Acc"_s);
    }
    return false;
}

// Both accept() and reject() end here, so the filter and the rows are dropped whichever way the
// dialog closes.
void TForm_1GridAcc_4Shakhes::done(int result)
{
    if (result != QDialog::Accepted)
        m_hub.SelectNewRow_From_ViewForms = false;
    rows().clearFilter();
    rows().Close();
    QDialog::done(result);
}

void TForm_1GridAcc_4Shakhes::editAccount()
{
    if (currentId(u"id"_s) > 0)
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, currentId(u"id"_s));
}

void TForm_1GridAcc_4Shakhes::createAccount()
{
    // Rejecting first lets done() lower the flag and close the rows before the hub starts creating
    // an account.
    reject();
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, 0);
}

bool TForm_1GridAcc_4Shakhes::controlKey(int key)
{
    switch (key) {
    case Qt::Key_F2:
        editAccount();
        return true;
    case Qt::Key_F5:
        return true;   // N_ReportAcc does nothing here
    default:
        return false;
    }
}

void TForm_1GridAcc_4Shakhes::keyPressEvent(QKeyEvent *event)
{
    // The modifiers are compared for equality, so Ctrl+Shift+F2 does not edit but goes on to
    // QDialog.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_F2) {
        editAccount();
        return;
    }
    QDialog::keyPressEvent(event);
}
