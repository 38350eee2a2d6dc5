/*
 * Creates the account forms and connects them to the hub and the router. The constructor installs
 * the hub's openers at once, while the router learns its forms only when registerForms() is
 * called. The hub's openers reuse one picker, one custom picker and one editor, whereas the
 * router's factories build a new form per call. The openers capture this object, so it must
 * outlive their use by the hub.
 */
#include "accounts/AccountForms.h"

#include "accounts/AccountRouteThrough.h"
#include "accounts/TForm_1GridAcc.h"
#include "accounts/TForm_1GridAccCustom.h"
#include "accounts/TForm_ConfigDetailsAcc.h"
#include "accounts/TForm_CreateAcc_Step.h"
#include "accounts/TForm_CreateAcc_Tree.h"
#include "accounts/TForm_CreateEditAcc.h"
#include "hub/accounts/AccountHub.h"
#include "hub/router/Router.h"

AccountForms::AccountForms(AccountHub &hub, Router *router, QObject *parent)
    : QObject(parent), m_hub(hub), m_router(router)
{
    installHubOpeners();
}

TForm_1GridAcc *AccountForms::picker()
{
    // The QPointer turns null when the form is destroyed, so the next request builds a new one
    // instead of using a dangling pointer.
    if (!m_picker)
        m_picker = new TForm_1GridAcc(m_hub);
    return m_picker;
}

TForm_1GridAccCustom *AccountForms::customPicker()
{
    if (!m_customPicker)
        m_customPicker = new TForm_1GridAccCustom(m_hub);
    return m_customPicker;
}

TForm_CreateEditAcc *AccountForms::editor()
{
    if (!m_editor) {
        m_editor = new TForm_CreateEditAcc(m_hub);
        // The tax lookup is handed over only when the editor is created, so setTaxCheck() must be
        // called before the first editor() to reach it.
        if (m_taxCheck)
            m_editor->setTaxCheck(m_taxCheck);
    }
    return m_editor;
}

void AccountForms::installHubOpeners()
{
    m_hub.setPickers([this](const AccountHub::PickRequest &r) { picker()->showFor(r); },
                     [this](const AccountHub::PickRequest &r) { customPicker()->showFor(r); },
                     [this] {
                         // Tests the members directly rather than calling picker(), which would
                         // create a form just to close it. At most one picker is closed per call,
                         // the standard one first.
                         if (m_picker && m_picker->isVisible())
                             m_picker->close();
                         else if (m_customPicker && m_customPicker->isVisible())
                             m_customPicker->close();
                     });
    m_hub.services().setEditorOpener([this](bool create, quint32 id) {
        TForm_CreateEditAcc *form = editor();
        form->DetailsWork.NewAcc = create;
        form->DetailsWork.Imp_ID_4NewOrEdit = id;
        // The editor is reused, so the answer is reset before each run; otherwise a cancelled
        // dialog would return the id saved the time before. The inputs are set before prepare(),
        // and exec() blocks until the form closes.
        form->DetailsWork.Exp_ID_4NewOrEdit = 0;
        form->prepare();
        form->exec();
        return form->DetailsWork.Exp_ID_4NewOrEdit;
    });
    m_hub.services().setTreeOpener([this](quint32 id) {
        // Without a router the tree request is dropped silently.
        if (!m_router)
            return;
        FormRequest request;
        request.ID_Form4Show = 2001;
        request.FormCaption = QStringLiteral("ساخت حساب");
        request.IDObject_4Work = int(id);
        m_router->show(request);
    });
}


void AccountForms::registerForms(Router &router)
{
    // The factories capture the hub and router by reference and not this object, so those two must
    // live as long as the router can create forms.
    AccountHub &hub = m_hub;
    router.registerForm(QStringLiteral("TForm_CreateAcc_Tree"), [&hub, &router] {
        auto *tree = new TForm_CreateAcc_Tree(hub);
        tree->setRoute(accountRouteThrough(router));
        return tree;
    });
    router.registerForm(QStringLiteral("TForm_CreateAcc_Step"), [&hub] { return new TForm_CreateAcc_Step(hub); });
    router.registerForm(QStringLiteral("TForm_ConfigDetailsAcc"), [&hub, &router] {
        auto *bulk = new TForm_ConfigDetailsAcc(hub);
        bulk->setRoute(accountRouteThrough(router));
        return bulk;
    });
    router.registerForm(QStringLiteral("TForm_1GridAcc"), [&hub] { return new TForm_1GridAcc(hub); });
    router.registerForm(QStringLiteral("TForm_1GridAccCustom"), [&hub] { return new TForm_1GridAccCustom(hub); });
}
