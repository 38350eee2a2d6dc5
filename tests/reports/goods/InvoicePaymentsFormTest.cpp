#include "reports/goods/TForm_ReportPayment4WorkStuff.h"
#include "reports/goods/TForm_ReportPaymentUser4WorkStuff.h"

#include "InvoicePaymentsFixture.h"

#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class InvoicePaymentsFormTest : public InvoicePaymentsFixture
{
protected:
    template <class Form>
    std::unique_ptr<Form> shown(const QString &from = u"1403/01/01"_s, const QString &to = u"1403/12/29"_s)
    {
        auto form = open<Form>();
        namedChild<QLineEdit>(*form, "MaskDate01")->setText(from);
        namedChild<QLineEdit>(*form, "MaskDate02")->setText(to);
        form->Bit_F5Click();
        return form;
    }

    static QList<qint64> column(const MemoryTable &rows, const QString &field)
    {
        QList<qint64> out;
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toLongLong();
        return out;
    }

    static QString footer(InvoicePaymentsForm &form, const QString &field, bool ticked = false)
    {
        DataGridModel *model = form.grid()->dataModel();
        const int at = form.grid()->columnOf(field);
        return ticked ? model->tickedFooterText(at) : model->footerText(at);
    }

    static void tick(InvoicePaymentsForm &form, QRadioButton *radio) { radio->click(); Q_UNUSED(form) }
};

// The first showing queries nothing: both dates are the day before the
// latest sale invoice, sale is ticked and every counterparty, marketer and
// user chosen.
TEST_P(InvoicePaymentsFormTest, OpensEmptyOnTheDayBeforeTheLatestSale)
{
    auto form = open<TForm_ReportPayment4WorkStuff>();
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/02/02"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/02/02"_s);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_TSale")->isChecked());
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_AllAcc")->isChecked());
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_AllSaller")->isChecked());
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo_User")->currentText(), u"همه"_s);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(form->factorType(), 6);
}

// Each invoice with what remains of it, an overpaid one at 0; the totals
// of all rows and of the ticked ones are plain sums.
TEST_P(InvoicePaymentsFormTest, RemainsNeverBelowZeroAndTheFootersSum)
{
    auto form = shown<TForm_ReportPayment4WorkStuff>();
    const MemoryTable &rows = form->reportTable();
    EXPECT_EQ(column(rows, u"IdMain"_s), (QList<qint64>{sale1, sale2}));
    EXPECT_EQ(column(rows, u"FeePure"_s), (QList<qint64>{2500, 1000}));
    EXPECT_EQ(column(rows, u"AllPayment"_s), (QList<qint64>{2000, 1200}));
    EXPECT_EQ(column(rows, u"RemainPayment"_s), (QList<qint64>{500, 0}));
    EXPECT_EQ(footer(*form, u"RemainPayment"_s), u"500"_s);
    EXPECT_EQ(footer(*form, u"FeePure"_s), u"3,500"_s);
    EXPECT_EQ(footer(*form, u"AllSum4Cash"_s), u"2,200"_s);
    EXPECT_EQ(footer(*form, u"Id_WokInput"_s), u"2"_s);
    EXPECT_EQ(footer(*form, u"NameAcc"_s), u"----"_s);

    form->grid()->dataModel()->setTicked(1, true);
    EXPECT_EQ(footer(*form, u"FeePure"_s, true), u"1,000"_s);
    EXPECT_EQ(footer(*form, u"AllPayment"_s, true), u"1,200"_s);
    EXPECT_EQ(footer(*form, u"Id_WokInput"_s, true), u"1"_s);
    form->grid()->dataModel()->setTicked(0, true);
    EXPECT_EQ(footer(*form, u"RemainPayment"_s, true), u"500"_s);
    EXPECT_EQ(footer(*form, u"AllSum4Check"_s, true), u"300"_s);
}

