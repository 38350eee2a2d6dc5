/*
 * Opens the goods details form on four goods of one store and checks where its edits go, what
 * saving stores and how the form exports, traces and restores its grid. SetUp writes the store,
 * the unit and the goods first and builds the form after them. The tests then change the form's
 * row table or press its keys, and read the result from that table or from the database. The
 * form's two questions are answered from fixture fields read at the moment of asking, so a test
 * can change an answer between two calls.
 */
#include "goods/GoodsFixture.h"

#include "goods/TForm_FirstDetailsStuff.h"
#include "goods/TForm_FirstRemainValueStuff.h"
#include "goods/TForm_ConfigMainStuff.h"
#include "goods/TForm_CreateStore_TreeNew.h"
#include "goods/TForm_CreateStuff_Tree.h"
#include "goods/TForm_CreateStuff_TreeNew.h"
#include "hub/HubEnvironment.h"
#include "platform/files/XlsxReader.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

// The form is a member here, so it is destroyed before the inherited members whose references it
// was given.
class GoodsDetailsTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so without this check
        // the lines below would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        store(1, u"مرکزی"_s);
        box = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('جعبه')"_s, {}, u"id"_s);
        // Gives goods 1001 to 1004 in order. The tests rely on items[n] being record n + 1 of the
        // form's table.
        for (int i = 1; i <= 4; ++i)
            items << goods({u"کالا %1"_s.arg(i), 1000 + i, 10 + i, 0, u",1,"_s, 1});
        form = std::make_unique<TForm_FirstDetailsStuff>(*hub, *records, rights, nullptr, nullptr);
        // Both callbacks capture the fixture, not the present answers. The value question also
        // records its prompt, so a test can check its wording.
        form->setQuestions([this](const QString &) { return saveAnswer; },
                           [this](const QString &, const QString &prompt) {
                               prompts.asked << prompt;
                               return valueAnswer;
                           });
        form->findChild<QLineEdit *>(u"Ed_IDWhatShow"_s)->setText(u"3"_s);
        form->prepare();
        form->useStore(1);
        grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    }

    // Reads one field of each record in table order. The walk leaves the cursor past the last
    // record, so a test that acts on the current row sets it again afterwards.
    QList<QVariant> column(const QString &field)
    {
        QList<QVariant> out;
        MemoryTable &t = form->rows();
        for (t.First(); !t.Eof(); t.Next())
            out << t.value(field);
        return out;
    }

    // Rows count from 0 here while setRecNo() counts from 1: tick({0, 2, 3}) marks records 1, 3
    // and 4.
    void tick(std::initializer_list<int> rows)
    {
        for (int r : rows)
            grid->dataModel()->setTicked(r, true);
    }

    // Builds a fresh command set for each tree form; the flag is the one thing the two goods trees
    // are given differently.
    GoodsTreeCommands treeCommands(bool multiStore)
    {
        return GoodsTreeCommands(rights, *stock, prompts, [] { return kUser; }, multiStore);
    }

    qint64 box = 0;
    QList<qint64> items;
    bool saveAnswer = true;
    QString valueAnswer;
    // Owned by the form, so it is invalid once the form is reset.
    DBGridEh *grid = nullptr;
    std::unique_ptr<TForm_FirstDetailsStuff> form;
};

