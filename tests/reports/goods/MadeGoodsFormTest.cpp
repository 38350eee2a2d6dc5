/*
 * Drives two made-goods report windows with key presses and mouse clicks against a real test
 * database. SetUp writes three production documents, services() hands the form callbacks that
 * record their arguments in the fixture, and each test then compares the report table, the grid
 * footers and those records with the inserted figures. The callbacks read the fixture's answer and
 * printerWorks at call time, so a test can change the user's reply or the printer's result between
 * two key presses. The table stays closed until F5, so a test must press it before it reads rows.
 */
#include "reports/goods/TForm_ReportMadeStuff.h"
#include "reports/goods/TForm_ReportMadeStuffGroup.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"

#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3 made a table by its bill (2 at 1300, 60 s each) and a chair
// without a bill (1 at 700); store 4 made a desk (1 at 900).
class MadeGoodsFormTest : public StockReportFormFixture
{
protected:
    // The base SetUp comes first because it creates store 3 and the ledger. A skip or a fatal
    // failure in it returns from that function alone, so the check is repeated here before the
    // database is touched. The goods must exist before the bill, and the bill before the
    // production rows that carry its key.
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (4, 'انبار دوم')"_s);
        table = goods(u"میز"_s, 201);
        chair = goods(u"صندلی"_s, 202);
        desk = goods(u"کمد"_s, 203);
        const qint64 bill = db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, CostTime, ID_Input, YearsID, "
                                        "DocDate) VALUES (:g, 60, 67001, 1, '1403/01/01')"_s,
                                        {{u"g"_s, table}}, u"Id"_s);
        // Row sums are quantity × fee: table 2 × 1300 = 2600, chair 1 × 700, desk 1 × 900,
        // together 4200. The chair and the desk carry 2000000000 where the table carries a real
        // bill key; that value stands for "made without a bill". The insert order is also the row
        // order the tests expect.
        tableMade = production(u"1403/02/05"_s, 3, {table, bill, 2, 1300});
        chairMade = production(u"1403/02/06"_s, 3, {chair, 2000000000, 1, 700});
        deskMade = production(u"1403/02/07"_s, 4, {desk, 2000000000, 1, 900});
    }

    // The members are filled by position in SetUp, so a change of their order must be followed in
    // those calls.
    struct Made
    {
        qint64 goods, bill;
        double quantity, fee;
    };

    // Writes one document as a header and a single row, and returns the header's key, which the
    // tests find again as IDMain. The voucher number 77 in ID_Doc is what the edit request must
    // hand back as its third value. Fee4Row is stored as quantity × fee, so the expected sums
    // follow from the arguments.
    qint64 production(const QString &date, int store, const Made &m)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID, PaperNum, ID_Doc) "
                                      "VALUES (67002, :d, 1, 0, 77)"_s,
                                      {{u"d"_s, date}}, u"id"_s);
        db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee, Fee4Row, "
                  "IDStore, StoreKeyNum) VALUES (:m, :b, :g, :q, :f, :r, :s, :s)"_s,
                  {{u"m"_s, id}, {u"b"_s, m.bill}, {u"g"_s, m.goods}, {u"q"_s, m.quantity}, {u"f"_s, m.fee},
                   {u"r"_s, m.quantity * m.fee}, {u"s"_s, store}});
        return id;
    }

    // The lambdas capture the fixture by pointer, so the form must not outlive it; each test keeps
    // its form in a local variable. The print callback notes the title before it returns
    // printerWorks, so a failed print still leaves its title to check.
    MadeGoodsReportServices services()
    {
        MadeGoodsReportServices s;
        s.stock = baseServices(u"made.xlsx"_s);
        s.stock.ask = [this](QWidget *, const QString &text, const QString &, const QString &) {
            asked << text;
            return answer;
        };
        s.stock.tell = [this](QWidget *, const QString &text, const QString &) { told << text; };
        s.stock.printGrid = [this](DBGridEh *grid, const QString &title, bool) {
            titles << title;
            printedRows << grid->dataModel()->rowCount();
            return printerWorks;
        };
        // With this pair the tests expect the range to open at 1403/01/01 and end at 1403/06/01,
        // the year start and the working date that the base fixture sets.
        s.reportDays = [] { return std::make_pair(qint16(-1), qint16(0)); };
        s.editDocument = [this](int kind, quint32 id, quint32 voucher) { edits << QList<qint64>{kind, id, voucher}; };
        s.printReceipt = [this](int kind, quint32 id) { receipts << QList<qint64>{kind, id}; };
        return s;
    }

    // The unique_ptr owns the form, so delete-on-close is switched off; otherwise closing the
    // window would delete it a second time. The form is shown because the tests send it keys and
    // clicks.
    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // Collects one field in row order, so a comparison checks the order and the number of rows as
    // well as the values. Fractions are not compared here, since the values are read as whole
    // numbers.
    static QList<qint64> column(ReportForm &form, const QString &field)
    {
        QList<qint64> out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(field)));
        return out;
    }

    // The document keys act on the current row, so a test moves there first. A failed ASSERT
    // leaves this helper alone, not the calling test, which would go on with the old row.
    static void goTo(ReportForm &form, qint64 idMain)
    {
        ASSERT_TRUE(form.reportTable().Locate(u"IDMain"_s, idMain));
    }

    // The defaults are a user who says yes and a printer that works; tests change them to reach
    // the other branches.
    bool answer = true;
    bool printerWorks = true;
    QStringList asked, told, titles;
    QList<int> printedRows;
    QList<QList<qint64>> edits, receipts;
    qint64 table = 0, chair = 0, desk = 0, tableMade = 0, chairMade = 0, deskMade = 0;
};

