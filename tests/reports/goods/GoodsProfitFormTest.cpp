/*
 * Seeds a company with one sold and one unsold goods item, then drives the profit and loss window
 * by keys, clicks and direct calls, and compares its table, footers, messages and exported
 * workbook with hand-computed figures. Each test gets its window from open(), whose callbacks
 * answer at once and write what they were given into the fixture's lists. The invoices have to be
 * saved before the stock recomputation runs, and both before a window runs its report. Column
 * contents are compared as one joined string, so values, row count and row order are checked
 * together.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/TForm_ReportStuff_ProfitLoss.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/SavedInvoice.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Period 1, saved through the invoice writers and costed by the stock
// recomputation: tea bought 4 × 100 on 1403/02/01 and sold 2 × 250 with 9%
// tax on 02/10 (cost 200); sugar bought 1 × 80 on 02/02.
//
//   basis 1: tea sold 500, profit 300, 60%      basis 3: sold 545, profit 345
class GoodsProfitFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        // A return inside the base SetUp() does not end this one, so a skipped or failed base has
        // to be detected here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 party = db().insert(u"INSERT INTO MainAcc (CodeAcc, nameacc) VALUES (9101, 'آرش')"_s, {}, u"id"_s);
        tea = db().insert(u"INSERT INTO MainStuff (name, shakhes) VALUES ('چای', 41)"_s, {}, u"id"_s);
        sugar = db().insert(u"INSERT INTO MainStuff (name, shakhes) VALUES ('قند', 42)"_s, {}, u"id"_s);
        save({7, u"1403/02/01"_s, party, 4, 100}, tea);
        save({7, u"1403/02/02"_s, party, 1, 80}, sugar);
        save({6, u"1403/02/10"_s, party, 2, 250, 9}, tea);
        // This comes after the three saves because the cost of the sold tea is taken from its
        // result: 2 of the 4 bought at 100, so 200.
        env().connection().call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0},
                                                            {u"@StartDate"_s, u"1300/01/01"_s},
                                                            {u"@EndDate"_s, u"1500/01/01"_s},
                                                            {u"@IdWorkStuff"_s, 0},
                                                            {u"@WhatUnit"_s, 0},
                                                            {u"@TS4_AVGFee"_s, 1},
                                                            {u"@YearsID_In"_s, 1}});
    }

    // The invoice is taken by value and its goods id filled in here, so the callers' braces list
    // just kind, date, party, quantity, fee and tax percent. The 1 is the period.
    void save(SavedInvoice invoice, qint64 goods)
    {
        invoice.goods = goods;
        invoice.save(env().connection(), 1);
    }

    std::unique_ptr<TForm_ReportStuff_ProfitLoss> open(int basis)
    {
        GoodsProfitServices s;
        s.list.report = reportServices();
        s.list.settings = [] { return InvoiceListSettings{-1, 0}; };
        // The callbacks write into the fixture through this, so a form must be gone before the
        // fixture is; the tests hold theirs in a local variable.
        s.list.tell = [this](const QString &text, const QString &, const QString &) { told << text; };
        s.list.ask = [](const QString &, const QString &) { return true; };
        s.list.printGrid = [this](DBGridEh *, const QString &title) {
            printed << title;
            return true;
        };
        // The answer is sugar whatever the form asks, so a list narrowed to sugar shows that the
        // pick was used.
        s.pickGoods = [this](const QString &) {
            GoodsPick pick;
            pick.single = true;
            pick.ids = {sugar};
            pick.names = {u"قند"_s};
            return pick;
        };
        // Captured by value, so each form keeps its own basis and two can be open side by side.
        s.priceBasis = [basis] { return basis; };
        auto form = std::make_unique<TForm_ReportStuff_ProfitLoss>(s);
        // The unique_ptr owns the form; with delete-on-close left on, closing it would free it a
        // second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        // Keyboard focus needs an active window, and the tests call setFocus() on child widgets.
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Joins one field of all records in table order; an empty table gives an empty string.
    static QString column(TForm_ReportStuff_ProfitLoss &form, const QString &field)
    {
        QStringList out;
        const MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    qint64 tea = 0, sugar = 0;
    QStringList told, printed;
};

// The form opens empty on the basis of the goods settings; F5 runs it, and
// another basis reruns it at once.
TEST_P(GoodsProfitFormTest, TheSettingsBasisIsCheckedAndAnotherBasisRerunsAtOnce)
{
    auto form = open(1);
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(column(*form, u"name"_s), u"چای,قند"_s);
    // Sugar was bought but not sold, so its row is listed with zeros instead of being dropped.
    EXPECT_EQ(column(*form, u"SumFee_Sale"_s), u"500,0"_s);
    EXPECT_EQ(column(*form, u"ProfitLoss_Fee"_s), u"300,0"_s);
    EXPECT_DOUBLE_EQ(form->reportTable().valueAt(0, form->reportTable().fieldIndex(u"ProfitLoss_Cent"_s)).toDouble(),
                     60.0);
    // click() is used because it emits clicked as a user's press does. The profit becomes 545 -
    // 200 = 345 with no F5 in between.
    namedChild<QRadioButton>(*form, "Radio_DisCountTax")->click();
    EXPECT_EQ(form->priceBasis(), 3);
    EXPECT_EQ(column(*form, u"ProfitLoss_Fee"_s), u"345,0"_s);
    auto other = open(3);
    EXPECT_TRUE(namedChild<QRadioButton>(*other, "Radio_DisCountTax")->isChecked());
    DataGridModel *model = namedChild<DBGridEh>(*form, "DBGrid_Work")->dataModel();
    // The purchases are totalled in full, 4 × 100 + 80, and not just the 200 that the sold tea
    // cost.
    EXPECT_EQ(model->footerText(u"SumFee_Buy"_s), u"480"_s);
    model->setTicked(1, true);
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"SumFee_Buy"_s)), u"80"_s);
    // For this column the selection footer counts the ticked rows: sugar's own value is 42, yet 1
    // is shown.
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"shakhes"_s)), u"1"_s);
}

// A chosen goods item without a pick says so; a pick reruns for it alone,
// "همه" for all again; the kardex opens on the current item.
TEST_P(GoodsProfitFormTest, APickedItemNarrowsTheReportAndOpensItsKardex)
{
    auto form = open(1);
    // setChecked() emits no clicked signal; the single message expected below belongs to the
    // explicit run that follows.
    namedChild<QRadioButton>(*form, "Radio_SelStuff")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_EQ(told, QStringList{u"کالا را مشخص نمایید"_s});
    auto *name = namedChild<QLineEdit>(*form, "Ed_NameStuff");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), u"قند"_s);
    EXPECT_EQ(column(*form, u"name"_s), u"قند"_s);
    // Sugar is the sole row at this point, so it is also the current item whose id must reach the
    // route.
    QTest::keyClick(form.get(), Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 6070);
    EXPECT_EQ(routed[0].IDObject_4Work, sugar);
    namedChild<QRadioButton>(*form, "Radio_AllStuff")->click();
    EXPECT_EQ(column(*form, u"name"_s), u"چای,قند"_s);
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    // Just the start is compared, because the dates follow it. The two carriage returns leave an
    // empty line under the title.
    EXPECT_TRUE(printed[0].startsWith(u"گزارش گردش سود یا زیان کالا"_s + QChar(13) + QChar(13) + u"از تاریخ  "_s));
    // The handler has to exist before the export starts, since a modal box opened inside that call
    // would wait for a user.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"ProfitLoss4Stuff"_s);
    // 300 is the tea profit on basis 1, with which this form was opened; basis 3 would have
    // written 345.
    EXPECT_TRUE(book.numbers.contains(300));
}

// TEST_P bodies are only patterns until their suite is instantiated; without this line none of
// them would run.
VARDA_ON_BOTH_ENGINES(GoodsProfitFormTest);

} // namespace
