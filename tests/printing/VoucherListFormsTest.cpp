#include "printing/PrintListFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "printing/TForm_PrintDecisiveDoc.h"
#include "printing/TForm_ReportPrintAllDoc.h"
#include "printing/TForm_ReportPrintAllDocNew.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class VoucherListFormsTest : public PrintListFixture
{
protected:
    void SetUp() override
    {
        PrintListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 acc = account(0, 1, 1, u"صندوق"_s);
        const qint64 big = 3'000'000'000;
        voucher(1, u"1403/02/01"_s, {{acc, big, 0}, {acc, 0, big}});
        voucher(2, u"1403/02/05"_s, {{acc, big, 0}, {acc, 0, big}, {acc, 5, 5}});
        voucher(3, u"1403/03/01"_s, {{acc, 7, 0}, {acc, 0, 7}});
        voucher(4, u"1403/03/09"_s, {{acc, 9, 0}, {acc, 0, 9}});
    }

    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }
};

// Empty with the default dates until F5; ticked rows are summed in 64 bits
// on the second footer line, and unticking them all empties it.
TEST_P(VoucherListFormsTest, EmptyUntilF5AndTickedSums)
{
    days = {-1, 0};
    auto form = open<TForm_ReportPrintAllDoc>();
    EXPECT_FALSE(form->rows().Active() && !form->rows().IsEmpty());
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate01"_s)->text(), u"1403/01/01"_s);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate02"_s)->text(), u"1403/03/09"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_EQ(form->rows().RecordCount(), 9);
    DataGridModel *model = form->grid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(2, true);
    model->setTicked(4, true);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RialBed"_s)), u"6,000,000,005"_s);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"Id_MnDoc"_s)), u"3"_s);
    model->clearTicks();
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RialBed"_s)), QString());
}

// The detail-account twin shows the detail account in place of levels 3-5;
// F11 previews the simple template of the row's voucher.
TEST_P(VoucherListFormsTest, TwinColumnsAndSimplePrint)
{
    days = {-1, 0};
    auto form = open<TForm_ReportPrintAllDocNew>();
    EXPECT_GE(form->grid()->columnOf(u"CodeTafsili"_s), 0);
    EXPECT_LT(form->grid()->columnOf(u"CodeAccLv03"_s), 0);
    QTest::keyClick(form.get(), Qt::Key_F5);
    form->rows().setRecNo(3);
    const QString id = form->rows().value(u"Id_MnDoc"_s).toString();
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(printed, QStringList{u"simple 2 "_s + id + u" 11"_s});
}

// A first date outside the period lists nothing.
TEST_P(VoucherListFormsTest, DateOutsideThePeriodRefused)
{
    auto form = open<TForm_PrintDecisiveDoc>();
    form->findChild<QLineEdit *>(u"MaskDate01"_s)->setText(u"1402/12/01"_s);
    const ModalDriver closeTheMessage([](QDialog *box) { box->reject(); });
    form->Bit_ViewClick();
    EXPECT_TRUE(closeTheMessage.shown());
    EXPECT_FALSE(form->rows().Active());
}

// Started at the current row ("همین ردیف") it prints to the last; stop
// pressed while a voucher prints ends the run after it, and a new run can
// start at once.
TEST_P(VoucherListFormsTest, GroupPrintFromTheCurrentRowAndStop)
{
    auto form = open<TForm_PrintDecisiveDoc>();
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate02"_s)->text(), u"1403/12/30"_s);
    form->Bit_ViewClick();
    ASSERT_EQ(form->rows().RecordCount(), 4);
    form->rows().setRecNo(3);
    prompts.answers = {true, false};
    EXPECT_EQ(form->groupPrint(), 2);
    EXPECT_EQ(printed, (QStringList{u"multi 3 0 10 "_s, u"multi 4 0 10 "_s}));
    EXPECT_TRUE(prompts.asked.first().startsWith(u"تعداد  4  برگه سند"_s));
    printed.clear();
    onPrint = [&] { form->findChild<QPushButton *>(u"Bit_StopPrint"_s)->click(); };
    prompts.answers = {true, true};
    EXPECT_EQ(form->groupPrint(), 1);
    EXPECT_EQ(printed, QStringList{u"multi 1 0 10 "_s});
    onPrint = {};
    EXPECT_FALSE(form->printRun().TS4_WorkOnPrint);
    prompts.answers = {true, true};
    EXPECT_EQ(form->groupPrint(), 4);
}

// A reload asked for while a group print runs is refused: the run goes on
// over the same list to its end.
TEST_P(VoucherListFormsTest, NoReloadDuringAGroupPrint)
{
    auto form = open<TForm_PrintDecisiveDoc>();
    form->Bit_ViewClick();
    onPrint = [&] { form->findChild<QPushButton *>(u"Bit_View"_s)->click(); };
    prompts.answers = {true, true};
    EXPECT_EQ(form->groupPrint(), 4);
    EXPECT_TRUE(form->rows().Active());
}

// Every final voucher to its own PDF in the company's and period's folder,
// which is then opened.
TEST_P(VoucherListFormsTest, PdfExportIntoThePeriodFolder)
{
    env().sqlDetails().IDUnit_Co = u"12"_s;
    auto form = open<TForm_PrintDecisiveDoc>();
    form->Bit_ViewClick();
    const QString folder = form->exportPdf();
    EXPECT_TRUE(folder.endsWith(u"/DB12 -Financial Period 3/"_s));
    EXPECT_TRUE(QDir(folder).exists());
    ASSERT_EQ(printed.size(), 4);
    EXPECT_EQ(printed.first(), u"multi 1 0 10 "_s + folder);
    EXPECT_EQ(opened, QStringList{folder});
}

// The grid print asks print or preview and names the range.
TEST_P(VoucherListFormsTest, GridPrintTitle)
{
    auto form = open<TForm_PrintDecisiveDoc>();
    form->Bit_ViewClick();
    prompts.answers = {false};
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first(),
              u"grid 0|گزارش سند ها\rاز تاریخ : 1403/01/01  تا  1403/12/30\rتاریخ گزارش : 1403/06/15"_s);
}

VARDA_ON_BOTH_ENGINES(VoucherListFormsTest);

} // namespace
