/*
 * Drives the invoice row report as a user would, with check boxes, radio buttons and keys, against
 * invoices saved in a real database. SetUp() saves the documents, then open() builds the form with
 * callbacks that write into the fixture's own lists instead of opening dialogs, editors or
 * printers. The tests read results back from the form's table, the grid footers and those lists.
 * Jumps to other forms arrive in routed, which comes from the base fixture. The form has to be
 * opened before it is ticked, and a report has to be run before its rows are read.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/TForm_ReportWorkStuff.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/SavedInvoice.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Invoice rows of period 1, saved through the invoice writers:
//
//   purchase  1403/02/01  تامین  tea   3 × 100 =   300
//   sale      1403/02/10  آرش    tea   2 × 400 =   800
//   sale      1403/02/11  آرش    sugar 1 × 250 =   250
//   return    1403/02/12  آرش    tea   1 × 400 =   400  (sale return)
class InvoiceRowsFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function alone, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        arash = account(u"آرش"_s, 9101);
        const qint64 supplier = account(u"تامین"_s, 9102);
        tea = goods(u"چای"_s, 41);
        sugar = goods(u"قند"_s, 42);
        // The order of these calls is also the date order, and the expected column texts such as
        // "300,800,250" follow it.
        save(7, u"1403/02/01"_s, supplier, 3, 100, tea);
        save(6, u"1403/02/10"_s, arash, 2, 400, tea);
        save(6, u"1403/02/11"_s, arash, 1, 250, sugar);
        save(15, u"1403/02/12"_s, arash, 1, 400, tea);
    }

    // Returns the new row's id; the one code fills both CodeAcc and shakhes.
    qint64 account(const QString &name, int code)
    {
        return db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (:c, :c, :n)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}}, u"id"_s);
    }

    qint64 goods(const QString &name, int shakhes)
    {
        return db().insert(u"INSERT INTO MainStuff (name, shakhes) VALUES (:n, :s)"_s,
                           {{u"n"_s, name}, {u"s"_s, shakhes}}, u"id"_s);
    }

    // Goes through SavedInvoice and not a plain INSERT, so the report meets rows as the invoice
    // writers leave them. The goods id is set separately because the initializer list stops at the
    // fee.
    void save(int kind, const QString &date, qint64 party, double quantity, double fee, qint64 item)
    {
        SavedInvoice invoice{kind, date, party, quantity, fee};
        invoice.goods = item;
        invoice.save(env().connection(), 1);
    }

    // Gives a shown, active form with a fixed date range that covers the saved invoices. The
    // callbacks capture this fixture, so the form must not outlive the test that holds it.
    // realNumber picks the price format.
    std::unique_ptr<TForm_ReportWorkStuff> open(int realNumber = 0)
    {
        InvoiceRowsServices s;
        s.list.report = reportServices();
        s.list.settings = [] { return InvoiceListSettings{-1, 0}; };
        // Messages are collected here, so a test can also prove that nothing was said.
        s.list.tell = [this](const QString &text, const QString &, const QString &) { told << text; };
        s.list.ask = [](const QString &, const QString &) { return true; };
        // Returning true reports the print as done; just the title is kept.
        s.list.printGrid = [this](DBGridEh *, const QString &title) {
            printed << title;
            return true;
        };
        s.list.editDocument = [this](int kind, quint32 id) { edited << QList<qint64>{kind, id}; };
        // nextPick is read when the picker is called, so a test may set it after open() but before
        // the key that picks.
        s.pickGoods = [this](const QString &) { return nextPick; };
        // The 0 stands where editDocument puts the kind, which tells a goods edit from a document
        // edit in the shared list.
        s.editGoods = [this](quint32 id) { edited << QList<qint64>{0, id}; };
        s.realNumber = [realNumber] { return realNumber; };
        auto form = std::make_unique<TForm_ReportWorkStuff>(s);
        // The unique_ptr owns the form; deletion on close would free it a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        // Keyboard focus needs an active window, and several tests send keys to a focused child.
        QApplication::setActiveWindow(form.get());
        // Written after show(), so these dates are the last ones set before a test runs the
        // report.
        namedChild<QLineEdit>(*form, "MaskDate01")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
        return form;
    }

    // Adds to the boxes already checked; it does not clear the others.
    static void tick(TForm_ReportWorkStuff &form, const QList<const char *> &boxes)
    {
        for (const char *box : boxes)
            namedChild<QCheckBox>(form, box)->setChecked(true);
    }

    // Joins one field over the rows in table order, so a single comparison checks the number of
    // rows, their values and their order.
    static QString column(TForm_ReportWorkStuff &form, const QString &field)
    {
        QStringList out;
        const MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    static DBGridEh *grid(TForm_ReportWorkStuff &form) { return namedChild<DBGridEh>(form, "DBGrid_Work"); }

    qint64 arash = 0, tea = 0, sugar = 0;
    // What the goods picker answers; default constructed until a test fills it.
    GoodsPick nextPick;
    QStringList told, printed;
    QList<QList<qint64>> edited;
};

// Nothing runs until a kind is ticked; the ticked kinds list their rows
// with the sums of all and the net sum of the ticked rows.
TEST_P(InvoiceRowsFormTest, TheTickedKindsListTheirRowsWithNetSelectionSums)
{
    auto form = open();
    // With no kind ticked F5 is silent: the table stays closed and no message is told.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(told.isEmpty());
    tick(*form, {"Check_TBuy", "Check_TSale"});
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    // Both kinds are ticked, yet the form reports the single kind 6.
    EXPECT_EQ(form->factorType(), 6);
    EXPECT_EQ(column(*form, u"FinalFeeRow"_s), u"300,800,250"_s);
    DataGridModel *model = grid(*form)->dataModel();
    // The footer over all rows adds plainly, 300 + 800 + 250, even though purchases and sales are
    // mixed; netting concerns the ticked rows.
    EXPECT_EQ(model->footerText(u"FinalFeeRow"_s), u"1,350"_s);
    model->setTicked(0, true);
    model->setTicked(1, true);
    // Sale minus purchase: 800 - 300 = 500. The quantities below are not netted, 3 + 2 = 5, and
    // the Id_WokInput footer shows the number of ticked rows.
    EXPECT_EQ(model->tickedFooterText(grid(*form)->columnOf(u"FinalFeeRow"_s)), u"500"_s);
    EXPECT_EQ(model->tickedFooterText(grid(*form)->columnOf(u"ValueUnit01"_s)), u"5"_s);
    EXPECT_EQ(model->tickedFooterText(grid(*form)->columnOf(u"Id_WokInput"_s)), u"2"_s);
    // The mode follows the boxes as they stand when the ticks change.
    namedChild<QCheckBox>(*form, "Check_TBuy")->setChecked(false);
    model->setTicked(2, true);
    // The report was not run again, so the purchase row is still listed and ticked. With one kind
    // left the total is 300 + 800 + 250 = 1350; in net mode it would be 750.
    EXPECT_EQ(model->tickedFooterText(grid(*form)->columnOf(u"FinalFeeRow"_s)), u"1,350"_s);
}

// A chosen filter without its choice says so, each one; nothing runs.
TEST_P(InvoiceRowsFormTest, AChosenFilterWithoutAChoiceSaysSo)
{
    auto form = open();
    tick(*form, {"Check_TSale"});
    // Both filters are chosen without a value, so two messages are expected, goods first, and not
    // just the first one met.
    namedChild<QRadioButton>(*form, "Radio_SelStuff")->setChecked(true);
    namedChild<QRadioButton>(*form, "Radio_SelSaller")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(told, (QStringList{u"کالا را مشخص نمایید"_s, u"بازاریاب را مشخص نمایید"_s}));
}

// A group pick of goods names its first item and narrows the rows to the
// group; "همه" clears it again.
TEST_P(InvoiceRowsFormTest, AGoodsGroupPickNarrowsTheRows)
{
    auto form = open();
    tick(*form, {"Check_TSale", "Check_TReSale"});
    // The 0 ends the group, as in InvoiceRowRules::groupPickOf(), so the id box holds one id and
    // its trailing separator.
    nextPick.ids = {sugar, 0};
    nextPick.names = {u"قند"_s, QString()};
    auto *name = namedChild<QLineEdit>(*form, "Ed_NameStuff");
    name->setFocus();
    // Backspace in the name box opens the picker, and the pick itself moves the radio button to
    // the chosen goods.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelStuff")->isChecked());
    EXPECT_EQ(name->text(), u"گروه: قند"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_IdStuff")->text(), QString::number(sugar) + u", "_s);
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"FinalFeeRow"_s), u"250"_s);
    // click() also emits clicked(), which setChecked() does not. The ids are cleared at once,
    // while the rows change with the next run.
    namedChild<QRadioButton>(*form, "Radio_AllStuff")->click();
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_IdStuff")->text().isEmpty());
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"FinalFeeRow"_s), u"800,250,400"_s);
}

// The row's jumps: the kardex over the form's dates, the labels with the
// goods id, the counterparty's turnover; print and export of the grid.
TEST_P(InvoiceRowsFormTest, TheRowOpensItsKardexLabelsAndTurnoverAndTheGridPrintsAndExports)
{
    // Setting 2 gives the Fee column two decimals, checked below.
    auto form = open(2);
    tick(*form, {"Check_TSale"});
    form->Bit_F5Click();
    ASSERT_EQ(form->reportTable().RecordCount(), 2);
    for (const GridColumn &c : grid(*form)->gridColumns())
        if (c.FieldName == u"Fee"_s)
            EXPECT_EQ(c.DisplayFormat, u"#,##0.00"_s);
    // The shortcuts act on the grid's current row, here the first sale: tea, sold to arash.
    grid(*form)->setFocus();
    QTest::keyClick(grid(*form), Qt::Key_F5, Qt::ControlModifier);
    form->N_BarCodeStuffPrintClick();
    QTest::keyClick(grid(*form), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 3);
    EXPECT_EQ(routed[0].ID_Form4Show, 6070);
    EXPECT_EQ(routed[0].IDObject_4Work, tea);
    EXPECT_EQ(routed[0].EndDate_4Work, u"1403/06/31"_s);
    EXPECT_EQ(routed[1].ID_Form4Show, 67224);
    EXPECT_EQ(routed[1].ID4_WorkType, -6661);
    EXPECT_EQ(routed[1].BitBtn4Work, u"BitBtn4Work2OtherForm"_s);
    EXPECT_EQ(routed[2].ID_Form4Show, 255);
    EXPECT_EQ(routed[2].IDObject_4Work, arash);
    // The turnover jump carries no start date, whereas the kardex jump takes its end date from the
    // form.
    EXPECT_TRUE(routed[2].StartDate_4Work.isEmpty());
    form->N_EditStuffClick();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0], (QList<qint64>{0, tea}));
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    // Just the start is compared; the date and filter lines that follow are covered by the
    // InvoiceRowRules test.
    EXPECT_TRUE(printed[0].startsWith(u"ریزگردش فاکتور ها از فاکتور  :   - فروش "_s + QChar(13) + QChar(13)));
    // Has to exist before the export starts, since the export shows a modal dialog that would
    // otherwise wait for a user. Rejecting it still leaves a file path to read back.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"RowWorkStuff"_s);
    // 800 is looked for among the numbers, so the amount must be written as a numeric cell and not
    // as formatted text.
    EXPECT_TRUE(book.numbers.contains(800));
    EXPECT_TRUE(book.texts.contains(u"فاکتور:  فروش"_s));
}

// TEST_P bodies run just for the parameters a suite is instantiated with, so a new fixture needs
// its own such line.
VARDA_ON_BOTH_ENGINES(InvoiceRowsFormTest);

} // namespace
