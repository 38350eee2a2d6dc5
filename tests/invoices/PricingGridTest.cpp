/*
 * Drives the two price forms through their real widgets on a database and compares the rows held
 * in the grid, the stored Fee4Stuff rows, and what the forms ask or report. SetUp stores four
 * goods, prices the first two and opens the pricing form on store 1, so the tests share one
 * starting point. A test then places the cursor or the ticks, runs an operation or a key, and
 * reads the outcome with cell() for the grid and stored() for the database. Edits stay in memory
 * until save(), which is why the two are checked separately.
 */
#include "goods/GoodsFixture.h"

#include "invoices/pricing/PriceCellDelegate.h"
#include "invoices/pricing/TForm_Fee4Stuff2AvgBuy.h"
#include "invoices/pricing/TForm_Fee4StuffAll.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;
using K = PriceOperation::Kind;

class PricingGridTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        store(1, u"مرکزی"_s);
        // items[0] is the good numbered 1. The last two goods get no prices, which the save tests
        // rely on.
        for (int i = 1; i <= 4; ++i)
            items << goods({u"کالا %1"_s.arg(i), 1000 + i, 10 + i, 0, u",1,"_s, 1});
        setFees(items[0], 1000, 1001, 0, 5);
        setFees(items[1], 7, 7, 7, 7);   // kept when its row is saved with four zeros
        form = std::make_unique<TForm_Fee4StuffAll>(*hub, *records, nullptr, nullptr);
        // The test answers in place of a dialog: the prompt and label are recorded in asked and
        // the current value of answer is returned, so answer has to be set before an operation
        // runs.
        form->setNumberQuestion([this](const QString &prompt, const QString &label, bool) {
            asked << prompt + u" "_s + label;
            return answer;
        });
        open(form.get(), TForm_Fee4StuffAll::kPricingCode);
        form->useStore(1);
        grid = form->grid();
    }

    // The code goes into the edit before show(), so the form has it when it opens. The same form
    // can be closed and opened again with another code to change its mode.
    void open(QWidget *w, int code)
    {
        w->findChild<QLineEdit *>(u"Ed_FormNUpMenu"_s)->setText(QString::number(code));
        w->show();
    }
    void setFees(qint64 goods, qint64 f1, qint64 f2, qint64 f3, qint64 f4)
    {
        env().connection().call(u"AA_CreateEdit_FeeStuff"_s, {{u"@IDStuff"_s, goods}, {u"@Fee01"_s, f1},
                                                              {u"@Fee02"_s, f2}, {u"@Fee03"_s, f3}, {u"@Fee04"_s, f4}});
    }
    // Levels 1 to 4 are the columns Fee01 to Fee04, so stored(items[0], 1) starts at 1000.
    qint64 stored(qint64 goods, int level)
    {
        return scalar(u"SELECT Fee FROM Fee4Stuff WHERE Id_Stuff = :g AND LvFee = :l"_s,
                      {{u"g"_s, goods}, {u"l"_s, level}});
    }
    // Locate moves the table's cursor, so a call also changes the current row for whatever
    // follows. A good that is not in the grid gives -1, because 0 is an ordinary price value.
    qint64 cell(MemoryTable &t, qint64 goods, const QString &field)
    {
        return t.Locate(u"Id_Stuff"_s, goods) ? MemoryTable::wholeNumberOf(t.value(field)) : -1;
    }
    void tickAll(DBGridEh *g) { g->dataModel()->tickAll(); }

    QStringList asked;
    QString answer;
    QList<qint64> items;
    // Belongs to form and is stale once form is replaced; code after that point has to ask the new
    // form for its grid.
    DBGridEh *grid = nullptr;
    // Declared last and therefore destroyed first, while asked and answer, which its question
    // callback uses, still exist.
    std::unique_ptr<TForm_Fee4StuffAll> form;
};

