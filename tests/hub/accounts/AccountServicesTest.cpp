/*
 * Checks how accounts are fetched, deleted, given sub-accounts, edited and tested against credit
 * ceilings. The database tests share a fixture that opens a company, puts a hub environment over
 * it and builds the account record first, then the services that work on that record; a chart
 * builder supplies the ledgers and voucher rows. Questions and messages go to recording prompts,
 * whose preset answer decides how an action proceeds. The remaining tests call the ceiling
 * calculation and the balance text directly with plain numbers and need no database.
 */
#include "database/accounts/ChartBuilder.h"
#include "database/CompanyEngineTest.h"

#include "database/CompanySchema.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureRegistry.h"

#include "shared/TAppDetail.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/CreditLimitCheck.h"
#include "hub/users/RightsSource.h"
#include "platform/data/ProcedureCaller.h"
#include "support/QtPrinters.h"
#include "support/TextRights.h"

#include <limits>

using namespace AccountCodes;

namespace {

// Gives the same preset answer to each question until a test changes it. Captions of questions and
// messages go into one list, so its last entry belongs to whatever was shown most recently.
struct RecordingPrompts : AccountPrompts
{
    bool answer = true;
    QStringList asked;
    QStringList told;
    QStringList captions;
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

// A caller that fails every usage test, as a lost connection would.
struct FailingTests : ProcedureCaller
{
    // Held by reference, so the wrapped caller must outlive this object.
    ProcedureCaller &inner;
    explicit FailingTests(ProcedureCaller &c) : inner(c) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Only procedures with this prefix fail; other calls reach the real database, so a refusal
        // seen through this caller comes from the failed test itself.
        if (name.startsWith(QLatin1String("TS_")))
            throw std::runtime_error("connection lost");
        return inner.call(name, params);
    }
};

// A company database with the chart's procedures and a hub environment
// over it whose error reports are collected.
class AccountServicesTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // If the company does not open, the pointers below stay null and must not be used.
        if (!openCompany(registerAccountsProcedures))
            return;
        environment = std::make_unique<HubEnvironment>(*connection, registry, m_pro);
        environment->setErrorReporter([this](const std::exception *, bool, const QString &english, const QString &) {
            reports << english;
        });
        env().details().YearsID = 1;
        env().details().UserID = 1;
        // The services keep working on this record, so it has to exist before they are built.
        record = std::make_unique<AccountRecord>(env(), prompts);
        services = std::make_unique<AccountServices>(env(), rights, *record, prompts);
        chart = std::make_unique<ChartBuilder>(env().connection(), db());
    }

    HubEnvironment &env() { return *environment; }
    TForm_Pro &pro() { return m_pro; }

    // Members are destroyed in reverse order of declaration, so the services go before the record,
    // the rights and the prompts, and the environment outlives them all. Keep dependents below
    // what they refer to.
    TForm_Pro m_pro;
    std::unique_ptr<HubEnvironment> environment;
    QStringList reports;
    RecordingPrompts prompts;
    TextRights rights{QStringLiteral("StrWorkAcc")};
    std::unique_ptr<AccountRecord> record;
    std::unique_ptr<AccountServices> services;
    std::unique_ptr<ChartBuilder> chart;
};

