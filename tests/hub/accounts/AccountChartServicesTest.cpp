/*
 * Drives the account hub's chart services against a real company database: copying accounts to
 * other groups, renumbering the chart, reading the per-group account settings and opening the
 * index editor. SetUp builds the hub through the shared fixture and adds two ledgers, cash with
 * code 105 and bank with code 102, that the tests then copy, renumber or edit. The tests steer the
 * hub through the fixture's shared rights text, prompt answer and flag, and watch it through hooks
 * that append to lists. Within a test the steps build on each other, so their order matters.
 */
#include "hub/accounts/AccountHubFixture.h"

#include "database/procedures/company/CompanyProcedures.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/RowCheck.h"
#include "support/QtPrinters.h"

#include <QWidget>

using namespace AccountCodes;

namespace {

// A company with the chart's and the company record's procedures, and the
// account hub over it.
class AccountChartServices : public AccountHubFixture
{
protected:
    void SetUp() override
    {
        // When the company cannot be opened, openHub returns before it creates the hub and the
        // chart builder, so going on would dereference null pointers.
        if (!openHub(registerCompanyProcedures))
            return;
        hub->services().setTraceEdit([this](const QString &text) { traces << text; });
        db().exec(QStringLiteral("INSERT INTO Employer (Name) VALUES ('نمونه')"));
        cash = chart->ledger(1, 105, QStringLiteral("صندوق"));
        bank = chart->ledger(1, 102, QStringLiteral("بانک"));
    }
    qint64 count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc")).toLongLong(); }

    QStringList traces;
    qint64 cash = 0, bank = 0;
};

// A request is traced before its outcome is known, so refused copies leave a line too. A copy that
// succeeds adds a second line, the same request followed by " *" and the number of accounts made.
TEST_P(AccountChartServices, CopyTracesTheRequestAndItsAnswer)
{
    const QString id = QString::number(cash);
    // Each of these requests answers 0 and leaves exactly one trace line: the account id, a space,
    // a dash and the list as given. The first lacks a list and the last lacks an account.
    const struct
    {
        quint32 account;
        QString list;
        int answer;
        QStringList trace;
    } cases[] = {
        {quint32(cash), QString(), 0, {id + QStringLiteral(" -")}},
        {quint32(cash), QStringLiteral("7"), 0, {id + QStringLiteral(" -7")}},
        {0, QStringLiteral("%1,%2").arg(bank).arg(kGroupRowBase + 2), 0,
         {QStringLiteral("0 -%1,%2").arg(bank).arg(kGroupRowBase + 2)}},
    };
    // Taken once before all the refused requests, so a row added by one of them would show in the
    // later comparison.
    const qint64 before = count();
    for (const auto &c : cases) {
        traces.clear();
        EXPECT_EQ(hub->services().PRO_CopyAcc2OtherGroupAcc(c.account, c.list, 1), c.answer) << qPrintable(c.list);
        EXPECT_EQ(traces, c.trace) << qPrintable(c.list);
    }
    EXPECT_EQ(count(), before);

    traces.clear();
    const QString list = QStringLiteral("%1,%2").arg(bank).arg(kGroupRowBase + 2);
    // Two targets, an account and a group row, give two copies: the answer is 2, the trace ends in
    // " *2" and the table grows by two rows.
    EXPECT_EQ(hub->services().PRO_CopyAcc2OtherGroupAcc(quint32(cash), list, 1), 2);
    EXPECT_EQ(traces, (QStringList{id + QStringLiteral(" -") + list, id + QStringLiteral(" -") + list + QStringLiteral(" *2")}));
    EXPECT_EQ(count(), before + 2);
    EXPECT_TRUE(reports.isEmpty()) << qPrintable(reports.join(u'\n'));
}

// Three gates stand before the renumbering: the right, the user's answer and the backup. Each step
// opens one more gate and checks that the next one was reached but nothing beyond it.
TEST_P(AccountChartServices, ConversionNeedsTheRightTheAnswerAndABackup)
{
    QStringList backups;
    bool backupWorks = false;
    // The hook captures backupWorks by reference, so assigning the variable later changes what the
    // installed hook answers.
    hub->services().setBackupHook([&](const QString &prefix) {
        backups << prefix;
        return backupWorks;
    });
    const auto cashCode = [this] { return chart->value(cash, "CodeAcc"); };

    // Only the fourth character differs from the text that grants the right. The empty caption
    // list shows that the right is tested before the user is asked anything.
    rights.text = QStringLiteral("11101");
    EXPECT_EQ(hub->services().PRO_UpDateNewCodeAcc(1), 0);
    EXPECT_TRUE(prompts.captions.isEmpty());
    rights.text = QStringLiteral("11111");

    prompts.answer = false;
    EXPECT_EQ(hub->services().PRO_UpDateNewCodeAcc(1), 0);
    EXPECT_EQ(prompts.captions, QStringList{QStringLiteral("تغییر کدینگ حساب")});
    EXPECT_TRUE(backups.isEmpty());

    // The backup is now attempted but reports failure, so the conversion stops: cash keeps 105 and
    // the company detail stays 0.
    prompts.answer = true;
    EXPECT_EQ(hub->services().PRO_UpDateNewCodeAcc(1), 0);
    EXPECT_EQ(backups, QStringList{QStringLiteral("CodeAccChang")});
    EXPECT_EQ(cashCode(), 105);
    EXPECT_EQ(env->details().Employer2_Ts4NewCodeAcc, 0);

    // With all gates open the ledgers are renumbered without gaps in their old order: bank goes
    // from 102 to 101 and cash from 105 to 102. The answer 11 is also what the company detail now
    // holds.
    backupWorks = true;
    EXPECT_EQ(hub->services().PRO_UpDateNewCodeAcc(1), 11);
    EXPECT_EQ(cashCode(), 102);
    EXPECT_EQ(chart->value(bank, "CodeAcc"), 101);
    EXPECT_EQ(env->details().Employer2_Ts4NewCodeAcc, 11);
}

TEST_P(AccountChartServices, SettingsReadTheStoredRowsAndKeepDefaultsForMissingOnes)
{
    const TSetting4_Acc defaults;
    // A stale value planted in memory; the comparison with the defaults fails unless the read
    // replaces it.
    hub->Setting4_Acc.IdGroup6_Ts4ExpiryDate = 99;
    hub->PRO_GetSetting4_Acc(1, 0);
    EXPECT_EQ(hub->Setting4_Acc, defaults);

    db().exec(QStringLiteral("UPDATE ConfigSetting4_Acc SET Ts4OnlyDoc2SubZeroAcc = 12, Ts4ExpiryDate = 11, "
                             "Ts4ForceUseInAccDoc = 12 WHERE IdGroup = 6"));
    db().exec(QStringLiteral("UPDATE ConfigSetting4_Acc SET Ts4ExpiryDate = 11 WHERE IdGroup = 7"));
    hub->PRO_GetSetting4_Acc(1, 0);
    // The field is named after both the row and the column: the row's IdGroup gives the prefix and
    // the column name the rest.
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4OnlyDoc2SubZeroAcc, 12);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4ExpiryDate, 11);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc, 12);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup7_Ts4ExpiryDate, 11);

    // Group 7 held 11 for the expiry date after the last read. With its row gone the field returns
    // to the default 12, so a read must not leave values of an earlier one behind, while group 6
    // still takes its stored 12.
    db().exec(QStringLiteral("DELETE FROM ConfigSetting4_Acc WHERE IdGroup = 7"));
    hub->PRO_GetSetting4_Acc(1, 0);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4OnlyDoc2SubZeroAcc, 12);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup7_Ts4OnlyDoc2SubZeroAcc, 11);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup7_Ts4ExpiryDate, 12);
    EXPECT_EQ(hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc, 11);
    EXPECT_TRUE(reports.isEmpty());

    // A failed read leaves the defaults and a log line, no box.
    db().execDdl(QStringLiteral("DROP TABLE ConfigSetting4_Acc"));
    hub->PRO_GetSetting4_Acc(1, 0);
    EXPECT_EQ(hub->Setting4_Acc, defaults);
    EXPECT_EQ(reports, QStringList{QStringLiteral("log:Can Not Read The Account Settings")});
}

