/*
 * Runs the profit report form against a real database holding one purchase, two sales and a
 * pre-sale of the same goods. SetUp() saves the invoices and then has the stock recomputed, since
 * the profits rest on the costs that step works out. Each form test calls open(), changes dates,
 * kind or parties, runs the report and compares a column as joined text. One test needs no report
 * and drives the filter group directly through the hub's buffers.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/TForm_ReportProfitLossesMainWorkStuff.h"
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

// Tea of period 1, saved through the invoice writers and costed by the
// stock recomputation:
//
//   1403/02/01  purchase  تامین  4 × 100
//   1403/02/10  sale      آرش    1 × 300   at the average 100: 200 either way
//   1403/02/11  sale      بهار   2 × 250   500 − 200 = 300 either way
//   1403/02/12  pre-sale  آرش    1 × 900
class InvoiceProfitFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        // Without this check the inserts below would run even after the base SetUp() had skipped
        // or failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        arash = account(u"آرش"_s, 9101);
        bahar = account(u"بهار"_s, 9102);
        const qint64 supplier = account(u"تامین"_s, 9103);
        // Has to come before the first save(), which puts this id into each invoice.
        tea = db().insert(u"INSERT INTO MainStuff (name, shakhes) VALUES ('چای', 41)"_s, {}, u"id"_s);
        save(7, u"1403/02/01"_s, supplier, 4, 100);
        save(6, u"1403/02/10"_s, arash, 1, 300);
        save(6, u"1403/02/11"_s, bahar, 2, 250);
        save(62, u"1403/02/12"_s, arash, 1, 900);
        // Runs after the last save so that every invoice is costed; the dates are wide enough to
        // take in all four.
        env().connection().call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0},
                                                            {u"@StartDate"_s, u"1300/01/01"_s},
                                                            {u"@EndDate"_s, u"1500/01/01"_s},
                                                            {u"@IdWorkStuff"_s, 0},
                                                            {u"@WhatUnit"_s, 0},
                                                            {u"@TS4_AVGFee"_s, 1},
                                                            {u"@YearsID_In"_s, 1}});
    }

    // Returns the id the database gave, not the code. Tests filter by this id, so they keep it in
    // arash and bahar.
    qint64 account(const QString &name, int code)
    {
        return db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (:c, :c, :n)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}}, u"id"_s);
    }

    // The fee is per unit: 2 at 250 makes the 500 expected for the second sale.
    void save(int kind, const QString &date, qint64 party, double quantity, double fee)
    {
        SavedInvoice invoice{kind, date, party, quantity, fee};
        invoice.goods = tea;
        invoice.save(env().connection(), 1);
    }

    std::unique_ptr<TForm_ReportProfitLossesMainWorkStuff> open()
    {
        InvoiceHeaderReportServices s;
        s.invoices.report = reportServices();
        s.invoices.prompts = &prompts;
        // Reads dueShown at each call, so a test can change the setting while the form is open.
        // Any kind but the sale answers 0.
        s.invoices.showDatePayment = [this](int kind) { return kind == 6 ? dueShown : 0; };
        s.invoices.printGrid = [this](DBGridEh *, const QString &title) {
            printed << title;
            return true;
        };
        s.days = [] { return InvoiceListSettings{-1, 0}; };
        auto form = std::make_unique<TForm_ReportProfitLossesMainWorkStuff>(s);
        // The returned unique_ptr deletes the form, so closing must not.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        // Focus moves between edits only in an active window, and the date test relies on leaving
        // an edit.
        QApplication::setActiveWindow(form.get());
        // Filling the dates does not run the report; the table stays closed until F5 or until a
        // changed edit loses focus.
        namedChild<QLineEdit>(*form, "MaskDate01")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
        return form;
    }

    // Joins the values in row order, so one comparison checks the number of rows, their order and
    // their contents.
    static QString column(TForm_ReportProfitLossesMainWorkStuff &form, const QString &field)
    {
        QStringList out;
        const MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    qint64 arash = 0, bahar = 0, tea = 0;
    int dueShown = 11;
    QStringList printed;
};

// The sales open empty; F5 lists them with their profits, summed over all
// rows and over the selected ones; the due date follows the user's sale
// setting, and the pre-invoice kind hides it.
TEST_P(InvoiceProfitFormTest, TheSalesListTheirProfitsWithTotalsAndTheDueDateFollowsTheSetting)
{
    // No F5 has been pressed yet, so the table must still be closed although both dates are
    // filled.
    auto form = open();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_TSale")->isChecked());
    EXPECT_FALSE(namedChild<QRadioButton>(*form, "Radio_TBuy")->isVisible());
    // Goes through the key rather than the slot, so the shortcut itself is covered.
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(column(*form, u"Sum_ProfitLosses_AVG_Fee"_s), u"200,300"_s);
    EXPECT_EQ(column(*form, u"Sum_ProfitLosses_LastBuy_Fee"_s), u"200,300"_s);
    DBGridEh *grid = form->grid();
    DataGridModel *model = grid->dataModel();
    // 200 + 300 over both sales; the payable footer below is 300 + 500.
    EXPECT_EQ(model->footerText(u"Sum_ProfitLosses_AVG_Fee"_s), u"500"_s);
    EXPECT_EQ(model->footerText(u"FeePure"_s), u"800"_s);
    EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"WorkDate"_s)));
    // Position 1 is the second sale, so the ticked footers show its profit of 300, its amount of
    // 500 and a count of 1.
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"Sum_ProfitLosses_LastBuy_Fee"_s)), u"300"_s);
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"FeePure"_s)), u"500"_s);
    EXPECT_EQ(model->tickedFooterText(grid->columnOf(u"Id_WokInput"_s)), u"1"_s);

    // Only the pre-sale of 900 is left, and its kind has no due date, so the column hides and its
    // check box is disabled.
    namedChild<QRadioButton>(*form, "Radio_TPreSale")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"FeePure"_s), u"900"_s);
    EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(u"WorkDate"_s)));
    EXPECT_FALSE(namedChild<QCheckBox>(*form, "Check_WorkDate")->isEnabled());
    // Back on the sale kind the column stays hidden, which shows that the setting decides and not
    // the kind alone.
    dueShown = 0;
    namedChild<QRadioButton>(*form, "Radio_TSale")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(u"WorkDate"_s)));
}

// What a picker of several rows leaves in the hub's buffer is written as
// the ids, each followed by ", ", and "گروه: " with the first name.
TEST_P(InvoiceProfitFormTest, AGroupPickInTheBufferIsWrittenAsItsIdsAndFirstName)
{
    QWidget parent;
    QLineEdit id(&parent);
    const InvoiceFilterGroup group =
        InvoiceFilterGroup::make(&parent, &parent, u"طرف"_s, {"Radio_AllAcc", "Radio_SelAcc", "Ed_Name"}, u"حساب خاص"_s, &id);
    // Nothing has been picked yet, so the call reports false.
    EXPECT_FALSE(group.takeGroupPick(*hub));
    // The picks start at index 1, and an id and its name share the same index.
    ids[1] = qint32(bahar);
    ids[2] = qint32(arash);
    names[1] = u"بهار"_s;
    names[2] = u"آرش"_s;
    ASSERT_TRUE(group.takeGroupPick(*hub));
    // The ids keep the order of the buffer, and the last one also has its ", ".
    EXPECT_EQ(id.text(), u"%1, %2, "_s.arg(bahar).arg(arash));
    EXPECT_EQ(group.name->text(), u"گروه: بهار"_s);
    // The ids are sent once the chosen radio is on, exactly as they stand in the edit.
    group.chosen->setChecked(true);
    EXPECT_EQ(group.sentIds(), id.text());
    // Going back to all empties the edit too, so an old pick cannot return with the chosen radio.
    group.all->click();
    EXPECT_TRUE(id.text().isEmpty());
    EXPECT_TRUE(group.sentIds().isEmpty());
}

// A chosen counterparty or marketer without a pick says so; the ids
// narrow the list.
TEST_P(InvoiceProfitFormTest, ChosenPartiesNarrowTheListOrSaySoWhenMissing)
{
    auto form = open();
    namedChild<QRadioButton>(*form, "Radio_SelAcc")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_EQ(prompts.told, QStringList{u"حساب را مشخص نمایید"_s});
    auto *idEdit = namedChild<QLineEdit>(*form, "Ed_IdAcc");
    // Written as the picker leaves it, with the trailing ", ", so the report has to accept that
    // form.
    idEdit->setText(QString::number(bahar) + u", "_s);
    form->Bit_F5Click();
    // Bahar's only sale is 2 × 250.
    EXPECT_EQ(column(*form, u"FeePure"_s), u"500"_s);
    namedChild<QRadioButton>(*form, "Radio_SelSaller")->setChecked(true);
    form->Bit_F5Click();
    // The missing marketer also closes the table, so the rows of the previous run do not stay
    // under filters they no longer match.
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(prompts.told.last(), u"بازاریاب را مشخص نمایید"_s);
}

// Leaving a date edit changed runs the report; the print title and the
// export name the kind and the range.
TEST_P(InvoiceProfitFormTest, AChangedDateRerunsAndTheGridPrintsAndExports)
{
    auto form = open();
    auto *to = namedChild<QLineEdit>(*form, "MaskDate02");
    // The edit must have the focus before its text changes; moving to the other edit then counts
    // as leaving it changed.
    to->setFocus();
    to->setText(u"1403/02/10"_s);
    namedChild<QLineEdit>(*form, "MaskDate01")->setFocus();
    ASSERT_TRUE(form->reportTable().Active());
    // The end date is included: the sale of 1403/02/10 is listed and the one a day later is not.
    EXPECT_EQ(column(*form, u"FeePure"_s), u"300"_s);
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    // With all parties chosen, one phrase takes the place of the counterparty and marketer names.
    EXPECT_EQ(printed[0], u"سود و زیان هر فاکتور از فاکتور  :   - فروش "_s + QChar(13) + u" از تاریخ 1403/01/01 تا 1403/02/10"_s
                              + QChar(13) + u"با همه طرف حساب ها"_s + QChar(13) + u"تاریخ گزارش:  1403/06/15"_s);
    // Set up before the export, because the box it opens is modal and would hold the test until
    // closed.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"ProfLossWorkStuff"_s);
    EXPECT_TRUE(book.texts.contains(u"فاکتور:  -فروش"_s));
    // 200 is the profit of the single sale in range, read back as a number and not as text.
    EXPECT_TRUE(book.numbers.contains(200));
}

// TEST_P bodies run only through an instantiation, so this line has to follow them.
VARDA_ON_BOTH_ENGINES(InvoiceProfitFormTest);

} // namespace
