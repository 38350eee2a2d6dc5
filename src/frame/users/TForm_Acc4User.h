#pragma once

#include "frame/users/SectionAccountsForm.h"

// Accounts per user and section with ledger accounts (the plain-account
// company).
class TForm_Acc4User : public SectionAccountsForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Acc4User"); }

    TForm_Acc4User(HubEnvironment &env, UserListServices services, QWidget *parent = nullptr);
};
