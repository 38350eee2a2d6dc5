#include "RouterFixture.h"

#include "hub/router/NumberedDocumentOpeners.h"
#include "shared/TAppDetail.h"

namespace {

class NumberedDocumentOpenersTest : public RouterTest
{
protected:
    NumberedDocumentOpenersTest()
    {
        for (const char *name : {"TForm_BasicWorkStuff", "TForm_BasicWorkStuffNew", "TForm_BasicWorkDoc",
                                 "TForm_BasicWorkDocNew", "TForm_BasicInpOut4CashorBank", "TForm_BasicOutCheck",
                                 "TForm_Basic_StoreMinussPluss", "TForm_BasicOrderBuy"}) {
            const QString cls = QString::fromLatin1(name);
            // A class that already has a factory keeps it. The lambda copies cls because the loop
            // variable is gone by the time a form is created.
            if (!forms.registry().has(cls))
                forms.registry().add(cls, [cls] { return new TestForm(cls); });
        }
    }

    NumberedDocumentOpeners openers{env, forms};
};

TEST_F(NumberedDocumentOpenersTest, EachOpeningIsANewNumberedInstance)
{
    auto *first = dynamic_cast<TestForm *>(openers.PRO_Master_EditCopyWorkStuff(40, 6, 9, 0, 0));
    // Row 0 and 11 in the last two arguments give Ed_TsEdit 0, where the first call, with row 9
    // and zeros there, gives 1. Both share one counter although kinds and titles differ.
    auto *second = dynamic_cast<TestForm *>(openers.PRO_Master_EditCopyWorkStuff(41, 62, 0, 11, 11));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("Form_EditCopyWorkStaff_1"));
    EXPECT_EQ(second->objectName(), QStringLiteral("Form_EditCopyWorkStaff_2"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("ویرایش فروش"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("پیش فاکتور فروش"));
    EXPECT_EQ(first->edit("Ed_TsEdit"), QStringLiteral("1"));
    EXPECT_EQ(second->edit("Ed_TsEdit"), QStringLiteral("0"));
    EXPECT_EQ(first->edit("Ed_IdMain"), QStringLiteral("40"));
    EXPECT_EQ(first->edit("Ed_IDRow_4EditDoc"), QStringLiteral("9"));
    EXPECT_TRUE(first->isVisible());

    // A negative kind opens nothing and takes no number.
    EXPECT_EQ(openers.PRO_Master_EditCopyWorkStuff(40, -1, 0, 0, 0), nullptr);
    // Three calls so far, but the count is 2.
    EXPECT_EQ(forms.counters().value(InstanceCounters::EditCopyWorkStuff), 2);

    // The detail-account twin in detail-account mode, counted by its own family.
    pro.DetailsApp.Employer2_Ts4UseTafsili = 11;
    // The setting must be in place before this call, as it decides the form class. The suffix is 1
    // although two windows have already opened.
    auto *voucher = dynamic_cast<TestForm *>(openers.PRO_Master_EditWorkDoc(58, 611, 3));
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(voucher->className(), QStringLiteral("TForm_BasicWorkDocNew"));
    EXPECT_EQ(voucher->objectName(), QStringLiteral("Form_EdWorkDoc_1"));
    EXPECT_EQ(voucher->edit("Ed_Id_InputDoc"), QStringLiteral("611"));
    EXPECT_EQ(voucher->windowTitle(), QStringLiteral("ویرایش سند"));
}

// A purchase order opens for editing in the order window, which keeps its
// buyer, destination and cars; a copy into the kind stays with the invoice form.
TEST_F(NumberedDocumentOpenersTest, PurchaseOrdersAreEditedInTheOrderWindow)
{
    auto *order = dynamic_cast<TestForm *>(openers.PRO_Master_EditCopyWorkStuff(40, 73, 5, 0, 0));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->className(), QStringLiteral("TForm_BasicOrderBuy"));
    EXPECT_EQ(order->objectName(), QStringLiteral("Form_EditOrderBuy_1"));
    EXPECT_EQ(order->edit("Ed_IdMain"), QStringLiteral("40"));
    EXPECT_EQ(order->edit("Ed_TsEdit"), QStringLiteral("1"));
    EXPECT_EQ(order->edit("Ed_Id_InputDoc"), QStringLiteral("73"));
    EXPECT_EQ(order->edit("Ed_IDRow_4EditDoc"), QStringLiteral("5"));
    // Same document and kind as above; row 0 and 11 in the fourth argument turn the choice away
    // from the order window.
    auto *copy = dynamic_cast<TestForm *>(openers.PRO_Master_EditCopyWorkStuff(40, 73, 0, 11, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->className(), QStringLiteral("TForm_BasicWorkStuff"));
}

TEST_F(NumberedDocumentOpenersTest, RouterRequestsReachTheOpeners)
{
    // Other menu items get an empty caption, so the title checked below shows that code 1101
    // looked up N_Up_1020300.
    openers.setMenuCaption([](const QString &item) { return item == QLatin1String("N_Up_1020300") ? QStringLiteral("دریافت نقدی") : QString(); });
    // Must precede open(): the base fixture has put recorders under opener names, and a recorder
    // logs the call without creating a form.
    openers.registerWith(router);
    pro.DetailsApp.UserID = 7;
    rights.allColumns = QStringLiteral("11111");
    open(1101, 12);
    auto *cash = shown(QStringLiteral("TForm_BasicInpOut4CashorBank"));
    ASSERT_NE(cash, nullptr);
    // No underscore before the number here, unlike Form_EdWorkDoc_1.
    EXPECT_EQ(cash->objectName(), QStringLiteral("Form_InpOut4CashOrBank1"));
    EXPECT_EQ(cash->edit("Ed_IdMain"), QStringLiteral("12"));
    EXPECT_EQ(cash->edit("Ed_TsEdit"), QStringLiteral("1"));
    EXPECT_EQ(cash->edit("Ed_Id_InputDoc"), QStringLiteral("1101"));
    EXPECT_EQ(cash->windowTitle(), QStringLiteral("دریافت نقدی"));
}

} // namespace
