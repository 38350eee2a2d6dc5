/*
 * Checks that the open sale forms feed the invoice arithmetic and show its results. The tests load
 * rows and lines into the form's memory tables, type into the foot edits or send keys, and then
 * compare labels, edits and table values. Settings and service stubs are set before the form is
 * opened. The figures themselves are covered by the plain arithmetic tests, so the weight here is
 * on focus, key filtering, formatting and which lines stay in the grid.
 */
#include "../InvoiceFormFixture.h"

#include "invoices/TForm_SaleStuff.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "platform/data/MemoryTable.h"

#include <QCheckBox>

namespace {

// Inputs come first and computed figures last; rowOf must supply its values in this order.
const QStringList kRowColumns{
    QStringLiteral("Id_Stuff"),       QStringLiteral("ValueUnit01"),   QStringLiteral("RespectUnit"),
    QStringLiteral("ValueUnit02"),    QStringLiteral("Fee"),           QStringLiteral("Discount02"),
    QStringLiteral("Discount01"),     QStringLiteral("Discount03"),    QStringLiteral("Tax02"),
    QStringLiteral("Tax01"),          QStringLiteral("Toll02"),        QStringLiteral("SellerCent"),
    QStringLiteral("FeeAVG"),         QStringLiteral("FeeLastBuy"),    QStringLiteral("ID4_StuffService"),
    QStringLiteral("IDStore"),        QStringLiteral("FinalFeeRow"),   QStringLiteral("FeeTrueRow"),
    QStringLiteral("FeeDisCount"),    QStringLiteral("FeeTax"),        QStringLiteral("FeeSallerCent"),
    QStringLiteral("FinalFeeRow_OnlyWithDisCount"), QStringLiteral("FeeAVG2Value"),
    QStringLiteral("ProfitLosses_AVG_Cent"), QStringLiteral("ProfitLosses_AVG_Fee"),
    QStringLiteral("ProfitLosses_LastBuy_Cent"), QStringLiteral("ProfitLosses_LastBuy_Fee")};

// A goods row as the row procedure gives it: figures still 0.
QVariantList rowOf(qint64 stuff, double quantity, qint64 price, double tax = 0)
{
    // A RespectUnit of 1, kind 1 and store 4; the store matters in the test that expects it to be
    // replaced.
    return {stuff, quantity, 1.0, 0.0, price, 0.0, qint64(0), qint64(0), tax, qint64(0), 0.0, 0.0, 0.0, 0.0, 1,
            4,     qint64(0), qint64(0), qint64(0), qint64(0), qint64(0), qint64(0), qint64(0), 0.0, 0.0, 0.0,
            qint64(0)};
}

// Must stay in step with the values of lineOf below.
const QStringList kLineColumns{QStringLiteral("ID"),          QStringLiteral("Id_Main"),   QStringLiteral("Id_Acc"),
                               QStringLiteral("Shakhes"),     QStringLiteral("NameAcc"),   QStringLiteral("RowDesc"),
                               QStringLiteral("PlusCent"),    QStringLiteral("PlusFee"),   QStringLiteral("MinusCent"),
                               QStringLiteral("MinusFee"),    QStringLiteral("Fee_CentPlus"),
                               QStringLiteral("Fee_CentMinus"), QStringLiteral("AllFeePluss"),
                               QStringLiteral("AllFeeMinus"), QStringLiteral("IdTafsili"), QStringLiteral("Id_Acc02")};

// The line belongs to invoice 7 and its code is ten times the account, the same rule as the
// account stub. The deduction is entered both as typed and as the line's total.
QVariantList lineOf(qint64 id, qint64 account, double plusCent, qint64 minusFee)
{
    return {id, qint64(7), account, account * 10, QString(), QString(), plusCent, qint64(0), 0.0, minusFee,
            qint64(0), qint64(0), qint64(0), minusFee, qint64(0), qint64(0)};
}

class InvoiceFormArithmeticTest : public InvoiceFormFixture
{
protected:
    InvoiceFormBase &openPlain()
    {
        // Role 632 gives the rounding account 90, and any other role gets 0, meaning none.
        services->accAuto = [](int unit) -> quint32 { return unit == 632 ? 90 : 0; };
        // Accepts any id and derives the code from it, so account 90 reads as 900.
        services->account = [](quint32 id, QString &code, QString &name) {
            code = QString::number(id * 10);
            name = QStringLiteral("گرد کردن");
            return true;
        };
        // Adds to the two day digits alone and does not roll over into the next month, so a test
        // has to keep its dates within one month.
        services->dateIncDec = [](const QString &date, int days) {
            return date.left(8) + QStringLiteral("%1").arg(date.mid(8).toInt() + days, 2, 10, QLatin1Char('0'));
        };
        return openForm<TForm_SaleStuff>(6);
    }

