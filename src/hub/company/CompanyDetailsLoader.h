#pragma once

#include <QString>

class CompanySecrets;
class HubEnvironment;

// Loads the company's identity and options (the single row of AV_Employer)
// into the run-time state, after emptying them, so a failure never leaves
// the identity of another company behind.
class CompanyDetailsLoader
{
public:
    static constexpr int kCommandTimeoutSeconds = 60;

    explicit CompanyDetailsLoader(const HubEnvironment &env) : m_env(env) {}

    // True when the row was read; a failure is shown in the error box.
    bool PRO_GetDetailsAV_Employer(int Id_In, const QString &EconomicCode_In);

private:
    void clearDetails();
    void takePrivateKey(CompanySecrets &secrets, const QString &stored);

    const HubEnvironment &m_env;
};
