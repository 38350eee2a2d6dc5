#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/TForm_ReportPrintGroupUserWorkStuff.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Five sale invoices of 1403/02/01 … 05, numbers 1 … 5; the second and the
// fourth entered by user 4, the others by user 3; one purchase beside them.
class UserInvoicePrintFormTest : public GoodsReportFixture
{
protected:
    void SetUp() override
    {
        GoodsReportFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int n = 1; n <= 5; ++n)
            ids << invoice(6, n, u"1403/02/0%1"_s.arg(n), n % 2 == 0 ? 4 : 3);
        purchase = invoice(7, 1, u"1403/02/03"_s, 3);
    }

    qint64 invoice(int kind, int number, const QString &date, int user)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, FeePayable, "
                           "Id_CreateUser) VALUES (:k, :n, :d, 1, 100, :u)"_s,
                           {{u"k"_s, kind}, {u"n"_s, number}, {u"d"_s, date}, {u"u"_s, user}}, u"id"_s);
    }

    InvoiceWorkServices services()
    {
        InvoiceWorkServices s;
        s.report = reportServices();
        s.invoiceDays = [] { return std::pair<qint16, qint16>{-1, 0}; };
        s.loadInvoiceSettings = [this](int kind) { printed << u"settings %1"_s.arg(kind); };
        s.printInvoice = [this](int id, int kind, bool reload) {
            printed << u"invoice %1 %2 %3"_s.arg(id).arg(kind).arg(reload);
            if (onPrint)
                onPrint();
        };
        s.printGrid = [this](DBGridEh *, const QString &title, bool toPrinter, QWidget *) {
            printed << u"grid %1|"_s.arg(toPrinter) + title;
            return true;
        };
        s.fillUsers = [](QComboBox *combo) {
            combo->addItem(u"همه"_s, 0);
            combo->addItem(u"مریم"_s, 3);
            combo->addItem(u"سارا"_s, 4);
        };
        s.editDocument = [this](int kind, qint64 id) { printed << u"edit %1 %2"_s.arg(kind).arg(id); };
        s.letEventsIn = [] { QCoreApplication::processEvents(); };
        return s;
    }

    std::unique_ptr<TForm_ReportPrintGroupUserWorkStuff> open()
    {
        auto form = std::make_unique<TForm_ReportPrintGroupUserWorkStuff>(services());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    std::unique_ptr<TForm_ReportPrintGroupUserWorkStuff> shown()
    {
        auto form = open();
        QTest::keyClick(form.get(), Qt::Key_F5);
        return form;
    }

    QString invoiceLine(int index, bool reload = false) const
    {
        return u"invoice %1 6 %2"_s.arg(ids.at(index)).arg(reload);
    }

    QList<qint64> ids;
    qint64 purchase = 0;
    QStringList printed;
    std::function<void()> onPrint;
};

// Each kind radio sets its kind with the report right of its column, and 0
// without it; the form starts on sale invoices.
TEST_P(UserInvoicePrintFormTest, KindRadiosFollowTheReportRights)
{
    const QList<std::tuple<const char *, const char *, int>> cases{
        {"Radio_TSale", "StrSaleStuff", 6},         {"Radio_TBuy", "StrBuyStuff", 7},
        {"Radio_TReSale", "StrReSaleStuff", 15},    {"Radio_TReBuy", "StrReBuyStuff", 16},
        {"Radio_TPreSale", "StrPreSaleStuff", 62},  {"Radio_TPreBuy", "StrPreBuyStuff", 72},
        {"Radio_TOrderSale", "StrOrderSaleStuff", 63}, {"Radio_TOrderBuy", "StrOrderBuyStuff", 73}};
    auto form = open();
    EXPECT_EQ(form->FactorType, 6);
    for (const auto &[radio, column, kind] : cases) {
        rights.onlyColumn = QString::fromLatin1(column);
        namedChild<QRadioButton>(*form, radio)->click();
        EXPECT_EQ(form->FactorType, kind) << radio;
        rights.onlyColumn = u"StrUserManeger"_s;
        namedChild<QRadioButton>(*form, radio)->click();
        EXPECT_EQ(form->FactorType, 0) << radio;
    }
    form->Bit_ViewClick();
    EXPECT_FALSE(form->reportTable().Active());
}