TEST_P(AccountServicesTest, FetchFillsTheRecordWithItsBalanceText)
{
    const qint64 gl = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 leaf = chart->sub(gl, 10101, QStringLiteral("صندوق مرکزی"));
    // Debit 250,000 less credit 1,500,000 gives -1,250,000; a negative balance is a credit one,
    // and the text shows it without the sign but with the side.
    chart->voucherRow(leaf, 250000, 1500000);
    EXPECT_TRUE(record->PRO_Get_1AccAndDetails_Of_MainAcc(int(leaf), 0, 0, 0, 0, 2, 0));
    EXPECT_EQ(record->Main1Acc.IdAcc, quint32(leaf));
    EXPECT_EQ(record->Main1Acc.Nm4Acc, QStringLiteral("صندوق مرکزی"));
    EXPECT_EQ(record->Main1Acc.NmUp4Acc, QStringLiteral("صندوق"));
    EXPECT_EQ(record->Main1Acc.Lv4Acc, 2);
    EXPECT_EQ(record->Main1Acc.StatusBedBesInt, -1250000);
    EXPECT_EQ(record->Main1Acc.StatusBedBes, QStringLiteral("1,250,000  بس"));
    // The general ledger account shows the balance of its branch.
    record->PRO_Get_1AccAndDetails_Of_MainAcc(int(gl), 0, 0, 0, 0, 2, 0);
    // The ledger has no voucher rows of its own, so this figure can only come from the
    // sub-account.
    EXPECT_EQ(record->Main1Acc.StatusBedBesInt, -1250000);

    // The two misses differ. Id 0 answers false and leaves a bare "0", while an unknown id answers
    // true with an emptied record. A true result therefore does not prove that the account was
    // found; IdAcc does.
    EXPECT_FALSE(record->PRO_Get_1AccAndDetails_Of_MainAcc(0, 0, 0, 0, 0, 2, 0));
    EXPECT_EQ(record->Main1Acc.StatusBedBes, QStringLiteral("0"));
    EXPECT_TRUE(record->PRO_Get_1AccAndDetails_Of_MainAcc(987654, 0, 0, 0, 0, 2, 0));
    EXPECT_EQ(record->Main1Acc.IdAcc, 0u);
    EXPECT_EQ(record->Main1Acc.StatusBedBes, QStringLiteral("0  --"));
}

TEST_P(AccountServicesTest, DeletionShowsTheReasonOfTheRefusal)
{
    const qint64 gl = chart->ledger(1, 101, QStringLiteral("صندوق"));
    chart->sub(gl, 10101, QStringLiteral("زیر"));
    // The user is asked even though the account cannot go, and the reason is then told in a single
    // message.
    EXPECT_FALSE(services->PRO_Del1AccWithID(quint32(gl), kDelete));
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told.first(),
              QStringLiteral("حساب دارای زیرحساب می باشد\r\rنمی توانید این حساب راپاک کنید"));
    EXPECT_TRUE(prompts.asked.first().startsWith(QStringLiteral("حساب با مشخصات زیر پاک شود\r\rنام  :  صندوق")));

    const qint64 free = chart->ledger(2, 201, QStringLiteral("آزاد"));
    // Declining leaves the account in place. The mode changes the wording of the question, here to
    // removal from the period only.
    prompts.answer = false;
    EXPECT_FALSE(services->PRO_Del1AccWithID(quint32(free), kRemoveFromPeriod));
    EXPECT_TRUE(prompts.asked.last().startsWith(QStringLiteral("حساب با مشخصات زیر از این دوره مالی پاک شود")));
    EXPECT_TRUE(chart->exists(free));
    prompts.answer = true;
    EXPECT_TRUE(services->PRO_Del1AccWithID(quint32(free), kDelete));
    EXPECT_FALSE(chart->exists(free));
    // Ids above kGroupRowBase stand for group rows rather than accounts, so deletion is refused
    // although the prompt would still answer yes.
    EXPECT_FALSE(services->PRO_Del1AccWithID(quint32(kGroupRowBase + 1), kDelete));
    // The text depends on the refusal code alone, so it can be checked without an account that has
    // cheques.
    EXPECT_EQ(AccountServices::refusalText(kHasCheques),
              QStringLiteral("برای این حساب، چک ثبت شده است\r\rو یا حساب دسته چک تعریف شده است\r\rنمی توانید این حساب راپاک کنید"));
}