// A 10 % rise on the ticked rows of the cursor's price column, with the
// number asked once; nothing is asked or changed without a selection.
TEST_P(PricingGridTest, SelectedRowsOperationsChangeTheCursorsPriceColumnOnly)
{
    ASSERT_EQ(form->rows().RecordCount(), 4);
    grid->setCurrentField(u"Fee02"_s);
    answer = u"10"_s;
    form->runOperation(K::AddPercent, u"درصد افزایش یکسان به ردیف های انتخاب شده"_s);
    EXPECT_TRUE(asked.isEmpty());

    tickAll(grid);
    form->runOperation(K::AddPercent, u"درصد افزایش یکسان به ردیف های انتخاب شده"_s);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(u"ستون \"فروش 2 بها\" :"_s)) << asked.first().toStdString();
    // Ten percent of 1001 is 100.1, rounded up to 101, so the price becomes 1102; rounding to
    // nearest would give 1101.
    EXPECT_EQ(cell(form->rows(), items[0], u"Fee02"_s), 1102);
    EXPECT_EQ(cell(form->rows(), items[0], u"Fee01"_s), 1000);

    grid->setCurrentField(u"name"_s);   // read-only: nothing happens
    form->runOperation(K::SetAmount, u"x"_s);
    EXPECT_EQ(asked.size(), 1);

    grid->setCurrentField(u"Fee01"_s);
    // An answer of 0 is no amount to set: the price stays 1000 instead of being wiped.
    answer = u"0"_s;
    form->runOperation(K::SetAmount, u"x"_s);
    EXPECT_EQ(cell(form->rows(), items[0], u"Fee01"_s), 1000);
}

// The save writes every row with a price in one go; a row of four zeros
// leaves its stored prices; the grid reloads from the database.
TEST_P(PricingGridTest, SaveWritesPricedRowsAndPassesOverRowsOfZeros)
{
    MemoryTable &t = form->rows();
    ASSERT_TRUE(t.Locate(u"Id_Stuff"_s, items[1]));
    // All four levels have to be zero for the row to be passed over; one price is enough to have
    // it written, as items[2] shows below.
    for (const QString &f : {u"Fee01"_s, u"Fee02"_s, u"Fee03"_s, u"Fee04"_s})
        t.setValue(f, 0);
    t.Post();
    t.Locate(u"Id_Stuff"_s, items[2]);
    t.setValue(u"Fee03"_s, 4500);
    t.Post();
    ASSERT_TRUE(form->save());
    EXPECT_EQ(stored(items[1], 1), 7);
    EXPECT_EQ(stored(items[2], 3), 4500);
    EXPECT_EQ(stored(items[2], 1), 0);
    // The row count tells a good that was never written from one stored with zeros, which a look
    // at the fee alone might not.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Fee4Stuff WHERE Id_Stuff = :g"_s, {{u"g"_s, items[3]}}), 0);
    EXPECT_EQ(cell(t, items[1], u"Fee01"_s), 7);   // loaded again
}

// A failure half-way through leaves every stored price as it was and the
// user's edits in the grid.
TEST_P(PricingGridTest, AFailedSaveChangesNothingAndKeepsTheEdits)
{
    // items[2] sits between other goods, so a save that goes through them in order has already
    // written rows when the refusal comes. It has no stored price either, so its write is an
    // insert, which both triggers catch.
    const QString trigger = db().dialect().isPostgres()
        ? u"CREATE TRIGGER refuse_fee BEFORE INSERT OR UPDATE ON Fee4Stuff FOR EACH ROW "
          "WHEN (NEW.Id_Stuff = %1) EXECUTE FUNCTION refuse_write()"_s
        : u"CREATE TRIGGER refuse_fee BEFORE INSERT ON Fee4Stuff WHEN NEW.Id_Stuff = %1 "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s;
    // PostgreSQL triggers call a function that must exist beforehand, so it is created ahead of
    // the trigger; the other dialect carries the refusal in the trigger body.
    if (db().dialect().isPostgres())
        db().execDdl(u"CREATE OR REPLACE FUNCTION refuse_write() RETURNS trigger AS "
                     "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"_s);
    db().execDdl(trigger.arg(items[2]));
    // Ticking all rows gives items[2] a price as well. Left at four zeros it would be passed over
    // by the save and the trigger would never fire.
    tickAll(grid);
    grid->setCurrentField(u"Fee01"_s);
    answer = u"500"_s;
    form->runOperation(K::AddAmount, u"x"_s);
    EXPECT_FALSE(form->save());
    EXPECT_EQ(stored(items[0], 1), 1000);
    EXPECT_EQ(stored(items[1], 1), 7);
    // 1000 plus the 500 asked for: the edit is still in the grid although the stored price is
    // unchanged.
    EXPECT_EQ(cell(form->rows(), items[0], u"Fee01"_s), 1500);
    EXPECT_FALSE(reports.isEmpty());
}