// A unit chosen from the list goes to the ticked rows only, or to the
// current row when none is ticked.
TEST_P(GoodsDetailsTest, AUnitGoesToTheTickedRowsOrTheCurrentOne)
{
    ASSERT_EQ(form->rows().RecordCount(), 4);
    auto *units = form->findChild<QComboBox *>(u"RzComboBox_Unit"_s);
    tick({0, 2, 3});
    // The focused name column decides which of the row's units is set; the key lands in the
    // matching id column.
    grid->setCurrentField(u"Name_stuffunit_01"_s);
    units->setCurrentText(u"جعبه"_s);
    form->setUnitFromList();
    // Record 2 was not ticked and keeps 0, although the other three changed.
    EXPECT_EQ(column(u"id_stuffunit_01"_s), (QList<QVariant>{box, 0, box, box}));

    grid->dataModel()->clearTicks();
    // With no ticks left only the current row is written. Record 2 was the one without the unit,
    // so afterwards all four names match.
    form->rows().setRecNo(2);
    units->setCurrentText(u"جعبه"_s);
    form->setUnitFromList();
    EXPECT_EQ(column(u"Name_stuffunit_01"_s), (QList<QVariant>{u"جعبه"_s, u"جعبه"_s, u"جعبه"_s, u"جعبه"_s}));
    // A name not in the list makes no unit without the unit service.
    form->rows().setRecNo(1);
    grid->setCurrentField(u"Name_stuffunit_02"_s);
    units->setCurrentText(u"کارتن"_s);
    form->setUnitFromList();
    // The form was built with null in place of its last two services, so the unknown name leaves
    // each key at 0.
    EXPECT_EQ(column(u"id_stuffunit_02"_s), (QList<QVariant>{0, 0, 0, 0}));
}

