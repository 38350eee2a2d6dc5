#pragma once

#include "app/DemoCompany.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A program folder of its own for a test, with companies on the embedded
// engine made the way the company form makes them.
class TestInstallation
{
public:
    static QString firstUser() { return DemoCompany::firstUser(); }
    static QString firstPassword() { return QStringLiteral("1234"); }

    // The terms of use count as read often enough (the main form shows them
    // at start-up up to the third confirmed reading), so that the start-up
    // under test opens no form of its own.
    TestInstallation()
    {
        QFile trust(folder() + QStringLiteral("TrustSys.ocx"));
        if (trust.open(QIODevice::WriteOnly))
            trust.write("4");
    }

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    // Empty on success, else what went wrong.
    QString createCompany(const QString &id, const QString &name)
    {
        return DemoCompany::create(folder(), id, name, firstPassword());
    }

private:
    QTemporaryDir m_dir;
};
