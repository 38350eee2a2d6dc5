/*
 * Tests the form that lists invoices of one company and copies the ticked ones into another. The
 * shared fixture opens the form over test companies; here the report rights, the account picker
 * and the account report are replaced by lambdas that log their calls. Each test first puts
 * invoices into the source company, then works the form through its radio buttons, fields and
 * keys, and reads the result from the form's data set, the logs or the target company.
 */
#include "upkeep/CopyListFormFixture.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "upkeep/TForm_WorkStuffBetweenComp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDate = u"1403/02/10"_s;

// Adds the three logging services to the shared fixture. They must be in place before the form is
// opened with them.
class TForm_WorkStuffBetweenCompTest : public CopyListFormFixture<TForm_WorkStuffBetweenComp>
{
protected:
    void SetUp() override
    {
        Services s = services();
        // Looked up at each call, so a test can withdraw a right while the form is already open.
        s.reportRight = [this](const QString &column) { return !refused.contains(column); };
        s.pickAccount = [this](QWidget *, int kind, const QString &key) {
            // Logged as kind/key; a pick with nothing typed for kind 6 reads "6/".
            picks << u"%1/%2"_s.arg(kind).arg(key);
            // The answer is account 22 whatever is asked, so a 22 in the form shows that the
            // picked account was taken over.
            return std::optional<TForm_WorkStuffBetweenComp::PickedAccount>({22, u"مشتری دوم"_s});
        };
        s.accountReport = [this](qint64 account, const QString &date) { routed << u"%1/%2"_s.arg(account).arg(date); };
        open(s);
    }

    void showDate(const QString &date) { list("MaskDate_01", date); }

    QStringList refused;
    QStringList picks;
    QStringList routed;
};


TEST_F(TForm_WorkStuffBetweenCompTest, TickedInvoicesOfTheListedDateGoIntoTheTestedCompany)
{
    // The two vouchers keep the invoices apart: only the first gets rows, which later tells which
    // invoice was copied.
    const qint64 v1 = co->voucher(kDate, u"اول"_s);
    const qint64 v2 = co->voucher(kDate, u"دوم"_s);
    const qint64 a = co->invoice(co->source(), 6, v1, 21, kDate);
    const qint64 b = co->invoice(co->source(), 6, v2, 22, kDate);
    co->invoice(co->source(), 7, 0, 22, kDate);   // another kind
    co->invoiceRow(co->source(), a, 501, 1, 1000);
    co->invoiceRow(co->source(), b, 501, 2, 1000);
    // Both rows carry 1000, on opposite sides, so the voucher balances.
    co->row(v1, 21, 1000, 0, u"فروش 1"_s, 6, a);
    co->row(v1, 51, 0, 1000, u"فروش 1"_s, 6, a);

    showDate(kDate);
    // Two of the three invoices of that date: the one of kind 7 is left out.
    ASSERT_EQ(form->rows().RecordCount(), 2);
    model()->setTicked(0, true);
    EXPECT_EQ(model()->tickedFooterText(model()->columnOf(u"Id_WokInput"_s)), u"1"_s);

    // No target company has been tested yet, so the first click may only report that and copy
    // nothing.
    click("Bit_Work");
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kNotConnectedText});
    chooseTarget();
    co->messages.clear();
    click("Bit_Work");
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kDoneText});
    // Only the ticked invoice may arrive, so the target holds one header.
    const DataSet h = co->target().query(u"SELECT ID_Input, Id_Acc, DocDate, ID_Doc FROM MainWorkOnStuff"_s);
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.FieldByName(u"ID_Input"_s).AsInteger(), 6);
    EXPECT_EQ(h.FieldByName(u"DocDate"_s).AsString(), kDate);
    // The header must point to the voucher row of the target itself, so the link is checked
    // against the id found there and not against the source's.
    EXPECT_EQ(h.FieldByName(u"ID_Doc"_s).AsLargeInt(), co->target().scalar(u"SELECT id FROM MainDoc"_s).toLongLong());
    // Both rows belong to the first voucher; the second has none, so 2 also shows that the first
    // invoice was the ticked one.
    EXPECT_EQ(co->target().scalar(u"SELECT COUNT(*) FROM RowDoc"_s).toInt(), 2);
}

