/*
 * Presets the shared accounts-per-section form to ledger accounts; the base class does the rest.
 */
#include "frame/users/TForm_Acc4User.h"

TForm_Acc4User::TForm_Acc4User(HubEnvironment &env, UserListServices services, QWidget *parent)
    : SectionAccountsForm(env, SectionAccountRows::Kind::Ledger, std::move(services), parent)
{
    setObjectName(className());
}
