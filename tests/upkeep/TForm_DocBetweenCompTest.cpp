/*
 * Works the form that copies voucher rows into another company, with a source and a target
 * database from the fixture. A test writes vouchers to the source, lists them by date or number,
 * ticks rows and chooses the target, then reads the result back by query from the target. Copying
 * needs an open list, ticked rows and a target whose connection was tested, and the tests take
 * these conditions away in turn.
 */
#include "upkeep/CopyListFormFixture.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/EngineTest.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "upkeep/TForm_DocBetweenComp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDate = u"1403/02/10"_s;

class TForm_DocBetweenCompTest : public CopyListFormFixture<TForm_DocBetweenComp>
{
protected:
    void SetUp() override
    {
        Services s = services();
        // Set before the form is opened with these services. It notes the code and the id, as in
        // "255/11", and leaves out the text between them.
        s.route = [this](int code, const QString &, qint64 id) { routed << QStringLiteral("%1/%2").arg(code).arg(id); };
        open(s);
    }

    void showDate(const QString &date) { list("Mask_Date01", date); }

    QStringList routed;
};


TEST_F(TForm_DocBetweenCompTest, TickedRowsOfTheListedDateGoIntoTheTestedCompany)
{
    const qint64 first = co->voucher(kDate, u"اول"_s);
    const qint64 second = co->voucher(kDate, u"دوم"_s);
    co->row(first, 11, 7000, 0, u"ردیف 1"_s);
    co->row(second, 12, 0, 2500, u"ردیف 2"_s);
    co->row(second, 13, 0, 4500, u"ردیف 3"_s);
    co->voucher(u"1403/02/11"_s, u"دیگر"_s);

    showDate(kDate);
    // One row of the first voucher and two of the second; the voucher of the next day is not
    // listed.
    ASSERT_EQ(form->rows().RecordCount(), 3);
    auto *grid = child<DBGridEh>("DBGrid_Main");
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model()->tickedCount(), 3);
    QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(model()->tickedCount(), 0);
    model()->setTicked(0, true);
    model()->setTicked(2, true);
    EXPECT_EQ(model()->tickedFooterText(model()->columnOf(u"Id_MnDoc"_s)), u"2"_s);
    // Rows 0 and 2 are ticked. Row 0 has its 7000 on the other side, so the total here is 0 +
    // 4500, and the unticked 2500 stays out.
    EXPECT_EQ(model()->tickedFooterText(model()->columnOf(u"RialBes"_s)), u"4,500"_s);

    click("Bit_Work");   // not tested yet
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kNotConnectedText});

    // Choosing the target also tests it, which is why the label and the company name are filled
    // right after.
    chooseTarget();
    EXPECT_EQ(child<QLabel>("Label_TSDB")->text(), u"ارتباط درست"_s);
    EXPECT_EQ(child<QLineEdit>("Ed_CompName")->text(), u"شرکت دوم"_s);
    co->messages.clear();
    click("Bit_Work");
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kDoneText});
    const DataSet h = co->target().query(u"SELECT Explanation, DocDate, ID4_UnYr FROM MainDoc"_s);
    // Rows ticked from two vouchers arrive under a single new one.
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.FieldByName(u"Explanation"_s).AsString(), u"دوم"_s);
    EXPECT_EQ(h.FieldByName(u"DocDate"_s).AsString(), kDate);
    // 7000 + 4500 = 11500; the 2500 of the unticked row would make it 14000.
    EXPECT_EQ(co->target().scalar(u"SELECT SUM(RialBed) + SUM(RialBes) FROM RowDoc"_s).toLongLong(), 11500);
}

