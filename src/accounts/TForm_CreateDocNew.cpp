/*
 * Extends the voucher entry grid with a detail-account column. When a heading is chosen, its code
 * and its Ts4Tafsili switch go into the current row of MemTable4_Work, and that switch decides
 * whether the cursor stops at the detail column or skips it. A key in that column clears the
 * detail account or opens the picker, whose choice is written back and posted. The menu entries
 * open the editor or a report for the same row's detail account, so the table's current row is the
 * state the methods share.
 */
#include "accounts/TForm_CreateDocNew.h"

#include "accounts/VoucherGridColumns.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "platform/widgets/DBGridEh.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

TForm_CreateDocNew::TForm_CreateDocNew(VoucherFormServices &services, QWidget *parent)
    : TForm_CreateDocBase(services, parent)
{
    setObjectName(u"Form_CreateDocNew"_s);
    addDetailAccountMenu();
}

void TForm_CreateDocNew::addDetailAccountMenu()
{
    // The menu is found by object name, so the base constructor must have built it already.
    // Without a menu of that name the three entries are left out.
    auto *menu = findChild<QMenu *>(u"PopupMenu_Grid"_s);
    if (!menu)
        return;
    const auto item = [this, menu](const char *name, const QString &text, void (TForm_CreateDocNew::*slot)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("N_EditTafsili", u"ویرایش تفصیل"_s, &TForm_CreateDocNew::N_EditTafsiliClick);
    item("N_CreateTafsili", u"ساخت تفصیل"_s, &TForm_CreateDocNew::N_CreateTafsiliClick);
    item("N_ReportTafsili", u"گزارش تفصیل"_s, &TForm_CreateDocNew::N_ReportTafsiliClick);
    menu->addSeparator();
}

QList<GridColumn> TForm_CreateDocNew::workColumns() const
{
    GridColumn heading = VoucherGridColumns::column("NameAcc", u"حساب|سرفصل"_s, 100, true);
    GridColumn detail = VoucherGridColumns::column("NameTafsili", u"حساب|تفصیل"_s, 100, true);
    heading.Alignment = detail.Alignment = Qt::AlignCenter;
    // The detail account must stay second, because columnTwoKey and the goToColumn calls rely on
    // these positions.
    return QList<GridColumn>{heading, detail} + VoucherGridColumns::sharedColumns();
}

void TForm_CreateDocNew::writeAccountExtras(const TMain1Acc &account, bool changed)
{
    MemTable4_Work->setValue(u"codeacc"_s, account.CodeAcc);
    MemTable4_Work->setValue(u"Ts4Tafsili"_s, account.Ts4Tafsili);
    // A detail account was picked under the old heading, so a changed heading empties it. Choosing
    // the same heading again keeps it.
    if (changed) {
        MemTable4_Work->setValue(u"IdTafsili"_s, 0);
        MemTable4_Work->setValue(u"CodeTafsili"_s, 0);
        MemTable4_Work->setValue(u"NameTafsili"_s, QString());
    }
}

void TForm_CreateDocNew::afterAccountChosen()
{
    DBGrid_Work->setFocus();
    // 11 is also the value PRO_ShowMainTafsili demands before it opens the picker; other headings
    // go straight to column 3, ready for typing.
    if (MemTable4_Work->value(u"Ts4Tafsili"_s).toInt() == 11) {
        goToColumn(2);
        return;
    }
    goToColumn(3);
    static_cast<QAbstractItemView *>(DBGrid_Work)->edit(DBGrid_Work->currentIndex());
}

// Column 2 is the detail account: Backspace and Delete clear it, a typed
// character opens its picker.
bool TForm_CreateDocNew::columnTwoKey(int key, const QString &text)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        editRow();
        MemTable4_Work->setValue(u"IdTafsili"_s, 0);
        MemTable4_Work->setValue(u"NameTafsili"_s, QString());
        MemTable4_Work->setValue(u"CodeTafsili"_s, 0);
        MemTable4_Work->Post();
        return true;
    }
    PRO_ShowMainTafsili(text);
    return true;
}

