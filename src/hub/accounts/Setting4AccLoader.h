#pragma once

#include "hub/accounts/TSetting4_Acc.h"

class HubEnvironment;

// Reads the account settings of the cost-object groups (AC_ConfigSetting4_Acc)
// into the hub record. The record starts from the defaults; a group without
// a row keeps them, and a failed read keeps them all (logged, no box).
class Setting4AccLoader
{
public:
    explicit Setting4AccLoader(HubEnvironment &env) : m_env(env) {}

    TSetting4_Acc PRO_GetSetting4_Acc(int IdUser_In, int IdGroup_In);

private:
    HubEnvironment &m_env;
};
