/*
 * Fills a form's account edits from the hub's record and runs three tools (edit, create, turnover)
 * on an account, from a right-click menu or from Ctrl keys. Both ways end in actOn, which takes
 * the account id as an argument, so the same code serves the form's own account, read from its id
 * edit, and an account another widget supplies. The picker for cost centres and projects works
 * through shared state: it opens the view, then reads the hub's selection flag and the chosen
 * record from the common records.
 */
#include "treasury/cheques/ChequeAccountTools.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kOn = 11;
constexpr int kTurnoverReport = 255;

} // namespace

// findChild searches the whole tree below the form and gives null for a name it does not find. The
// form must therefore have built its controls before this call; one created later stays null in
// the result.
ChequeAccountTools::Controls ChequeAccountTools::Controls::named(const QWidget *form)
{
    const auto edit = [form](const char *name) { return form->findChild<QLineEdit *>(QString::fromLatin1(name)); };
    const auto label = [form](const char *name) { return form->findChild<QLabel *>(QString::fromLatin1(name)); };
    const auto box = [form](const char *name) { return form->findChild<QCheckBox *>(QString::fromLatin1(name)); };
    Controls c;
    c.id = edit("Ed_IdAcc");
    c.index = edit("Ed_Shakh");
    c.name = edit("Ed_Name");
    c.description = edit("Ed_DescAcc");
    c.balance = label("Label_ViewAccFee");
    c.telephone = label("Label_Tel");
    c.address = label("Label_Address");
    c.costFlag = edit("Ed_CostCentral");
    c.projectFlag = edit("Ed_ProjectCentral");
    c.costBox = box("RzCheck_CostCentral");
    c.costId = edit("Ed_IdCostCentral");
    c.costName = edit("Ed_NameCostCentral");
    c.projectBox = box("RzCheck_ProjectCentral");
    c.projectId = edit("Ed_IdProjectCentral");
    c.projectName = edit("Ed_NameProjectCentral");
    return c;
}

ChequeAccountTools::ChequeAccountTools(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                       ContextSource context, const Controls &controls, QWidget *form)
    : QObject(form), m_hub(hub), m_records(records), m_pickers(pickers), m_context(std::move(context)),
      m_c(controls)
{
    // The form is the QObject parent and deletes this object with itself; the controls are held as
    // bare pointers and are not owned.
    buildMenu(form);
    dropOnUntick(m_c.costBox, m_c.costId, m_c.costName);
    dropOnUntick(m_c.projectBox, m_c.projectId, m_c.projectName);
}

void ChequeAccountTools::buildMenu(QWidget *form)
{
    if (!m_c.index && !m_c.name)
        return;
    // The handler goes through act, so the account id is read when an item is chosen, not when the
    // menu is built.
    m_menu = makeMenu(form, [this](Action action) { act(action); },
                      {u"PopupMenu_Acc"_s, u"N_EditAcc"_s, u"N_CreateAcc"_s, u"N_ReportAcc"_s});
    for (QLineEdit *e : {m_c.index, m_c.name})
        if (e)
            popupOn(m_menu, e);
}

void ChequeAccountTools::popupOn(QMenu *menu, QWidget *widget)
{
    // This policy makes Qt emit the request signal instead of opening the widget's own menu. The
    // signal's point is in the widget's coordinates while popup wants screen coordinates, hence
    // mapToGlobal.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, menu,
            [menu, widget](const QPoint &at) { menu->popup(widget->mapToGlobal(at)); });
}

// toggled also fires when code changes the box, so unticking it from code drops the choice too. A
// form that has the box must have both edits, since they are used without a test.
void ChequeAccountTools::dropOnUntick(QCheckBox *box, QLineEdit *id, QLineEdit *name)
{
    if (!box)
        return;
    connect(box, &QCheckBox::toggled, this, [id, name](bool on) {
        if (!on) {
            id->setText(u"0"_s);
            name->clear();
        }
    });
}

bool ChequeAccountTools::show(quint32 accountId)
{
    // The lines below read m_hub.record(), so they run only after the account was read. On failure
    // the description, phone and address keep what they showed.
    if (!ChequeFormControls::showAccount(
            m_hub.record(), accountId,
            {m_c.id, m_c.index, m_c.name, m_c.balance, m_c.costFlag, m_c.projectFlag}))
        return false;
    if (m_c.description)
        m_c.description->setText(m_hub.record().Details1Acc.DescAcc);
    // This groups as (telephone && address) ? m_context() : nullptr, so a form lacking either
    // label does not cause an engine context to be made here.
    if (DocumentEngineContext *ctx = m_c.telephone && m_c.address ? m_context() : nullptr) {
        PhoneBookEntries book(*ctx);
        book.PRO_GetDetailsOfPhoneBook(0, qint32(m_hub.record().Main1Acc.IdAcc), 0);
        m_c.telephone->setText(PhoneBookEntries::telephoneCaptionOf(book.PhoneDetAcc));
        m_c.address->setText(book.PhoneDetAcc.Address01);
    }
    return true;
}

