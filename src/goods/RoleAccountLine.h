#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class AccountRecord;
class QCheckBox;
class QLineEdit;
class QObject;
class QWidget;

// One posting-account role as the store and goods editors show it: its
// check box, the account's index code and name (and, where the editor shows
// it, its code), and the hidden id edit the save reads.
struct RoleAccountLine
{
    QCheckBox *check = nullptr;
    QLineEdit *index = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *code = nullptr;   // null where the editor shows no code
    QLineEdit *id = nullptr;

    // The controls of a role (0-based, in role order) in a panel, named
    // after the role; withCode adds the account's code edit.
    static RoleAccountLine make(QWidget *panel, int role, bool withCode = false);
    // Shows an account; 0, or an account that no longer exists, empties
    // the line. The check box follows without signalling. The code is left
    // alone: only a choice in the picker fills it.
    void show(AccountRecord &accounts, qint32 account);
    // Shows the account chosen in the picker with its code; the check box
    // stays as the user left it.
    void choose(AccountRecord &accounts, qint32 account);
    qint32 account() const;

    // The role (0-based) whose index or name edit is watched; -1 for none.
    template <std::size_t N>
    static int roleOf(const std::array<RoleAccountLine, N> &lines, const QObject *watched)
    {
        for (std::size_t role = 0; role < N; ++role)
            if (watched == lines[role].index || watched == lines[role].name
                || (watched && watched == lines[role].code))
                return int(role);
        return -1;
    }
};
