#include "goods/StoreFixture.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "goods/GoodsTreeCommands.h"
#include "goods/TForm_CreateStuff_Tree.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;
using Row = GoodsTreeCommands::Row;

constexpr qint64 kBase = GoodsTreeCodes::kStoreBase;

class GoodsTreeTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(1, u"مرکزی"_s);
        store(2, u"شعبه"_s);
    }

    // A node of the one-store tree straight in the table.
    qint64 node(const QString &name, qint64 code, qint64 up, int level, int storeKey = 1, int visible = 1)
    {
        return db().insert(u"INSERT INTO MainStuff (code, shakhes, name, ID_Up, CodeAnbar4Stuff01, SubStuff, Lv_Stuff, "
                            "VisableRow) VALUES (:c, :c, :n, :u, :k, 1, :l, :v)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}, {u"u"_s, up}, {u"k"_s, storeKey}, {u"l"_s, level},
                            {u"v"_s, visible}},
                           u"id"_s);
    }

    Row row(qint64 id)
    {
        const DataSet d = db().query(u"SELECT id, ID_Up, code, Lv_Stuff, VisableRow, name FROM MainStuff WHERE id = :id"_s,
                                     {{u"id"_s, id}});
        const QVariantList &v = d.allRows().first();
        return Row{v.at(0).toLongLong(), v.at(0).toLongLong(), v.at(1).toLongLong(), v.at(1).toLongLong(),
                   v.at(2).toLongLong(),  v.at(3).toInt(),       v.at(4).toInt(),       v.at(5).toString()};
    }

    Row storeRow(int key) { return Row{kBase + key, kBase + key, 0, 0, key, 0, 1, QString()}; }

    GoodsTreeCommands commands(bool multiStore = false)
    {
        return GoodsTreeCommands(rights, *stock, prompts, [] { return kUser; }, multiStore);
    }

    qint64 parentOf(qint64 id) { return scalar(u"SELECT ID_Up FROM MainStuff WHERE id = :id"_s, {{u"id"_s, id}}); }
    qint64 levelOf(qint64 id) { return scalar(u"SELECT Lv_Stuff FROM MainStuff WHERE id = :id"_s, {{u"id"_s, id}}); }
};

