/*
 * Shows a user's automatic-voucher bindings in a grid whose rows pair a heading account (Id_Acc,
 * NameAcc) with a detail account (IDTafsili, NameTafsili). The column under the cursor steers the
 * work: picker, edit and create commands on NameTafsili are handled here, on other columns by the
 * base class. Before an account is replaced or cleared, the row's usage counts (RowDoc4Acc,
 * RowDoc4Tafsili) are put to AccAutoBindingRule, and a refusal is shown and ends the step.
 * Accepted changes go through writeRow with id and name together.
 */
#include "accounts/TForm_SettingAccAutoNew.h"

#include "accounts/AccAutoBindingRule.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

TForm_SettingAccAutoNew::TForm_SettingAccAutoNew(AccAutoSettingServices services, QWidget *parent)
    : TForm_SettingAccAutoBase(std::move(services), FormNUpMenu, parent)
{
    setObjectName(u"Form_SettingAccAutoNew"_s);
    setMinimumSize(975, 600);
    Label_Attention->setText(attention(true));
    auto *hints = new QLabel(u"انتخاب حساب سرفصل یا تفصیل برروی سلول (خانه) جدول مورد نظر در همان ردیف دوبار کلیک نمایید"_s
                                 + u"\n"_s + u"حذف حساب سرفصل و یا حساب تفصیل = F8"_s,
                             Panel_Button);
    hints->setObjectName(u"Label_Hint"_s);
    Label3 = new QLabel(u"--"_s, Panel_Button);
    Label3->setObjectName(u"Label3"_s);
    Panel_Button->layout()->addWidget(hints);
    Panel_Button->layout()->addWidget(Label3);
}

DataSet TForm_SettingAccAutoNew::readRows(int user)
{
    return m_services.connection->call(u"ACAv_AccAutoNew"_s, {{u"@IdUnit_In"_s, 0}, {u"@IdUser_In"_s, user}});
}

QList<GridColumn> TForm_SettingAccAutoNew::columns() const
{
    return {readOnlyColumn(u"UnitName"_s, u"بخش"_s, 260), readOnlyColumn(u"NameAcc"_s, u"حساب سرفصل"_s, 300),
            readOnlyColumn(u"NameTafsili"_s, u"حساب تفصیل"_s, 300)};
}

void TForm_SettingAccAutoNew::showEvent(QShowEvent *event)
{
    TForm_SettingAccAutoBase::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Skipping it keeps the stored layout from being applied again over changes made
    // while the form was open. The last argument is false here and true on close.
    if (!event->spontaneous() && m_services.keepSettings)
        m_services.keepSettings(this, DBGrid_Work, false);
}

void TForm_SettingAccAutoNew::closeEvent(QCloseEvent *event)
{
    if (m_services.keepSettings)
        m_services.keepSettings(this, DBGrid_Work, true);
    TForm_SettingAccAutoBase::closeEvent(event);
}

bool TForm_SettingAccAutoNew::inDetailColumn() const
{
    return currentField().compare(u"NameTafsili"_s, Qt::CaseInsensitive) == 0;
}

void TForm_SettingAccAutoNew::trace(const QString &line) const
{
    if (m_services.trace)
        m_services.trace(line);
}

// ---- Choosing --------------------------------------------------------------------

bool TForm_SettingAccAutoNew::accountMayChange()
{
    // Any count of 1 or more marks the heading as used by voucher rows, which is what the rule
    // judges.
    const bool used = rowValue(u"RowDoc4Acc"_s) >= 1;
    if (const auto refusal = AccAutoBindingRule::accountChange(AccAutoBindingRule::Form::Detail, used)) {
        showRefusal(refusal->text, refusal->caption, refusal->button);
        return false;
    }
    return true;
}

// A detail account is chosen beneath a heading, so the row needs an Id_Acc above 0 first; without
// one the call does nothing. keyText is handed to the picker along with the heading's id.
void TForm_SettingAccAutoNew::PRO_SelectTafsili(const QString &keyText)
{
    const qint64 account = rowValue(u"Id_Acc"_s);
    if (account <= 0)
        return;
    // The count matters only when a detail account is set: with IDTafsili 0 the cell counts as
    // unused and can be filled whatever RowDoc4Tafsili says.
    const bool used = rowValue(u"IDTafsili"_s) > 0 && rowValue(u"RowDoc4Tafsili"_s) > 0;
    if (const auto refusal = AccAutoBindingRule::detailChoice(used)) {
        showRefusal(refusal->text, refusal->caption, refusal->button);
        return;
    }
    if (!m_services.pickDetailAccount)
        return;
    const auto chosen = m_services.pickDetailAccount(pickerPlace(), account, keyText);
    // No choice leaves the row as it was and gives the keyboard back to the grid.
    if (!chosen) {
        DBGrid_Work->setFocus();
        return;
    }
    writeRow({{u"IDTafsili"_s, chosen->id}, {u"NameTafsili"_s, chosen->name}});
    trace(u"IDTafsili: "_s + QString::number(chosen->id));
    trace(u"NameTafsili: "_s + chosen->name);
}