// An account that already carries voucher rows or serves as an automatic account may not become a
// parent. An unused ledger, no parent at all and a group row are all allowed.
TEST_P(AccountServicesTest, SubAccountRuleRefusesUsedDeepAndUncheckableParents)
{
    const qint64 rows = chart->ledger(1, 101, QStringLiteral("صندوق"));
    chart->voucherRow(rows, 1, 0);
    const qint64 automatic = chart->ledger(1, 102, QStringLiteral("بانک"));
    chart->autoAccount(automatic);
    const qint64 free = chart->ledger(1, 103, QStringLiteral("آزاد"));

    EXPECT_FALSE(services->PRO_TS4CanCreateOrInsertSubAcc(quint32(rows)));
    // The two refusals carry different captions, which is how the test tells which rule answered.
    EXPECT_EQ(prompts.captions.last(), QStringLiteral("اخطار ساخت زیر حساب"));
    EXPECT_FALSE(services->PRO_TS4CanCreateOrInsertSubAcc(quint32(automatic)));
    EXPECT_EQ(prompts.captions.last(), QStringLiteral("اخطار ساخت"));
    EXPECT_TRUE(services->PRO_TS4CanCreateOrInsertSubAcc(quint32(free)));
    EXPECT_TRUE(services->PRO_TS4CanCreateOrInsertSubAcc(0));
    EXPECT_TRUE(services->PRO_TS4CanCreateOrInsertSubAcc(quint32(kGroupRowBase + 4)));
    // The same account that was refused as a parent is accepted here, where the first argument is
    // false and no sub-account is asked for.
    EXPECT_EQ(services->PRO_TS4ShowFrm_InsertEdit1Acc(false, quint32(rows)), 11);

    // A test that cannot answer refuses.
    FailingTests failing(env().connection());
    HubEnvironment broken(failing, env().registry(), pro());
    broken.setErrorReporter([](const std::exception *, bool, const QString &, const QString &) {});
    broken.details().YearsID = 1;
    AccountRecord brokenRecord(broken, prompts);
    AccountServices brokenServices(broken, rights, brokenRecord, prompts);
    // This parent was accepted a moment ago through the working connection, so only the failed
    // test can explain the refusal.
    EXPECT_FALSE(brokenServices.PRO_TS4CanCreateOrInsertSubAcc(quint32(free)));
}

// The same move is tried twice with only the fourth character of the rights text changed. Without
// the right it answers 0 and the parent stays 0; with it the answer is 1, and ID_Up holds the new
// parent.
TEST_P(AccountServicesTest, UpdatesNeedTheEditRight)
{
    const qint64 a = chart->ledger(1, 101, QStringLiteral("الف"));
    const qint64 b = chart->ledger(1, 102, QStringLiteral("ب"));
    rights.text = QStringLiteral("11101");
    EXPECT_EQ(services->PRO_UpDateMainAcc(quint32(b), 0, 0, QString(), 0, 0, quint32(a), 0, 0, 0, 0, 0, 0, 0, kEditOrMove), 0u);
    EXPECT_EQ(chart->value(b, "ID_Up"), 0);
    rights.text = QStringLiteral("11111");
    EXPECT_EQ(services->PRO_UpDateMainAcc(quint32(b), 0, 0, QString(), 0, 0, quint32(a), 0, 0, 0, 0, 0, 0, 0, kEditOrMove), 1u);
    EXPECT_EQ(chart->value(b, "ID_Up"), a);
}

TEST_P(AccountServicesTest, TheEditorOpensOnlyWhenTheRuleAllows)
{
    const qint64 rows = chart->ledger(1, 101, QStringLiteral("صندوق"));
    chart->voucherRow(rows, 1, 0);
    QList<quint32> opened;
    // Returning the id plus one makes the opener's answer distinguishable from the id passed in,
    // so the checks show that the service hands the opener's result back.
    services->setEditorOpener([&](bool, quint32 id) {
        opened << id;
        return id + 1;
    });
    // Asking for a sub-account of an account with voucher rows is stopped by the rule: the answer
    // is 0 and the opener is not called, so the list below has no entry for it. Editing the same
    // account goes through.
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Acc(true, quint32(rows)), 0u);
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Acc(false, quint32(rows)), quint32(rows) + 1);
    EXPECT_EQ(services->PRO_ShowFrm_InsertEdit1Acc(true, quint32(kGroupRowBase + 2)), quint32(kGroupRowBase + 3));
    EXPECT_EQ(opened, (QList<quint32>{quint32(rows), quint32(kGroupRowBase + 2)}));
}

