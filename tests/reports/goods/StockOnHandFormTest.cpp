/*
 * Tests the stock-on-hand window from the store or group choice to filtering, highlighting,
 * printing and export. SetUp posts purchases and sales through the ledger, and the form loads its
 * rows when a store or group is picked or F5 is pressed. The sign filter then works on the loaded
 * rows, so changes in the books show only after a new query. New documents also need a repost
 * before a query can see them. The print, picker and recompute callbacks lead back to the fixture,
 * where tests read what was asked for or prepare the next answer.
 */
#include "reports/goods/TForm_BasicReportRemainStorStuff.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3 holds tea (bought 10 at 1000, 12 sold: -2 at the end), rice
// (bought 4 at 250) and a service; group "نوشیدنی" holds tea alone.
class StockOnHandFormTest : public StockReportFormFixture
{
protected:
    // The group is created before tea, which needs its key as parent; rice and the service have no
    // parent. In the ledger documents kind 7 buys and kind 6 sells. repostAll must come last,
    // because the report does not show documents that have not been posted.
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        drinks = goods(u"نوشیدنی"_s, 100, 0, 2);
        tea = goods(u"چای"_s, 101, drinks);
        rice = goods(u"برنج"_s, 102);
        haul = goods(u"حمل"_s, 103);
        db().exec(u"UPDATE MainStuff SET ID_StuffService = 2 WHERE id = :h"_s, {{u"h"_s, haul}});
        // Gives rice a minimum of 5 and a maximum of 10, so its stock of 4 breaks the lower limit
        // and not the upper one.
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01, MaxStoreUnit01) VALUES (:r, 5, 10)"_s,
                  {{u"r"_s, rice}});
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}, {rice, 4, 250}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 12, 2000}});
        ledger->repostAll();
    }

    // Adds to the shared services the callbacks this window needs. pickGroup notes the activity
    // value it was given and returns whatever group holds at that moment, so a test sets group
    // before the click.
    StockReportServices services()
    {
        StockReportServices s = baseServices(u"stock.xlsx"_s);
        s.pickGroup = [this](int activity, const QString &) {
            activities << activity;
            return group;
        };
        s.recomputeStock = [this] { ledger->repostAll(); };
        // With this answer the tests expect Radio_DisCount to be checked and the printed basis to
        // read "تخفیف فاکتور".
        s.priceBasis = [] { return 2; };
        // Keeps the row count and the texts instead of the table reference, which is not to be
        // relied on after the call.
        s.print = [this](const MemoryTable &rows, const StockReportServices::PrintTexts &t, bool design) {
            prints << Print{rows.RecordCount(), t.place, t.basis, t.sign, design};
        };
        return s;
    }

    // The unique_ptr is the sole owner, so closing the form must not delete it.
    std::unique_ptr<TForm_BasicReportRemainStorStuff> open()
    {
        auto form = std::make_unique<TForm_BasicReportRemainStorStuff>(services());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // Returns the keys in the order shown, so the comparisons cover the filter, the row order and
    // the absence of the group row.
    static QList<qint64> ids(TForm_ReportRemainStorStuff &form)
    {
        QList<qint64> out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"ID"_s)));
        return out;
    }

    static DataGridModel *model(TForm_ReportRemainStorStuff &form)
    {
        return namedChild<DBGridEh>(form, "DBGridEh_Work")->dataModel();
    }

    // One click both picks store 3 and runs the report; no F5 is needed after it.
    void pickStore(TForm_ReportRemainStorStuff &form)
    {
        QTest::mouseClick(namedChild<QLineEdit>(form, "Ed_Store"), Qt::LeftButton);
    }

    struct Print
    {
        int rows;
        QString place, basis, sign;
        bool design;
    };

    // Empty by default, which is how the picker reports that nothing was chosen.
    std::optional<StockReportServices::Picked> group;
    QList<int> activities;
    QList<Print> prints;
    qint64 drinks = 0, tea = 0, rice = 0, haul = 0;
};

