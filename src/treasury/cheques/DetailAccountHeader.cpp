/*
 * Shows a ledger account and a detail account in line edits, and reads both ids back from the text
 * of those edits, which are their only store here. A picker leaves its choice in the records
 * shared through the hub, and useAccount() or useTafsili() then copies it into the edits. The menu
 * and the Ctrl keys both end in act(). setPickers() must be called before the detail-account
 * picker can open.
 */
#include "treasury/cheques/DetailAccountHeader.h"

#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

using ChequeFormControls::edit;
using ChequeFormControls::numberIn;

namespace {

constexpr int kOn = 11;
constexpr int kDetailTurnoverReport = 4021100;

} // namespace

DetailAccountHeader::DetailAccountHeader(AccountHub &hub, HubRecords &records,
                                         ChequeAccountTools::ContextSource context, QWidget *form)
    : QObject(form), m_hub(hub), m_records(records), m_context(std::move(context))
{
    Ed_NameAcc4_GroupTafsili = edit("Ed_NameAcc4_GroupTafsili", form);
    Ed_NameAcc4_GroupTafsili->setReadOnly(true);
    Ed_ShakhTafsili = edit("Ed_ShakhTafsili", form, 9);
    Ed_NameAcc4_Tafsili = edit("Ed_NameAcc4_Tafsili", form);
    Ed_DescTafsili = edit("Ed_DescTafsili", form, 50);
    Ed_IDAcc4_GroupTafsili = edit("Ed_IDAcc4_GroupTafsili", form);
    Ed_Ts4Tafsili_GroupTafsili = edit("Ed_Ts4Tafsili_GroupTafsili", form);
    Ed_IdAcc4_Tafsili = edit("Ed_IdAcc4_Tafsili", form);
    auto *menu = new QMenu(form);
    menu->setObjectName(u"PopupMenu_Acc"_s);
    // The keys named in the captions are plain text and set no shortcut; key presses come in
    // through ctrlKey().
    const std::pair<const char *, std::pair<QString, ChequeAccountTools::Action>> items[] = {
        {"N_EditAcc", {u"ویرایش حساب Ctrl+F2"_s, ChequeAccountTools::Action::Edit}},
        {"N_CreateAcc", {u"ساخت حساب Ctrl+Insert"_s, ChequeAccountTools::Action::Create}},
        {"N_ReportAcc", {u"گردش این حساب Ctrl+F5"_s, ChequeAccountTools::Action::Turnover}},
    };
    for (const auto &[name, item] : items) {
        QAction *a = menu->addAction(item.first);
        a->setObjectName(QString::fromLatin1(name));
        // The action is copied into the lambda because `items` is gone once the constructor
        // returns.
        connect(a, &QAction::triggered, this, [this, action = item.second] { act(action); });
    }
    for (QLineEdit *e : {Ed_ShakhTafsili, Ed_NameAcc4_Tafsili})
        ChequeAccountTools::popupOn(menu, e);
}

quint32 DetailAccountHeader::account() const
{
    // A negative number is raised to 0 first; cast directly, -1 would become the id 4294967295.
    return quint32(qMax<qint64>(0, numberIn(Ed_IDAcc4_GroupTafsili)));
}

quint32 DetailAccountHeader::tafsili() const
{
    return quint32(qMax<qint64>(0, numberIn(Ed_IdAcc4_Tafsili)));
}

bool DetailAccountHeader::needsTafsili() const
{
    return Ed_Ts4Tafsili_GroupTafsili->text() == u"11"_s;
}

// Loads into the hub's shared record, replacing what it held; id 0 skips the load and leaves that
// record alone. The detail account stays as shown, so a caller that changes the account has to
// drop it, as pickAccount() does.
void DetailAccountHeader::useAccount(quint32 accountId)
{
    AccountRecord &record = m_hub.record();
    const bool read = accountId > 0 && record.loadAccount(accountId);
    const TMain1Acc &acc = record.Main1Acc;
    Ed_IDAcc4_GroupTafsili->setText(read ? QString::number(acc.IdAcc) : u"0"_s);
    Ed_NameAcc4_GroupTafsili->setText(read ? acc.Nm4Acc : QString());
    // Any text but "11" means no detail account is asked for, so the 12 set here and the 0 set by
    // clear() act alike in needsTafsili().
    Ed_Ts4Tafsili_GroupTafsili->setText(read ? QString::number(acc.Ts4Tafsili) : u"12"_s);
}