    // A new invoice: the work panel is open for typing.
    void openNew()
    {
        openPlain();
        named<QPushButton>("Bit_New")->click();
    }

    // Loading replaces whatever the table held, so an empty list leaves no rows.
    void setRows(const QVector<QVariantList> &rows) { form->rows().load(DataSet(kRowColumns, rows)); }
    void setLines(const QVector<QVariantList> &lines) { form->additions().load(DataSet(kLineColumns, lines)); }
    QString label(const char *name) const { return named<QLabel>(name)->text(); }
};

TEST_P(InvoiceFormArithmeticTest, TheFootEditsAndLabelsShowTheInvoiceTotals)
{
    settings.ShowCentFinal = 11;
    settings.ShowTaxFinal = 11;
    openPlain();
    // 2 × 250,000 and 500,000, so the rows total 1,000,000 without tax.
    setRows({rowOf(1, 2, 250'000), rowOf(2, 1, 500'000)});
    // A 2 % addition on account 5, and a line with no account that the computation must remove.
    setLines({lineOf(1, 5, 2, 0), lineOf(2, 0, 0, 0)});
    named<QLineEdit>("Ed_Discount01")->setText(QStringLiteral("50,000"));
    named<QLineEdit>("Ed_Discount02")->setText(QStringLiteral("10"));
    named<QLineEdit>("Ed_Tax02")->setText(QStringLiteral("9"));
    form->PRO_FeeFinalWork(true);

    // 926,500 and 2 % of the rows' 1,000,000.
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("946,500"));
    // The arithmetic returns the amount without separators; the form groups it again for display.
    EXPECT_EQ(text("Ed_Discount01"), QStringLiteral("50,000"));
    EXPECT_EQ(label("Label_SumDisCount_Fee"), QStringLiteral("150,000"));
    EXPECT_EQ(label("Label_SumTax_Fee"), QStringLiteral("76,500"));
    EXPECT_EQ(label("Lab_FeePluss"), QStringLiteral("20,000"));
    EXPECT_EQ(form->Details4Sale.Fee_FinalForPayment, 946'500);
    EXPECT_EQ(form->rows().RecordCount(), 2);
    form->rows().First();
    // The computed figures are written back to the rows table, not just to the foot.
    EXPECT_EQ(form->rows().value(QStringLiteral("FinalFeeRow")).toLongLong(), 500'000);
    EXPECT_EQ(form->additions().RecordCount(), 1) << "the line without an account goes";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_P(InvoiceFormArithmeticTest, TheRowComputationTakesThePlainFormsStoreAndStopsOnANegativeTotal)
{
    openPlain();
    setRows({rowOf(1, 3, 1000, 9)});
    // The computation works on the current row, so one has to be selected.
    form->rows().First();
    // The second store in the box has the number 9, and it must replace the 4 loaded with the row.
    named<QComboBox>("RzCombo_DefaultStoreKeyNum")->setCurrentIndex(1);
    EXPECT_TRUE(form->PRO_Calculate_FeeRow(true));
    // 3 × 1,000 plus 9 % tax.
    EXPECT_EQ(form->rows().value(QStringLiteral("FinalFeeRow")).toLongLong(), 3270);
    EXPECT_EQ(form->rows().value(QStringLiteral("IDStore")).toInt(), 9);
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("3,270"));
    // 2,000 off each of three units leaves −3,000, and the tax of −270 follows the sign. The row
    // keeps −3,270 although the call returns false.
    form->rows().setValue(QStringLiteral("Discount01"), 2000);
    EXPECT_FALSE(form->PRO_Calculate_FeeRow(true));
    EXPECT_EQ(form->rows().value(QStringLiteral("FinalFeeRow")).toLongLong(), -3270);
    form->rows().load(DataSet(kRowColumns, {}));
    EXPECT_FALSE(form->PRO_Calculate_FeeRow(true)) << "no row to compute";
}

TEST_P(InvoiceFormArithmeticTest, TheRoundingLineDeductsTheRemainderOnTheRoleAccount)
{
    settings.Fee4Round = 3;
    openPlain();
    // The customer's name ends up in the description of the rounding line.
    named<QLineEdit>("Ed_Name")->setText(QStringLiteral("مشتری"));
    setRows({rowOf(1, 1, 1'234'567)});
    // A deduction typed by hand on the rounding account, and a line of nothing on account 5 that
    // the plain form keeps.
    setLines({lineOf(1, 90, 0, 500), lineOf(2, 5, 0, 0)});
    form->PRO_FeeFinalWork(true);
    // 1,234,567 less the typed 500, before rounding.
    ASSERT_EQ(form->Details4Sale.Fee_FinalForPayment, 1'234'067);
    // 1 removes the old rounding lines and adds a new one; 2, used further down, just removes.
    form->arithmetic().PRO_DelOrAdd_Fee4RoundInMinusPluss(1);

    MemoryTable &lines = form->additions();
    ASSERT_EQ(lines.RecordCount(), 2) << "the hand-typed line on the rounding account went";
    lines.Last();
    EXPECT_EQ(lines.value(QStringLiteral("Id_Acc")).toLongLong(), 90);
    // The code comes from the account stub, which shows that the account was looked up.
    EXPECT_EQ(lines.value(QStringLiteral("Shakhes")).toLongLong(), 900);
    // The hand-typed 500 no longer counts: the remainder is of 1,234,567.
    EXPECT_EQ(lines.value(QStringLiteral("MinusFee")).toLongLong(), 567);
    // The new line does not take the 7 of the loaded lines.
    EXPECT_EQ(lines.value(QStringLiteral("Id_Main")).toLongLong(), 0);
    EXPECT_EQ(lines.value(QStringLiteral("RowDesc")).toString(), QStringLiteral("برای گردشدن مبلغ فاکتور -مشتری"));
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("1,234,000"));

    form->arithmetic().PRO_DelOrAdd_Fee4RoundInMinusPluss(2);
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    // The freight account's line survives both calls.
    EXPECT_EQ(lines.value(QStringLiteral("Id_Acc")).toLongLong(), 5);
}

TEST_P(InvoiceFormArithmeticTest, TheFootEditsFilterKeysWalkOnEnterAndRecomputeOnLeaving)
{
    settings.ShowCentFinal = 11;
    settings.ShowTaxFinal = 11;
    openNew();
    setRows({rowOf(1, 1, 1'000'000)});
    form->PRO_FeeFinalWork(true);
    auto *discount01 = named<QLineEdit>("Ed_Discount01");
    auto *discount02 = named<QLineEdit>("Ed_Discount02");
    auto *tax02 = named<QLineEdit>("Ed_Tax02");
    discount02->setFocus();
    discount02->clear();
    // The letter is refused and the digits on either side go in.
    QTest::keyClicks(discount02, QStringLiteral("1a0"));
    EXPECT_EQ(discount02->text(), QStringLiteral("10"));
    // Enter moves to the next edit, and leaving the field is what starts the computation.
    QTest::keyClick(discount02, Qt::Key_Return);
    EXPECT_TRUE(discount01->hasFocus());
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("900,000")) << "leaving the percentage computes";
    // The amount takes digits alone: both the point and the slash are refused.
    QTest::keyClicks(discount01, QStringLiteral("5.0/00"));
    EXPECT_EQ(discount01->text(), QStringLiteral("5000"));
    QTest::keyClick(discount01, Qt::Key_Return);
    EXPECT_TRUE(tax02->hasFocus());
    EXPECT_EQ(discount01->text(), QStringLiteral("5,000"));
    // 1,000,000 − 100,000 − 5,000.
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("895,000"));
    discount01->setFocus();
    EXPECT_EQ(discount01->text(), QStringLiteral("5000")) << "entering drops the separators";
}