TEST_F(TForm_WorkStuffBetweenCompTest, AKindWithoutTheReportRightListsNothing)
{
    co->invoice(co->source(), 73, 0, 21, kDate);
    // The right is withdrawn before the button is clicked, since the click is where the kind is
    // set.
    refused << u"StrOrderSaleStuff"_s;
    child<QRadioButton>("RB_Kind73")->click();
    EXPECT_EQ(form->FactorType, 73);
    showDate(kDate);
    EXPECT_EQ(form->rows().RecordCount(), 1);   // purchase orders
    child<QRadioButton>("RB_Kind63")->click();
    // 0 stands for no kind, which keeps the listing from running.
    EXPECT_EQ(form->FactorType, 0);
    // Closed first, because the earlier listing left it open; still closed after the next attempt,
    // it proves that no query ran.
    form->rows().Close();
    showDate(kDate);
    EXPECT_FALSE(form->rows().Active());
}

TEST_F(TForm_WorkStuffBetweenCompTest, ASpecificAccountNeedsOnePickedAndThenFiltersTheList)
{
    // Two accounts on one date, so the filter has something to leave out.
    co->invoice(co->source(), 6, 0, 21, kDate);
    co->invoice(co->source(), 6, 0, 22, kDate);
    child<QRadioButton>("RB_Ed_NameOne")->click();
    showDate(kDate);
    // The button asks for one account but none is picked, so the listing ends in this message.
    EXPECT_EQ(co->messages, QStringList{u"حساب را مشخص نمایید"_s});
    auto *name = child<QLineEdit>("Ed_Name");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_F3);
    EXPECT_EQ(picks, QStringList{u"6/"_s});
    EXPECT_EQ(child<QLineEdit>("Ed_IdAcc")->text(), u"22"_s);
    co->messages.clear();
    showDate(kDate);
    EXPECT_TRUE(co->messages.isEmpty());
    // One of the two invoices is left, that of the picked account 22.
    ASSERT_EQ(form->rows().RecordCount(), 1);
    EXPECT_EQ(form->rows().FieldByName(u"Id_Acc"_s).AsInteger(), 22);

    // The marketer picker is given the marketer kind of sales.
    auto *marketer = child<QLineEdit>("Ed_Saller");
    marketer->setFocus();
    QTest::keyClick(marketer, Qt::Key_F3);
    // For sales, kind 6, the marketer is asked for under kind 66.
    EXPECT_EQ(picks.last(), u"66/"_s);
    EXPECT_TRUE(child<QRadioButton>("RB_Ed_SallerOne")->isChecked());

    // Ctrl+F6 hands the account and date of the listed invoice to the account report.
    QTest::keyClick(form.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(routed, QStringList{u"22/"_s + kDate});
}

TEST_F(TForm_WorkStuffBetweenCompTest, ANumberThatIsNoNumberIsRefusedAndPageKeysStepThroughTheKind)
{
    // Gives three invoices of one kind, dated the 1st, 2nd and 3rd, so stepping has both ends and
    // a middle.
    for (int i = 0; i < 3; ++i)
        co->invoice(co->source(), 6, 0, 21, u"1403/02/0%1"_s.arg(i + 1));
    auto *number = child<QLineEdit>("Ed_FactorNum01");
    number->setFocus();
    // Lets the focus change be handled before the button that follows it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(child<QRadioButton>("RB_Number")->isChecked());
    // 0 is no invoice number, so stepping starts from the highest, 3, and Page Down lands on 2.
    number->setText(u"0"_s);
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"2"_s);   // from the highest, one down
    // Stepping also lists the invoice it lands on.
    EXPECT_EQ(form->rows().RecordCount(), 1);
    QTest::keyClick(number, Qt::Key_PageUp);
    EXPECT_EQ(number->text(), u"3"_s);
    QTest::keyClick(number, Qt::Key_PageUp);
    EXPECT_EQ(number->text(), u"3"_s);   // nothing further

    auto *date = child<QLineEdit>("MaskDate_01");
    date->setFocus();
    // The middle date has a neighbour on either side: up gives the 3rd, and down from there
    // returns to the 2nd.
    date->setText(u"1403/02/02"_s);
    QTest::keyClick(date, Qt::Key_PageUp);
    EXPECT_EQ(date->text(), u"1403/02/03"_s);
    QTest::keyClick(date, Qt::Key_PageDown);
    EXPECT_EQ(date->text(), u"1403/02/02"_s);
}

} // namespace