// Clears only the cell under the cursor, after asking the same rule class that guards a new
// choice. The id becomes 0 and the name empty in one write, so no name is left standing without
// its account.
void TForm_SettingAccAutoNew::PRO_ClearCell()
{
    if (!rows().Active() || rows().IsEmpty())
        return;
    if (inDetailColumn()) {
        if (const auto refusal = AccAutoBindingRule::detailClear(rowValue(u"RowDoc4Tafsili"_s) != 0)) {
            showRefusal(refusal->text, refusal->caption, refusal->button);
            return;
        }
        writeRow({{u"IDTafsili"_s, 0}, {u"NameTafsili"_s, QString()}});
        return;
    }
    // Past the detail column only NameAcc can be cleared; on UnitName the key has no effect.
    if (currentField().compare(u"NameAcc"_s, Qt::CaseInsensitive) != 0)
        return;
    const bool used = rowValue(u"RowDoc4Acc"_s) != 0;
    if (const auto refusal = AccAutoBindingRule::accountChange(AccAutoBindingRule::Form::Detail, used)) {
        showRefusal(refusal->text, refusal->caption, refusal->button);
        return;
    }
    writeRow({{u"Id_Acc"_s, 0}, {u"NameAcc"_s, QString()}});
}

// ---- Keys ------------------------------------------------------------------------

bool TForm_SettingAccAutoNew::pickerKey(const QString &keyText)
{
    // Sends the typed text to the picker of the current column: the detail picker here, the
    // heading picker through the base class. The detail branch returns true even when
    // PRO_SelectTafsili refuses or nothing is chosen.
    if (inDetailColumn()) {
        PRO_SelectTafsili(keyText);
        return true;
    }
    return TForm_SettingAccAutoBase::pickerKey(keyText);
}

bool TForm_SettingAccAutoNew::enterKey()
{
    // Enter acts like a picker key with no text typed.
    return pickerKey(QString());
}

bool TForm_SettingAccAutoNew::ownGridKey(int key)
{
    if (key == Qt::Key_F8) {
        PRO_ClearCell();
        return true;
    }
    // Insert is reported as handled although nothing is done for it; other keys return false.
    return key == Qt::Key_Insert;
}

// ---- Status and popup ------------------------------------------------------------

void TForm_SettingAccAutoNew::afterLoad()
{
    // Resets the status, so the result of an earlier save does not stand beside freshly loaded
    // rows.
    Label3->setText(u"--"_s);
}

void TForm_SettingAccAutoNew::afterSave(bool saved)
{
    Label3->setText(saved ? u"ویرایش ها ذخیره شد"_s : u"خطا در ذخیره"_s);
}

void TForm_SettingAccAutoNew::reportSaveFailure(const QString &error)
{
    trace(error);
}

void TForm_SettingAccAutoNew::updatePopup()
{
    const bool detail = inDetailColumn();
    N_EditAcc->setText(detail ? u"ویرایش حساب تفصیل Ctrl+F2"_s : u"ویرایش حساب سرفصلCtrl+F2"_s);
    N_CreateAcc->setText(detail ? u"ساخت حساب تفصیل Ctrl+Insert"_s : u"ساخت حساب سرفصل Ctrl+Insert"_s);
    N_ReportAcc->setText(detail ? u"گزارش حساب تفصیل Ctrl+F5"_s : u"گزارش حساب سرفصل Ctrl+F5"_s);
    // Creating a heading is open on any row, while creating a detail account needs both ids above
    // 0. N_CreateAccClick tests the same ids, so the two conditions must change together.
    N_CreateAcc->setEnabled(!detail || (rowValue(u"Id_Acc"_s) > 0 && rowValue(u"IDTafsili"_s) > 0));
}

void TForm_SettingAccAutoNew::N_EditAccClick()
{
    if (!inDetailColumn()) {
        TForm_SettingAccAutoBase::N_EditAccClick();
        return;
    }
    const qint64 detail = rowValue(u"IDTafsili"_s);
    // The first argument tells edit (false) from create (true); an empty detail cell has id 0 and
    // opens nothing.
    if (detail >= 1 && m_services.editDetailAccount)
        m_services.editDetailAccount(false, detail, rowValue(u"Id_Acc"_s));
}

void TForm_SettingAccAutoNew::N_CreateAccClick()
{
    if (!inDetailColumn()) {
        TForm_SettingAccAutoBase::N_CreateAccClick();
        return;
    }
    const qint64 account = rowValue(u"Id_Acc"_s);
    // A new detail account is passed as id 0, with the row's heading as the account it belongs to.
    if (account > 0 && rowValue(u"IDTafsili"_s) > 0 && m_services.editDetailAccount)
        m_services.editDetailAccount(true, 0, account);
}