// With "همه" the procedure is asked for every user; with a user, for that
// user's invoices; the purchase radio shows the purchases.
TEST_P(InvoicePaymentsFormTest, TheChosenUserAndKindNarrowTheList)
{
    auto form = shown<TForm_ReportPayment4WorkStuff>();
    auto *users = namedChild<QComboBox>(*form, "RzCombo_User");
    users->setCurrentIndex(2);
    form->Bit_F5Click();
    EXPECT_EQ(column(form->reportTable(), u"IdMain"_s), QList<qint64>{sale2});
    users->setCurrentIndex(0);
    namedChild<QRadioButton>(*form, "Radio_TBuy")->click();
    form->Bit_F5Click();
    EXPECT_EQ(column(form->reportTable(), u"IdMain"_s), QList<qint64>{purchase1});
    EXPECT_EQ(column(form->reportTable(), u"RemainPayment"_s), QList<qint64>{0});
}

// "حساب خاص" without an account or marketer queries nothing and says so.
TEST_P(InvoicePaymentsFormTest, AChosenPartyMustBeNamed)
{
    auto form = shown<TForm_ReportPaymentUser4WorkStuff>();
    namedChild<QRadioButton>(*form, "Radio_SelAcc")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(prompts.told, QStringList{u"حساب را مشخص نمایید"_s});
    namedChild<QLineEdit>(*form, "Ed_IdAcc")->setText(u"7003"_s);
    namedChild<QRadioButton>(*form, "Radio_SelSaller")->setChecked(true);
    form->Bit_F5Click();
    EXPECT_EQ(prompts.told.last(), u"بازاریاب را مشخص نمایید"_s);
    namedChild<QRadioButton>(*form, "Radio_AllSaller")->click();
    form->Bit_F5Click();
    EXPECT_EQ(column(form->reportTable(), u"IdMain"_s), QList<qint64>{sale2});
}

// Without the report right on the ticked kind the list stays empty, with
// no message, whether the radio was clicked or F5 pressed; the list per
// user admits no kind on the click either.
TEST_P(InvoicePaymentsFormTest, WithoutTheReportRightNothingShows)
{
    rights.onlyColumn = u"StrBuyStuff"_s;
    auto plain = shown<TForm_ReportPayment4WorkStuff>();
    EXPECT_FALSE(plain->reportTable().Active());
    EXPECT_EQ(plain->factorType(), 0);
    auto perUser = shown<TForm_ReportPaymentUser4WorkStuff>();
    namedChild<QRadioButton>(*perUser, "Radio_TResale")->click();
    EXPECT_EQ(perUser->factorType(), 0);
    namedChild<QRadioButton>(*perUser, "Radio_TBuy")->click();
    EXPECT_EQ(perUser->factorType(), 7);
    perUser->Bit_F5Click();
    EXPECT_EQ(column(perUser->reportTable(), u"IdMain"_s), QList<qint64>{purchase1});
    EXPECT_TRUE(prompts.told.isEmpty());
}

// A marketer picked refreshes the payments list at once; the list per user
// waits for F5.
TEST_P(InvoicePaymentsFormTest, AMarketerRefreshesOnlyThePlainList)
{
    auto plain = shown<TForm_ReportPayment4WorkStuff>();
    namedChild<QRadioButton>(*plain, "Radio_SelSaller")->setChecked(true);
    namedChild<QLineEdit>(*plain, "Ed_SallerID")->setText(u"7002"_s);
    EXPECT_EQ(column(plain->reportTable(), u"IdMain"_s), QList<qint64>{sale1});
    namedChild<QRadioButton>(*plain, "Radio_AllSaller")->click();
    EXPECT_EQ(column(plain->reportTable(), u"IdMain"_s), (QList<qint64>{sale1, sale2}));

    auto perUser = shown<TForm_ReportPaymentUser4WorkStuff>();
    namedChild<QRadioButton>(*perUser, "Radio_SelSaller")->setChecked(true);
    namedChild<QLineEdit>(*perUser, "Ed_SallerID")->setText(u"7002"_s);
    EXPECT_EQ(perUser->reportTable().RecordCount(), 2);
    perUser->Bit_F5Click();
    EXPECT_EQ(column(perUser->reportTable(), u"IdMain"_s), QList<qint64>{sale1});
}

