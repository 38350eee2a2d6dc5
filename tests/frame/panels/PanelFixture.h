/*
 * Supplies the shared base for the panel tests: a hub environment whose message boxes, procedure
 * calls and rights are replaced by recording stubs. A test prepares answers or refusals, drives
 * the panel and then reads what the stubs recorded. Reported errors are collected in the same way,
 * with a separate count of those that ask for a box.
 */
#pragma once

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

// The shared procedures with their boxes caught instead of shown.
class QuietPro : public TForm_Pro
{
public:
    int showMessage(const QString &text, const QString &, const QString &, int) override
    {
        messages << text;
        // Answers at once as if OK had been pressed, so no test waits for a user.
        return mrOk;
    }
    QStringList messages;
};

// Answers registered procedures with canned rows and keeps what it was asked.
class CannedCaller : public ProcedureCaller
{
public:
    DataSet call(const QString &name, const ProcParams &params) override
    {
        calls << name;
        lastParams = params;
        allParams << params;
        // A name without a prepared answer yields an empty DataSet, not a failure.
        return answers.value(name);
    }
    QHash<QString, DataSet> answers;
    QStringList calls;
    ProcParams lastParams;
    QList<ProcParams> allParams;
};

// Grants each right unless its column is in refused, and logs the request either way as column and
// number.
class GrantedRights : public RightsSource
{
public:
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        asked << QStringLiteral("%1 %2").arg(column).arg(right);
        return refused.contains(column) ? 0 : 1;
    }
    QStringList refused;
    QStringList asked;
};

class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
    {
        env.setErrorReporter([this](const std::exception *, bool box, const QString &english, const QString &) {
            errors << english;
            boxes += box ? 1 : 0;
        });
        pro.DetailsApp.UserID = 3;
        pro.DetailsApp.Tarikh_Main = QStringLiteral("1403/05/10");
        pro.DetailsApp.Date4_StartThisYears = QStringLiteral("1403/01/01");
        pro.DetailsApp.Date4_EndThisYears = QStringLiteral("1403/12/30");
    }

    void registerProcedure(const QString &name)
    {
        // Only makes the name known. The rows come from caller.answers, as CannedCaller never runs
        // this handler.
        registry.add(name, {}, [](ProcedureContext &) { return DataSet(); });
    }

    QuietPro pro;
    ProcedureRegistry registry;
    CannedCaller caller;
    // Built from the three members above, so it must stay declared after them.
    HubEnvironment env{caller, registry, pro};
    GrantedRights rights;
    QStringList errors;
    int boxes = 0;
};