// "+" multiplies a price by 1000 up to 999,999,999; other keys than digits
// and Backspace do not reach a price cell.
TEST_P(PricingGridTest, PlusMultipliesThePriceUnderTheCursor)
{
    MemoryTable &t = form->rows();
    t.Locate(u"Id_Stuff"_s, items[3]);
    // The two columns stand on either side of the limit: 999,999,999 may still be multiplied,
    // while 1,000,000,000 must stay as it is.
    t.setValue(u"Fee01"_s, 999'999'999);
    t.setValue(u"Fee02"_s, 1'000'000'000);
    t.Post();
    grid->setCurrentField(u"Fee01"_s);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Plus, Qt::NoModifier);
    EXPECT_EQ(cell(t, items[3], u"Fee01"_s), 999'999'999'000LL);
    t.Locate(u"Id_Stuff"_s, items[3]);
    grid->setCurrentField(u"Fee02"_s);
    QTest::keyClick(grid, Qt::Key_Plus, Qt::NoModifier);
    EXPECT_EQ(cell(t, items[3], u"Fee02"_s), 1'000'000'000);
}

// The price list: opened on 4071600 after the pricing mode it has no save
// button, F5 writes nothing, and F8 takes a row out of the grid only.
TEST_P(PricingGridTest, ThePriceListModeHasNoSaveAndF8TakesRowsOutOfTheGridOnly)
{
    auto *save = form->findChild<QPushButton *>(u"Bit_Save"_s);
    // isVisibleTo(form) asks whether the button would show along with its form, so the result does
    // not depend on the window itself being on screen.
    EXPECT_TRUE(save->isVisibleTo(form.get()));
    form->close();
    open(form.get(), TForm_Fee4StuffAll::kPriceListCode);
    EXPECT_FALSE(save->isVisibleTo(form.get()));
    EXPECT_TRUE(form->findChild<QAction *>(u"N_DeleteRow"_s)->isVisible());
    // The store is chosen again after reopening, so the four goods are in the grid for the steps
    // below.
    form->useStore(1);
    MemoryTable &t = form->rows();
    t.Locate(u"Id_Stuff"_s, items[0]);
    // The edit is posted to the grid's rows, so F5 has a changed price at hand; the stored 1000
    // proves it was not written.
    t.setValue(u"Fee01"_s, 1);
    t.Post();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(stored(items[0], 1), 1000);
    // F8 acts on the current row, so the cursor is placed first. Three of four rows remain, yet
    // the stored price of 7 survives.
    t.Locate(u"Id_Stuff"_s, items[1]);
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(stored(items[1], 1), 7);

    // Going back to pricing on the same form object checks that the mode switch is undone
    // completely and not just applied once.
    form->close();
    open(form.get(), TForm_Fee4StuffAll::kPricingCode);
    EXPECT_TRUE(save->isVisibleTo(form.get()));
    EXPECT_FALSE(form->findChild<QAction *>(u"N_DeleteRow"_s)->isVisible());
}

// The price forms come back at the size they were closed with, kept apart
// for the pricing and price-list modes and per form, and with the column
// widths of the goods layout file.
TEST_P(PricingGridTest, PriceFormsKeepTheirSizesAndLayout)
{
    // Gives -1 for a missing column, which no expected width matches.
    const auto widthOf = [](DBGridEh *g, const QString &field) {
        for (const GridColumn &c : g->gridLayout().Columns)
            if (c.FieldName == field)
                return c.Width;
        return -1;
    };
    form->resize(1000, 620);
    // gridLayout() is taken into a local copy, so the changed width takes effect only when the
    // layout is set back.
    GridLayout layout = grid->gridLayout();
    for (GridColumn &c : layout.Columns)
        if (c.FieldName == u"Fee02"_s)
            c.Width = 163;
    grid->setGridLayout(layout);
    form->close();
    open(form.get(), TForm_Fee4StuffAll::kPriceListCode);
    form->resize(940, 580);
    form->close();

    // A new object has no memory of the old one's size, so whatever it shows must come from what
    // closing the old form stored.
    form = std::make_unique<TForm_Fee4StuffAll>(*hub, *records, nullptr, nullptr);
    open(form.get(), TForm_Fee4StuffAll::kPricingCode);
    EXPECT_EQ(form->size(), QSize(1000, 620));
    EXPECT_EQ(widthOf(form->grid(), u"Fee02"_s), 163);
    form->close();
    open(form.get(), TForm_Fee4StuffAll::kPriceListCode);
    EXPECT_EQ(form->size(), QSize(940, 580));
    form->close();

    // The first pass sets a size and closes; the second builds a fresh form that has to come up
    // with it.
    for (int pass = 0; pass < 2; ++pass) {
        TForm_Fee4Stuff2AvgBuy average(*hub, *records, nullptr, nullptr);
        average.show();
        if (pass == 0) {
            average.resize(980, 600);
        } else {
            EXPECT_EQ(average.size(), QSize(980, 600));
            // The pricing form stored 163 for the same field name; 95 here shows that the widths
            // do not leak between forms.
            EXPECT_EQ(widthOf(average.grid(), u"Fee02"_s), 95);   // its own section of the file
        }
        average.close();
    }
}

// The basis operations write the level before the cursor's percentage
// column; on a price column they do nothing; a negative percentage is
// highlighted.
TEST_P(PricingGridTest, BasisOperationsWriteTheLevelOfTheCursorsPercentColumn)
{
    const qint64 invoice = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                       "VALUES (7, '1403/01/01', 1)"_s, {}, u"id"_s);
    // A single line at 1000 makes the average of items[0] exactly 1000, while the other goods have
    // no lines and so a basis of 0.
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :g, 2, 1000)"_s,
              {{u"m"_s, invoice}, {u"g"_s, items[0]}});
    TForm_Fee4Stuff2AvgBuy avg(*hub, *records, nullptr, nullptr);
    avg.setNumberQuestion([](const QString &, const QString &, bool) { return u"25"_s; });
    avg.show();
    avg.useStore(1);
    MemoryTable &t = avg.rows();
    ASSERT_EQ(cell(t, items[0], u"AVGFee_Float"_s), 1000);
    avg.grid()->dataModel()->tickAll();
    avg.grid()->setCurrentField(u"Fee02"_s);
    avg.runOperation(K::BasisAddPercent, u"x"_s);
    // The cursor is on the price column itself, so 1001 stays although the row is ticked and the
    // question would be answered.
    EXPECT_EQ(cell(t, items[0], u"Fee02"_s), 1001);
    avg.grid()->setCurrentField(u"CentFee02_2AVG"_s);
    avg.runOperation(K::BasisAddPercent, u"x"_s);
    // 1000 plus 25 percent is 1250; working from the cell's own 1001 would give 1252.
    EXPECT_EQ(cell(t, items[0], u"Fee02"_s), 1250);
    EXPECT_EQ(cell(t, items[1], u"Fee02"_s), 7);   // basis 0 keeps its price
    avg.runOperation(K::BasisSubtractPercent, u"x"_s);
    // Counted from the basis again, not from the 1250 just written: 1000 less 250 is 750.
    EXPECT_EQ(cell(t, items[0], u"Fee02"_s), 750);
    ASSERT_TRUE(avg.save());
    // The cursor is placed again, since the cells below are read from the current row, whichever
    // one the save leaves current.
    t.Locate(u"Id_Stuff"_s, items[0]);
    EXPECT_TRUE(PriceCellDelegate::highlighted(t.value(u"CentFee02_2AVG"_s)));   // 750 under 1000
    // Fee01 is 1000, equal to the average, and a difference of zero is not highlighted.
    EXPECT_FALSE(PriceCellDelegate::highlighted(t.value(u"CentFee01_2AVG"_s)));
}

