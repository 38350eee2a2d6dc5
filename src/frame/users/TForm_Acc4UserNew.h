#pragma once

#include "frame/users/SectionAccountsForm.h"

// Accounts per user and section with floating detail accounts (the
// detail-account company).
class TForm_Acc4UserNew : public SectionAccountsForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Acc4UserNew"); }

    TForm_Acc4UserNew(HubEnvironment &env, UserListServices services, QWidget *parent = nullptr);
};