TEST_P(InvoiceFormArithmeticTest, TheOptionBoxesClearTheirGroupsAndSetTheDueDate)
{
    settings.ShowDatePayment = 11;
    settings.Day4Payment = 10;
    settings.ShowDriverCar = 11;
    openNew();
    named<QLineEdit>("MaskDate")->setText(QStringLiteral("1403/05/01"));
    auto *due = named<QCheckBox>("RzCheckBox_403");
    // setChecked does not send a click, so this sets a known start and the click below is the one
    // that ticks the box.
    due->setChecked(false);
    due->click();
    // The invoice date plus the 10 days of the setting.
    EXPECT_EQ(text("MaskEdit_Payment"), QStringLiteral("1403/05/11"));
    due->click();
    // Clearing the box puts back a fixed date instead of leaving the edit empty.
    EXPECT_EQ(text("MaskEdit_Payment"), QStringLiteral("1300/01/01"));

    auto *driver = named<QCheckBox>("RzCheckBox_404");
    driver->setChecked(true);
    named<QLineEdit>("Ed_DriverCarName")->setText(QStringLiteral("راننده"));
    named<QLineEdit>("Ed_DriverCarID")->setText(QStringLiteral("12"));
    // The box was ticked above, so this click clears it: the name becomes empty and the number
    // "0".
    driver->click();
    EXPECT_EQ(text("Ed_DriverCarName"), QString());
    EXPECT_EQ(text("Ed_DriverCarID"), QStringLiteral("0"));
}