// The list shows the kind of the radio in date order; a chosen user narrows
// the loaded rows to the invoices that user entered, and the batch prints
// those only.
TEST_P(UserInvoicePrintFormTest, TheUserFilterNarrowsTheListAndTheBatch)
{
    auto form = shown();
    ASSERT_EQ(form->reportTable().RecordCount(), 5);
    namedChild<QComboBox>(*form, "RzCombo_User")->setCurrentIndex(2);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_EQ(form->reportTable().RecordCount(), 2);
    prompts.answers = {true, true};
    EXPECT_EQ(form->printInvoices(), 2);
    EXPECT_EQ(printed, (QStringList{u"settings 6"_s, invoiceLine(1), invoiceLine(3)}));
    EXPECT_TRUE(prompts.asked.first().startsWith(u"تعداد  2  برگه فاکتور"_s));
}

// The ticked rows print in the grid's order, the settings loaded once, and
// the cursor goes back to its row; the whole list prints from the first or
// from the current row as answered.
TEST_P(UserInvoicePrintFormTest, BatchOfTickedRowsAndOfTheWholeList)
{
    struct Case
    {
        QList<int> ticked;
        QList<bool> answers;
        int current;
        QList<int> printedRows;
    };
    const QList<Case> cases{{{0, 2, 4}, {true}, 2, {0, 2, 4}},
                            {{}, {true, true}, 3, {0, 1, 2, 3, 4}},
                            {{}, {true, false}, 3, {2, 3, 4}},
                            {{1}, {false}, 1, {}}};
    for (const Case &c : cases) {
        auto form = shown();
        printed.clear();
        for (int row : c.ticked)
            form->grid()->dataModel()->setTicked(row, true);
        form->reportTable().setRecNo(c.current);
        prompts.answers = c.answers;
        QTest::keyClick(form.get(), Qt::Key_F11);
        QStringList expected;
        if (!c.printedRows.isEmpty())
            expected << u"settings 6"_s;
        for (int row : c.printedRows)
            expected << invoiceLine(row);
        EXPECT_EQ(printed, expected) << c.current;
        if (!c.ticked.isEmpty()) {
            EXPECT_EQ(form->reportTable().RecNo(), c.current);
        }
        EXPECT_FALSE(form->printRun().running());
    }
}

// The stop button pressed while the second of five prints ends the batch
// before the third; F11 and F5 pressed during a batch do nothing; the next
// F11 starts afresh.
TEST_P(UserInvoicePrintFormTest, StopEndsTheBatchAndTheNextStartsAfresh)
{
    auto form = shown();
    auto *stop = namedChild<QPushButton>(*form, "Bit_StopPrint");
    int seen = 0;
    onPrint = [&] {
        ++seen;
        QTest::keyClick(form.get(), Qt::Key_F11);
        namedChild<QComboBox>(*form, "RzCombo_User")->setCurrentIndex(1);
        QTest::keyClick(form.get(), Qt::Key_F5);
        if (seen == 2)
            QMetaObject::invokeMethod(stop, &QPushButton::click, Qt::QueuedConnection);
    };
    prompts.answers = {true, true};
    EXPECT_EQ(form->printInvoices(), 2);
    EXPECT_EQ(printed, (QStringList{u"settings 6"_s, invoiceLine(0), invoiceLine(1)}));
    EXPECT_EQ(form->reportTable().RecordCount(), 5);
    onPrint = nullptr;
    printed.clear();
    namedChild<QComboBox>(*form, "RzCombo_User")->setCurrentIndex(0);
    prompts.answers = {true, true};
    EXPECT_EQ(form->printInvoices(), 5);
}

