#include "goods/GoodsFixture.h"

#include "goods/GoodsPickerSearch.h"
#include "goods/TForm_1GridStuff.h"
#include "goods/TForm_1GridStuffNew.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class GoodsPickerTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The picker keeps its search choices in the company's option file.
        env().details().AppOptionFolder = options.path() + u"/"_s;
        env().details().DataBaseName = u"DBVarda1"_s;
        store(1, u"مرکزی"_s);
        store(2, u"شعبه"_s);
        group = goods({u"لبنیات"_s, 10, 1, 0, u",1,"_s, 1});
        cheese = goods({u"پنیر سفید لیقوان"_s, 1001, 11, group, u",1,"_s, 1, u"6260001112223"_s, u"O'Brien"_s});
        milk = goods({u"شیر کم چرب"_s, 1002, 12, group, u",1,"_s, 1, u"6260009998887"_s});
        yogurt = goods({u"ماست سفید چکیده"_s, 2001, 21, group, u",1,"_s, 1});
        goods({u"پنیر شعبه"_s, 3001, 31, 0, u",2,"_s, 2});
        picker = std::make_unique<TForm_1GridStuffNew>(
            *hub, *records, scaleFlag,
            [this](quint32 id, const StuffPickerShow &r) { chosen << qMakePair(qint64(id), r.IDStore_In); });
        request.IDStore_In = u",1,"_s;
    }

    template <typename W>
    W *child(const char *name)
    {
        return picker->findChild<W *>(QString::fromLatin1(name));
    }

    QSet<qint64> listed()
    {
        QSet<qint64> out;
        MemoryTable &t = picker->goods();
        for (t.First(); !t.Eof(); t.Next())
            out << t.value(u"ID"_s).toLongLong();
        return out;
    }

    void open(const StuffPickerShow &r)
    {
        picker->DetailsFormShow = r;
        picker->prepare();
    }

    QTemporaryDir options;
    qint64 group = 0, cheese = 0, milk = 0, yogurt = 0;
    StuffPickerShow request;
    std::unique_ptr<TForm_1GridStuffNew> picker;
    QList<QPair<qint64, QString>> chosen;
};

// Each search edit narrows the goods of the requested store as the user
// types; the smart search and the search over all particulars change what a
// name text finds, and a blank text shows every item again.
TEST_P(GoodsPickerTest, TypingInEachEditNarrowsTheList)
{
    open(request);
    const QSet<qint64> all{group, cheese, milk, yogurt};
    ASSERT_EQ(listed(), all);

    struct Case
    {
        const char *edit;
        bool smart;
        bool allParticulars;
        QString text;
        QSet<qint64> expected;
    };
    const Case cases[] = {
        {"Ed_ShakhNum", false, false, u"2"_s, {milk, yogurt}},
        {"Ed_CodeNum", false, false, u"100"_s, {cheese, milk}},
        {"Ed_Name", false, false, u"سفید"_s, {cheese, yogurt}},
        // one term without smart search: the words in that order only
        {"Ed_Name", false, false, u"پنیر لیقوان"_s, {}},
        // smart: two words, both required, anywhere in the name
        {"Ed_Name", true, false, u"پنیر لیقوان"_s, {cheese}},
        // three words, three terms in any order ...
        {"Ed_Name", true, false, u"چکیده ماست سفید"_s, {yogurt}},
        // ... but a double blank ends the split: "ماست" and "چکیده سفید"
        {"Ed_Name", true, false, u"ماست  چکیده سفید"_s, {}},
        {"Ed_Name", true, false, u"ماست  سفید چکیده"_s, {yogurt}},
        // all particulars: the barcode, a feature with an apostrophe, the parent
        {"Ed_Name", true, true, u"6260009998887"_s, {milk}},
        {"Ed_Name", true, true, u"o'brien"_s, {cheese}},
        {"Ed_Name", true, false, u"o'brien"_s, {}},
        {"Ed_Name", true, true, u"لبنیات شیر"_s, {milk}},
        {"Ed_Name", true, false, u"   "_s, all},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        child<QCheckBox>("RzCheck_SearchAI")->setChecked(c.smart);
        child<QCheckBox>("RzCheck_GroupSearch")->setChecked(c.allParticulars);
        for (const char *name : {"Ed_ShakhNum", "Ed_Name", "Ed_CodeNum"})
            child<QLineEdit>(name)->clear();
        child<QLineEdit>(c.edit)->setText(c.text);
        EXPECT_EQ(listed(), c.expected);
    }
}