TEST_P(InvoiceFormArithmeticTest, TheLinePanelKeysKeepALineOnOneSideAndWalkOrRefuse)
{
    openNew();
    setRows({rowOf(1, 1, 1'000'000)});
    setLines({lineOf(1, 5, 0, 250)});
    form->PRO_FeeFinalWork(true);
    named<QPushButton>("Bit_MinusPluss")->click();
    auto *panel = named<QWidget>("RzPanel_PlussMinus");
    auto *grid = named<DBGridEh>("DBGridEh_MinusPluss");
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(grid->hasFocus());
    MemoryTable &lines = form->additions();
    // Reads from the current record, so the answer changes as the keys move through the grid.
    const auto at = [&](const char *field) { return lines.value(QLatin1String(field)).toLongLong(); };

    grid->setCurrentField(QStringLiteral("PlusFee"));
    QTest::keyClick(grid, Qt::Key_5);
    EXPECT_EQ(at("PlusFee"), 0) << "a deduction line takes no addition";
    grid->setCurrentField(QStringLiteral("MinusFee"));
    QTest::keyClick(grid, Qt::Key_Plus);
    // Plus multiplies the amount by a thousand: 250 becomes 250,000.
    EXPECT_EQ(at("MinusFee"), 250'000);
    lines.setValue(QStringLiteral("MinusFee"), qint64(1'000'000'000));
    QTest::keyClick(grid, Qt::Key_Plus);
    EXPECT_EQ(at("MinusFee"), 1'000'000'000) << "no thousands past 999,999,999";
    // Back to the value the payable of 750,000 below depends on.
    lines.setValue(QStringLiteral("MinusFee"), qint64(250'000));

    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(lines.RecordCount(), 2) << "Enter on a value goes on to a new line";
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("750,000"));
    EXPECT_EQ(grid->currentFieldName(), QStringLiteral("NameAcc"));
    grid->setCurrentField(QStringLiteral("PlusCent"));
    // The new line has a percentage but no account yet, so Enter must refuse it with a message,
    // and Insert must not add another line.
    lines.setValue(QStringLiteral("PlusCent"), 2.0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.value(0).contains(QStringLiteral("همه ی ستون ها را پر نمایید")));
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(lines.RecordCount(), 2);

    // Removes the unfinished line; the deduction of 250,000 remains, so the payable does not
    // change.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("750,000"));
    // Removes the deduction itself, and the payable returns to the full 1,000,000.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(lines.RecordCount(), 0) << "the empty line made for the last one goes with the computation";
    EXPECT_EQ(text("Ed_Fee_Final"), QStringLiteral("1,000,000"));

    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

// The detail form opens its lines only with a counterparty account, and a
// new line takes the counterparty's side from the header.
TEST_P(InvoiceFormArithmeticTest, TheDetailPanelOpensOnlyWithACounterpartyAccount)
{
    // Any account gets the same name, which is checked below as the counterparty's name on the new
    // line.
    services->account = [](quint32 id, QString &code, QString &name) {
        code = QString::number(id * 10);
        name = QStringLiteral("بدهکاران");
        return true;
    };
    openForm<TForm_SaleStuffNew>(6);
    named<QPushButton>("Bit_New")->click();
    auto *panel = named<QWidget>("RzPanel_PlussMinus");
    // With account 0 the button must leave the panel closed.
    named<QLineEdit>("Ed_IDAcc4GroupTafsili")->setText(QStringLiteral("0"));
    named<QPushButton>("Bit_MinusPluss")->click();
    EXPECT_FALSE(panel->isVisible());

    named<QLineEdit>("Ed_IDAcc4GroupTafsili")->setText(QStringLiteral("40"));
    named<QLineEdit>("Ed_Ts4Tafsili_GroupTafsili")->setText(QStringLiteral("11"));
    named<QLineEdit>("Ed_IDTafsili")->setText(QStringLiteral("400"));
    named<QLineEdit>("Ed_NameTafsili")->setText(QStringLiteral("مشتری"));
    named<QPushButton>("Bit_MinusPluss")->click();
    ASSERT_TRUE(panel->isVisible());
    MemoryTable &lines = form->additions();
    // No lines were loaded, so opening the panel made this one.
    ASSERT_EQ(lines.RecordCount(), 1);
    // The account, detail account and detail name come from the header edits, while the account's
    // name comes from the stub.
    EXPECT_EQ(lines.value(QStringLiteral("Id_Acc02")).toLongLong(), 40);
    EXPECT_EQ(lines.value(QStringLiteral("NameAcc02")).toString(), QStringLiteral("بدهکاران"));
    EXPECT_EQ(lines.value(QStringLiteral("IdTafsili02")).toLongLong(), 400);
    EXPECT_EQ(lines.value(QStringLiteral("NameTafsili02")).toString(), QStringLiteral("مشتری"));
}

VARDA_ON_BOTH_ENGINES(InvoiceFormArithmeticTest);

} // namespace