// The range and the two parties are checked with their messages; both
// parties are checked even when the range failed.
TEST_P(UserInvoicePrintFormTest, RangeAndPartyChecks)
{
    struct Case
    {
        bool byNumber;
        QString first, last;
        bool oneAcc, oneSaller;
        QStringList told;
        int rows;   // -1: nothing read
    };
    const QList<Case> cases{
        {true, u"2"_s, u"3"_s, false, false, {}, 2},
        {true, u"4"_s, u"3"_s, false, false, {}, -1},
        {true, QString(), u"3"_s, false, false, {u"شماره فاکتور را وارد نمایید"_s}, -1},
        {false, u"1403/03/01"_s, u"1403/02/01"_s, false, false, {u"تاريخ فاکتور را وارد نمایید"_s}, -1},
        {true, QString(), u"3"_s, true, true,
         {u"شماره فاکتور را وارد نمایید"_s, u"حساب را مشخص نمایید"_s, u"بازاریاب را مشخص نمایید"_s}, -1}};
    for (const Case &c : cases) {
        auto form = open();
        prompts.told.clear();
        const char *edits[2][2] = {{"MaskDate_01", "MaskDate02"}, {"Ed_FactorNum01", "Ed_FactorNum02"}};
        namedChild<QRadioButton>(*form, c.byNumber ? "Radio_SFactorNum" : "Radio_SDate")->setChecked(true);
        namedChild<QLineEdit>(*form, edits[c.byNumber][0])->setText(c.first);
        namedChild<QLineEdit>(*form, edits[c.byNumber][1])->setText(c.last);
        namedChild<QRadioButton>(*form, "Radio_SelAcc")->setChecked(c.oneAcc);
        namedChild<QRadioButton>(*form, "Radio_SelSaller")->setChecked(c.oneSaller);
        form->Bit_ViewClick();
        EXPECT_EQ(prompts.told, c.told) << c.first.toStdString();
        EXPECT_EQ(form->reportTable().Active() ? form->reportTable().RecordCount() : -1, c.rows) << c.first.toStdString();
    }
}

// F10 in the grid prints the focused invoice, with the kind's settings
// loaded by the print; F10 elsewhere prints the list under its title.
TEST_P(UserInvoicePrintFormTest, F10PrintsTheInvoiceInTheGridAndTheListElsewhere)
{
    auto form = shown();
    namedChild<QComboBox>(*form, "RzCombo_User")->setCurrentIndex(1);
    QTest::keyClick(form.get(), Qt::Key_F5);
    form->reportTable().setRecNo(2);
    form->grid()->setFocus();
    QTest::keyClick(form->grid(), Qt::Key_F10);
    EXPECT_EQ(printed, QStringList{invoiceLine(2, true)});
    printed.clear();
    auto *date = namedChild<QLineEdit>(*form, "MaskDate_01");
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F10);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first(), u"grid 1|چاپ فاکتورهای هرکاربر از فاکتور  :   - فروش \r\r از تاریخ 1403/01/01 تا "_s
                                   + date->parent()->findChild<QLineEdit *>(u"MaskDate02"_s)->text()
                                   + u"\r\rبا همه طرف حساب ها\rکاربر به نام  :  مریم"_s);
}

// The export writes the listed rows under the kind's sheet name, read back
// from the workbook.
TEST_P(UserInvoicePrintFormTest, ExportReadsBack)
{
    auto form = shown();
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = form->exportList();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets, QStringList{u"PrintWorkStuff_Sale"_s});
    EXPECT_TRUE(book.texts.contains(u"فروش"_s));
    EXPECT_TRUE(book.texts.contains(u" از تاریخ: 1403/01/01 تا "_s + namedChild<QLineEdit>(*form, "MaskDate02")->text()));
    EXPECT_EQ(std::count(book.numbers.begin(), book.numbers.end(), 100.0), 5);
}

VARDA_ON_BOTH_ENGINES(UserInvoicePrintFormTest);

} // namespace
