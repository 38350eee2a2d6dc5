/*
 * Fills a pick request from the form's position and the role's entry, opens the account view and
 * reads the choice back from the hub. The record's id is taken only when the hub's flag says a row
 * was chosen.
 */
#include "goods/RoleAccountPicker.h"

#include "database/vocabulary/StoreAccountRoles.h"
#include "hub/accounts/AccountHub.h"

#include <QWidget>

std::optional<qint32> RoleAccountPicker::pick(AccountHub &accounts, const QWidget &form, int role,
                                              const QString &firstKey)
{
    const StoreAccountRoles::RoleInfo &info = StoreAccountRoles::all().at(std::size_t(role));
    AccountHub::PickRequest request;
    request.left = form.x();
    request.top = form.y();
    request.subAcc = info.pickerSubAccount;
    request.visible = 1;
    request.keyText = firstKey;
    accounts.PRO_Views_Acc(request);
    if (!accounts.SelectNewRow_From_ViewForms)
        return std::nullopt;
    return qint32(accounts.record().Main1Acc.IdAcc);
}