// The document row checks ask for cost centres and projects as the settings
// read for the user say, not by defaults of their own.
TEST_P(AccountChartServices, RowChecksFollowTheSettingsReadForTheUser)
{
    // The two groups get different values, so a mix-up between them would be noticed.
    db().exec(QStringLiteral("UPDATE ConfigSetting4_Acc SET Ts4ForceUseInAccDoc = 12 WHERE IdGroup = 6"));
    db().exec(QStringLiteral("UPDATE ConfigSetting4_Acc SET Ts4ForceUseInAccDoc = 11 WHERE IdGroup = 7"));
    hub->PRO_GetSetting4_Acc(1, 0);
    DocumentEngineContext ctx(db(), *connection, env->details());
    ctx.accounts = hub.get();
    const RowCheck::Settings read = RowCheck::settingsOf(ctx);
    EXPECT_EQ(read.IdGroup6_Ts4ForceUseInAccDoc, 12);
    EXPECT_EQ(read.IdGroup7_Ts4ForceUseInAccDoc, 11);
    EXPECT_EQ(read.UserID, 1);
}

// The editor has no return value of its own: the opener reports a change by setting the flag that
// the hub was constructed with, and the hub's answer follows that flag.
TEST_P(AccountChartServices, IndexEditorOpensBesideTheFormWithTheEditRight)
{
    QWidget form;
    form.move(40, 30);
    EXPECT_FALSE(hub->hasIndexEditor());
    // Without an opener the call answers false and has nothing to open.
    EXPECT_FALSE(hub->PRO_EditShakhes4Acc(&form, quint32(cash), 5));

    QStringList opened;
    bool changes = true;
    hub->setIndexEditorOpener([&](const QPoint &place, quint32 id, qint64 shakhes) {
        opened << QStringLiteral("%1,%2|%3|%4").arg(place.x()).arg(place.y()).arg(id).arg(shakhes);
        flag = changes;
    });
    flag = true;
    changes = false;
    EXPECT_FALSE(hub->PRO_EditShakhes4Acc(&form, quint32(cash), 5));   // a raised flag from before is no change
    changes = true;
    EXPECT_TRUE(hub->PRO_EditShakhes4Acc(&form, quint32(cash), 5));
    rights.text = QStringLiteral("11101");
    EXPECT_FALSE(hub->PRO_EditShakhes4Acc(&form, quint32(cash), 5));
    // The form stands at 40,30 and the editor is placed 100 to the right and 50 below, giving
    // 140,80. Two entries for four calls: the one without an opener and the one without the right
    // opened nothing.
    const QString expected = QStringLiteral("140,80|%1|5").arg(cash);
    EXPECT_EQ(opened, (QStringList{expected, expected}));
}

VARDA_ON_BOTH_ENGINES(AccountChartServices);

} // namespace
