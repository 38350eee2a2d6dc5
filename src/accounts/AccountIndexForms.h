#pragma once

#include <QObject>
#include <QPointer>

class AccountHub;
class Router;
class TForm_1GridAcc_4Shakhes;
class TForm_1View;
class QWidget;

// The index forms of the accounts subsystem as the program wires them: the
// router learns the index list (code 9904), the hub learns how to show the
// index editor (PRO_EditShakhes4Acc, also the account tree's item) and the
// login makes the editor among the shared forms. The editor is made once and
// reused, a child of the main form.
class AccountIndexForms : public QObject
{
    Q_OBJECT
public:
    AccountIndexForms(AccountHub &hub, Router &router, QWidget *mainForm, QObject *parent = nullptr);

    void registerForms(TForm_1View &view);
    TForm_1GridAcc_4Shakhes *editor();

private:
    void openTurnover(QWidget *sender, quint32 account);

    AccountHub &m_hub;
    Router &m_router;
    QPointer<QWidget> m_mainForm;
    QPointer<TForm_1GridAcc_4Shakhes> m_editor;
};
