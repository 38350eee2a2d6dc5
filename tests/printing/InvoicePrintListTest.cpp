#include "printing/PrintListFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "printing/TForm_ReportPrintGroupWorkStuff.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class InvoicePrintListTest : public PrintListFixture
{
protected:
    void SetUp() override
    {
        PrintListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int n = 1; n <= 5; ++n)
            ids << db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, FeePayable) "
                               "VALUES (6, :n, :d, 1, 100)"_s,
                               {{u"n"_s, n}, {u"d"_s, u"1403/02/0%1"_s.arg(n)}}, u"id"_s);
    }

    std::unique_ptr<TForm_ReportPrintGroupWorkStuff> open()
    {
        auto form = std::make_unique<TForm_ReportPrintGroupWorkStuff>(services());
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    QList<qint64> ids;
};

// Without the report right on sale invoices the kind is 0 and view lists
// nothing; with it the form starts on sale invoices.
TEST_P(InvoicePrintListTest, ReportRightGatesTheKind)
{
    rights.onlyColumn = u"StrBuyStuff"_s;
    auto form = open();
    EXPECT_EQ(form->FactorType, 0);
    form->Bit_ViewClick();
    EXPECT_FALSE(form->rows().Active());
    rights.onlyColumn.clear();
    form->findChild<QRadioButton *>(u"Radio_Sale"_s)->click();
    EXPECT_EQ(form->FactorType, 6);
    form->Bit_ViewClick();
    EXPECT_EQ(form->rows().RecordCount(), 5);
}

// Three ticked invoices print exactly those, with the kind's settings loaded
// once, and the cursor stays where it was.
TEST_P(InvoicePrintListTest, TickedInvoicesPrintAndTheCursorStays)
{
    auto form = open();
    form->Bit_ViewClick();
    ASSERT_EQ(form->rows().RecordCount(), 5);
    DataGridModel *model = form->grid()->dataModel();
    for (int row : {0, 2, 4})
        model->setTicked(row, true);
    form->rows().setRecNo(2);
    EXPECT_EQ(form->groupPrint(), 3);
    EXPECT_EQ(printed, (QStringList{u"settings 6"_s, u"invoice %1 6 0"_s.arg(ids[0]), u"invoice %1 6 0"_s.arg(ids[2]),
                                    u"invoice %1 6 0"_s.arg(ids[4])}));
    EXPECT_EQ(form->rows().RecNo(), 2);
    EXPECT_FALSE(form->printRun().TS4_WorkOnPrint);
}

// F10 in the grid prints the current invoice once, and nothing else; F10
// elsewhere in the form prints the list.
TEST_P(InvoicePrintListTest, F10InTheGridPrintsTheInvoiceOnce)
{
    auto form = open();
    form->Bit_ViewClick();
    form->rows().setRecNo(4);
    form->grid()->setFocus();
    QTest::keyClick(form->grid(), Qt::Key_F10);
    EXPECT_EQ(printed, QStringList{u"invoice %1 6 1"_s.arg(ids[3])});
    printed.clear();
    auto *date = form->findChild<QLineEdit *>(u"MaskDate01"_s);
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F10);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().startsWith(u"grid 1|چاپ فاکتور از فاکتور  :   - فروش "_s));
}

// Number mode: the numbers must be whole numbers; a range upside down lists
// nothing, silently.
TEST_P(InvoicePrintListTest, NumberMode)
{
    auto form = open();
    form->findChild<QRadioButton *>(u"Radio_Number"_s)->click();
    auto *first = form->findChild<QLineEdit *>(u"Ed_FactorID01"_s);
    auto *last = form->findChild<QLineEdit *>(u"Ed_FactorID02"_s);
    first->setText(u"2"_s);
    last->setText(u"3"_s);
    form->Bit_ViewClick();
    EXPECT_EQ(form->rows().RecordCount(), 2);
    form->rows().Close();
    first->setText(u"4"_s);
    form->Bit_ViewClick();
    EXPECT_FALSE(form->rows().Active());
    EXPECT_TRUE(prompts.told.isEmpty());
    first->clear();
    form->Bit_ViewClick();
    EXPECT_EQ(prompts.told, QStringList{u"شماره فاکتور را وارد نمایید"_s});
}

VARDA_ON_BOTH_ENGINES(InvoicePrintListTest);

} // namespace
