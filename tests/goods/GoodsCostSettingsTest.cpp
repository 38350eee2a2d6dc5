#include "goods/StoreFixture.h"

#include "support/QtPrinters.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using GoodsCostSettingsTest = StoreFixture;

// The cost settings hold for the company: saved with another user chosen,
// they read back the same for the logged-in user; the barcode form's call
// (type and method 0, a template) keeps them and keeps its template per
// user, and the cost form's call keeps the template.
TEST_P(GoodsCostSettingsTest, CostSettingsAreKeptOnceForTheCompany)
{
    GoodsRecords &records = *goods;
    records.PRO_CreateEdit_Setting4_Stuff(3, QString(), 1, 7);
    records.PRO_Setting4_Stuff();
    EXPECT_EQ(records.Setting4_Stuff.ID_TypeFee, 3);
    EXPECT_EQ(records.Setting4_Stuff.ID_AvgFee, 1);

    records.PRO_CreateEdit_Setting4_Stuff(0, u"Label.fr3"_s, 0, kUser);
    records.PRO_CreateEdit_Setting4_Stuff(5, QString(), 0, 7);
    records.PRO_Setting4_Stuff();
    EXPECT_EQ(records.Setting4_Stuff.ID_TypeFee, 5);
    EXPECT_EQ(records.Setting4_Stuff.ID_AvgFee, 1);
    EXPECT_EQ(records.Setting4_Stuff.PrintFileNameBarCode, u"Label.fr3"_s);

    env().details().UserID = 7;
    records.PRO_Setting4_Stuff();
    EXPECT_EQ(records.Setting4_Stuff.ID_TypeFee, 5);
    EXPECT_EQ(records.Setting4_Stuff.PrintFileNameBarCode, QString());
    EXPECT_TRUE(reports.isEmpty());
}

VARDA_ON_BOTH_ENGINES(GoodsCostSettingsTest);

} // namespace