// The cells take keys by column: ratios, stock limits and percents digits,
// "/" and "." (the number cell itself then refuses the "/"); the scale
// memory number digits only; text columns anything.
TEST_P(GoodsDetailsTest, CellsTakeTheirColumnsKeys)
{
    // Each cell gets the same keys, 1a2.5/-. A number column drops the letter and the signs and
    // keeps 12.5, the digits-only column keeps 125, and a text column keeps all seven characters.
    const struct
    {
        const char *field;
        QString expected;
    } cases[] = {
        {"RespectUnit", u"12.5"_s},      {"MinStoreUnit01", u"12.5"_s},  {"MaxStoreUnit01", u"12.5"_s},
        {"profitCent", u"12.5"_s},       {"SellerCent", u"12.5"_s},      {"TaxCent", u"12.5"_s},
        {"DiscountCent", u"12.5"_s},     {"Num4Tozin", u"125"_s},        {"DescStuff", u"1a2.5/-"_s},
        {"NtswStuffID", u"1a2.5/-"_s},
    };
    for (const auto &c : cases) {
        const QModelIndex cell = grid->dataModel()->index(0, grid->columnOf(QString::fromLatin1(c.field)));
        // The delegate is called directly, so the test owns the editor. It is deleted at the end
        // of each pass, which also takes it off its parent viewport.
        std::unique_ptr<QWidget> editor(
            grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(line) << c.field;
        line->clear();
        QTest::keyClicks(line, u"1a2.5/-"_s);
        EXPECT_EQ(line->text(), c.expected) << c.field;
    }
}

// One value for the ticked rows: a number is written, text is 0, a
// negative number changes nothing.
TEST_P(GoodsDetailsTest, TheSameValueGoesToTheTickedRows)
{
    tick({1, 3});
    grid->setCurrentField(u"TaxCent"_s);
    struct Case
    {
        QString answer;
        QList<QVariant> expected;
    };
    // The cases run in order on the same rows: 9.5 is written, -3 must leave that 9.5 standing,
    // and abc then turns it into 0. Reordering them changes the expected values.
    const Case cases[] = {
        {u"9.5"_s, {0.0, 9.5, 0.0, 9.5}},
        {u"-3"_s, {0.0, 9.5, 0.0, 9.5}},
        {u"abc"_s, {0.0, 0.0, 0.0, 0.0}},
    };
    for (const Case &c : cases) {
        valueAnswer = c.answer;
        form->sameValueForSelected();
        EXPECT_EQ(column(u"TaxCent"_s), c.expected) << c.answer.toStdString();
    }
    // The prompt names the focused column by its title, not by its field name.
    EXPECT_EQ(prompts.asked.first(), u"برای ستون \"درصد مالیات\" :"_s);
}

// Saving writes the particulars; without the edit right it writes nothing;
// "no" drops the edits; a refused row keeps them and shows the error.
TEST_P(GoodsDetailsTest, SavingNeedsTheEditRightAndKeepsTheEditsOnFailure)
{
    MemoryTable &rows = form->rows();
    // Reads the stored value, not the form's table, so edits still waiting in the form do not show
    // here.
    const auto taxOf = [this](qint64 id) {
        return db().scalar(u"SELECT TaxCent FROM DetailStuff WHERE Id_Stuff = :i"_s, {{u"i"_s, id}}).toDouble();
    };
    rows.setRecNo(1);
    rows.setValue(u"TaxCent"_s, 9.0);
    rows.setValue(u"NtswStuffID"_s, u"2710000012"_s);
    // Post ends the edit in the form's table only; the database changes in save().
    rows.Post();

    // The fourth digit is the edit right. Without it save() leaves the edits pending, so they are
    // still there for the next step.
    rights.text = u"11101"_s;   // no edit right
    form->save();
    EXPECT_EQ(taxOf(items[0]), 0.0);
    EXPECT_TRUE(rows.UpdatesPending());

    rights.text = u"11111"_s;
    // Answering no discards the pending edits, which is why the tax value is entered again before
    // the save that succeeds.
    saveAnswer = false;
    form->save();
    EXPECT_FALSE(rows.UpdatesPending());
    EXPECT_EQ(taxOf(items[0]), 0.0);

    saveAnswer = true;
    rows.setRecNo(1);
    rows.setValue(u"TaxCent"_s, 9.0);
    rows.Post();
    form->save();
    EXPECT_EQ(taxOf(items[0]), 9.0);
    EXPECT_EQ(form->findChild<QLabel *>(u"Label1"_s)->text(), u"ویرایش ها ذخیره شد"_s);

    // A good row goes in ahead of the bad one, to show that the refusal of record 3 also keeps
    // record 2 out of the database.
    rows.setRecNo(2);
    rows.setValue(u"TaxCent"_s, 4.0);
    rows.Post();
    rows.setRecNo(3);
    rows.setValue(u"ID_Stuff"_s, 0);   // a row the database refuses
    rows.Post();
    form->save();
    EXPECT_EQ(taxOf(items[1]), 0.0);
    EXPECT_TRUE(form->findChild<QLabel *>(u"Label1"_s)->text().startsWith(u"خطا: "_s));
    ASSERT_TRUE(rows.UpdatesPending());
    // The good row's edit must still be in the table, so the user can correct the other row and
    // save again.
    rows.setRecNo(2);
    EXPECT_EQ(rows.value(u"TaxCent"_s).toDouble(), 4.0);
}

// Ctrl+F5 opens the row's kardex through the router; the spreadsheet holds
// the grid under the store's name; showing and closing write the layout
// lines to the trace list.
TEST_P(GoodsDetailsTest, KardexKeySpreadsheetAndLayoutTrace)
{
    QList<FormRequest> routed;
    hub->setFormRouter([&routed](const FormRequest &r) { routed << r; });
    form->rows().setRecNo(2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 6070);
    // The request carries the goods key of the current record, here record 2, not its row number.
    EXPECT_EQ(routed.first().IDObject_4Work, form->rows().value(u"ID_Stuff"_s).toLongLong());

    QTemporaryDir exports;
    // Answers the file question with a path in the temporary folder, which is removed together
    // with its contents when the test ends.
    form->setFileChooser([&exports](const QString &, const QString &, const QString &) {
        return exports.filePath(u"details.xlsx"_s);
    });
    const QString path = form->exportGrid();
    ASSERT_FALSE(path.isEmpty());
    XlsxReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.sheetName(1), u"DetailsStuff"_s);
    const std::optional<XlsxSheet> sheet = reader.readSheet(1);
    ASSERT_TRUE(sheet);
    QStringList texts;
    // Collects the text of the whole used range, so the checks do not depend on which cell holds
    // the store title or the goods name.
    const XlsxSheet::Range range = sheet->usedRange();
    for (int r = range.firstRow; r <= range.lastRow; ++r)
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            texts << sheet->cell(r, c).text;
    EXPECT_TRUE(texts.contains(u"انبار کالا: مرکزی"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"کالا 3"_s));

    QStringList traced;
    // Connected after the form was built, so the list starts with the lines written on show. The
    // form as context object ends the connection when it is destroyed.
    QObject::connect(&env().documentTrace(), &DocumentTraceRelay::lineTraced, form.get(),
                     [&traced](const QString &line) { traced << line; });
    form->show();
    form->close();
    // The comparison is exact: three restore lines on show, then three save lines on close, in
    // this order.
    EXPECT_EQ(traced, (QStringList{u"RestoreGrid_Initial_Catalog: DBVarda1"_s, u"RestoreGrid_Self: Form_FirstDetailsStuff"_s,
                                   u"RestoreGrid_DBGrid_Work: DBGrid_Work"_s, u"SaveGrid_Initial_Catalog: DBVarda1"_s,
                                   u"SaveGrid_Self: Form_FirstDetailsStuff"_s, u"SaveGrid_DBGrid_Work: DBGrid_Work"_s}));
}