TEST_P(AccountServicesTest, CreditTestAsksOnlyPastACeiling)
{
    // The record is filled by hand, since the test reads the name, balance and ceilings from
    // memory.
    record->Main1Acc.Nm4Acc = QStringLiteral("تامین کننده");
    record->Details1Acc.MaxBes = 500000;
    // A purchase for an account in debit: nothing to ask, the save goes on.
    record->Main1Acc.StatusBedBesInt = 2000000;
    // 2,000,000 in debit less a purchase of 300,000 still leaves 1,700,000 in debit, so the credit
    // ceiling of 500,000 is not touched.
    EXPECT_TRUE(record->PRO_Ts4GoToNextWork_WithRemainAcc(0, 7, 300000, 0, 0));
    EXPECT_TRUE(prompts.asked.isEmpty());
    // The same purchase from a credit balance passes the ceiling; the
    // second button refuses the save.
    record->Main1Acc.StatusBedBesInt = -400000;
    prompts.answer = false;
    // Here 400,000 owed plus 300,000 makes 700,000, which passes 500,000. Once the question is
    // asked, its answer becomes the result.
    EXPECT_FALSE(record->PRO_Ts4GoToNextWork_WithRemainAcc(0, 7, 300000, 0, 0));
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked.first(), QStringLiteral("حساب: تامین کننده\r\rبستانکاری با این عملیات از حدمجاز\r\r"
                                                    "بستانکاری :  500,000  بیشتر میشود\r\rعملیات ذخیره شود"));
    EXPECT_EQ(prompts.captions.last(), QStringLiteral("ذخیره عملیات با مانده"));
    // A static method, so it cannot see the ceiling set above; it lets even this amount through.
    EXPECT_TRUE(AccountRecord::PRO_Ts4GoToNextWork_WithRemainTafsili(1, 7, 999999999, 0, 0));
}

VARDA_ON_BOTH_ENGINES(AccountServicesTest);

