#pragma once

#include "app/DemoCompany.h"

#include <QString>
#include <QTemporaryDir>

// A program folder of its own for a test, with companies on the embedded
// engine made the way the company form makes them.
class TestInstallation
{
public:
    static QString firstUser() { return DemoCompany::firstUser(); }
    static QString firstPassword() { return QStringLiteral("1234"); }

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    // Empty on success, else what went wrong.
    QString createCompany(const QString &id, const QString &name)
    {
        return DemoCompany::create(folder(), id, name, firstPassword());
    }

private:
    QTemporaryDir m_dir;
};
