/*
 * Checks where a customer's own price terms come from and what they do to a new sale row. SetUp
 * stores three accounts and gives a level and a percent to the first alone; the tests then ask
 * CounterpartyPriceTerms about them, over the real connection or through a caller that throws. The
 * level found is handed on to GoodsLineFill, so lookup and use are checked as one path. Lookup
 * errors do not reach the tests as exceptions: the handler set in terms() collects them in
 * failures.
 */
#include "hub/HubDatabaseTest.h"
#include "invoices/lines/InvoiceRowTable.h"

#include "invoices/lines/GoodsLineFill.h"
#include "invoices/prices/CounterpartyPriceTerms.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A customer listed at price level 2 with a discount of 5 %, one under it
// that inherits both, and one listed nowhere.
class CounterpartyPriceTermsTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base SetUp may have skipped or failed, and its return only leaves the base method,
        // so the state is tested again before the first insert.
        if (IsSkipped() || HasFatalFailure())
            return;
        listed = db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (31, 31, 'عمده')"_s, {}, u"id"_s);
        below = db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc, ID_Up) VALUES (3101, 3101, 'مشتری', :up)"_s,
                            {{u"up"_s, listed}}, u"id"_s);
        unlisted = db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (32, 32, 'خرده')"_s, {}, u"id"_s);
        db().exec(u"INSERT INTO FeeStuff_4Acc (Id_Acc, LvFee) VALUES (:a, 2)"_s, {{u"a"_s, listed}});
        db().exec(u"INSERT INTO FeeCentStuff_4Acc (Id_Acc, CentFee) VALUES (:a, 5)"_s, {{u"a"_s, listed}});
    }

    CounterpartyPriceTerms terms(ProcedureCaller &caller)
    {
        // The handler captures this fixture, so the returned object must not outlive the test.
        // Each report becomes one "message|where" entry, in the order the lookups failed.
        return CounterpartyPriceTerms(caller, [this](const std::exception &e, const QString &where) {
            failures << QString::fromUtf8(e.what()) + u'|' + where;
        });
    }

    // The price a new sale row takes under the setting's level 1.
    double feeOfNewRow(quint16 level)
    {
        MemoryTable rows;
        openInvoiceRows(rows);
        rows.Append();
        GoodsLineFill::Goods goods;
        goods.main.IDStuff = 9;
        goods.details.Fee01 = 1100;
        goods.details.Fee02 = 1200;
        GoodsLineFill::Context context;
        context.kind = 6;
        context.autoFeeStuff = 11;
        context.whatLvFee4Stuff = 1;
        // Level 0 leaves the choice to whatLvFee4Stuff, here 1, and gives Fee01 (1100); level 2
        // gives Fee02 (1200). The two prices differ so that the result tells which level was used.
        context.accountLevel = level;
        GoodsLineFill::fill(rows, goods, context);
        return rows.value(u"Fee"_s).toDouble();
    }

    qint64 listed = 0, below = 0, unlisted = 0;
    QStringList failures;
};

TEST_P(CounterpartyPriceTermsTest, LevelAndPercentOfTheNearestListedAccount)
{
    const CounterpartyPriceTerms t = terms(env().connection());
    EXPECT_EQ(t.priceLevel(listed, true, QString()), 2);
    // This account has no row in either terms table; its 2 and 5 can only come from the account
    // its ID_Up names.
    EXPECT_EQ(t.priceLevel(below, true, QString()), 2);
    EXPECT_EQ(t.priceLevel(unlisted, true, QString()), 0);
    EXPECT_EQ(t.priceLevel(listed, false, QString()), 0) << "the level is read only with automatic prices";
    EXPECT_EQ(t.priceLevel(0, true, QString()), 0);
    EXPECT_DOUBLE_EQ(t.discountPercent(below, QString()), 5);
    EXPECT_DOUBLE_EQ(t.discountPercent(unlisted, QString()), 0);
    EXPECT_TRUE(failures.isEmpty());

    EXPECT_DOUBLE_EQ(feeOfNewRow(t.priceLevel(below, true, QString())), 1200) << "level 2 overrides the setting's 1";
    EXPECT_DOUBLE_EQ(feeOfNewRow(t.priceLevel(unlisted, true, QString())), 1100) << "no level falls back";
}

// A lookup that fails is reported without a box and counts as none.
TEST_P(CounterpartyPriceTermsTest, FailedLookupReportsAndCountsAsNone)
{
    // Declared before the terms object that refers to it, so it is destroyed after it.
    struct Failing : ProcedureCaller
    {
        DataSet call(const QString &, const ProcParams &) override { throw DbError(u"offline"_s); }
    } failing;
    const CounterpartyPriceTerms t = terms(failing);
    EXPECT_EQ(t.priceLevel(listed, true, u"خواندن بهای تفصیل"_s), 0);
    EXPECT_EQ(t.discountPercent(listed, u"درصد تخفیف تفصیل"_s), 0);
    EXPECT_EQ(failures, (QStringList{u"offline|خواندن بهای تفصیل"_s, u"offline|درصد تخفیف تفصیل"_s}));
}

TEST(CounterpartyPriceTermsKinds, PreparationReadsThemForSalesAndStoreReceipts)
{
    // 601702 and 601729 are read, while their outer neighbours 601701 and 601730 are not.
    for (int kind : {6, 15, 60, 62, 65, 601702, 601720, 601729})
        EXPECT_TRUE(CounterpartyPriceTerms::readOnPreparation(kind)) << kind;
    for (int kind : {7, 16, 66, 601701, 601730, 602721})
        EXPECT_FALSE(CounterpartyPriceTerms::readOnPreparation(kind)) << kind;
}

} // namespace

VARDA_ON_BOTH_ENGINES(CounterpartyPriceTermsTest);