// A text grown key by key narrows the rows already narrowed; a shortened
// text widens again.
TEST_P(GoodsPickerTest, GrowingAndShorteningATextFollowsEveryKey)
{
    open(request);
    QLineEdit *name = child<QLineEdit>("Ed_Name");
    name->setText(u"پ"_s);
    EXPECT_EQ(listed(), (QSet<qint64>{cheese}));
    name->setText(u"ش"_s);
    EXPECT_EQ(listed(), (QSet<qint64>{milk}));
    name->setText(u"ش ک"_s);
    EXPECT_EQ(listed(), (QSet<qint64>{milk}));
    name->setText(u"س"_s);
    EXPECT_EQ(listed(), (QSet<qint64>{cheese, yogurt}));
}

// Enter hands the current row to the hub with the request's stores; with no
// row the name text is a label: a booth label of 13 characters chooses its
// goods item, a weighing slip of 14 raises the flag, anything else nothing.
TEST_P(GoodsPickerTest, EnterChoosesTheRowOrReadsTheNameAsALabel)
{
    open(request);
    QLineEdit *name = child<QLineEdit>("Ed_Name");
    name->setText(u"شیر"_s);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), qMakePair(milk, u",1,"_s));

    db().exec(u"INSERT INTO MainBooth (BoothCode, BoothName) VALUES (3, 'غرفه سه')"_s);
    const qint64 labelled = goods({u"پنیر غرفه"_s, 31234, 99, 0, u",2,"_s, 2});
    struct Case
    {
        QString text;
        bool chosen;
        qint64 item;
    };
    const Case cases[] = {
        {u"2931234000127"_s, true, labelled},    // booth 3, goods code 31234
        {u"2941234000127"_s, false, 0},          // no booth 4
        {u"293123400012"_s, false, 0},           // 12 characters
        {u"1931234000127"_s, false, 0},          // not beginning with "2"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        open(request);
        flag = false;
        name->setText(c.text);   // matches no row: the list is empty
        ASSERT_EQ(picker->goods().RecordCount(), 0);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(flag, c.chosen);
        if (c.chosen) {
            EXPECT_EQ(records->goods.Main1Stuff.IDStuff, quint32(c.item));
        }
    }
    EXPECT_EQ(chosen.size(), 1);

    db().exec(u"INSERT INTO TozinSadrDetail (TotalBarcode, StuffID, Weight, Uprice, IDBooth) "
              "VALUES ('21234567890123', :s, 0.75, 41000, 1)"_s,
              {{u"s"_s, cheese}});
    open(request);
    EXPECT_FALSE(scaleFlag);
    name->setText(u"21111111111111"_s);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(flag);
    open(request);
    name->setText(u"21234567890123"_s);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(scaleFlag);
    EXPECT_TRUE(flag);
}

