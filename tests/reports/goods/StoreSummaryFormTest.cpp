/*
 * Checks the store summary form, which works out the cost of goods sold from what came in and what
 * remains. open() replaces the question box and the printer with lambdas that record their calls
 * in the fixture, and the tests queue the replies in advance. Picking a store loads the rows;
 * filtering, printing, exporting and the row actions then work on what is loaded. One test leaves
 * the choice empty to show that each of these steps does nothing without a report.
 */
#include "reports/goods/TForm_RepFinalFeeStuff4Sale.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3: tea bought 10 at 1000 on 1403/01/05 and 4 sold on 1403/02/01
// (out at 4,000); rice never moved.
class StoreSummaryFormTest : public StockReportFormFixture
{
protected:
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        tea = goods(u"چای"_s, 101);
        // Rice gets no document, yet it is expected as a row until the moved-only box hides it.
        rice = goods(u"برنج"_s, 102);
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 4, 2000}});
        ledger->repostAll();
    }

    std::unique_ptr<TForm_RepFinalFeeStuff4Sale> open()
    {
        StockReportServices s = baseServices(u"summary.xlsx"_s);
        s.priceBasis = [] { return 1; };
        // Replies are taken from the front of the queue, and an empty queue answers no, so a
        // question a test did not plan for is declined.
        s.ask = [this](QWidget *, const QString &text, const QString &, const QString &) {
            asked << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        // The row count is copied during the call, because the grid may show something else by the
        // time the test looks.
        s.printGrid = [this](DBGridEh *grid, const QString &title, bool preview) {
            printed << Printed{grid->model()->rowCount(), title, preview};
            return true;
        };
        auto form = std::make_unique<TForm_RepFinalFeeStuff4Sale>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    static QString footer(TForm_RepFinalFeeStuff4Sale &form, const QString &field)
    {
        return namedChild<DBGridEh>(form, "DBGridEh_Work")->dataModel()->footerText(field);
    }

    struct Printed
    {
        int rows;
        QString title;
        bool preview;
    };

    qint64 tea = 0, rice = 0;
    QStringList asked;
    QList<bool> answers;
    QList<Printed> printed;
};

TEST_P(StoreSummaryFormTest, PickingTheStoreShowsTheCostOfWhatWasSold)
{
    auto form = open();
    // Opening the form runs no query; the click on the store box does.
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit1")->text(), u"1403/01/01"_s);
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
    EXPECT_EQ(footer(*form, u"SumAllFeeInp"_s), u"10,000"_s);
    EXPECT_EQ(footer(*form, u"SumFeeRemain"_s), u"6,000"_s);
    // Cost of sales is what came in less what remains: 10,000 - 6,000 = 4,000, which is 4 sold at
    // the purchase price of 1,000, not at the sale price of 2,000. The footer under the name
    // counts the rows.
    EXPECT_EQ(footer(*form, u"FinalFeeStuff4Sale"_s), u"4,000"_s);
    EXPECT_EQ(footer(*form, u"name"_s), u"2"_s);
}

// The moved-only box hides rice without a query, and brings it back.
TEST_P(StoreSummaryFormTest, TheMovedOnlyFilterAsksNothingOfTheDatabase)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    // With the movements gone from the database, a fresh query could no longer tell tea from rice,
    // so the single row left below must come from the rows already loaded.
    db().exec(u"DELETE FROM StuffKardex"_s);
    auto *moved = namedChild<QCheckBox>(*form, "RzCheck_NoWorkedtStuff");
    moved->setChecked(true);
    EXPECT_EQ(form->reportTable().RecordCount(), 1);
    EXPECT_EQ(footer(*form, u"name"_s), u"1"_s);
    moved->setChecked(false);
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
}

TEST_P(StoreSummaryFormTest, NothingChosenQueriesNothingAndPrintsNothing)
{
    auto form = open();
    namedChild<QRadioButton>(*form, "Radio_Stuff")->setChecked(true);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    form->print();
    // Printing gives up before its first question, and the export returns an empty file name
    // without opening a box, so no ModalDriver is armed in this test.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(form->exportGrid().isEmpty());
    form->openKardex();
    EXPECT_TRUE(routed.isEmpty());
}

// Print asks first, then printer or preview; the title names the store
// and the range.
TEST_P(StoreSummaryFormTest, PrintAsksAndTitlesTheGrid)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    answers = {false};
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(printed.isEmpty());
    // The first reply agrees to print; the second, false, picks the preview over the printer. With
    // the refused attempt before it, that makes three recorded questions, the first two alike.
    answers = {true, false};
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.at(0).preview);
    EXPECT_EQ(printed.at(0).rows, 2);
    EXPECT_TRUE(printed.at(0).title.contains(u"از انبار : انبار مرکزی"_s));
    EXPECT_TRUE(printed.at(0).title.contains(u" از تاریخ 1403/01/01 تا 1403/06/01"_s));
    EXPECT_EQ(asked, (QStringList{u"گزارش چاپ شود"_s, u"گزارش چاپ شود"_s, u"گزارش چاپ شود یا پیش نمایش فعال شود"_s}));
}

TEST_P(StoreSummaryFormTest, KardexEditorAndExportActOnTheCurrentRow)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    // Kardex, editor and routing take the goods from the current record, so tea has to be made
    // current first.
    ASSERT_TRUE(form->reportTable().Locate(u"Id"_s, tea));
    form->openKardex();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.at(0).ID_Form4Show, 6070);
    EXPECT_EQ(routed.at(0).IDObject_4Work, int(tea));
    form->editGoods();
    EXPECT_EQ(edited, QList<qint64>{tea});
    // The export opens a modal box and waits for it, so the driver that dismisses it must exist
    // before the call.
    ModalDriver box([](QDialog *d) { d->reject(); });
    const QString file = form->exportGrid();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"RepSumAnyWorkStuffStore_Store"_s);
    EXPECT_TRUE(book.numbers.contains(4000));
}

VARDA_ON_BOTH_ENGINES(StoreSummaryFormTest);

} // namespace