bool ChequeAccountTools::ctrlKey(const QKeyEvent &event)
{
    // A negative number is raised to 0 before the cast; -1 cast directly to quint32 would become
    // 4294967295.
    return ctrlKeyOn(event, quint32(qMax<qint64>(0, ChequeFormControls::numberIn(m_c.id))));
}

std::optional<ChequeAccountTools::Action> ChequeAccountTools::ctrlAction(const QKeyEvent &event)
{
    // An exact comparison, not a bit test: Ctrl+Shift+F2 is no tool here.
    if (event.modifiers() != Qt::ControlModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_F2: return Action::Edit;
    case Qt::Key_Insert: return Action::Create;
    case Qt::Key_F5: return Action::Turnover;
    default: return std::nullopt;
    }
}

bool ChequeAccountTools::ctrlKeyOn(const QKeyEvent &event, quint32 account)
{
    const std::optional<Action> action = ctrlAction(event);
    if (action)
        actOn(*action, account);
    // True for a tool key even when actOn did nothing, as for edit with account 0, so the caller
    // treats the key as used.
    return action.has_value();
}

QMenu *ChequeAccountTools::menuFor(QWidget *owner, std::function<quint32()> account, const QStringList &names)
{
    // The account is asked for at each choice, so the menu follows a grid's current row.
    return menuWith(owner, [this, account = std::move(account)](Action action) { actOn(action, account()); },
                    names);
}

QMenu *ChequeAccountTools::menuWith(QWidget *owner, std::function<void(Action)> handler, const QStringList &names)
{
    QMenu *menu = makeMenu(owner, std::move(handler), names);
    popupOn(menu, owner);
    return menu;
}

QMenu *ChequeAccountTools::makeMenu(QWidget *parent, std::function<void(Action)> handler, const QStringList &names)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(names.value(0));
    const std::pair<QString, Action> items[] = {{u"ویرایش حساب Ctrl+F2"_s, Action::Edit},
                                                {u"ساخت حساب Ctrl+Insert"_s, Action::Create},
                                                {u"گردش این حساب Ctrl+F5"_s, Action::Turnover}};
    // Name 0 is the menu's and names 1 to 3 the items'. value() gives an empty string past the
    // end, so a shorter list leaves objects unnamed instead of failing.
    int at = 1;
    for (const auto &[text, action] : items) {
        QAction *a = menu->addAction(text);
        a->setObjectName(names.value(at++));
        connect(a, &QAction::triggered, this, [handler, action = action] { handler(action); });
    }
    return menu;
}

void ChequeAccountTools::act(Action action)
{
    actOn(action, quint32(qMax<qint64>(0, ChequeFormControls::numberIn(m_c.id))));
}

void ChequeAccountTools::actOn(Action action, quint32 account)
{
    switch (action) {
    case Action::Edit:
        if (account > 0)
            m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, account);
        break;
    case Action::Create:
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, account);
        break;
    case Action::Turnover:
        // With account 0 the context is not even asked for. A context may also come without a
        // showForm function, so both are tested before the call.
        if (DocumentEngineContext *ctx = account > 0 ? m_context() : nullptr; ctx && ctx->showForm)
            ctx->showForm(kTurnoverReport, u"گزارش حساب"_s, account);
        break;
    }
}

bool ChequeAccountTools::pickCentre(int group, QPoint at)
{
    // Any group other than kCostCentreGroup is handled as the project.
    const bool cost = group == kCostCentreGroup;
    const int forced = cost ? m_hub.Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc
                            : m_hub.Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc;
    // With the setting at 11 and the account's flag at "10" the picker stays closed. With the
    // setting at another value the flag is not read, so the account's own wish does not matter.
    if (!m_pickers || (forced == kOn && (cost ? m_c.costFlag : m_c.projectFlag)->text() != u"11"_s))
        return false;
    m_pickers->PRO_Views_MainWorkCentral(at.x(), at.y(), group, 1, 0, 0, 1, 0, kOn);
    // Other pickers report through this same flag, so it has to be read right after the view
    // returns.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return false;
    const TMain1WorkCentral &chosen = m_records.detailAccounts.Main1WorkCentral;
    (cost ? m_c.costBox : m_c.projectBox)->setChecked(true);
    (cost ? m_c.costId : m_c.projectId)->setText(QString::number(chosen.Id));
    (cost ? m_c.costName : m_c.projectName)->setText(chosen.NameAcc);
    return true;
}