// Ticked rows go to the hub's buffer from the last in the grid to the first,
// with one line each in the group list; typing drops the selection; the
// group choice needs a first element.
TEST_P(GoodsPickerTest, TickedRowsFillTheBufferInReverseOrder)
{
    request.TS4MultiSelected_4View = TForm_1GridStuffNew::kMultiSelect;
    open(request);
    DBGridEh *grid = child<DBGridEh>("DBGridEh_View");
    DataGridModel *model = grid->dataModel();
    ASSERT_GE(model->tickColumn(), 0);
    picker->goods().sortBy({{picker->goods().fieldIndex(u"shakhes"_s), Qt::AscendingOrder}});
    model->setTicked(1, true);   // cheese (index 11)
    model->setTicked(2, true);   // milk (index 12)
    EXPECT_EQ(ids[1], milk);
    EXPECT_EQ(ids[2], cheese);
    EXPECT_EQ(names[2], u"پنیر سفید لیقوان"_s);
    EXPECT_EQ(picker->Counter4MultiSelect, 2);
    EXPECT_EQ(child<QPlainTextEdit>("Memo_StuffGroup")->toPlainText(),
              u"12 -شیر کم چرب -1002 (لبنیات)\n11 -پنیر سفید لیقوان -1001 (لبنیات)"_s);

    child<QLineEdit>("Ed_Name")->setText(u"س"_s);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(model->tickedCount(), 0);
    EXPECT_TRUE(child<QPlainTextEdit>("Memo_StuffGroup")->toPlainText().isEmpty());

    // Without group selection allowed the grid has no ticks at all.
    open(StuffPickerShow{});
    EXPECT_LT(model->tickColumn(), 0);
}

// The last text chosen with Enter comes back when the caller asks for it,
// and the search choices changed in the picker are kept in the run-time
// state when it closes.
TEST_P(GoodsPickerTest, ReopeningWithTheLastTextFiltersAtOnce)
{
    env().details().ID4SearchItem_AllStuff = GoodsPickerSearch::ByName;
    picker->LastText4Search = u"شیر"_s;
    request.TS4ShowLastText4SearchIn = TForm_1GridStuffNew::kShowLastText;
    open(request);
    EXPECT_EQ(child<QLineEdit>("Ed_Name")->text(), u"شیر"_s);
    EXPECT_EQ(listed(), (QSet<qint64>{milk}));

    child<QCheckBox>("RzCheck_SearchAI")->setChecked(false);
    picker->reject();
    EXPECT_EQ(env().details().ID4_AISearchAllStuff, 22);
    EXPECT_EQ(env().details().ID4GroupSearch_AllStuff, 21);
}

TEST(GoodsPickerSearch, ColumnsAndLabels)
{
    EXPECT_EQ(GoodsPickerSearch::columnOf(201), GoodsPickerSearch::ByIndex);
    EXPECT_EQ(GoodsPickerSearch::columnOf(203), GoodsPickerSearch::ByCode);
    EXPECT_EQ(GoodsPickerSearch::columnOf(0), GoodsPickerSearch::ByName);
    using L = GoodsPickerSearch::Label;
    EXPECT_EQ(GoodsPickerSearch::labelOf(u"2000000000000"_s), L::ScaleLabel);
    EXPECT_EQ(GoodsPickerSearch::labelOf(u"20000000000000"_s), L::WeighingSlip);
    EXPECT_EQ(GoodsPickerSearch::labelOf(u"200000000000000"_s), L::None);
    EXPECT_EQ(GoodsPickerSearch::labelOf(u"3000000000000"_s), L::None);
}

// The picker of the one-store tree lists the goods of every store, not only
// the requested ones, and hands the chosen row to the one-store reader.
TEST_P(GoodsPickerTest, TheOneStorePickerListsEveryStoreAndChoosesARow)
{
    QList<qint64> picked;
    TForm_1GridStuff oneStore(*hub, *records, scaleFlag,
                              [&picked](quint32 id, const StuffPickerShow &) { picked << qint64(id); });
    EXPECT_EQ(oneStore.objectName(), u"Form_1GridStuff"_s);
    oneStore.DetailsFormShow = request;
    oneStore.prepare();
    QSet<qint64> ids;
    MemoryTable &t = oneStore.goods();
    for (t.First(); !t.Eof(); t.Next())
        ids << t.value(u"ID"_s).toLongLong();
    EXPECT_EQ(ids.size(), 5);
    EXPECT_TRUE(ids.contains(milk));

    auto *name = oneStore.findChild<QLineEdit *>(u"Ed_Name"_s);
    ASSERT_NE(name, nullptr);
    name->setText(u"شیر کم"_s);
    oneStore.choose();
    EXPECT_EQ(picked, QList<qint64>{milk});
}

