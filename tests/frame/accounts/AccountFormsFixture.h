/*
 * Gives tests of the account forms a company database, a hub over it and a small chart of
 * accounts, and replaces the dialogs by an object that answers at once. SetUp opens the company
 * first, then the environment, the hub and the chart, because each step needs the one before.
 * Afterwards a test reads what was asked, told or reported from the string lists.
 */
#pragma once

#include "database/accounts/ChartBuilder.h"
#include "database/CompanyEngineTest.h"

#include "database/CompanySchema.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "frame/shared/TAppDetail.h"
#include "frame/shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/users/RightsSource.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/TextRights.h"

#include <QTemporaryDir>

// Answers the account forms' questions and records what they said.
struct AnsweringPrompts : AccountPrompts
{
    // The reply to every question; set it to false before an action to play a user who declines.
    bool answer = true;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answer;
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company database with the chart's procedures, a hub over it and a small
// chart: group 1 with 101 (cash) and its two sub-accounts, group 2 with 201.
class AccountFormsTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // When the company does not open, env, hub and chart stay null and the account IDs stay 0.
        if (!openCompany(registerAccountsProcedures))
            return;
        env = std::make_unique<HubEnvironment>(*connection, registry, pro);
        // Errors are collected as text such as "message: reason". The exception may be null, and
        // then the text ends after the colon.
        env->setErrorReporter([this](const std::exception *e, bool, const QString &english, const QString &) {
            reports << english + QStringLiteral(": ") + (e ? QString::fromUtf8(e->what()) : QString());
        });
        env->details().YearsID = 1;
        env->details().UserID = 1;
        env->details().AppOptionFolder = options.path() + QLatin1Char('/');
        env->details().DataBaseName = QStringLiteral("DBVarda1");
        // The prompts are passed by address, so they are declared above hub and outlive it.
        hub = std::make_unique<AccountHub>(*env, rights, flag, ids, names, &prompts);
        chart = std::make_unique<ChartBuilder>(*connection, db());
        // The ledger account comes first because its returned ID is the parent of the two
        // sub-accounts.
        cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
        cashTehran = chart->sub(cash, 10101, QStringLiteral("صندوق تهران مرکز"));
        cashShiraz = chart->sub(cash, 10102, QStringLiteral("صندوق شیراز"));
        land = chart->ledger(2, 201, QStringLiteral("زمین"));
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
    qint64 cash = 0, cashTehran = 0, cashShiraz = 0, land = 0;
};
