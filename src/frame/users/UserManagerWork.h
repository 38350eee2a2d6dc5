#pragma once

#include "hub/users/TableKUserEntry.h"
#include "platform/data/DataSet.h"

#include <QString>

class HubEnvironment;

// What the user manager's save reads from the form: the entry with names,
// first password, statuses and packed rights, and the fields the save
// checks before writing.
struct UserSaveRequest
{
    TableKUserEntry entry;
    QString passwordAgain;
    int typePosition = 0;        // 1-based position in the type list; 0 none chosen
    int typeValue = 0;           // the chosen type's ID
    QString idleLimitText;
    bool cashAccountSet = false; // the invoices' cash box of the user is chosen
};

struct UserSaveOutcome
{
    int savedId = 0;             // 0: nothing was saved
    QString message;             // the box to show when the save stopped
    bool showInvoiceAccounts = false;
};

// The user manager's rules without the widgets: the user and type lists,
// the checks and steps of a save, blocking and unblocking a user.
class UserManagerWork
{
public:
    explicit UserManagerWork(HubEnvironment &env) : m_env(env) {}

    // Every user with the list's display columns; empty after a logged failure.
    DataSet users() const;
    // The user types in the order whose positions carry the presets.
    DataSet userTypes() const;

    // The idle limit written for the edit's text: 0 for no number or under 30 seconds.
    static int idleLimit(const QString &text);
    // The stored type text as a 1-based position in the type list: "11111" is
    // the administrator, anything else its binary value.
    static int typePosition(const QString &storedAdminStatus);

    // Checks and writes the user (steps up to the run-time idle limit and the
    // new user's setting rows); the caller saves the invoice accounts and
    // reloads for the saved id.
    UserSaveOutcome save(UserSaveRequest request);

    // Blocks a user allowed to work, or lets a blocked one work again. Answers
    // the message to show, empty when the status was written.
    QString toggleBlock(int id, const QString &storedAdminStatus, const QString &storedWorkStatus);

private:
    QString checkFields(const UserSaveRequest &request) const;

    HubEnvironment &m_env;
};