void DetailAccountHeader::useTafsili(quint32 tafsiliId)
{
    m_records.detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(tafsiliId));
    const TMain1Tafsili &t = m_records.detailAccounts.Main1Tafsili;
    // The read is judged by the id found in the shared record: if 57 was asked for and the record
    // holds 12, nothing is shown. The description edit is not touched.
    const bool read = tafsiliId > 0 && t.IdAcc == tafsiliId;
    Ed_IdAcc4_Tafsili->setText(read ? QString::number(t.IdAcc) : u"0"_s);
    Ed_ShakhTafsili->setText(read ? QString::number(t.ShakhesAcc) : QString());
    Ed_NameAcc4_Tafsili->setText(read ? t.NameFull : QString());
}

void DetailAccountHeader::clear()
{
    for (QLineEdit *e : {Ed_NameAcc4_GroupTafsili, Ed_ShakhTafsili, Ed_NameAcc4_Tafsili, Ed_DescTafsili})
        e->clear();
    // The hidden ids get "0" instead of empty text, the same value a failed read gives them.
    for (QLineEdit *e : {Ed_IDAcc4_GroupTafsili, Ed_IdAcc4_Tafsili, Ed_Ts4Tafsili_GroupTafsili})
        e->setText(u"0"_s);
}

bool DetailAccountHeader::pickAccount(const QString &keyText, QPoint at)
{
    AccountHub::PickRequest request;
    request.left = at.x();
    request.top = at.y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return false;
    // Must be read before useAccount() overwrites the edit. With 40 shown, picking 40 again keeps
    // the detail account, while picking 41 empties it.
    const quint32 before = account();
    useAccount(m_hub.record().Main1Acc.IdAcc);
    if (before != m_hub.record().Main1Acc.IdAcc)
        useTafsili(0);
    return true;
}

bool DetailAccountHeader::pickTafsili(const QString &keyText, QPoint at)
{
    const quint32 group = account();
    if (!m_pickers || group == 0)
        return false;
    // The group goes in as a list with a comma on both sides, so account 12 is sent as ",12,".
    m_pickers->PRO_Views_MainTafsili(at.x(), at.y(), u","_s + QString::number(group) + u","_s, 0, 0, 0, 1, 0, kOn, 0,
                                     10, QString(), 0, keyText);
    // The answer of this picker is also read from the hub's flag, though it was opened through
    // m_pickers.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return false;
    useTafsili(m_records.detailAccounts.Main1Tafsili.IdAcc);
    return true;
}

bool DetailAccountHeader::isAccountEdit(const QObject *watched) const
{
    return watched == Ed_NameAcc4_GroupTafsili;
}

bool DetailAccountHeader::isTafsiliEdit(const QObject *watched) const
{
    return watched == Ed_ShakhTafsili || watched == Ed_NameAcc4_Tafsili;
}

// False leaves the key to the caller, as in the ledger account's edit. True means the key was
// taken, even if act() found no detail account to work on.
bool DetailAccountHeader::ctrlKey(const QObject *watched, const QKeyEvent &key)
{
    const std::optional<ChequeAccountTools::Action> action = ChequeAccountTools::ctrlAction(key);
    if (!action || !isTafsiliEdit(watched))
        return false;
    act(*action);
    return true;
}

void DetailAccountHeader::act(ChequeAccountTools::Action action)
{
    const quint32 shown = tafsili();
    switch (action) {
    case ChequeAccountTools::Action::Edit:
        if (shown > 0)
            PRO_ShowCreateEditTafsili(qint32(shown));
        break;
    case ChequeAccountTools::Action::Create:
        PRO_ShowCreateEditTafsili(0);
        break;
    case ChequeAccountTools::Action::Turnover:
        // The context is asked for at the moment of use, and only when a detail account is shown.
        // A missing context or an unset showForm leaves the command without effect.
        if (DocumentEngineContext *ctx = shown > 0 ? m_context() : nullptr; ctx && ctx->showForm)
            ctx->showForm(kDetailTurnoverReport, QString(), shown);
        break;
    }
}

void DetailAccountHeader::PRO_ShowCreateEditTafsili(qint32 IDTafsili4Work)
{
    // Id 0 turns the first argument into true, for creating; the ledger account's id goes along as
    // text to give the group.
    const quint32 answer = m_hub.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(
        IDTafsili4Work == 0, quint32(qMax(0, IDTafsili4Work)), QString::number(account()));
    // A newly created detail account is not put into the edits. After an edit they are reloaded
    // only if the form answered with an id and the edited account is still the one shown.
    if (answer == 0 || IDTafsili4Work <= 0 || quint32(IDTafsili4Work) != tafsili())
        return;
    useTafsili(quint32(IDTafsili4Work));
}