// A move takes the branch along with its levels and store; a target inside
// the moved branch (a cycle) and a branch that would go below the deepest
// level are refused, and the refused rows are named while the others move.
TEST_P(GoodsTreeTest, MovesKeepTheTreeFreeOfCyclesAndWithinItsDepth)
{
    const qint64 group = node(u"نوشیدنی"_s, 101, kBase + 1, 1);
    const qint64 tea = node(u"چای"_s, 101001, group, 2);
    const qint64 black = node(u"چای سیاه"_s, 1010011, tea, 3);
    const qint64 other = node(u"خوراکی"_s, 201, kBase + 2, 1, 2);
    const qint64 deep2 = node(u"سطح دو"_s, 201001, other, 2, 2);
    const qint64 deep3 = node(u"سطح سه"_s, 2010011, deep2, 3, 2);
    const qint64 deep4 = node(u"سطح چهار"_s, 20100111, deep3, 4, 2);

    // The group itself moves under its own grandchild: a cycle.
    GoodsTreeCommands::Outcome outcome = commands().moveUnder(row(black), {row(group), row(tea)});
    ASSERT_EQ(outcome.refused.size(), 2);
    EXPECT_EQ(parentOf(group), kBase + 1);
    EXPECT_EQ(parentOf(tea), group);
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_TRUE(prompts.told.first().contains(u"نوشیدنی"_s));
    EXPECT_TRUE(prompts.told.first().contains(u"چای"_s));

    // Under the level-4 node, a three-level branch would reach level 7.
    prompts.told.clear();
    outcome = commands().moveUnder(row(deep4), {row(tea), row(black)});
    EXPECT_EQ(outcome.selectIdNew, deep4);
    ASSERT_EQ(outcome.refused.size(), 1);
    EXPECT_EQ(outcome.refused.first().IdNew, tea);
    EXPECT_EQ(parentOf(black), deep4);
    EXPECT_EQ(levelOf(black), 5);

    // The branch of tea moves to store 2's group: levels follow, and so does
    // the store of every node in it.
    outcome = commands().moveUnder(row(other), {row(tea), storeRow(1), row(other)});
    EXPECT_TRUE(outcome.refused.isEmpty());
    EXPECT_EQ(parentOf(tea), other);
    EXPECT_EQ(levelOf(tea), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE id = :id AND CodeAnbar4Stuff01 = 2"_s, {{u"id"_s, tea}}), 1);
    EXPECT_EQ(scalar(u"SELECT SubStuff FROM MainStuff WHERE id = :id"_s, {{u"id"_s, other}}), 2);
    EXPECT_EQ(scalar(u"SELECT SubStuff FROM MainStuff WHERE id = :id"_s, {{u"id"_s, group}}), 1);
}

// Without the edit right of StrWorkStuff activation, deactivation and move
// ask nothing and write nothing; with it, only rows in the other state are
// written and the last ticked row is selected afterwards.
TEST_P(GoodsTreeTest, ActivityAndMovesNeedTheEditRight)
{
    const qint64 group = node(u"گروه"_s, 101, kBase + 1, 1);
    const qint64 item = node(u"کالا"_s, 101001, group, 2);
    const qint64 off = node(u"کالای خاموش"_s, 101002, group, 2, 1, 2);

    rights.text = u"11101"_s;   // every right but edit
    EXPECT_EQ(commands().setActivity({row(item)}, 2).selectIdNew, 0);
    EXPECT_EQ(commands().setActivity({row(off)}, 1).selectIdNew, 0);
    EXPECT_EQ(commands().moveUnder(storeRow(2), {row(item)}).selectIdNew, 0);
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE VisableRow = 2"_s), 1);
    EXPECT_EQ(parentOf(item), group);

    rights.text = u"11111"_s;
    const GoodsTreeCommands::Outcome outcome = commands().setActivity({row(off), row(item)}, 1);
    EXPECT_EQ(outcome.selectIdNew, item);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE VisableRow = 2"_s), 0);
}

// The delete's refusals by the database's answer; only an unused leaf goes.
TEST_P(GoodsTreeTest, DeleteTellsWhyAGoodsItemStays)
{
    const qint64 group = node(u"گروه"_s, 101, kBase + 1, 1);
    const qint64 withChild = node(u"پدر"_s, 101001, group, 2);
    node(u"فرزند"_s, 1010011, withChild, 3);
    const qint64 sold = node(u"فروخته"_s, 101002, group, 2);
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Stuff) VALUES (:id)"_s, {{u"id"_s, sold}});
    const qint64 formula = node(u"فرمول"_s, 101003, group, 2);
    db().exec(u"INSERT INTO MainMaterial4Stuff (Id_Stuff) VALUES (:id)"_s, {{u"id"_s, formula}});
    const qint64 made = node(u"ساخته"_s, 101004, group, 2);
    db().exec(u"INSERT INTO RowMadeStuff (Id_Stuff) VALUES (:id)"_s, {{u"id"_s, made}});
    const qint64 free = node(u"آزاد"_s, 101005, group, 2);

    const struct
    {
        qint64 id;
        QString reason;
    } cases[] = {{withChild, u"کالا دارای زیر کالا می باشد"_s},
                 {sold, u"برای این کالا، عملیات کالا مانند فروش ثبت شده است"_s},
                 {formula, u"برای این کالا، فرمول تولید ثبت شده است"_s},
                 {made, u"برگه ساخت کالا برای این کالا ثبت شده است"_s}};
    for (const auto &c : cases) {
        prompts.told.clear();
        EXPECT_FALSE(commands().remove(row(c.id)));
        ASSERT_EQ(prompts.told.size(), 1);
        EXPECT_TRUE(prompts.told.first().startsWith(c.reason)) << prompts.told.first().toStdString();
        EXPECT_TRUE(prompts.told.first().endsWith(u"امکان پاک کردن کالا نیست"_s));
    }
    prompts.told.clear();
    EXPECT_TRUE(commands().remove(row(free)));
    EXPECT_TRUE(prompts.told.isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE id = :id"_s, {{u"id"_s, free}}), 0);

    rights.text = u"11011"_s;   // no delete right
    prompts.asked.clear();
    EXPECT_FALSE(commands().remove(row(withChild)));
    EXPECT_TRUE(prompts.asked.isEmpty());
}

// The editor and the id it takes follow the row's level.
TEST(GoodsTreeEditorChoice, FollowsTheRowsLevel)
{
    const Row store{kBase + 3, kBase + 3, 0, 0, 3, 0, 1, QString()};
    const Row goods{40, 40, 30, 30, 101001, 2, 1, QString()};
    const struct
    {
        bool create, below;
        Row row;
        bool goodsEditor;
        quint32 id;
    } cases[] = {
        {true, false, store, false, 0},          // a new store
        {true, true, store, true, quint32(kBase + 3)},   // a group head of that store
        {false, false, store, false, 3},         // the store by its key
        {true, false, goods, true, 30},          // a sibling
        {true, true, goods, true, 40},           // a child
        {false, false, goods, true, 40},
    };
    for (const auto &c : cases) {
        const GoodsTreeCommands::EditorChoice choice = GoodsTreeCommands::chooseEditor(c.create, c.below, c.row);
        EXPECT_EQ(choice.goodsEditor, c.goodsEditor);
        EXPECT_EQ(choice.id, c.id);
    }
}

// The one-store tree lists its stores at level 0 above their groups; view
// mode lists active rows only and offers no editing, and an opening id
// selects its row.
TEST_P(GoodsTreeTest, TheTreeShowsStoresAboveTheirGoodsAndHonoursViewMode)
{
    const qint64 group = node(u"گروه"_s, 101, kBase + 1, 1);
    const qint64 item = node(u"کالا"_s, 101001, group, 2);
    node(u"خاموش"_s, 101002, group, 2, 1, 2);

    TForm_CreateStuff_Tree form(env(), commands());
    form.findChild<QLineEdit *>(u"Ed_IDStuff_4CreateStuff"_s)->setText(QString::number(item));
    form.show();
    EXPECT_EQ(form.rows().RecordCount(), 5);
    EXPECT_EQ(form.currentRow().ID, item);
    ASSERT_TRUE(form.locate(u"ID"_s, kBase + 1));
    EXPECT_EQ(form.currentRow().Lv_Stuff, 0);
    EXPECT_EQ(form.currentRow().code, 1);
    ASSERT_TRUE(form.locate(u"ID"_s, group));
    EXPECT_EQ(form.currentRow().IDUp_New, kBase + 1);
    form.close();

    form.findChild<QLineEdit *>(u"Ed_TS4_CreateOrReportAcc"_s)->setText(u"-2"_s);
    form.findChild<QLineEdit *>(u"Ed_IDStuff_4CreateStuff"_s)->setText(u"x"_s);
    form.show();
    EXPECT_EQ(form.rows().RecordCount(), 4);
    for (const char *name : {"Bit_NewStuff", "Bit_SubStuffNew", "Bit_NewService", "Bit_SubServiceNew", "Bit_Edit",
                             "Bit_Del"})
        EXPECT_TRUE(form.findChild<QPushButton *>(QString::fromLatin1(name))->isHidden()) << name;
    prompts.asked.clear();
    QTest::keyClick(form.grid(), Qt::Key_Delete);
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(form.findChild<QLineEdit *>(u"Ed_IDStuff_4CreateStuff"_s)->text(), u"0"_s);
}

// The import of sub-items opens the spreadsheet import by its code with the
// row's id and full name; a store row or a missing create right opens
// nothing.
TEST_P(GoodsTreeTest, ImportOpensTheSpreadsheetImportUnderTheRow)
{
    const qint64 group = node(u"گروه"_s, 101, kBase + 1, 1);
    TForm_CreateStuff_Tree form(env(), commands());
    QList<GoodsTreeRoute> opened;
    form.setRouter([&opened](const GoodsTreeRoute &r) { opened << r; });
    form.show();
    ASSERT_TRUE(form.locate(u"ID"_s, kBase + 1));
    form.N_ImportExcel2TBClick();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(form.locate(u"ID"_s, group));
    rights.text = u"11110"_s;
    form.N_ImportExcel2TBClick();
    EXPECT_TRUE(opened.isEmpty());
    rights.text = u"11111"_s;
    form.N_ImportExcel2TBClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().code, 993020000);
    const QList<QPair<QString, QString>> values{{u"Ed_IDUp_In"_s, QString::number(group)},
                                                {u"Ed_Detail_UpStuff"_s, u"گروه"_s}};
    EXPECT_EQ(opened.first().values, values);
}

VARDA_ON_BOTH_ENGINES(GoodsTreeTest);

} // namespace
