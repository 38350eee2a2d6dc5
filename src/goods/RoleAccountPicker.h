#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class AccountHub;
class QWidget;

// The account picker as the store and goods editors open it for one
// posting role: at the form's corner, active accounts only, with the
// role's sub-account filter and the key that opened it as the first
// search text.
class RoleAccountPicker
{
public:
    // The chosen account's id; nullopt when nothing was chosen.
    static std::optional<qint32> pick(AccountHub &accounts, const QWidget &form, int role, const QString &firstKey);
};
