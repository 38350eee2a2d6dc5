#pragma once

#include "platform/data/EngineTest.h"

#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureRegistry.h"

#include <QStringList>
#include <memory>

// A company database on each engine with the full schema and every
// registered procedure, and a hub environment over it whose error reports
// are collected instead of shown.
class HubDatabaseTest : public EngineTest
{
protected:
    struct Report
    {
        bool box = false;
        QString text;   // the failure's message, description and location
    };

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CompanySchema::upgrade(db());
        registerDatabaseProcedures(m_registry);
        m_connection = std::make_unique<CompanyConnection>(m_registry, db());
        m_env = std::make_unique<HubEnvironment>(*m_connection, m_registry, m_pro);
        m_env->setErrorReporter([this](const std::exception *e, bool box, const QString &english,
                                       const QString &location) {
            const QString message = e ? QString::fromUtf8(e->what()) : QString();
            reports << Report{box, message + QLatin1Char('|') + english + QLatin1Char('|') + location};
        });
    }

    HubEnvironment &env() { return *m_env; }
    // Procedures of later areas that a test stands in for are added here.
    ProcedureRegistry &registry() { return m_registry; }
    TForm_Pro &pro() { return m_pro; }

    QList<Report> reports;

private:
    ProcedureRegistry m_registry;
    TForm_Pro m_pro;
    std::unique_ptr<CompanyConnection> m_connection;
    std::unique_ptr<HubEnvironment> m_env;
};
