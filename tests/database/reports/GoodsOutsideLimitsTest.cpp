#include "StockReportsFixture.h"

#include "database/procedures/reports/GoodsOutsideLimits.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Beside the store of the stock reports (tea at 12 between 5 and 20):
// low stands at 3 under a minimum of 5, high at 12 over a maximum of 10,
// a service under its minimum, free at 7 with no limits set; oil of store
// 4 at 7 under a minimum of 10.
class GoodsOutsideLimitsTest : public StockReportsFixture
{
protected:
    void SetUp() override
    {
        StockReportsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        low = limited(u"کم"_s, 110, 3, 5, 0);
        high = limited(u"زیاد"_s, 111, 12, 0, 10);
        free = limited(u"آزاد"_s, 112, 7, 0, 0);
        service = limited(u"خدمت"_s, 113, 0, 5, 0);
        db().exec(u"UPDATE MainStuff SET ID_StuffService = 2 WHERE id = :s"_s, {{u"s"_s, service}});
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01) VALUES (:o, 10)"_s, {{u"o"_s, oil}});
    }

    qint64 limited(const QString &name, int code, double stock, double least, double most)
    {
        const qint64 id = goods(name, code, 0, 3, 1);
        opening(id, stock, 100);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01, MaxStoreUnit01) VALUES (:g, :l, :m)"_s,
                  {{u"g"_s, id}, {u"l"_s, least}, {u"m"_s, most}});
        return id;
    }

    // As the login step asks: every store, no dates, price basis 5.
    DataSet atLogin() { return report(u"AV_RemainOnlyStorStuff"_s, {.up = 0, .end = QString(), .start = QString(),
                                                                     .typeFee = 5}); }

    qint64 low = 0, high = 0, free = 0, service = 0;
};

TEST_P(GoodsOutsideLimitsTest, TheLoginListHoldsTheGoodsOutsideTheLimitsTheySet)
{
    const DataSet rows = atLogin();
    EXPECT_EQ(ids(rows), (QList<qint64>{low, high, oil}));
    EXPECT_DOUBLE_EQ(of(rows, low, u"RemainUnit01"_s).toDouble(), 3);
    EXPECT_DOUBLE_EQ(of(rows, low, u"MinStoreUnit01"_s).toDouble(), 5);
    EXPECT_DOUBLE_EQ(of(rows, high, u"MaxStoreUnit01"_s).toDouble(), 10);
    EXPECT_EQ(of(rows, oil, u"ID_StuffService"_s).toInt(), 1);
    EXPECT_EQ(of(rows, high, u"name"_s).toString(), u"زیاد"_s);
}

// A store narrows the list; a date reads the stock as it stood then: tea
// held 2 before its purchase, under its minimum of 5.
TEST_P(GoodsOutsideLimitsTest, AStoreAndADateNarrowTheList)
{
    EXPECT_EQ(ids(report(u"AV_RemainOnlyStorStuff"_s, {})), (QList<qint64>{low, high}));
    EXPECT_EQ(ids(report(u"AV_RemainOnlyStorStuff"_s, {.end = u"1403/01/04"_s})), (QList<qint64>{tea, low, high}));
}

TEST(GoodsOutsideLimitsRule, ALimitOfZeroIsNeverCrossed)
{
    const struct
    {
        double stock, least, most;
        bool outside;
    } cases[] = {{3, 5, 0, true}, {12, 0, 10, true}, {5, 5, 5, false}, {4, 5, 5, true}, {6, 5, 5, true},
                 {-2, 0, 0, false}, {7, 0, 0, false}, {10, 0, 10, false}};
    for (const auto &c : cases)
        EXPECT_EQ(GoodsOutsideLimits::outside(c.stock, c.least, c.most), c.outside)
            << c.stock << " " << c.least << " " << c.most;
}

// Stock as it is counted: whole units of the ratio and the part units left;
// low has no whole unit.
TEST_P(GoodsOutsideLimitsTest, StockOnHandGivesTheCountingFormOfTheStock)
{
    db().exec(u"UPDATE DetailStuff SET RespectUnit = 5, id_stuffunit_02 = 2 WHERE Id_Stuff = :t"_s, {{u"t"_s, tea}});
    const DataSet now = report(u"AV_RemainStuffInStore"_s, {});
    EXPECT_DOUBLE_EQ(of(now, tea, u"Val02"_s).toDouble(), 2);
    EXPECT_DOUBLE_EQ(of(now, tea, u"Val01"_s).toDouble(), 2);
    EXPECT_DOUBLE_EQ(of(now, low, u"Val01"_s).toDouble(), 3);
    EXPECT_DOUBLE_EQ(of(now, low, u"Val02"_s).toDouble(), 0);
    const DataSet before = report(u"AV_RemainStuffInStore"_s, {.end = u"1403/01/04"_s});
    EXPECT_DOUBLE_EQ(of(before, tea, u"Val02"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(of(before, tea, u"Val01"_s).toDouble(), 2);
}

VARDA_ON_BOTH_ENGINES(GoodsOutsideLimitsTest);

} // namespace