TEST(CreditLimitCheck, AsksOnlyWhenACeilingIsPassed)
{
    TDetail1Acc limits;
    limits.MaxBed = 1000000;
    // 900,000 plus 200,000 is 1,100,000 and passes the ceiling of 1,000,000. The later call with
    // 100,000 lands exactly on it and is accepted, so the comparison is strict.
    const auto sale = CreditLimitCheck::evaluate(QStringLiteral("علی"), 900000, limits, 6, 200000, 0, 0);
    EXPECT_TRUE(sale.exceeded);
    EXPECT_EQ(sale.question, QStringLiteral("حساب: علی\r\rبدهکاری با این عملیات از حدمجاز\r\rبدهکاری :  1,000,000  بیشتر میشود"
                                           "\r\rعملیات ذخیره شود"));
    EXPECT_FALSE(CreditLimitCheck::evaluate(QStringLiteral("علی"), 900000, limits, 6, 100000, 0, 0).exceeded);

    struct Case
    {
        const char *what;
        int kind;
        qint64 maxBes, maxBesDoc, maxChekP;
        qint64 balance, fee, withDoc, cheque;
        bool exceeded;
    };
    // In the first two rows 400 owed plus 200 makes 600, over 500, and documents of 150 bring it
    // down to 450. The third shows that a cheque ceiling alone sets no limit on the balance, and
    // the last that a kind outside the sale and purchase groups is not tested even with every
    // ceiling at 1.
    const Case cases[] = {
        {"purchase past the credit ceiling", 7, 500, 0, 0, -400, 200, 0, 0, true},
        {"documents bring it back under", 7, 500, 0, 0, -400, 200, 150, 0, false},
        {"only the cheque ceiling opens the test", 7, 0, 0, 500, -400, 9000, 0, 0, false},
        {"ceiling with documents", 15, 0, 300, 0, 0, 400, 0, 0, true},
        {"kind without test", 1, 1, 1, 1, -999, 999, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TDetail1Acc l;
        l.MaxBes = c.maxBes;
        l.MaxBesWithdoc = c.maxBesDoc;
        l.MaxChekP = c.maxChekP;
        EXPECT_EQ(CreditLimitCheck::evaluate(QString(), c.balance, l, c.kind, c.fee, c.withDoc, c.cheque).exceeded,
                  c.exceeded);
    }
}

// The credit ceilings weigh what the account would be owed: a debit
// balance never counts against them, however large.
TEST(CreditLimitCheck, BalancesOnEachSideAgainstTheCeilingsOfEachKind)
{
    struct Case
    {
        const char *what;
        int kind;
        qint64 maxBed, maxBedDoc, maxBes, maxBesDoc;
        qint64 balance, fee, withDoc, cheque;
        bool exceeded;
    };
    // A ceiling of 0 means none is set: in the row with cheques paid, 400 plus 200 less 150 leaves
    // 450 owed, under the 500 with documents, and the zero plain ceiling does not object.
    // Documents reduce the amount weighed against the plain ceiling only, so 900,000 plus 200,000
    // still passes a ceiling with documents of 1,000,000 when 500,000 is covered. The last two
    // rows need sums that do not fit in 64 bits; a wrapped result would change sign and look
    // harmless.
    const Case cases[] = {
        {"sale from a debit balance past the debit ceiling", 6, 1000000, 0, 0, 0, 900000, 200000, 0, 0, true},
        {"sale reaching the debit ceiling exactly", 62, 1000000, 0, 0, 0, 800000, 200000, 0, 0, false},
        {"sale from a credit balance", 63, 1000000, 0, 0, 0, -900000, 1500000, 0, 0, false},
        {"payments on the document settle the sale", 6, 1000000, 0, 0, 0, 900000, 200000, 150000, 0, false},
        {"documents do not count for the ceiling with documents", 16, 0, 1000000, 0, 0, 900000, 200000, 500000, 0,
         true},
        {"sale from zero past the ceiling with documents", 6, 0, 100, 0, 0, 0, 101, 0, 0, true},
        {"purchase for an account in debit against its credit ceiling", 7, 0, 0, 500000, 0, 2000000, 300000, 0, 0,
         false},
        {"purchase for an account deep in debit against both credit ceilings", 72, 0, 0, 1, 1, 900000000, 1, 0, 0,
         false},
        {"purchase from a credit balance past the credit ceiling", 7, 0, 0, 500000, 0, -400000, 200000, 0, 0, true},
        {"purchase from zero reaching the credit ceiling exactly", 73, 0, 0, 500000, 0, 0, 500000, 0, 0, false},
        {"sale return from zero past the ceiling with documents", 15, 0, 0, 0, 300, 0, 400, 0, 0, true},
        {"cheques paid bring a purchase back under", 7, 0, 0, 0, 500, -400, 200, 0, 150, false},
        {"purchase kinds ignore debit ceilings", 7, 1, 1, 0, 0, 999999, 0, 0, 0, false},
        {"sale kinds ignore credit ceilings", 6, 0, 0, 1, 1, -999999, 0, 0, 0, false},
        {"amounts at the 64-bit edge are past the ceiling, not wrapped", 6, 1, 0, 0, 0,
         std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 0, 0, true},
        {"a credit at the 64-bit edge is past the credit ceiling", 7, 0, 0, 1, 0, std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::max(), 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row, so no ceiling carries over from the row before.
        TDetail1Acc l;
        l.MaxBed = c.maxBed;
        l.MaxBedWithDoc = c.maxBedDoc;
        l.MaxBes = c.maxBes;
        l.MaxBesWithdoc = c.maxBesDoc;
        EXPECT_EQ(CreditLimitCheck::evaluate(QString(), c.balance, l, c.kind, c.fee, c.withDoc, c.cheque).exceeded,
                  c.exceeded);
    }
}

// The amount is grouped in thousands without its sign, followed by two spaces and the side: one
// word for negative balances, another for positive ones and dashes for zero, which belongs to
// neither.
TEST(AccountRecordText, BalanceTextNamesTheSide)
{
    EXPECT_EQ(AccountRecord::balanceText(-1250000), QStringLiteral("1,250,000  بس"));
    EXPECT_EQ(AccountRecord::balanceText(12), QStringLiteral("12  بد"));
    EXPECT_EQ(AccountRecord::balanceText(0), QStringLiteral("0  --"));
}

} // namespace