TEST_F(TForm_DocBetweenCompTest, TheNewDateDatesTheVoucherAndAskesForAnotherTest)
{
    const qint64 v = co->voucher(kDate, u"اول"_s);
    co->row(v, 11, 7000, 0, u"ردیف"_s);
    showDate(kDate);
    chooseTarget();
    ASSERT_TRUE(form->target().tested());
    child<QLineEdit>("MaskEdit_DateWork")->setText(u"1403/03/01"_s);
    // Ticking the box drops the earlier test of the target, so a copy under the new date needs the
    // connection tested again.
    child<QCheckBox>("RzCheckBox_DateWork")->setChecked(true);
    EXPECT_FALSE(form->target().tested());
    EXPECT_EQ(child<QLabel>("Label_TSDB")->text(), u"بررسی ارتباط"_s);
    chooseTarget();
    model()->setTicked(0, true);
    ASSERT_TRUE(form->Bit_WorkClick());
    EXPECT_EQ(co->target().scalar(u"SELECT DocDate FROM MainDoc"_s).toString(), u"1403/03/01"_s);
    // The day number must be that of the new date too, and not the one of the listed voucher.
    EXPECT_EQ(co->target().scalar(u"SELECT DayNum FROM MainDoc"_s).toInt(),
              DocumentServices::PRO_GetDay_4DayNumDoc(u"1403/03/01"_s, QString()));
}

TEST_F(TForm_DocBetweenCompTest, AChangedViewDateClosesTheListUntilItIsShownAgain)
{
    const qint64 v = co->voucher(kDate, u"اول"_s);
    co->row(v, 11, 7000, 0, u"ردیف"_s);
    showDate(kDate);
    chooseTarget();
    auto *date = child<QLineEdit>("Mask_Date01");
    date->setFocus();
    QApplication::processEvents();
    date->setText(u"1403/02/11"_s);
    // The focus has to leave the date field for the form to take up the change, and the events are
    // processed so that this has happened before the checks.
    child<QLineEdit>("Ed_ID")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form->rows().Active());
    // The target is tested, so the closed list alone stops the copy, and it does so without a
    // message.
    EXPECT_FALSE(form->Bit_WorkClick());
    EXPECT_TRUE(co->messages.isEmpty());
}

TEST_F(TForm_DocBetweenCompTest, PageKeysStepThroughTheVouchersOfThePeriod)
{
    const qint64 a = co->voucher(u"1403/02/01"_s, u"a"_s);
    const qint64 b = co->voucher(u"1403/02/05"_s, u"b"_s);
    const qint64 c = co->voucher(u"1403/02/09"_s, u"c"_s);
    // Each voucher gets one row, so the list shows exactly one record when a voucher is reached by
    // its number.
    for (qint64 v : {a, b, c})
        co->row(v, 11, 100, 0, u"r"_s);
    auto *id = child<QLineEdit>("Ed_ID");
    id->setFocus();
    id->clear();
    QTest::keyClick(id, Qt::Key_PageDown);
    EXPECT_EQ(id->text(), QString::number(b));   // from the latest, one down
    EXPECT_EQ(form->rows().RecordCount(), 1);
    QTest::keyClick(id, Qt::Key_PageUp);
    EXPECT_EQ(id->text(), QString::number(c));
    QTest::keyClick(id, Qt::Key_PageUp);
    // At the latest voucher the key leaves the number as it is, neither clearing it nor going
    // round to the first.
    EXPECT_EQ(id->text(), QString::number(c));   // nothing further

    auto *date = child<QLineEdit>("Mask_Date01");
    date->setFocus();
    date->setText(u"1403/02/05"_s);
    // In the date field the same keys go to the date of the neighbouring voucher, from 1403/02/05
    // to 1403/02/01, and not to the next calendar day.
    QTest::keyClick(date, Qt::Key_PageDown);
    EXPECT_EQ(date->text(), u"1403/02/01"_s);
    QTest::keyClick(date, Qt::Key_PageUp);
    EXPECT_EQ(date->text(), u"1403/02/05"_s);
}

TEST_F(TForm_DocBetweenCompTest, TheAccountReportOpensForTheRowsAccount)
{
    const qint64 v = co->voucher(kDate, u"اول"_s);
    co->row(v, 11, 7000, 0, u"ردیف"_s);
    showDate(kDate);
    QTest::keyClick(form.get(), Qt::Key_F6, Qt::ControlModifier);
    // The id passed on is 11, the account of the listed row, and not the number of its voucher.
    EXPECT_EQ(routed, QStringList{u"255/11"_s});
}

} // namespace