// The goods details, the opening stock, the store list, both goods trees and
// the bulk goods edit come back at the size and layout they were closed with.
TEST_P(GoodsDetailsTest, FormsReopenAtTheSizeAndLayoutTheyWereClosedWith)
{
    // The first case opens this same form class, so the fixture's own copy is destroyed first.
    // From here on the grid member must not be used.
    form.reset();
    const struct
    {
        const char *name;
        // A factory rather than a form, because each case builds its form twice.
        std::function<QWidget *()> make;
        const char *grid;
        const char *field;   // a column whose width is kept
    } cases[] = {
        {"goods details", [this] { return new TForm_FirstDetailsStuff(*hub, *records, rights, nullptr, nullptr); },
         "DBGrid_Work", "TaxCent"},
        {"opening stock", [this] { return new TForm_FirstRemainValueStuff(*hub, *records, nullptr); }, "DBGrid_Work",
         "StuffName"},
        {"store list",
         [this] {
             return new TForm_CreateStore_TreeNew(env(), StoreListCommands(rights, *stock, prompts, [] { return kUser; }));
         },
         "DBGrid_Main", "name"},
        {"goods tree", [this] { return new TForm_CreateStuff_Tree(env(), treeCommands(false)); }, "DBGridEh_Tree",
         "Barcode"},
        {"goods tree twin", [this] { return new TForm_CreateStuff_TreeNew(env(), treeCommands(true)); },
         "DBGridEh_Tree", "StrShakhes"},
        {"bulk goods edit",
         [this] { return new TForm_ConfigMainStuff(*hub, *records, rights, nullptr, nullptr); }, "DBGrid_Main",
         "code"},
    };
    const QSize closedSize(960, 640);
    for (const auto &c : cases) {
        const auto widthOf = [&c](QWidget *w) {
            for (const GridColumn &col : w->findChild<DBGridEh *>(QString::fromLatin1(c.grid))->gridLayout().Columns)
                if (col.FieldName == QString::fromLatin1(c.field))
                    return col.Width;
            // A field missing from the grid gives -1, which fails against the expected 211 instead
            // of passing unnoticed.
            return -1;
        };
        {
            // The inner scope destroys the first form before the second is built, so the second
            // can take its size and widths only from what was kept on closing.
            std::unique_ptr<QWidget> w(c.make());
            w->show();
            w->resize(closedSize);
            auto *g = w->findChild<DBGridEh *>(QString::fromLatin1(c.grid));
            // The layout is changed in a local copy and takes effect only through setGridLayout().
            GridLayout layout = g->gridLayout();
            for (GridColumn &col : layout.Columns)
                if (col.FieldName == QString::fromLatin1(c.field))
                    col.Width = 211;
            g->setGridLayout(layout);
            w->close();
        }
        std::unique_ptr<QWidget> again(c.make());
        again->show();
        // Equal minimum and maximum sizes mean the window cannot take 960 by 640, so only its
        // column width is compared.
        if (again->minimumSize() != again->maximumSize()) {   // a form of fixed size keeps its layout only
            EXPECT_EQ(again->size(), closedSize) << c.name;
        }
        EXPECT_EQ(widthOf(again.get()), 211) << c.name;
        again->close();
    }
}

// Tests written with TEST_P run only once they are instantiated, which this line does for the
// fixture.
VARDA_ON_BOTH_ENGINES(GoodsDetailsTest);

} // namespace
