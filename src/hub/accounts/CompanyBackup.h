#pragma once

#include <QString>

class HubEnvironment;

// A copy of the company database taken before the hub changes the whole
// chart, written the way the program's other automatic backups are (the
// backup folder, a prefix, the database name, date and time).
class CompanyBackup
{
public:
    explicit CompanyBackup(HubEnvironment &env) : m_env(env) {}

    // True when the file was written. A connection that offers no database
    // to copy, a declined overwrite and an engine failure answer false.
    bool write(const QString &prefix);

private:
    HubEnvironment &m_env;
};
