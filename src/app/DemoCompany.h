#pragma once

#include <QString>

// Makes a company on the embedded engine in a program folder and lists it
// in the folder's company list, as the company form's creation panel does:
// first fiscal period 1403, first user "مدیر" with the given password.
// Used by the screenshot tool and the tests.
class DemoCompany
{
public:
    static QString firstUser() { return QStringLiteral("مدیر"); }

    // Empty on success, else what went wrong.
    static QString create(const QString &programFolder, const QString &id, const QString &name,
                          const QString &firstPassword);
};
