/*
 * Drives four store movement forms over one posted ledger and compares their figures with sums
 * worked by hand. SetUp posts a purchase, a sale and a purchase return; open() builds a form on
 * stubbed services and clicks its store box, which loads the report. The tests then read the
 * outcome from outside: footer texts, grid columns, ticks and the exported workbook. Plain and net
 * forms read the same documents, so any difference between their figures comes from where each
 * form puts the return.
 */
#include "reports/goods/TForm_RepSumAnyValuedFeeInWorkStorePure.h"
#include "reports/goods/TForm_RepSumAnyWorkStuffStorePure.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3: tea bought 10 at 1000 on 1403/01/05, 4 sold on 1403/02/01 (out
// at 4,000) and 2 returned to the seller on 1403/02/10 at 1000.
class StoreMovementFormsTest : public StockReportFormFixture
{
protected:
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // checked again here before the ledger is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        tea = goods(u"چای"_s, 101);
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 4, 2000}});
        ledger->document(16, u"1403/02/10"_s, {{tea, 2, 1000}});
        ledger->repostAll();
    }

    template <typename Form>
    std::unique_ptr<Form> open()
    {
        StockReportServices s = baseServices(u"movement.xlsx"_s);
        s.priceBasis = [] { return 1; };
        auto form = std::make_unique<Form>(s);
        // The unique_ptr owns the form; deleting itself on close would free it a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
        return form;
    }

    static DBGridEh *grid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGridEh_Work"); }
    static QString footer(QWidget &form, const QString &field)
    {
        return grid(form)->dataModel()->footerText(field);
    }
    static QString fieldAt(QWidget &form, int column) { return grid(form)->gridColumns().at(column).FieldName; }

    qint64 tea = 0;
};

// The plain report counts the purchase return among what went out; the
// net one takes it off what came in.
TEST_P(StoreMovementFormsTest, GoodsMovementPlainAndNet)
{
    auto plain = open<TForm_RepSumAnyWorkStuffStore>();
    ASSERT_TRUE(plain->reportTable().Active());
    // In is 10 × 1,000. Out is the sale at cost, 4 × 1,000, plus the return, 2 × 1,000. The net
    // form below moves those 2,000 across: 8,000 in, 4,000 out, and the same 4,000 left.
    EXPECT_EQ(footer(*plain, u"SumInpFee"_s), u"10,000"_s);
    EXPECT_EQ(footer(*plain, u"SumOutFee"_s), u"6,000"_s);
    EXPECT_EQ(footer(*plain, u"SumFeeRemain"_s), u"4,000"_s);
    EXPECT_EQ(footer(*plain, u"name"_s), u"جمع"_s);
    EXPECT_EQ(footer(*plain, u"AvgFee"_s), QString());
    auto net = open<TForm_RepSumAnyWorkStuffStorePure>();
    EXPECT_EQ(footer(*net, u"SumInpFee"_s), u"8,000"_s);
    EXPECT_EQ(footer(*net, u"SumOutFee"_s), u"4,000"_s);
    EXPECT_EQ(footer(*net, u"SumFeeRemain"_s), u"4,000"_s);
}

// A purchase and its return: columns 6 and 24 of the plain report, 6 and 8
// of the net one, whose titles read net.
TEST_P(StoreMovementFormsTest, ByOperationPlacesTheReturnsOnTheirSide)
{
    auto plain = open<TForm_RepSumAnyValuedFeeInWorkStore>();
    EXPECT_EQ(grid(*plain)->gridColumns().size(), 41);
    EXPECT_EQ(fieldAt(*plain, 6), u"CountBuy"_s);
    EXPECT_EQ(fieldAt(*plain, 24), u"CountReBuy"_s);
    EXPECT_EQ(footer(*plain, u"CountReBuy"_s), u"2"_s);
    // 4 sold plus 2 returned. The net form shows the return as -2 instead, so it has 10 - 2 = 8
    // in, 4 out and 4 remaining.
    EXPECT_EQ(footer(*plain, u"SumOutUnit"_s), u"6"_s);
    EXPECT_EQ(footer(*plain, u"shakhes"_s), u"----"_s);
    auto net = open<TForm_RepSumAnyValuedFeeInWorkStorePure>();
    EXPECT_EQ(fieldAt(*net, 8), u"CountReBuy"_s);
    EXPECT_EQ(fieldAt(*net, 24), u"CountReSale"_s);
    EXPECT_EQ(grid(*net)->gridColumns().at(8).Title, u"خالص وارده|برگشت خرید|مقدار"_s);
    EXPECT_EQ(footer(*net, u"CountReBuy"_s), u"-2"_s);
    EXPECT_EQ(footer(*net, u"SumInpUnit"_s), u"8"_s);
    EXPECT_EQ(footer(*net, u"SumOutUnit"_s), u"4"_s);
    EXPECT_EQ(footer(*net, u"RemainUnit01"_s), u"4"_s);
}

// No row of these reports is ticked, by the mouse or by the keys.
TEST_P(StoreMovementFormsTest, NoRowIsTicked)
{
    auto form = open<TForm_RepSumAnyValuedFeeInWorkStore>();
    DBGridEh *g = grid(*form);
    for (const GridColumn &c : g->gridColumns())
        EXPECT_FALSE(c.Checkbox);
    g->setFocus();
    // The keys need a current row to act on; without one the tick count would stay 0 for the wrong
    // reason.
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Space);
    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g->dataModel()->tickedCount(), 0);
}

// The first sheet name has 29 characters and is expected whole; the second has 35 and is expected
// cut to "RepSumAnyValuedWorkStuffStore_S".
TEST_P(StoreMovementFormsTest, EachExportsUnderItsSheetName)
{
    auto movement = open<TForm_RepSumAnyWorkStuffStorePure>();
    std::optional<ModalDriver> box;
    box.emplace([](QDialog *d) { d->reject(); });
    XlsxReadBack book = XlsxReadBack::of(movement->exportGrid());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"RepSumAnyWorkStuffStore_Store"_s);
    auto byOperation = open<TForm_RepSumAnyValuedFeeInWorkStorePure>();
    // emplace destroys the first driver and arms a new one, which must be in place before the
    // second export opens its box.
    box.emplace([](QDialog *d) { d->reject(); });
    book = XlsxReadBack::of(byOperation->exportGrid());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    // A workbook's sheet name holds at most 31 characters.
    EXPECT_EQ(book.sheets.value(0), u"RepSumAnyValuedWorkStuffStore_Store"_s.left(31));
    EXPECT_TRUE(book.numbers.contains(-2));
}

// Googletest runs TEST_P bodies only for a suite instantiated with parameters, so the tests above
// depend on this line.
VARDA_ON_BOTH_ENGINES(StoreMovementFormsTest);

} // namespace
