#pragma once

#include <QString>
#include <QtGlobal>

class AccountRecord;
class QCheckBox;
class QLineEdit;
class QWidget;

// One posting-account role as the store and goods editors show it: its
// check box, the account's index code and name, and the hidden id edit the
// save reads.
struct RoleAccountLine
{
    QCheckBox *check = nullptr;
    QLineEdit *index = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *id = nullptr;

    // The controls of a role (0-based, in role order) in a panel, named
    // after the role.
    static RoleAccountLine make(QWidget *panel, int role);
    // Shows an account; 0, or an account that no longer exists, empties
    // the line. The check box follows without signalling.
    void show(AccountRecord &accounts, qint32 account);
    qint32 account() const;
};