// The key typed in the calling form starts the search in the edit that can
// take it; a control key starts nothing.
TEST_P(GoodsPickerTest, TheKeyTypedInTheCallerStartsTheSearch)
{
    const struct
    {
        const char *what;
        QString key;
        const char *edit;
        QString text;
    } cases[] = {
        {"a letter", u"ش"_s, "Ed_Name", u"ش"_s},
        {"a click's zero", u"0"_s, "Ed_Name", u"0"_s},
        {"Backspace", u"\b"_s, "Ed_Name", QString()},
    };
    for (const auto &c : cases) {
        StuffPickerShow r = request;
        r.keyText = c.key;
        open(r);
        EXPECT_EQ(child<QLineEdit>(c.edit)->text(), c.text) << c.what;
    }
}

// A negative stock cell stands out white on magenta; a selected inactive
// item red on green; other cells keep the grid's colours.
TEST_P(GoodsPickerTest, CellsMarkNegativeStockAndInactiveItems)
{
    db().exec(u"UPDATE MainStuff SET VisableRow = 2 WHERE id = :id"_s, {{u"id"_s, yogurt}});
    open(request);
    auto *grid = child<DBGridEh>("DBGridEh_View");
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_TRUE(delegate);
    MemoryTable &t = picker->goods();
    ASSERT_TRUE(t.Locate(u"ID"_s, milk));
    t.Edit();
    t.setValue(u"NowStoreUnit01"_s, -3);
    t.Post();
    const auto look = [&](qint64 id, const QString &field) {
        for (int row = 0; row < grid->dataModel()->rowCount(); ++row) {
            const int pos = grid->dataModel()->recNoAt(row) - 1;
            if (t.valueAt(pos, t.fieldIndex(u"ID"_s)).toLongLong() == id)
                return delegate->lookOf(grid->dataModel()->index(row, grid->columnOf(field)));
        }
        return GridRowLook{};
    };
    EXPECT_EQ(look(milk, u"NowStoreUnit01"_s).background, QColor(Qt::magenta));
    EXPECT_EQ(look(milk, u"NowStoreUnit01"_s).text, QColor(Qt::white));
    EXPECT_FALSE(look(milk, u"name"_s).background.isValid());
    EXPECT_EQ(look(yogurt, u"name"_s).selectedBackground, QColor(Qt::green));
    EXPECT_EQ(look(yogurt, u"name"_s).selectedText, QColor(Qt::red));
    EXPECT_FALSE(look(cheese, u"name"_s).selectedBackground.isValid());
}

// The picker comes back at the size and layout it was closed with; a column
// hidden there takes its search edit and radio button with it.
TEST_P(GoodsPickerTest, SizeAndLayoutAreKeptAndHiddenColumnsTakeTheirSearchEdits)
{
    open(request);
    picker->show();
    picker->resize(1010, 600);
    auto *grid = child<DBGridEh>("DBGridEh_View");
    GridLayout layout = grid->gridLayout();
    for (GridColumn &c : layout.Columns) {
        if (c.FieldName == u"shakhes"_s)
            c.Visible = false;
    }
    grid->setGridLayout(layout);
    picker->reject();

    picker = std::make_unique<TForm_1GridStuffNew>(*hub, *records, scaleFlag, GoodsPickerDialog::Choice());
    open(request);
    EXPECT_EQ(picker->size(), QSize(1010, 600));
    EXPECT_TRUE(child<QLineEdit>("Ed_ShakhNum")->isHidden());
    EXPECT_TRUE(child<QRadioButton>("Radio_Shakhes")->isHidden());
    EXPECT_FALSE(child<QLineEdit>("Ed_CodeNum")->isHidden());
}

VARDA_ON_BOTH_ENGINES(GoodsPickerTest);

} // namespace
