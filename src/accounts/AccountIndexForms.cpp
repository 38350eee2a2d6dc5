/*
 * Connects the account index list and its editor to the hub, the login view and the router.
 * Requests from the hub and the view share one lazily made editor, while the router builds a new
 * list per request. The list's callback leads back here to open the turnover report through the
 * router.
 */
#include "accounts/AccountIndexForms.h"

#include "accounts/TForm_1GridAcc_4Shakhes.h"
#include "accounts/TForm_Shakhes2Acc.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/router/Router.h"

using namespace Qt::Literals::StringLiterals;

AccountIndexForms::AccountIndexForms(AccountHub &hub, Router &router, QWidget *mainForm, QObject *parent)
    : QObject(parent), m_hub(hub), m_router(router), m_mainForm(mainForm)
{
}

TForm_1GridAcc_4Shakhes *AccountIndexForms::editor()
{
    // The main form is the editor's parent and deletes it with itself; the QPointer then reads
    // null and a later call makes a new one.
    if (!m_editor)
        m_editor = new TForm_1GridAcc_4Shakhes(m_hub, m_mainForm);
    return m_editor;
}

void AccountIndexForms::registerForms(TForm_1View &view)
{
    m_hub.setIndexEditorOpener([this](const QPoint &place, quint32 id, qint64 index) {
        TForm_1GridAcc_4Shakhes *form = editor();
        // The reused editor still holds the values of its last run, so all four inputs are
        // overwritten before prepare(), and exec() then blocks until it closes.
        form->DetailsFormShow.Id_In = qint32(id);
        form->DetailsFormShow.Shakhes_In = qint32(index);
        form->DetailsFormShow.Left_In = place.x();
        form->DetailsFormShow.Top_In = place.y();
        form->prepare();
        form->exec();
    });
    view.registerSharedForm(TForm_1GridAcc_4Shakhes::className(), [this]() -> QWidget * { return editor(); });
    m_router.registerForm(TForm_Shakhes2Acc::className(), [this] {
        // The callback captures this object, which must therefore outlive every list form made
        // here.
        return new TForm_Shakhes2Acc(m_hub, [this](QWidget *sender, quint32 account) { openTurnover(sender, account); });
    });
}

void AccountIndexForms::openTurnover(QWidget *sender, quint32 account)
{
    FormRequest request;
    request.SenderObj = sender;
    request.ID_Form4Show = TForm_Shakhes2Acc::kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    request.ID4_WorkType = 0;
    m_router.show(request);
}
