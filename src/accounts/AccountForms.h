#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class AccountHub;
class Router;
class TForm_1GridAcc;
class TForm_1GridAccCustom;
class TForm_CreateEditAcc;

// The accounts subsystem's forms as the program wires them at start: the
// router learns the tree, the step form and the bulk editor by class name,
// and the hub learns how to show the pickers and the account editor, each
// created once on first use and kept for the run.
class AccountForms : public QObject
{
    Q_OBJECT
public:
    AccountForms(AccountHub &hub, Router *router, QObject *parent = nullptr);

    void registerForms(Router &router);
    TForm_1GridAcc *picker();
    TForm_1GridAccCustom *customPicker();
    TForm_CreateEditAcc *editor();
    // The tax system's lookup the account editor's economic page uses.
    void setTaxCheck(std::function<QStringList(const QString &nationalId)> check) { m_taxCheck = std::move(check); }

private:
    void installHubOpeners();

    AccountHub &m_hub;
    Router *m_router;
    QPointer<TForm_1GridAcc> m_picker;
    QPointer<TForm_1GridAccCustom> m_customPicker;
    QPointer<TForm_CreateEditAcc> m_editor;
    std::function<QStringList(const QString &)> m_taxCheck;
};
