#pragma once

#include <QString>
#include <functional>

class HubEnvironment;

// Puts the current company back from a backup file through the engine (see
// EngineRestore): the company connection is closed for the swap and opened
// again afterwards, on the restored data or, after a failure, on the old.
class CompanyRestore
{
public:
    explicit CompanyRestore(HubEnvironment &env) : m_env(env) {}

    // Throws on failure, its text in the user's words; the company is then
    // as it was.
    void restore(const QString &backupFile);

    // Runs just before the company is replaced (see EngineRestore).
    void setBeforeSwap(std::function<void()> hook) { m_beforeSwap = std::move(hook); }

private:
    HubEnvironment &m_env;
    std::function<void()> m_beforeSwap;
};