// The marketer picker offers the side of the admitted kind, else the side
// of the ticked radio.
TEST_P(InvoicePaymentsFormTest, TheMarketerPickerTakesTheKindsSide)
{
    auto form = shown<TForm_ReportPaymentUser4WorkStuff>();
    EXPECT_EQ(form->marketerPickerKind(), 66);
    namedChild<QRadioButton>(*form, "Radio_TReBuy")->click();
    EXPECT_EQ(form->marketerPickerKind(), 76);
    rights.onlyColumn = u"StrBuyStuff"_s;
    namedChild<QRadioButton>(*form, "Radio_TResale")->click();
    EXPECT_EQ(form->factorType(), 0);
    EXPECT_EQ(form->marketerPickerKind(), 66);
}

// The due-date column shows for a sale or purchase whose setting is 11 and
// hides for the returns.
TEST_P(InvoicePaymentsFormTest, TheDueDateFollowsTheSetting)
{
    dueDateShown.insert(6, 11);
    auto form = shown<TForm_ReportPayment4WorkStuff>();
    const auto visible = [&form] {
        for (const GridColumn &c : form->grid()->gridColumns())
            if (c.FieldName == u"WorkDate"_s)
                return c.Visible;
        return false;
    };
    EXPECT_TRUE(visible());
    namedChild<QRadioButton>(*form, "Radio_TResale")->click();
    form->Bit_F5Click();
    EXPECT_FALSE(visible());
    namedChild<QRadioButton>(*form, "Radio_TBuy")->click();
    form->Bit_F5Click();
    EXPECT_FALSE(visible());
}

// The row's invoice is edited and printed, its account edited and its
// turnover opened over the list's dates.
TEST_P(InvoicePaymentsFormTest, RowCommandsReachTheInvoiceAndItsAccount)
{
    auto form = shown<TForm_ReportPayment4WorkStuff>();
    form->reportTable().setRecNo(1);
    form->Bit_F2Click();
    form->Bit_F10Click();
    QTest::keyClick(form->grid(), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(form->grid(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(edited, (QList<QPair<int, qint64>>{{6, sale1}}));
    EXPECT_EQ(printedInvoices, (QList<QPair<int, qint64>>{{6, sale1}}));
    EXPECT_EQ(accountsEdited, QList<qint64>{7001});
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 255);
    EXPECT_EQ(routed.first().FormCaption, u"گزارش حساب"_s);
    EXPECT_EQ(routed.first().IDObject_4Work, 7001);
    EXPECT_EQ(routed.first().StartDate_4Work, u"1403/01/01"_s);
    EXPECT_EQ(routed.first().EndDate_4Work, u"1403/12/29"_s);
}

// The printed title names the kind, the range, the counterparty, the user
// and the marketer; a failing printer says so.
TEST_P(InvoicePaymentsFormTest, PrintsTheGridUnderItsTitle)
{
    auto form = shown<TForm_ReportPayment4WorkStuff>();
    form->Bit_F11Click();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.first(), u"روش پرداخت فاکتور از فاکتور  :   - فروش \r از تاریخ 1403/01/01 تا 1403/12/29\r"
                              "با همه طرف حساب ها\rتاریخ گزارش:  1403/06/01"_s);
    EXPECT_EQ(printedRows.first(), 2);
    printerWorks = false;
    form->Bit_F11Click();
    EXPECT_EQ(prompts.told, QStringList{u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s});
}

// The export's sheet is named after the kind, with its two heading lines,
// read back with openpyxl.
TEST_P(InvoicePaymentsFormTest, ExportReadsBackWithItsHeadings)
{
    auto form = shown<TForm_ReportPaymentUser4WorkStuff>();
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"Payment4WorkStuff_Sale"_s);
    const QString texts = book.texts.join(u'|');
    EXPECT_TRUE(texts.contains(u"از تاریخ: 1403/01/01 تا 1403/12/29"_s)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(u"کاربر"_s));
    EXPECT_TRUE(book.numbers.contains(2500));
    EXPECT_TRUE(book.numbers.contains(500));
}

VARDA_ON_BOTH_ENGINES(InvoicePaymentsFormTest);

} // namespace
