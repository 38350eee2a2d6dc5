#pragma once

#include <QString>
#include <QStringList>

// The two ways the program reaches company databases, and what the company
// form shows for each. In Windows mode each company row carries its own
// login and the provider list names the database engines (in place of SQL
// Server versions); in cloud mode every company is reached with the hosted
// login of the installation, and the list names the hosting service's API
// methods. In both the list's index chooses the provider (DatabaseServer).
class LoginMode
{
public:
    enum Mode { Windows = 1, Cloud = 2 };

    static QStringList providerItems(Mode mode);
    static QStringList providerValues() { return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}; }
    static QString providerLabel(Mode mode);
    // The grid's third column, "upper line|caption".
    static QString serverColumnTitle(Mode mode);
};
