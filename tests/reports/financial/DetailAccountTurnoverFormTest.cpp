/*
 * Exercises the turnover report that can be narrowed by a ledger account, a detail account or
 * both. Setup hangs one detail account on two voucher rows of different ledger accounts, so that
 * each way of narrowing gives a different row count. The service callbacks answer the form's
 * requests to pick or read a detail account, and the tests then follow the edits, the tick boxes,
 * the two grids and the recorded prints. The settings must be in place before a form is opened,
 * since the form takes them up when it is shown.
 */
#include "reports/financial/TForm_BasicReportAccWith_Tafsili.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture's company with the floating detail account "الف" on علی's
// invoice row (V1, bed 1,000,000) and on رضا's row (V5, bed 70,000).
class DetailAccountTurnoverFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function, so it has to be
        // asked for here; otherwise the inserts below would run without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        alef = db().insert(u"INSERT INTO MainTafsili (nameacc, CodeAcc, shakhes) VALUES ('الف', 2001, 41)"_s, {},
                           u"ID"_s);
        // One row of each account gets the detail account. A report by detail account thus finds
        // two rows, and a report on both accounts together finds one.
        for (const qint64 row : {aliRows.first(), rezaRow})
            db().exec(u"UPDATE RowDoc SET IDTafsili = :t WHERE id = :r"_s, {{u"t"_s, alef}, {u"r"_s, row}});
        for (const char *name : {"Plain.fr3", "Goods.fr3", "GoodsMain.fr3"}) {
            // Opening for writing creates an empty file, and the QFile closes it at the end of
            // each pass. The names match the three template settings below.
            QFile file(options.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        settings.PrintReport01 = u"Plain.fr3"_s;
        settings.PrintReport02 = u"Goods.fr3"_s;
        settings.PrintReport03 = u"GoodsMain.fr3"_s;
    }

    TurnoverServices services()
    {
        // Starts from the fixture's callbacks and replaces the two that deal with detail accounts,
        // so the routing, printing and stamp checks keep working as in the other turnover tests.
        TurnoverServices s = TurnoverFormFixture::services();
        s.pickDetailAccount = [this](bool allRows, const QString &keyText) {
            picks << qMakePair(allRows, keyText);
            return DetailAccountChoice{alef, u"الف"_s, u"2001"_s, u"41"_s};
        };
        // An id other than the fixture's detail account gets a default-made choice, so the form
        // can't show this account's name for a wrong id.
        s.readDetailAccount = [this](qint64 id) {
            return id == alef ? DetailAccountChoice{alef, u"الف"_s, u"2001"_s, u"41"_s} : DetailAccountChoice{};
        };
        return s;
    }

    std::unique_ptr<TForm_BasicReportAccWith_Tafsili> open(qint64 detailAccount)
    {
        auto form = std::make_unique<TForm_BasicReportAccWith_Tafsili>(services());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The edits are filled before show() because showing the form is what reads them and
        // starts the run. An id of 0 opens the form without a detail account, and the table then
        // stays closed.
        namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(detailAccount));
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(u"1403/12/30"_s);
        form->show();
        return form;
    }

    static QLineEdit *edit(QWidget &form, const char *name) { return namedChild<QLineEdit>(form, name); }
    static QCheckBox *box(QWidget &form, const char *name) { return namedChild<QCheckBox>(form, name); }
    static DBGridEh *plainGrid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_Report"); }
    static DBGridEh *goodsGrid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_ReportAcc4WithWorkStuff"); }

    static QStringList vouchersOf(const TForm_ReportAcc &form)
    {
        QStringList out;
        const MemoryTable &t = form.reportTable();
        // The Active() test in the loop condition keeps a closed table from being read; it gives
        // an empty list, the same as an open table without rows.
        for (int i = 0; t.Active() && i < t.RecordCount(); ++i)
            out << t.valueAt(i, t.fieldIndex(u"id_MnDoc"_s)).toString();
        return out;
    }

    qint64 alef = 0;
    QList<QPair<bool, QString>> picks;
};

// A detail-account key of another form passes the detail account: the
// report runs at once over its rows on every ledger account.
TEST_P(DetailAccountTurnoverFormTest, OpenedWithADetailAccountItRunsOverItsRows)
{
    auto form = open(alef);
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
    EXPECT_EQ(edit(*form, "Ed_Name")->text(), u"الف"_s);
    EXPECT_EQ(edit(*form, "Ed_Shakh")->text(), u"41"_s);
    EXPECT_TRUE(box(*form, "RzCheck_Tafsil")->isChecked());
    EXPECT_FALSE(box(*form, "RzCheck_Moin")->isChecked());
    // 1,000,000 from V1 and 70,000 from V5, both debits, although they stand on different ledger
    // accounts.
    EXPECT_EQ(plainGrid(*form)->dataModel()->footerText(u"RemainFee"_s), u"1,070,000"_s);
    // No final-number column; the voucher id is the voucher's number.
    EXPECT_LT(plainGrid(*form)->columnOf(u"DecisiveNum"_s), 0);
    EXPECT_LT(goodsGrid(*form)->columnOf(u"DecisiveNum"_s), 0);
}

