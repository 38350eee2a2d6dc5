#include "database/accounts/ChartBuilder.h"

#include "database/CompanyEngineTest.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

#include <future>

using namespace AccountCodes;

namespace {

// Two workstations on one PostgreSQL company save the same account code at
// the same moment.
class ConcurrentAccountCode : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerAccountsProcedures))
            return;
        chart = std::make_unique<ChartBuilder>(*connection, db());
    }
    std::unique_ptr<ChartBuilder> chart;
};

TEST_P(ConcurrentAccountCode, TheLosersSaveGetsTheProceduresRefusalNeverTheEnginesText)
{
    // The first workstation has saved code 101 and not yet committed.
    db().beginTransaction();
    ASSERT_GT(chart->ledger(1, 101, QStringLiteral("صندوق")), 0);

    // The second workstation saves the same code; its check cannot see the
    // first one's row yet, so the unique index holds it until that commits.
    const ConnectionSettings settings = db().settings();
    const ProcedureRegistry &procedures = registry;
    auto second = std::async(std::launch::async, [settings, &procedures]() -> QString {
        Database other(settings);
        other.open();
        CompanyConnection desk(procedures, other);
        try {
            return QString::number(ChartBuilder(desk, other).ledger(1, 101, QStringLiteral("صندوق دیگر")));
        } catch (const DbError &e) {
            return e.message();
        }
    });
    ASSERT_EQ(second.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    db().commit();

    // The refusal of a repeated code, as on a single workstation.
    EXPECT_EQ(second.get(), QStringLiteral("0"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE CodeAcc = 101")).toLongLong(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrentAccountCode, ::testing::Values(QStringLiteral("postgres")),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
