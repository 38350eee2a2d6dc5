/*
 * Checks the list of invoices by settlement state, and the Space key that changes that state from
 * the grid. SetUp() saves three sales, open() wires the form to the real InvoiceSettlementSwitch,
 * and the tests compare the columns shown after a filter click or a key press. The state is kept
 * in the database, so each key press in the second test builds on the ones before it. The order of
 * its steps therefore matters.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/InvoiceSettlementSwitch.h"
#include "platform/widgets/DBGridEh.h"
#include "reports/goods/TForm_ReportWorkStuffOnDay.h"
#include "support/NamedChild.h"
#include "support/SavedInvoice.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Three sale invoices of period 1, saved through the invoice writers with
// no settlement state (0): 1 × 100 with 9% tax, 2 × 200, 3 × 300.
class InvoicesFallingDueFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        // The inserts below need the database of the base fixture, which is not to be relied on
        // after a skip or a fatal failure.
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 party = db().insert(u"INSERT INTO MainAcc (CodeAcc, nameacc) VALUES (9101, 'آرش')"_s, {}, u"id"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (1, 'چای', 41)"_s);
        // The last value is the tax rate: 1 × 100 plus 9% makes the 109 expected in FeePure. The
        // other two leave it out and stay at 400 and 900.
        SavedInvoice{6, u"1403/02/01"_s, party, 1, 100, 9}.save(env().connection(), 1);
        SavedInvoice{6, u"1403/02/02"_s, party, 2, 200}.save(env().connection(), 1);
        SavedInvoice{6, u"1403/02/03"_s, party, 3, 300}.save(env().connection(), 1);
    }

    // Returns a shown form whose date and payment ranges take in all three invoices. MaskDate01 is
    // left alone because the first test checks the value the form gives it.
    std::unique_ptr<TForm_ReportWorkStuffOnDay> open()
    {
        InvoiceHeaderReportServices s;
        s.invoices.report = reportServices();
        s.invoices.prompts = &prompts;
        s.days = [] { return InvoiceListSettings{-1, 0}; };
        // A context is made for each save and lives until save() has returned, as the switch works
        // on a reference to it.
        s.saveSettlement = [this](qint64 id, int status) {
            const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env());
            return InvoiceSettlementSwitch(*ctx).save(id, status);
        };
        auto form = std::make_unique<TForm_ReportWorkStuffOnDay>(s);
        // Ownership stays with the unique_ptr, so closing the form must not delete it.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QApplication::setActiveWindow(form.get());
        namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
        namedChild<QLineEdit>(*form, "MaskEdit_Payment01")->setText(u"1300/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskEdit_Payment02")->setText(u"1403/06/31"_s);
        return form;
    }

    static QString column(TForm_ReportWorkStuffOnDay &form, const QString &field)
    {
        QStringList out;
        const MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    // Switches the record the table stands on, so callers place the cursor first where it matters.
    static void space(TForm_ReportWorkStuffOnDay &form)
    {
        form.grid()->setFocus();
        QTest::keyClick(form.grid(), Qt::Key_Space);
    }
};

// No kind is checked on show: F5 runs nothing. The payable amount is worked
// out on each row from its parts.
TEST_P(InvoicesFallingDueFormTest, NothingRunsWithoutAKindAndThePayableIsWorkedOutOnTheRow)
{
    auto form = open();
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/01/01"_s);
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    namedChild<QRadioButton>(*form, "Radio_TSale")->setChecked(true);
    // The click itself runs the report; no F5 follows before the rows are read.
    namedChild<QRadioButton>(*form, "Radio_PassAll")->click();
    EXPECT_EQ(form->settlementFilter(), 0);
    EXPECT_EQ(column(*form, u"FeePure"_s), u"109,400,900"_s);
}

// With "همه" each Space switches the current invoice (0 and 1 become 1 and
// 2) and moves the cursor on; with "نشده" a switched invoice drops out and
// the cursor stands on the row that took its place.
TEST_P(InvoicesFallingDueFormTest, SpaceSwitchesTheSettlementAndMovesToTheFollowingRow)
{
    auto form = open();
    namedChild<QRadioButton>(*form, "Radio_TSale")->setChecked(true);
    namedChild<QRadioButton>(*form, "Radio_PassAll")->click();
    ASSERT_EQ(form->reportTable().RecordCount(), 3);
    // States go 0,0,0 to 1,0,0 to 1,1,0 as the cursor walks from row 1 to 3. Going back to row 1
    // and pressing Space again lifts that invoice from 1 to 2.
    form->reportTable().setRecNo(1);
    space(*form);
    EXPECT_EQ(column(*form, u"Id_status"_s), u"1,0,0"_s);
    EXPECT_EQ(form->reportTable().RecNo(), 2);
    space(*form);
    EXPECT_EQ(column(*form, u"Id_status"_s), u"1,1,0"_s);
    EXPECT_EQ(form->reportTable().RecNo(), 3);
    form->reportTable().setRecNo(1);
    space(*form);
    EXPECT_EQ(column(*form, u"Id_status"_s), u"2,1,0"_s);

    namedChild<QRadioButton>(*form, "Radio_PassNo")->click();
    // Just the invoice in state 1 is listed. The third one, still at 0, appears neither here nor
    // under Radio_PassOk, which shows state 2.
    ASSERT_EQ(column(*form, u"FeePure"_s), u"400"_s);
    namedChild<QRadioButton>(*form, "Radio_PassOk")->click();
    ASSERT_EQ(column(*form, u"FeePure"_s), u"109"_s);
    space(*form);
    // Space takes the invoice from 2 back to 1, which empties this list. A closed table and an
    // open one without rows are both accepted.
    EXPECT_FALSE(form->reportTable().Active() && form->reportTable().RecordCount() > 0);
    namedChild<QRadioButton>(*form, "Radio_PassNo")->click();
    // 109 is back among the state 1 invoices, which proves that the switch was saved.
    EXPECT_EQ(column(*form, u"FeePure"_s), u"109,400"_s);
    space(*form);
    EXPECT_EQ(column(*form, u"FeePure"_s), u"400"_s);
    // The switched row was the first, so 400 moves up into its place and the cursor stays at 1.
    EXPECT_EQ(form->reportTable().RecNo(), 1);
}

VARDA_ON_BOTH_ENGINES(InvoicesFallingDueFormTest);

} // namespace
