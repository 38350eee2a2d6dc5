#pragma once

#include <QPointer>
#include <QWidget>

class Router;

// Lets pickers and entry forms open the account-tree or goods-tree editor
// as if the user had chosen its item of the main menu.
class AccOrStuffCreator
{
public:
    AccOrStuffCreator(Router &router, QWidget *mainForm) : m_router(router), m_mainForm(mainForm) {}

    // 2001: accounts (modal), 2002: goods (modeless); any other value does nothing.
    void PRO_ShowCreate_AccOrStuff(int Id_4FormShow);

private:
    Router &m_router;
    QPointer<QWidget> m_mainForm;
};