TEST_P(StockOnHandFormTest, ShownItHasItsColumnsAndDatesButNoRows)
{
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit1")->text(), u"1403/01/01"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit2")->text(), u"1403/06/01"_s);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_DisCount")->isChecked());
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_All")->isChecked());
    EXPECT_EQ(model(*form)->columnCount(), 20);   // the tick column and the 19
}

// Picking the store runs the report at once; item rows only, with the
// values worked out and the footers over the rows shown.
TEST_P(StockOnHandFormTest, PickingAStoreRunsTheReport)
{
    auto form = open();
    pickStore(*form);
    ASSERT_TRUE(form->reportTable().Active());
    // The group "نوشیدنی" is missing although it belongs to the same store: its SubStuff is 2, and
    // only item rows are shown. The service stays in with a stock of 0.
    EXPECT_EQ(ids(*form), (QList<qint64>{tea, rice, haul}));
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_StoreID")->text(), u"3"_s);
    EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), u"2"_s);   // -2 + 4 + 0
    EXPECT_EQ(model(*form)->footerText(u"AllFeeRow"_s), u"1,000"_s);        // rice 4 × 250
}

// Switching the sign filter never queries: the rows stay those loaded
// (a change in the books meanwhile does not show) and the footers follow.
TEST_P(StockOnHandFormTest, TheStockFilterNeverQueries)
{
    auto form = open();
    pickStore(*form);
    // Buys 100 more rice and posts it, so a filter that queried again would give itself away:
    // "Radio_UpZero" would show 104 instead of 4, and "Radio_All" 102 instead of 2.
    ledger->document(7, u"1403/01/06"_s, {{rice, 100, 1}});
    ledger->repostAll();
    // "Radio_All" comes last because the form opens with it checked; after the other filters,
    // clicking it is a real change that must bring the three rows back.
    const struct
    {
        const char *radio;
        QList<qint64> shown;
        QString stock;
    } cases[] = {{"Radio_DownZero", {tea}, u"-2"_s},
                 {"Radio_UpZero", {rice}, u"4"_s},
                 {"Radio_Zero", {haul}, u"0"_s},
                 {"Radio_All", {tea, rice, haul}, u"2"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radio);
        namedChild<QRadioButton>(*form, c.radio)->click();
        EXPECT_EQ(ids(*form), c.shown);
        EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), c.stock);
    }
    // F5 reads the books again.
    QTest::keyClick(form.get(), Qt::Key_F5);
    // The new query sees the purchase: -2 + 104 + 0 = 102.
    EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), u"102"_s);
}

// With "سرگروه کالا" chosen and no group picked, F5 queries nothing, even
// after a store was shown.
TEST_P(StockOnHandFormTest, NothingChosenQueriesNothing)
{
    auto form = open();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    pickStore(*form);
    ASSERT_TRUE(form->reportTable().Active());
    // Switches from store to group while group is still empty. F5 must then close the table
    // instead of leaving the store's rows on screen under a choice they do not match.
    namedChild<QRadioButton>(*form, "Radio_Stuff")->setChecked(true);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_UpStuff")->text().isEmpty());
}

TEST_P(StockOnHandFormTest, AGroupRunsWithItsLevelAndTheActivityValue)
{
    // The last value is the group's level, which the form must show in "Ed_StuffLv". The report
    // then holds tea, the one item below the group.
    group = StockReportServices::Picked{drinks, u"نوشیدنی"_s, 1};
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_UpStuff"), Qt::LeftButton);
    EXPECT_EQ(ids(*form), QList<qint64>{tea});
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_StuffLv")->text(), u"1"_s);
    namedChild<QCheckBox>(*form, "RzCheck_NoVisableStuff")->setChecked(true);
    group = StockReportServices::Picked{drinks, u"نوشیدنی"_s, 1};
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_UpStuff"), Qt::LeftButton);
    // The first pick was made with the box unchecked and passed 1, the second with it checked and
    // passed 0.
    EXPECT_EQ(activities, (QList<int>{1, 0}));
}