// The spreadsheet and the grid print read back by independent readers.
TEST_P(PricingGridTest, ExportAndPrintReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"prices.xlsx"_s);
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    // Where no desktop can show the folder, a box names the file written.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportRows(), path);
    QProcess python;
    // Needs python3 with openpyxl on the machine; if the import or the load fails, the exit code
    // is not 0 and the error text is shown.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'values':[c.value for r in ws.iter_rows() for c in r if c.value is not None]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"Fee4Stuff"_s);
    const QVariantList values = book.value(u"values"_s).toArray().toVariantList();
    EXPECT_TRUE(values.contains(1001)) << QJsonDocument(book).toJson().toStdString();
    bool detail = false;
    for (const QVariant &v : values)
        detail = detail || v.toString().contains(u"انبار کالا: مرکزی"_s);
    EXPECT_TRUE(detail);

    const QString pdf = dir.filePath(u"prices.pdf"_s);
    {
        // The inner block ends the writer's life before the file is read, because the PDF is
        // complete only once QPdfWriter is destroyed.
        QPdfWriter writer(pdf);
        EXPECT_GE(form->printGridTo(&writer), 1);
    }
    EXPECT_EQ(PdfText::pageCount(pdf), 1);
    const QString text = PdfText::text(pdf);
    // The print groups digits, so the price the spreadsheet holds as the number 1001 appears here
    // as text with a comma.
    EXPECT_TRUE(text.contains(u"1,001"_s)) << text.toStdString();
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so the tests above depend on this
// line.
VARDA_ON_BOTH_ENGINES(PricingGridTest);

} // namespace
