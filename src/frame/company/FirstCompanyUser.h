#pragma once

#include "hub/users/TableKUserEntry.h"

// The first user of a new company, "مدیر": an administrator with every
// right and switch, allowed to work, backing up to the installation's backup
// folder.
class FirstCompanyUser
{
public:
    static constexpr int kNewUserId = 2000000000;
    // The login form's password edit takes this many characters: a longer
    // first password could never be typed.
    static constexpr int kLoginPasswordLength = 10;

    static TableKUserEntry entry(const QString &password, const QString &backupFolder);
};
