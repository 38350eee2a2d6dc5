/*
 * Drives the goods grid of a new sale through its widgets and checks the default store box, the
 * price list and the panel of last prices. The tests change settings first, then open the form
 * with newSale(), fill the first row with putGoods() and trigger one action. Questions the form
 * asks are collected in questions and answered from the answers queue, so an answer must be queued
 * before the action that asks.
 */
#include "InvoiceFormFixture.h"

#include "invoices/lines/DefaultStoreChange.h"
#include "invoices/prices/InvoiceRowPrices.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The goods rows of a new sale invoice in the plain twin: its store box, the
// price list on the price cell and the last prices to the counterparty.
class InvoiceRowsFormTest : public InvoiceFormFixture
{
protected:
    MemoryTable &rows() { return form->rows(); }

    void newSale()
    {
        openForm(6);
        named<QPushButton>("Bit_New")->click();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(rows().RecordCount(), 1);
    }

    // Overwrites the first row instead of adding one, and goods 0 makes the row empty again.
    // Post() completes the edit before the form looks at the row.
    void putGoods(qint64 goods, double average = 0)
    {
        rows().First();
        rows().setValue(u"Id_Stuff"_s, goods);
        rows().setValue(u"FeeAVG"_s, average);
        rows().Post();
    }

    void chooseStore(int index)
    {
        auto *box = named<QComboBox>("RzCombo_DefaultStoreKeyNum");
        // In Qt setCurrentIndex() does not emit activated(), which is kept for a user's choice, so
        // the signal is raised by hand.
        box->setCurrentIndex(index);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }
};

TEST_P(InvoiceRowsFormTest, PlainStoreChangeAsksOnlyWhenGoodsAreInTheGrid)
{
    settings.DefaultStoreKeyNum = 4;
    newSale();
    ASSERT_EQ(form->RzComboDefaultStoreKeyNum_IDNow, 0);
    chooseStore(1);
    EXPECT_TRUE(questions.isEmpty()) << "an empty first row takes the change silently";
    EXPECT_EQ(form->RzComboDefaultStoreKeyNum_IDNow, 1);

    putGoods(5);
    // The refused change must restore index 1, the store accepted just before, and keep the goods
    // row.
    answers.enqueue(mrCancel);
    chooseStore(0);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.last(), DefaultStoreChange::question());
    EXPECT_EQ(named<QComboBox>("RzCombo_DefaultStoreKeyNum")->currentIndex(), 1) << "No puts the box back";
    EXPECT_EQ(rows().RecordCount(), 1);
    rows().First();
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), 5);

    answers.enqueue(mrOk);
    chooseStore(0);
    ASSERT_EQ(rows().RecordCount(), 1) << "yes leaves one empty row";
    EXPECT_EQ(rows().value(u"Id_Stuff"_s).toLongLong(), 0);
    EXPECT_EQ(rows().value(u"IDStore"_s).toInt(), 4) << "the new row takes the box's store";
    EXPECT_EQ(form->RzComboDefaultStoreKeyNum_IDNow, 0);
}

TEST_P(InvoiceRowsFormTest, PriceListNeedsEditablePricesAndGoods)
{
    // The goods and the average price are both present here, so the setting alone keeps the list
    // closed; the next test uses 11 and gets it.
    settings.EditFeeUnit01 = 10;
    newSale();
    putGoods(5, 1234.5);
    form->rowPrices().PRO_Show_PriceList();
    EXPECT_FALSE(named<QListWidget>("ListBox_FeeView")->isVisible()) << "prices may not be edited";
}

TEST_P(InvoiceRowsFormTest, AveragePlusPercentFromThePriceList)
{
    settings.EditFeeUnit01 = 11;
    newSale();
    auto *list = named<QListWidget>("ListBox_FeeView");
    form->rowPrices().PRO_Show_PriceList();
    EXPECT_FALSE(list->isVisible()) << "an empty row has no prices";

    putGoods(5, 1234.5);
    form->rowPrices().PRO_Show_PriceList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 8);
    // The last of the eight entries does not set a price at once but opens the percent box.
    list->setCurrentRow(7);
    QTest::keyClick(list, Qt::Key_Return);
    auto *percent = named<QLineEdit>("Ed_FeeAVG");
    ASSERT_TRUE(percent->isVisible());
    QTest::keyClicks(percent, u"10"_s);
    QTest::keyClick(percent, Qt::Key_Return);
    // Ten percent of 1234.5 is 123.45, of which the whole 123 is added: 1234.5 + 123 = 1357.5.
    EXPECT_DOUBLE_EQ(rows().value(u"Fee"_s).toDouble(), 1357.5);
}

TEST_P(InvoiceRowsFormTest, LastPricesPanelNeedsCounterpartyGoodsAndRows)
{
    const qint64 customer = 31;
    const qint64 main = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_Acc, DocDate, YearsID) "
                                    "VALUES (6, :a, '1403/04/01', :y)"_s,
                                    {{u"a"_s, customer}, {u"y"_s, kYears}}, u"id"_s);
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, 5, 2, 4321)"_s,
              {{u"m"_s, main}});
    newSale();
    auto *panel = named<QWidget>("RzPanel4LastFee");
    putGoods(5);
    form->rowPrices().N4LastFeeClick();
    EXPECT_FALSE(panel->isVisible()) << "no counterparty";

    // Each step from here leaves one condition unmet: first a customer without sales, then a row
    // without goods. Only the last call has them all.
    named<QLineEdit>("Ed_IDACC")->setText(QString::number(customer + 1));
    form->rowPrices().N4LastFeeClick();
    EXPECT_FALSE(panel->isVisible()) << "nothing sold to this counterparty";

    named<QLineEdit>("Ed_IDACC")->setText(QString::number(customer));
    putGoods(0);
    form->rowPrices().N4LastFeeClick();
    EXPECT_FALSE(panel->isVisible()) << "no goods on the row";

    putGoods(5);
    form->rowPrices().N4LastFeeClick();
    ASSERT_TRUE(panel->isVisible());
    auto *grid = named<DBGridEh>("DBGridEh4LastFee");
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
    // The row has had no price so far, so 4321 could only come from the grid.
    EXPECT_NE(rows().value(u"Fee"_s).toDouble(), 4321.0) << "Enter with Ctrl does nothing";
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(rows().value(u"Fee"_s).toDouble(), 4321.0);
}

VARDA_ON_BOTH_ENGINES(InvoiceRowsFormTest);

} // namespace
