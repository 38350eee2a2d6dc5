/*
 * Prepares the logged-in session and the services that the goods and invoice report windows are
 * opened with, replacing dialogs by fixed answers and recorded calls. SetUp() fills the session
 * details and then builds the account hub, and reportServices() hands both to a form. The recorded
 * questions, messages and routed requests stay in the fixture for the tests to compare.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "reports/common/ReportFormServices.h"
#include "shared/TAppDetail.h"
#include "support/TextRights.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Questions answered from a queue (yes once it runs dry); what was asked
// and told is kept.
struct AnsweredPrompts : AccountPrompts
{
    // Answers are taken from the front, one for each question. Assigning a new list also throws
    // away any left over from an earlier step.
    QList<bool> answers;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company on each engine in period 1 (1403), user 3 logged in with every
// right, for the goods and invoice report windows.
class GoodsReportFixture : public HubDatabaseTest
{
protected:
    static constexpr int kUser = 3;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = kUser;
        app.YearsID = 1;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        app.Tarikh_Main = QStringLiteral("1403/06/15");
        // QTemporaryDir::path() ends without a slash, so one is appended to make each of these a
        // folder prefix.
        app.AppOptionFolder = options.path() + QStringLiteral("/");
        app.PrintFolder = options.path() + QStringLiteral("/");
        app.Folder4Export = options.path() + QStringLiteral("/export/");
        app.DataBaseName = QStringLiteral("DBVarda1");
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names, &prompts);
    }

    // Call this after SetUp() has completed: until then hub is null and the form would get no
    // account hub.
    ReportFormServices reportServices()
    {
        ReportFormServices s;
        s.env = &env();
        s.rights = &rights;
        s.accounts = hub.get();
        s.route = [this](const FormRequest &r) { routed << r; };
        // Names a fixed file in the temporary folder without showing a dialog, so a second export
        // in the same test gets the same path.
        s.exportChooser = [this](const QString &, const QString &, const QString &) {
            return options.filePath(QStringLiteral("report.xlsx"));
        };
        return s;
    }

    QTemporaryDir options;
    TextRights rights;
    AnsweredPrompts prompts;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    // Declared after prompts, which it receives by pointer, so it is destroyed before them.
    std::unique_ptr<AccountHub> hub;
    QList<FormRequest> routed;
};
