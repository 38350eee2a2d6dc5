#pragma once

#include "hub/users/TableKUserEntry.h"

// The first user of a new company, "مدیر": an administrator with every
// right and switch, allowed to work, backing up to the installation's backup
// folder.
class FirstCompanyUser
{
public:
    static constexpr int kNewUserId = 2000000000;

    static TableKUserEntry entry(const QString &password, const QString &backupFolder);
};