// White on fuchsia: tea's negative stock; rice's minimum (4 under 5); the
// service never.
TEST_P(StockOnHandFormTest, NegativeStockAndLimitsStandOut)
{
    auto form = open();
    pickStore(*form);
    auto *grid = namedChild<DBGridEh>(*form, "DBGridEh_Work");
    // qobject_cast gives null when the grid has another delegate, so the assertion must stand
    // before lookOf is called.
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    DataGridModel *m = grid->dataModel();
    // Rows are addressed by their shown position: 0 is tea, 1 is rice, 2 is the service. A default
    // QColor means that no background was set.
    const auto look = [&](int row, const QString &field) {
        return delegate->lookOf(m->index(row, m->columnOf(field))).background;
    };
    EXPECT_EQ(look(0, u"ValuesUnit01_InDate"_s), QColor(Qt::magenta));
    EXPECT_EQ(look(1, u"MinStoreUnit01"_s), QColor(Qt::magenta));
    EXPECT_EQ(look(1, u"MaxStoreUnit01"_s), QColor());
    EXPECT_EQ(look(2, u"MaxStoreUnit01"_s), QColor());
}

TEST_P(StockOnHandFormTest, KardexEditorPrintAndExportActOnTheRows)
{
    auto form = open();
    // Before a store is picked there are no rows, so printing must not reach the callback and the
    // export must return an empty file name.
    namedChild<QPushButton>(*form, "Bit_Print")->click();
    EXPECT_TRUE(prints.isEmpty());
    EXPECT_TRUE(form->exportGrid().isEmpty());
    pickStore(*form);
    // The kardex and the goods editor act on the current row, so the cursor is put on the first
    // one, tea.
    form->reportTable().First();
    form->openKardex();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.at(0).ID_Form4Show, 6070);
    EXPECT_EQ(routed.at(0).IDObject_4Work, int(tea));
    // Unlike the kardex opened from the made-goods window, this request carries the form's start
    // date.
    EXPECT_EQ(routed.at(0).StartDate_4Work, u"1403/01/01"_s);
    form->editGoods();
    EXPECT_EQ(edited, QList<qint64>{tea});
    namedChild<QPushButton>(*form, "Bit_Print")->click();
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints.at(0).rows, 3);
    EXPECT_EQ(prints.at(0).place, u"انبار:  انبار مرکزی"_s);
    EXPECT_EQ(prints.at(0).basis, u"تخفیف فاکتور"_s);
    // The sign text is empty because the filter still stands on all rows.
    EXPECT_TRUE(prints.at(0).sign.isEmpty());
    EXPECT_FALSE(prints.at(0).design);
    QString boxText;
    // Collects the dialog's label texts before rejecting it, so that a failed export prints what
    // the dialog said. boxText is captured by reference and therefore declared before the driver.
    ModalDriver box([&boxText](QDialog *d) {
        for (QLabel *l : d->findChildren<QLabel *>())
            boxText += l->text() + u"|"_s;
        d->reject();
    });
    const QString file = form->exportGrid();
    ASSERT_FALSE(file.isEmpty()) << boxText.toStdString();
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    // The sheet name ends in the suffix of the active sign filter, here "All".
    EXPECT_EQ(book.sheets.value(0), u"StuffRemain_All"_s);
    EXPECT_TRUE(book.texts.join(u'|').contains(u"انبار مرکزی"_s));
    // Tea's stock must reach the workbook as a number, not as text.
    EXPECT_TRUE(book.numbers.contains(-2));
}

// F6 recomputes without showing; F5 then shows the new stock.
TEST_P(StockOnHandFormTest, RecomputedStockShowsAfterF5)
{
    auto form = open();
    pickStore(*form);
    // The document is written but not posted, so the first F5 still gives 2. F6 posts it through
    // recomputeStock and leaves the screen alone; the second F5 gives -2 + 10 + 0 = 8.
    ledger->document(7, u"1403/01/07"_s, {{rice, 6, 250}});
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), u"2"_s);
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), u"2"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(model(*form)->footerText(u"ValuesUnit01_InDate"_s), u"8"_s);
}

// Binds the TEST_P bodies above to their parameters; the name must be that of the fixture class.
VARDA_ON_BOTH_ENGINES(StockOnHandFormTest);

} // namespace
