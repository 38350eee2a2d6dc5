#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

// What the per-user list forms (section accounts, stores) reach outside
// themselves: the hub's pickers and editors, the rights test and the router.
// The program wires them; tests hand in their own. A door left unset does
// nothing.
struct UserListServices
{
    // One account, detail account or store chosen in a picker.
    struct Choice
    {
        qint64 id = 0;
        qint64 code = 0;     // index number (shakhes) or store number
        QString name;
        QString detail;      // the higher level's name, where there is one
    };

    // The ledger-account picker at a screen place, its search started with
    // the typed text.
    std::function<std::optional<Choice>(QPoint place, const QString &keyText)> pickAccount;
    // The floating detail accounts allowed for a section, usable in documents.
    std::function<std::optional<Choice>(QPoint place, int section, const QString &keyText)> pickDetailAccount;
    // The floating detail accounts under a ledger group account (0: any).
    std::function<std::optional<Choice>(QPoint place, qint64 groupAccount, const QString &keyText)> pickDetailUnder;
    // The store picker beside the grid.
    std::function<std::optional<Choice>(QPoint place)> pickStore;
    // The hub's account creation (the create opener with 2001).
    std::function<void()> createAccountTree;
    // The account editor: a new account (under the given one when above 0) or
    // the given account.
    std::function<void(bool create, qint64 accountId)> editAccount;
    // The floating detail account editor, new or the given one.
    std::function<void(bool create, qint64 detailId)> editDetailAccount;
    // The logged-in user's right on the accounts (1 create, 2 edit).
    std::function<bool(int right)> mayWorkAccounts;
    // The router: a form code with an object id and a caption.
    std::function<void(int code, qint64 objectId, const QString &caption)> openForm;
};
