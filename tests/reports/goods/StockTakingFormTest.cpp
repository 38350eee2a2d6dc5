/*
 * Tests the stock-taking window, which splits each stock into whole packs and loose pieces and
 * prints it on a counting sheet. SetUp posts purchases and sales, a click on the store field loads
 * the rows, and the tests read them back by goods key. Print requests are recorded with their unit
 * count, texts and design flag. The sign filter works on the loaded rows, so it must give the same
 * result after the books have changed.
 */
#include "reports/goods/TForm_ReportStor_4Store.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3: tea bought 27 in packs of 12 and 3 sold (2 packs and 0 left),
// sugar bought 5 with no whole unit, salt sold 2 it never had.
class StockTakingFormTest : public StockReportFormFixture
{
protected:
    // RespectUnit 12 is the pack size: tea has 27 - 3 = 24 pieces, which is 2 packs and 0 pieces.
    // Sugar and salt get no DetailStuff row and so stay in single pieces. The documents must be
    // reposted before the form can count them.
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        tea = goods(u"چای"_s, 101);
        sugar = goods(u"شکر"_s, 102);
        salt = goods(u"نمک"_s, 103);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_02, RespectUnit) VALUES (:t, 2, 12)"_s,
                  {{u"t"_s, tea}});
        ledger->document(7, u"1403/01/05"_s, {{tea, 27, 100}, {sugar, 5, 100}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 3, 200}, {salt, 2, 200}});
        ledger->repostAll();
    }

    std::unique_ptr<TForm_ReportStor_4Store> open()
    {
        StockReportServices s = baseServices(u"count.xlsx"_s);
        s.priceBasis = [] { return 1; };
        // Records the sheet's unit count, 1 or 2, together with the number of rows, so the tests
        // can tell which layout was asked for.
        s.printSheet = [this](int units, const MemoryTable &rows, const StockReportServices::PrintTexts &t,
                              bool design) { sheets << Sheet{units, rows.RecordCount(), t.place, t.sign, design}; };
        auto form = std::make_unique<TForm_ReportStor_4Store>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // Looks a row up by goods key, so the tests do not depend on the row order. A missing row
    // gives -999, a value that no test expects, so the comparison fails instead of passing on a
    // default 0.
    static double at(TForm_ReportStor_4Store &form, qint64 goods, const char *field)
    {
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            if (MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"ID"_s))) == goods)
                return MemoryTable::realNumberOf(rows.valueAt(pos, rows.fieldIndex(QString::fromLatin1(field))));
        return -999;
    }

    struct Sheet
    {
        int units, rows;
        QString place, sign;
        bool design;
    };

    qint64 tea = 0, sugar = 0, salt = 0;
    QList<Sheet> sheets;
};

TEST_P(StockTakingFormTest, NothingChosenQueriesNothingAndPrintsNothing)
{
    auto form = open();
    QTest::keyClick(form.get(), Qt::Key_F5);
    // With no store chosen F5 leaves the table closed, and F11 must then not reach the print
    // callback.
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(sheets.isEmpty());
}

// The store with key number 3 counted: whole packs and the pieces left.
TEST_P(StockTakingFormTest, TheStoreIsCountedInWholeAndPartUnits)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(form->reportTable().RecordCount(), 3);
    EXPECT_EQ(at(*form, tea, "Val02"), 2);
    EXPECT_EQ(at(*form, tea, "Val01"), 0);
    // Without a pack size nothing is divided: the 5 pieces stay in Val01 and Val02 is 0.
    EXPECT_EQ(at(*form, sugar, "Val02"), 0);
    EXPECT_EQ(at(*form, sugar, "Val01"), 5);
    // A negative stock stays visible as -2, so goods sold without a purchase are noticed in the
    // count.
    EXPECT_EQ(at(*form, salt, "Val01"), -2);
}

// Column 2 decides the sheet: two units while it shows, one without it.
TEST_P(StockTakingFormTest, TheWholeUnitBoxChoosesTheSheet)
{
    // Three prints in turn: F11 with the box still checked, the design button with it cleared, and
    // F11 with it checked again. The last one proves that the choice is read at each print and the
    // two-unit sheet comes back.
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    QTest::keyClick(form.get(), Qt::Key_F11);
    auto *unit02 = namedChild<QCheckBox>(*form, "RzCheck_Unit02");
    unit02->setChecked(false);
    EXPECT_FALSE(namedChild<DBGridEh>(*form, "DBGridEh_Work")->gridColumns().at(2).Visible);
    QTest::mouseClick(namedChild<QPushButton>(*form, "Bit_DesignPrint"), Qt::LeftButton);
    unit02->setChecked(true);
    QTest::keyClick(form.get(), Qt::Key_F11);
    // Asserted first, because at() on a shorter list would abort the whole run.
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets.at(0).units, 2);
    EXPECT_EQ(sheets.at(1).units, 1);
    EXPECT_TRUE(sheets.at(1).design);
    EXPECT_EQ(sheets.at(2).units, 2);
    EXPECT_EQ(sheets.at(0).place, u"انبار:  انبار مرکزی"_s);
    EXPECT_EQ(sheets.at(0).sign, QString());
}

// The sign of the stock filters the rows loaded, every goods item none.
TEST_P(StockTakingFormTest, TheStockSignFiltersWithoutAQuery)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    // Removes the stock movements behind the form's back, so the filtered rows below must come
    // from those already loaded.
    db().exec(u"DELETE FROM StuffKardex"_s);
    namedChild<QRadioButton>(*form, "Radio_DownZero")->click();
    // Only salt, with -2, is below zero.
    EXPECT_EQ(form->reportTable().RecordCount(), 1);
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.at(0).sign, u"کالا با مانده:  کمتر از صفر"_s);
    // Going back to all must restore the three rows, so the filter hides rows and does not discard
    // them.
    namedChild<QRadioButton>(*form, "Radio_All")->click();
    EXPECT_EQ(form->reportTable().RecordCount(), 3);
    ModalDriver box([](QDialog *d) { d->reject(); });
    const XlsxReadBack book = XlsxReadBack::of(form->exportGrid());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"StoreBalance"_s);
}

// Gives the TEST_P bodies above the parameters they run with.
VARDA_ON_BOTH_ENGINES(StockTakingFormTest);

} // namespace
