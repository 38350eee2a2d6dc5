/*
 * Tests the loading list from ticking invoices to summing, printing and exporting their goods.
 * LoadingFixture has to fill the database before open(), because the form lists its invoices when
 * shown. Ticks in the invoice grid choose what F6 sums into the separate goods table, which is
 * then read through its cursor. The print callback records a text instead of printing.
 */
#include "reports/goods/GoodsReportFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/LoadingFixture.h"
#include "reports/goods/TForm_ExportStuff_FromStore_IDMn.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class LoadingFormTest : public GoodsReportFixture
{
protected:
    std::unique_ptr<TForm_ExportStuff_FromStore_IDMn> open()
    {
        InvoiceWorkServices s;
        s.report = reportServices();
        s.printGrid = [this](DBGridEh *, const QString &title, bool toPrinter, QWidget *) {
            // Puts toPrinter in front of the title as 0 or 1, so one comparison covers both.
            printed << u"grid %1|"_s.arg(toPrinter) + title;
            return true;
        };
        auto form = std::make_unique<TForm_ExportStuff_FromStore_IDMn>(s);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    QStringList printed;
};

// Yesterday's and today's sales are listed with no goods; the ticked
// invoices send their ids each led by ", " and get their goods summed; the
// print names their numbers; F7 and F5 empty the goods.
TEST_P(LoadingFormTest, TickedInvoicesSumTheirGoods)
{
    LoadingFixture f(db());
    auto form = open();
    ASSERT_EQ(form->reportTable().RecordCount(), 3);
    EXPECT_FALSE(form->goods().Active());
    // F6 with nothing ticked leaves the goods table closed.
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_FALSE(form->goods().Active());

    DataGridModel *model = form->invoiceGrid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    QTest::keyClick(form.get(), Qt::Key_F6);
    // The list holds database ids, whereas the print title further down names the document numbers
    // 101 and 102.
    EXPECT_EQ(form->idList(), u", %1, %2"_s.arg(f.invoices[0]).arg(f.invoices[1]));
    ASSERT_EQ(form->goods().RecordCount(), 2);
    form->goods().First();
    // Screw comes from invoice 1 alone, 2 whole units. Nut follows with 1 + 3 = 4 whole and 0 + 4
    // = 4 part units.
    EXPECT_EQ(form->goods().value(u"Unit02Sum"_s).toDouble(), 2);
    form->goods().Next();
    EXPECT_EQ(form->goods().value(u"Unit02Sum"_s).toDouble(), 4);
    EXPECT_EQ(form->goods().value(u"Unit01Sum"_s).toDouble(), 4);

    // The answers have to be in place before F11 asks. With true and false the print goes ahead
    // with toPrinter off, seen as "grid 0".
    prompts.answers = {true, false};
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first(), u"grid 0|کالاهای اماده بارگیری\rشماره فاکتورهای : , 101, 102\rتاریخ گزارش: 1403/06/15"_s);

    QTest::keyClick(form.get(), Qt::Key_F7);
    EXPECT_FALSE(form->goods().Active());
    // F7 drops the ticks as well as the goods.
    EXPECT_TRUE(form->invoiceGrid()->selectedRecNos().isEmpty());
    model->setTicked(2, true);
    QTest::keyClick(form.get(), Qt::Key_F6);
    // Invoice 3 holds screw alone. Two goods here would mean that the earlier ticks had survived
    // F7.
    EXPECT_EQ(form->goods().RecordCount(), 1);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(form->goods().Active());
}

// Both grids export under their sheet names, read back from the workbook.
TEST_P(LoadingFormTest, BothGridsExport)
{
    LoadingFixture f(db());
    auto form = open();
    form->invoiceGrid()->dataModel()->setTicked(0, true);
    // The goods grid has nothing to export until F6 has summed a ticked invoice.
    QTest::keyClick(form.get(), Qt::Key_F6);
    // Runs one export and reads its workbook back. The driver is created first and stays alive
    // through write(), so that it can dismiss the modal dialog.
    const auto exported = [](const std::function<QString()> &write) {
        ModalDriver written([](QDialog *box) { box->reject(); });
        return XlsxReadBack::of(write());
    };
    const XlsxReadBack invoices = exported([&form] { return form->exportInvoices(); });
    EXPECT_EQ(invoices.sheets, QStringList{u"WorkStuff4Loading"_s}) << invoices.error.toStdString();
    // The document number may be stored as a number or as text; either is accepted.
    EXPECT_TRUE(invoices.numbers.contains(101) || invoices.texts.contains(u"101"_s)) << invoices.texts.join(u'|').toStdString();
    const XlsxReadBack goods = exported([&form] { return form->exportGoods(); });
    EXPECT_EQ(goods.sheets, QStringList{u"Stuff4Loading"_s}) << goods.error.toStdString();
    // Nut is on invoice 1, the one ticked above.
    EXPECT_TRUE(goods.texts.contains(u"مهره"_s));
}

VARDA_ON_BOTH_ENGINES(LoadingFormTest);

} // namespace