// The range opens on the user's report days and the grid stays empty until
// F5; then every made row of every store shows, with the sums of the
// ticked rows in the second footer row.
TEST_P(MadeGoodsFormTest, MadeRowsShowAfterF5WithTheirTickedSums)
{
    auto form = open<TForm_ReportMadeStuff>();
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/01/01"_s);
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"IDMain"_s), (QList<qint64>{tableMade, chairMade, deskMade}));
    // Cost time is quantity × the bill's CostTime: 2 × 60 = 120 for the table, and 0 for the two
    // rows without a bill.
    EXPECT_EQ(column(*form, u"SumCostTime"_s), (QList<qint64>{120, 0, 0}));
    DataGridModel *m = namedChild<DBGridEh>(*form, "DBGrid_Work")->dataModel();
    EXPECT_EQ(m->footerText(u"Fee4_Row"_s), u"4,200"_s);
    // Ticks the table and the desk: 2600 + 900 = 3500, while the plain footer keeps the sum of the
    // three rows. Ctrl+D then clears the ticks.
    m->setTicked(0, true);
    m->setTicked(2, true);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"Fee4_Row"_s)), u"3,500"_s);
    QTest::keyClick(namedChild<DBGridEh>(*form, "DBGrid_Work"), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m->tickedCount(), 0);
}

// A row made without a bill opens as kind 67006, one with a bill as 67002;
// F10 prints the receipt of production; Ctrl+F5 opens one kardex without dates.
TEST_P(MadeGoodsFormTest, ARowOpensItsDocumentReceiptAndKardex)
{
    auto form = open<TForm_ReportMadeStuff>();
    QTest::keyClick(form.get(), Qt::Key_F2);   // no rows: nothing
    QTest::keyClick(form.get(), Qt::Key_F5);
    goTo(*form, chairMade);
    QTest::keyClick(form.get(), Qt::Key_F2);
    goTo(*form, tableMade);
    QTest::keyClick(form.get(), Qt::Key_F2);
    // Two entries for three F2 presses: the one before F5 found no row. The order is that of the
    // presses, chair first.
    EXPECT_EQ(edits, (QList<QList<qint64>>{{67006, chairMade, 77}, {67002, tableMade, 77}}));
    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_EQ(receipts, (QList<QList<qint64>>{{67002, tableMade}}));
    QTest::keyClick(form.get(), Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.at(0).ID_Form4Show, 6070);
    EXPECT_EQ(routed.at(0).IDObject_4Work, int(table));
    EXPECT_TRUE(routed.at(0).StartDate_4Work.isEmpty());
}

// The grid prints after its question, under the caption, the range and the
// choice; a failing printer is reported.
TEST_P(MadeGoodsFormTest, TheGridPrintsAfterItsQuestion)
{
    auto form = open<TForm_ReportMadeStuff>();
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(asked.isEmpty());   // no rows
    QTest::keyClick(form.get(), Qt::Key_F5);
    // Answering no must leave the question recorded but no title. asked is compared before the
    // next F11, which would add a second entry.
    answer = false;
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(asked, QStringList{u"گزارش چاپ شود"_s});
    EXPECT_TRUE(titles.isEmpty());
    answer = true;
    printerWorks = false;
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.at(0), u"گزارش کالاهای ساخته شده از تاریخ 1403/01/01 تا 1403/06/01\r\rهمه کالا ها\r"
                            "تاریخ گزارش: 1403/06/01"_s);
    EXPECT_EQ(told, QStringList{u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s});
}

// A picked store runs nothing by itself; F5 then shows its goods, and
// "همه" with F5 every store's. The rows name no document: the document
// keys and the double-click do nothing.
TEST_P(MadeGoodsFormTest, CostsByStoreAndNoDocumentKeys)
{
    auto form = open<TForm_ReportMadeStuffGroup>();
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelStore")->isChecked());
    // The click opens the store picker, which the base fixture answers with store 3.
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_NameStore"), Qt::LeftButton);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_StoreID")->text(), u"3"_s);
    EXPECT_FALSE(form->reportTable().Active());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"Id_Stuff"_s), (QList<qint64>{table, chair}));
    // Goods costs again as quantity × fee, 2 × 1300 and 1 × 700; the desk belongs to store 4 and
    // is left out, so the footer gives 3,300.
    EXPECT_EQ(column(*form, u"SumCostFee"_s), (QList<qint64>{2600, 700}));
    DataGridModel *m = namedChild<DBGridEh>(*form, "DBGrid_Work")->dataModel();
    EXPECT_EQ(m->footerText(u"SumCostFee"_s), u"3,300"_s);
    EXPECT_TRUE(m->footerText(u"RemainACC4CostSalary"_s).isEmpty());
    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::keyClick(form.get(), Qt::Key_F10);
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    // The click needs a real cell position, so the first row's rectangle is taken from the shown
    // grid and its centre used in viewport coordinates.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m->index(0, 2)).center());
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_TRUE(receipts.isEmpty());
    namedChild<QRadioButton>(*form, "Radio_AllStore")->click();
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_StoreID")->text().isEmpty());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(column(*form, u"Id_Stuff"_s), (QList<qint64>{table, chair, desk}));
    // The driver is set up before the export, so that a modal dialog is rejected instead of
    // holding the test up.
    ModalDriver box([](QDialog *d) { d->reject(); });
    const QString file = form->exportRows();
    EXPECT_FALSE(file.isEmpty());
}

// TEST_P only defines the test bodies; GoogleTest runs them for the parameters of an instantiation
// that names this suite.
VARDA_ON_BOTH_ENGINES(MadeGoodsFormTest);

} // namespace
