#include "frame/users/UserForms.h"

#include "frame/users/TForm26K.h"
#include "frame/users/TForm_YearsUser.h"
#include "hub/router/Router.h"

void UserForms::registerForms(Router &router, HubEnvironment &env, AccountHub &accounts)
{
    router.registerForm(TForm26K::className(), [&env, &accounts] { return new TForm26K(env, &accounts); });
    router.registerForm(TForm_YearsUser::className(), [&env] { return new TForm_YearsUser(env); });
}
