#pragma once

#include "database/CompanyEngineTest.h"
#include "database/accounts/ChartBuilder.h"

#include "database/procedures/accounts/AccountsProcedures.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/users/RightsSource.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "support/TextRights.h"

#include <QTemporaryDir>

// Answers the account side's questions and records what it said.
struct AnsweringPrompts : AccountPrompts
{
    bool answer = true;
    QStringList asked;
    QStringList told;
    QStringList captions;   // of questions and messages alike, in order
    bool ask(const QString &text, const QString &caption, const QString &, const QString &, int, bool) override
    {
        asked << text;
        captions << caption;
        return answer;
    }
    void tell(const QString &text, const QString &caption, const QString &, int) override
    {
        told << text;
        captions << caption;
    }
};

// A company database with the chart's procedures (and any more a test names),
// the account hub over it as user 1 in period 1, and a chart builder. Error
// reports are recorded as "box:" or "log:" followed by their English text.
class AccountHubFixture : public CompanyEngineTest
{
protected:
    bool openHub(const std::function<void(ProcedureRegistry &)> &moreAreas = {})
    {
        if (!openCompany([&](ProcedureRegistry &r) {
                registerAccountsProcedures(r);
                if (moreAreas)
                    moreAreas(r);
            }))
            return false;
        env = std::make_unique<HubEnvironment>(*connection, registry, pro);
        env->setErrorReporter([this](const std::exception *, bool box, const QString &english, const QString &) {
            reports << (box ? QStringLiteral("box:") : QStringLiteral("log:")) + english;
        });
        env->details().YearsID = 1;
        env->details().UserID = 1;
        env->details().AppOptionFolder = options.path() + QLatin1Char('/');
        env->details().DataBaseName = QStringLiteral("DBVarda1");
        hub = std::make_unique<AccountHub>(*env, rights, flag, ids, names, &prompts);
        chart = std::make_unique<ChartBuilder>(*connection, db());
        return true;
    }

    TForm_Pro pro;
    QTemporaryDir options;
    std::unique_ptr<HubEnvironment> env;
    AnsweringPrompts prompts;
    TextRights rights;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<ChartBuilder> chart;
    QStringList reports;
};