void TForm_CreateDocNew::PRO_ShowMainTafsili(const QString &keyText)
{
    Q_UNUSED(keyText)
    const bool hasAccount = MemTable4_Work->value(u"Shakhes"_s).toLongLong() != 0
                            && MemTable4_Work->value(u"Id_Acc"_s).toLongLong() != 0;
    // A row without a heading, or with one that takes no detail account, moves on to column 3
    // instead of opening an empty picker.
    if (!hasAccount || MemTable4_Work->value(u"Ts4Tafsili"_s).toInt() != 11 || !m_services.pickers
        || !m_services.records || !m_services.accounts) {
        goToColumn(3);
        return;
    }
    // The picker gets the heading id between commas, so id 57 becomes ",57,"; the editor below
    // gets the bare number.
    const QString group = u","_s + QString::number(MemTable4_Work->value(u"Id_Acc"_s).toLongLong()) + u","_s;
    m_services.pickers->PRO_Views_MainTafsili(x() + 850, y() + DBGrid_Work->y() + 70, group, 1, 0, 0, 1, 0, 11, 0, 10,
                                              QString(), 0);
    // The flag tells a choice from a cancelled picker, which leaves the row as it was.
    if (!m_services.accounts->SelectNewRow_From_ViewForms)
        return;
    const TMain1Tafsili &chosen = m_services.records->detailAccounts.Main1Tafsili;
    DBGrid_Work->setFocus();
    editRow();
    MemTable4_Work->setValue(u"IdTafsili"_s, qint64(chosen.IdAcc));
    MemTable4_Work->setValue(u"CodeTafsili"_s, chosen.CodeAcc);
    MemTable4_Work->setValue(u"NameTafsili"_s, chosen.Nm4Acc);
    MemTable4_Work->Post();
    goToColumn(3);
}

// An id of 0 asks the editor for a new detail account and a positive id edits that one.
void TForm_CreateDocNew::PRO_ShowCreateEditTafsili(int IDTafsili4Work)
{
    if (!m_services.editDetailAccount)
        return;
    const QString group = QString::number(MemTable4_Work->value(u"Id_Acc"_s).toLongLong());
    const quint32 saved = m_services.editDetailAccount(IDTafsili4Work == 0, quint32(qMax(0, IDTafsili4Work)), group);
    // A new detail account is not put into the row. After an edit the id stays the same, so only
    // code and name are read again and rewritten.
    if (saved == 0 || IDTafsili4Work <= 0 || !m_services.records)
        return;
    DetailAccountRecords &records = m_services.records->detailAccounts;
    records.PRO_Get_1Tafsili_Of_MainTafsili(int(saved));
    editRow();
    MemTable4_Work->setValue(u"CodeTafsili"_s, records.Main1Tafsili.CodeAcc);
    MemTable4_Work->setValue(u"NameTafsili"_s, records.Main1Tafsili.Nm4Acc);
    MemTable4_Work->Post();
    goToColumn(3);
}

void TForm_CreateDocNew::N_EditTafsiliClick()
{
    if (!MemTable4_Work->Active() || MemTable4_Work->IsEmpty())
        return;
    // A row without a detail account holds 0 here, so this entry then opens the editor for a new
    // one.
    PRO_ShowCreateEditTafsili(int(MemTable4_Work->value(u"IdTafsili"_s).toLongLong()));
}

void TForm_CreateDocNew::N_CreateTafsiliClick()
{
    PRO_ShowCreateEditTafsili(0);
}

void TForm_CreateDocNew::N_ReportTafsiliClick()
{
    if (!MemTable4_Work->Active() || MemTable4_Work->IsEmpty())
        return;
    const qint64 id = MemTable4_Work->value(u"IdTafsili"_s).toLongLong();
    if (id >= 1 && m_services.showForm)
        m_services.showForm(4021100, QString(), int(id));
}

// Copied rows keep their heading's detail-account switch and the source
// row's detail account, so the save's row check applies to them too.
void TForm_CreateDocNew::copyRowExtras(const DataSet &source)
{
    for (const char *field : {"codeacc", "Ts4Tafsili", "IdTafsili", "CodeTafsili", "NameTafsili"})
        MemTable4_Work->setValue(QLatin1String(field), source.FieldByName(QLatin1String(field)).Value());
}
