/*
 * Connects the detail-account and cost-object windows to the rest of the program in three ways:
 * openers that the tree services call to edit an item, pickers that other forms show, and
 * factories the router uses to make windows by name. Editors and pickers are created at first use
 * and then reused, while the router's factories make a new window on each call. Results come back
 * through form fields or the shared records and are read right after the modal call returns.
 */
#include "accounts/AnalysisTreeForms.h"

#include "accounts/AccountRouteThrough.h"
#include "accounts/TForm_1GridMainWorkCentral.h"
#include "accounts/TForm_1GridTafsili.h"
#include "accounts/TForm_ConfigTafsili.h"
#include "accounts/TForm_CreateCostCentral_Tree.h"
#include "accounts/TForm_FloatingAccGroup.h"
#include "accounts/TForm_CreateEditMainWorkCentral4ProjectCost.h"
#include "accounts/TForm_CreateEditTafsili.h"
#include "accounts/TForm_CreateTafsiliCentral_Tree.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/DetailAccountRecords.h"
#include "hub/router/Router.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

// The openers and pickers installed here capture this object, so it has to live as long as the hub
// and the pickers may call them. Without pickers, pickDetailAccount() answers id 0.
AnalysisTreeForms::AnalysisTreeForms(AccountHub &hub, DetailAccountRecords &records, HubPickers *pickers,
                                     QObject *parent)
    : QObject(parent), m_hub(hub), m_records(records)
{
    installHubOpeners();
    if (pickers)
        installPickers(*pickers);
}

TForm_1GridTafsili *AnalysisTreeForms::detailPicker()
{
    if (!m_detailPicker)
        m_detailPicker = new TForm_1GridTafsili(m_hub, m_records);
    return m_detailPicker;
}

TForm_1GridMainWorkCentral *AnalysisTreeForms::centrePicker()
{
    if (!m_centrePicker)
        m_centrePicker = new TForm_1GridMainWorkCentral(m_hub, m_records);
    return m_centrePicker;
}

// One active detail account of the tree procedure, of any ledger account.
std::pair<qint64, QString> AnalysisTreeForms::pickDetailAccount(int subAcc, const QString &keyText)
{
    if (!m_pickers)
        return {0, QString()};
    // The choice does not come back as a return value: the picker leaves it in the hub's selection
    // flag and in the shared record. Both are read at once, before another pick can overwrite
    // them. `subAcc` is 1 for final accounts and 2 for accounts with sub-accounts.
    m_pickers->PRO_Views_MainTafsili(0, 0, QString(), subAcc, 0, 0, 1, 0, 0, 0, 10, QString(), 0, keyText);
    if (!m_hub.SelectNewRow_From_ViewForms)
        return {0, QString()};
    return {qint64(m_records.Main1Tafsili.IdAcc), m_records.Main1Tafsili.Nm4Acc};
}

void AnalysisTreeForms::installPickers(HubPickers &pickers)
{
    // Kept for pickDetailAccount(), which goes through the same hub pickers as the other forms.
    m_pickers = &pickers;
    pickers.TForm_1GridTafsili.showModal = [this](const TafsiliPickerShow &r) { detailPicker()->showFor(r); };
    pickers.TForm_1GridTafsili.closeIfShowing = [this] {
        // Tests the member rather than calling detailPicker(), which would create a picker just to
        // find it is not showing.
        if (m_detailPicker && m_detailPicker->isVisible())
            m_detailPicker->close();
    };
    pickers.TForm_1GridMainWorkCentral.showModal = [this](const WorkCentralPickerShow &r) { centrePicker()->showFor(r); };
    pickers.TForm_1GridMainWorkCentral.closeIfShowing = [this] {
        if (m_centrePicker && m_centrePicker->isVisible())
            m_centrePicker->close();
    };
}

TForm_CreateEditMainWorkCentral4ProjectCost *AnalysisTreeForms::centreEditor()
{
    if (!m_centreEditor)
        m_centreEditor = new TForm_CreateEditMainWorkCentral4ProjectCost(m_hub, m_records);
    return m_centreEditor;
}

TForm_CreateEditTafsili *AnalysisTreeForms::detailEditor()
{
    if (!m_detailEditor) {
        m_detailEditor = new TForm_CreateEditTafsili(m_hub, m_records);
        // Marketers, distributors and drivers are final detail accounts.
        m_detailEditor->setLinkPicker([this](const QString &keyText) { return pickDetailAccount(1, keyText); });
        // Handed over once, at creation; the check has to be known before the editor is first
        // asked for.
        if (m_taxCheck)
            m_detailEditor->setTaxCheck(m_taxCheck);
    }
    return m_detailEditor;
}

void AnalysisTreeForms::installHubOpeners()
{
    AnalysisTreeServices &services = m_hub.analysisTrees();
    // The cost-object editor is driven through its text boxes: group, id and mode are filled in
    // first, prepare() comes after them, and exec() blocks until the user is done.
    services.setWorkCentralEditorOpener([this](bool create, quint32 id, quint32 group) {
        TForm_CreateEditMainWorkCentral4ProjectCost *form = centreEditor();
        // The editor expects a form number, so the group is translated first.
        form->Ed_FormNUpMenu->setText(QString::number(AnalysisTreeCodes::formOfGroup(int(group))));
        form->Ed_ImpID4_NewOrEdit->setText(QString::number(id));
        // "11" opens the editor for a new item, "12" for an existing one.
        form->Ed_New4Row->setText(create ? u"11"_s : u"12"_s);
        form->prepare();
        form->exec();
        // Read after exec() has returned; a text that is not a number gives 0.
        return form->Ed_ExpID4_NewOrEdit->text().toUInt();
    });
    services.setDetailEditorOpener([this](bool create, quint32 id, const QString &ledger) {
        TForm_CreateEditTafsili *form = detailEditor();
        form->open(create, id, ledger);
        form->exec();
        // The form object is kept after it closes, so its result can still be read here.
        return form->DetailsWork.Exp_ID_4NewOrEdit;
    });
}

void AnalysisTreeForms::registerForms(Router &router)
{
    // Capturing this reference binds the lambdas to the AccountHub itself, not to the local name,
    // so they remain valid after the function returns.
    AccountHub &hub = m_hub;
    const AccountFormRoute routeThrough = accountRouteThrough(router);
    router.registerForm(u"TForm_CreateTafsiliCentral_Tree"_s, [&hub, routeThrough] {
        auto *tree = new TForm_CreateTafsiliCentral_Tree(hub);
        tree->setRoute(routeThrough);
        return tree;
    });
    // Captures this object, unlike the other factories, because the parent picker calls
    // pickDetailAccount().
    router.registerForm(u"TForm_ConfigTafsili"_s, [this, routeThrough] {
        auto *bulk = new TForm_ConfigTafsili(m_hub);
        bulk->setRoute(routeThrough);
        // Parents are detail accounts with sub-accounts.
        bulk->setParentPicker([this](const QString &keyText) { return pickDetailAccount(2, keyText); });
        return bulk;
    });
    router.registerForm(u"TForm_FloatingAccGroup"_s, [&hub, routeThrough] {
        auto *group = new TForm_FloatingAccGroup(hub);
        group->setRoute(routeThrough);
        return group;
    });
    router.registerForm(u"TForm_CreateCostCentral_Tree"_s, [&hub, routeThrough] {
        auto *tree = new TForm_CreateCostCentral_Tree(hub);
        tree->setRoute(routeThrough);
        return tree;
    });
}