// The ledger account alone, then narrowed by a picked detail account; each
// box unticked lets go of its account and runs the report again.
TEST_P(DetailAccountTurnoverFormTest, LedgerAccountDetailAccountOrBoth)
{
    settings.startDays = -1;   // from the start of the period
    auto form = open(0);
    EXPECT_FALSE(form->reportTable().Active());
    edit(*form, "Ed_MoinName")->setText(u"بدهکاران - علی"_s);
    // Setting the id ticks the ledger box and runs the report, with no button pressed; the name is
    // set first, as it is in the other forms' tests.
    edit(*form, "Ed_MoinID")->setText(QString::number(ali));
    EXPECT_TRUE(box(*form, "RzCheck_Moin")->isChecked());
    EXPECT_EQ(form->reportTable().RecordCount(), 4);

    QTest::keyClick(edit(*form, "Ed_Name"), Qt::Key_Return);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_FALSE(picks.first().first);   // active detail accounts only
    EXPECT_EQ(edit(*form, "Ed_Shakh")->text(), u"2001"_s);
    EXPECT_TRUE(box(*form, "RzCheck_Tafsil")->isChecked());
    // Both conditions hold together: of the ledger account's four rows, V1's alone carries the
    // detail account.
    EXPECT_EQ(vouchersOf(*form), (QStringList{QString::number(v1)}));

    box(*form, "RzCheck_Tafsil")->click();
    EXPECT_TRUE(edit(*form, "Ed_Name")->text().isEmpty());
    EXPECT_TRUE(edit(*form, "Ed_IDAcc")->text().isEmpty());
    EXPECT_EQ(form->reportTable().RecordCount(), 4);

    // With the detail account already gone, this drops the last condition. The report has nothing
    // left to run over, so the table closes instead of listing every voucher.
    box(*form, "RzCheck_Moin")->click();
    EXPECT_TRUE(edit(*form, "Ed_MoinName")->text().isEmpty());
    EXPECT_EQ(namedChild<QLabel>(*form, "Label_ViewAccFee")->text(), u"-"_s);
    EXPECT_FALSE(form->reportTable().Active());
}

// Stamps toggle in the grid but are never stored: the next run shows only
// what the procedure delivers.
TEST_P(DetailAccountTurnoverFormTest, StampsAreShownButNotStored)
{
    auto form = open(alef);
    // Record numbers start at 1. The stamp goes to the current record, so the position is set
    // before the key is sent, and set again after F5 has refilled the table.
    form->reportTable().setRecNo(1);
    QTest::keyClick(plainGrid(*form), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(form->reportTable().value(u"UserViewDate"_s).toString(), u"1403/06/01"_s);
    EXPECT_EQ(stampsOf(kUser), 0);
    form->Bit_F5Click();
    form->reportTable().setRecNo(1);
    EXPECT_TRUE(form->reportTable().value(u"UserViewDate"_s).toString().isEmpty());
}

// The invoice settings decide the main-unit columns on every showing, and
// with them the template F6 offers.
TEST_P(DetailAccountTurnoverFormTest, HiddenMainUnitHidesItsColumnsAndOffersTheSecondTemplate)
{
    // Each pass changes the setting first and then builds a new form, as the columns are decided
    // on showing. F6 moves to the goods grid, whose template is the second setting when the main
    // unit is hidden and the third when it is shown.
    for (const bool mainUnit : {false, true}) {
        SCOPED_TRACE(mainUnit);
        settings.showMainUnit = mainUnit;
        auto form = open(alef);
        form->Bit_F6Click();
        DBGridEh *goods = goodsGrid(*form);
        EXPECT_EQ(goods->isColumnHidden(goods->columnOf(u"WorkStuff2ValueUnit02"_s)), !mainUnit);
        EXPECT_EQ(goods->isColumnHidden(goods->columnOf(u"WorkStuff2NameUnit02"_s)), !mainUnit);
        EXPECT_EQ(edit(*form, "Ed_PrintReport")->text(), mainUnit ? u"GoodsMain.fr3"_s : u"Goods.fr3"_s);
        form->Bit_PrintClick(false);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_EQ(printed.last().name, u"الف"_s);
        EXPECT_TRUE(printed.last().goods);
    }
}

VARDA_ON_BOTH_ENGINES(DetailAccountTurnoverFormTest);

} // namespace
