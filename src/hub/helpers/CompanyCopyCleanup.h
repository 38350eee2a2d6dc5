#pragma once

#include <QString>

class HubEnvironment;

// PRO_DeleteErrorAllRow4BetWeen: removes from the target of a copy between
// companies the rows an interrupted copy left marked -666, through the
// auxiliary connection, which the connection test pointed at that target.
class CompanyCopyCleanup
{
public:
    explicit CompanyCopyCleanup(const HubEnvironment &env) : m_env(env) {}

    // True when the clean-up ran; a failure is shown by the error reporter.
    bool PRO_DeleteErrorAllRow4BetWeen(const QString &DB4Last_In) const;

private:
    const HubEnvironment &m_env;
};
