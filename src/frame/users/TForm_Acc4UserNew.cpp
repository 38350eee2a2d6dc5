/*
 * Presets the shared accounts-per-section form to detail accounts; the base class does the rest.
 */
#include "frame/users/TForm_Acc4UserNew.h"

TForm_Acc4UserNew::TForm_Acc4UserNew(HubEnvironment &env, UserListServices services, QWidget *parent)
    : SectionAccountsForm(env, SectionAccountRows::Kind::Detail, std::move(services), parent)
{
    setObjectName(className());
}
