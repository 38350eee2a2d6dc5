/*
 * Turns form code 2001 or 2002 into a router request that carries the matching main-menu action as
 * its sender.
 */
#include "hub/reports/AccOrStuffCreator.h"

#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"

#include <QAction>

void AccOrStuffCreator::PRO_ShowCreate_AccOrStuff(int Id_4FormShow)
{
    if (Id_4FormShow != 2001 && Id_4FormShow != 2002)
        return;
    const bool accounts = Id_4FormShow == 2001;
    FormRequest request;
    const QString item = accounts ? QStringLiteral("N_Up_2010100") : QStringLiteral("N_Up_3010200");
    // The sender is null when the main form is gone or has no such action; the request is still
    // sent.
    request.SenderObj = m_mainForm ? m_mainForm->findChild<QAction *>(item) : nullptr;
    request.ID_Form4Show = Id_4FormShow;
    request.NormalShowForm = !accounts;
    request.TS4_WorkIsShow_OrExecute = true;
    m_router.show(request);
}
