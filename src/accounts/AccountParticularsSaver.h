#pragma once

#include <QString>

class AccountServices;
class HubEnvironment;
class MemoryTable;

// Saves the cached edits of the bulk editor of account particulars: only a
// user with the edit right of the accounts area may, and every edited row
// lands through AU_ConfigDetailAcc in one transaction or none does.
class AccountParticularsSaver
{
public:
    enum class Result { Saved, NoRight, Failed };

    AccountParticularsSaver(HubEnvironment &env, AccountServices &services) : m_env(env), m_services(services) {}

    Result save(MemoryTable &rows, QString *error = nullptr);

private:
    HubEnvironment &m_env;
    AccountServices &m_services;
};
