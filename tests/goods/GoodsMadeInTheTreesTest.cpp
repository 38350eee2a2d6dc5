#include "goods/GoodsFixture.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "goods/GoodsTreeCommands.h"
#include "goods/TForm_1GridStuff.h"
#include "goods/TForm_1GridStuffNew.h"
#include "goods/TForm_CreateEditNew_Stuff.h"
#include "goods/TForm_CreateEdit_Store.h"
#include "goods/TForm_CreateEdit_Stuff.h"
#include "goods/TForm_CreateStuff_Tree.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace Qt::Literals::StringLiterals;

// A company with nothing in it, where every store and goods node is made as
// the user makes it: through the goods trees and the editors they open,
// kept from one opening to the next as the program keeps them. Each editor
// takes the next name the test gives it and saves.
class GoodsMadeInTheTreesTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Date4_StartThisYears = u"1403/01/01"_s;
        details = std::make_unique<DetailAccountRecords>(env(), hub->record(), flag);
        oneStoreEditor = std::make_unique<TForm_CreateEdit_Stuff>(*hub, *StoreFixture::goods, *stores, *stock);
        multiStoreEditor = std::make_unique<TForm_CreateEditNew_Stuff>(*hub, *details, *StoreFixture::goods, *stores, *stock);
        storeEditor = std::make_unique<TForm_CreateEdit_Store>(*hub, *stores);
        stock->setStoreEditor([this](bool, quint32 key) {
            storeEditor->CreateEditStuff.KeyNum_4Save = qint32(key);
            storeEditor->prepare();
            storeEditor->findChild<QLineEdit *>(u"Ed_Name"_s)->setText(nextName());
            storeEditor->save();
            return quint32(qMax(0, storeEditor->CreateEditStuff.KeyNum_4Save));
        });
        stock->setGoodsEditor([this](bool newStuff, quint32 id, quint16 kind, bool multiStore) {
            GoodsEditorDialog &form = multiStore ? static_cast<GoodsEditorDialog &>(*multiStoreEditor)
                                                 : static_cast<GoodsEditorDialog &>(*oneStoreEditor);
            form.DetailsWork = TInsEditStuff{newStuff, id, 0, qint16(kind)};
            form.prepare();
            shownUnits << form.findChild<QComboBox *>(u"RzCombo_Unit01"_s)->currentText();
            fill(form);
            form.save();
            return form.DetailsWork.Exp_ID_4NewOrEdit;
        });
    }

    QString nextName() { return names.isEmpty() ? QString() : names.takeFirst(); }

    // The name, and for a multi-store group head the first store ticked;
    // an item takes the unit the test names, if any.
    void fill(GoodsEditorDialog &form)
    {
        const bool groupHead = form.level() == 1;
        form.findChild<QLineEdit *>(groupHead ? u"Ed_Name_Lv01"_s : u"Ed_Name"_s)->setText(nextName());
        if (auto *stores = form.findChild<QTreeWidget *>(u"RzCheckTree_Store"_s);
            groupHead && stores && stores->isVisibleTo(&form) && stores->topLevelItemCount() > 0)
            stores->topLevelItem(0)->setCheckState(0, Qt::Checked);
        if (!groupHead && !unit.isEmpty()) {
            auto *units = form.findChild<QComboBox *>(u"RzCombo_Unit01"_s);
            units->setCurrentIndex(units->findText(unit));
        }
    }

    GoodsTreeCommands commands() { return GoodsTreeCommands(rights, *stock, prompts, [] { return kUser; }, false); }

    qint64 idNamed(const QString &name)
    {
        return scalar(u"SELECT id FROM MainStuff WHERE name = :n"_s, {{u"n"_s, name}});
    }

    // What a picker lists for a request, by name.
    template <typename Picker>
    QSet<QString> listed(const StuffPickerShow &request)
    {
        Picker picker(*hub, *records, scaleFlag, [](quint32, const StuffPickerShow &) {});
        picker.DetailsFormShow = request;
        picker.prepare();
        QSet<QString> out;
        MemoryTable &t = picker.goods();
        for (t.First(); !t.Eof(); t.Next())
            out << t.value(u"name"_s).toString();
        return out;
    }

    // The one-store tree of the fresh company: Insert on the empty tree
    // makes the store, Shift+Insert on it a group head, Shift+Insert on the
    // group head an item.
    void makeInTheOneStoreTree(TForm_CreateStuff_Tree &tree)
    {
        names = {u"مرکزی"_s, u"نوشیدنی"_s, u"چای"_s};
        QTest::keyClick(tree.grid(), Qt::Key_Insert);
        QTest::keyClick(tree.grid(), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(tree.grid(), Qt::Key_Insert, Qt::ShiftModifier);
    }

    // The multi-store editors as the twin tree calls them: a group head
    // used in the store, an item under it.
    void makeWithTheMultiStoreEditor()
    {
        names = {u"خشکبار"_s, u"قهوه"_s};
        const quint32 group = stock->PRO_ShowFrm_InsertEditNew1Stuff(true, 0, 1);
        ASSERT_GT(group, 0u);
        ASSERT_GT(stock->PRO_ShowFrm_InsertEditNew1Stuff(true, group, 1), 0u);
    }

    // The grid row that shows goods node id, -1 when it is folded away.
    static int shownRow(TForm_CreateStuff_Tree &tree, qint64 id)
    {
        MemoryTable &t = tree.rows();
        const int field = t.fieldIndex(u"ID"_s);
        for (int pos = 0; pos < t.RecordCount(); ++pos)
            if (t.valueAt(pos, field).toLongLong() == id)
                return tree.grid()->dataModel()->rowOfRecNo(pos + 1);
        return -1;
    }

    std::unique_ptr<DetailAccountRecords> details;
    std::unique_ptr<TForm_CreateEdit_Stuff> oneStoreEditor;
    std::unique_ptr<TForm_CreateEditNew_Stuff> multiStoreEditor;
    std::unique_ptr<TForm_CreateEdit_Store> storeEditor;
    QStringList names;
    QString unit;
    QStringList shownUnits;
};

// Goods made in either tree are goods of their store to every picker that
// lists a store's goods: the invoices' and the transfers' (a store asked
// for as the parent at level 100, or as a store list), the step form's
// group heads of a store, and the kardex's list of every item. A choice
// made with the store list reads the item back.
TEST_P(GoodsMadeInTheTreesTest, EveryPickerOfAStoreListsTheGoodsMadeInEitherTree)
{
    TForm_CreateStuff_Tree tree(env(), commands());
    tree.show();
    makeInTheOneStoreTree(tree);
    makeWithTheMultiStoreEditor();
    const qint64 key = scalar(u"SELECT KeyNum FROM Store WHERE name = :n"_s, {{u"n"_s, u"مرکزی"_s}});
    ASSERT_GT(key, 0);
    ASSERT_GT(idNamed(u"چای"_s), 0);
    ASSERT_GT(idNamed(u"قهوه"_s), 0);

    const QSet<QString> items{u"چای"_s, u"قهوه"_s};
    const QSet<QString> groupHeads{u"نوشیدنی"_s, u"خشکبار"_s};
    const auto ofStore = [](qint64 store) {
        StuffPickerShow r;
        r.LvStuff_4View = 100;
        r.IdUpStuff_4View = quint32(store);
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        return r;
    };
    const auto listedIn = [](qint64 store) {
        StuffPickerShow r;
        r.IDStore_In = u","_s + QString::number(store) + u","_s;
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 1;
        return r;
    };
    StuffPickerShow everyItem;
    everyItem.SubStuff_4View = 1;
    everyItem.VisableRow_4View = 1;
    everyItem.RemainStuff_4View = 2;
    StuffPickerShow groupsOfStore;
    groupsOfStore.LvStuff_4View = 1;
    groupsOfStore.IdUpStuff_4View = quint32(key);
    groupsOfStore.VisableRow_4View = 1;
    groupsOfStore.RemainStuff_4View = 2;

    const struct
    {
        const char *what;
        bool multiStore;
        StuffPickerShow request;
        QSet<QString> expected;
    } cases[] = {
        {"one-store invoice and transfer", false, ofStore(key), items},
        {"another store's goods", false, ofStore(key + 1), {}},
        {"one-store kardex", false, everyItem, items},
        {"step form's group heads", false, groupsOfStore, groupHeads},
        {"multi-store invoice and transfer", true, listedIn(key), items},
        {"another store in the list", true, listedIn(key + 1), {}},
        {"multi-store kardex", true, everyItem, items},
    };
    for (const auto &c : cases) {
        const QSet<QString> got = c.multiStore ? listed<TForm_1GridStuffNew>(c.request)
                                               : listed<TForm_1GridStuff>(c.request);
        EXPECT_EQ(got, c.expected) << c.what;
    }

    for (const QString &item : items) {
        records->goods.loadGoodsNew(quint32(idNamed(item)), 1, u"1403/05/01"_s, u"1403/05/01"_s, listedIn(key).IDStore_In);
        EXPECT_EQ(records->goods.Main1Stuff.Nm4Stuff, item);
    }
}

// A save reloads the tree with the nodes open that the user had open and
// the saved row selected and in view; nodes the user had closed stay closed.
TEST_P(GoodsMadeInTheTreesTest, ASaveKeepsTheOpenNodesAndSelectsTheSavedRow)
{
    TForm_CreateStuff_Tree tree(env(), commands());
    tree.show();
    makeInTheOneStoreTree(tree);
    names = {u"لبنیات"_s};
    ASSERT_TRUE(tree.locate(u"ID"_s, idNamed(u"نوشیدنی"_s)));
    QTest::keyClick(tree.grid(), Qt::Key_Insert);
    // Insert on a group head makes another group head of its store.
    const qint64 dairy = idNamed(u"لبنیات"_s);
    ASSERT_GT(dairy, 0);
    EXPECT_EQ(scalar(u"SELECT CodeAnbar4Stuff01 FROM MainStuff WHERE id = :i"_s, {{u"i"_s, dairy}}), 1);
    ASSERT_EQ(tree.currentRow().ID, dairy);
    names = {u"شیر"_s};
    QTest::keyClick(tree.grid(), Qt::Key_Insert, Qt::ShiftModifier);
    const qint64 milk = idNamed(u"شیر"_s);
    ASSERT_GT(milk, 0);
    const qint64 tea = idNamed(u"چای"_s);

    DataGridModel &model = *tree.grid()->dataModel();
    model.collapseAll();
    model.setExpanded(shownRow(tree, GoodsTreeCodes::kStoreBase + 1), true);
    model.setExpanded(shownRow(tree, idNamed(u"نوشیدنی"_s)), true);
    ASSERT_GE(shownRow(tree, tea), 0);
    tree.grid()->setCurrentIndex(model.index(shownRow(tree, tea), 1));
    ASSERT_EQ(tree.currentRow().ID, tea);

    names = {u"قهوه ترک"_s};
    QTest::keyClick(tree.grid(), Qt::Key_Insert);
    const qint64 coffee = idNamed(u"قهوه ترک"_s);
    ASSERT_GT(coffee, 0);
    EXPECT_EQ(tree.currentRow().ID, coffee);
    const int row = shownRow(tree, coffee);
    ASSERT_GE(row, 0);
    EXPECT_EQ(tree.grid()->currentIndex().row(), row);
    EXPECT_GE(shownRow(tree, tea), 0);
    EXPECT_TRUE(model.isExpanded(shownRow(tree, idNamed(u"نوشیدنی"_s))));
    EXPECT_FALSE(model.isExpanded(shownRow(tree, dairy)));
    EXPECT_EQ(shownRow(tree, milk), -1);
}

// Each new item opens on the first unit, whatever unit the item made
// before it took.
TEST_P(GoodsMadeInTheTreesTest, ANewItemStartsOnTheFirstUnit)
{
    ASSERT_GT(stock->PRO_CreateEdit_StuffUnit(0, u"عدد"_s), 0);
    ASSERT_GT(stock->PRO_CreateEdit_StuffUnit(0, u"کیلو"_s), 0);
    TForm_CreateStuff_Tree tree(env(), commands());
    tree.show();
    unit = u"کیلو"_s;
    makeInTheOneStoreTree(tree);
    ASSERT_EQ(tree.currentRow().ID, idNamed(u"چای"_s));
    EXPECT_EQ(tree.currentRow().IDUp_New, idNamed(u"نوشیدنی"_s));
    names = {u"قند"_s};
    unit.clear();
    QTest::keyClick(tree.grid(), Qt::Key_Insert);
    ASSERT_GT(idNamed(u"قند"_s), 0);
    ASSERT_GE(shownUnits.size(), 2);
    EXPECT_EQ(shownUnits.last(), u"عدد"_s);

    // The multi-store editor alike.
    unit = u"کیلو"_s;
    makeWithTheMultiStoreEditor();
    unit.clear();
    names = {u"نبات"_s};
    ASSERT_GT(stock->PRO_ShowFrm_InsertEditNew1Stuff(true, quint32(idNamed(u"خشکبار"_s)), 1), 0u);
    EXPECT_EQ(shownUnits.last(), u"عدد"_s);
    EXPECT_EQ(scalar(u"SELECT n.name = 'کیلو' FROM DetailStuff d JOIN StuffUnit n ON n.id = d.id_stuffunit_01 "
                     "WHERE d.Id_Stuff = :i"_s,
                     {{u"i"_s, idNamed(u"چای"_s)}}),
              1);
}

VARDA_ON_BOTH_ENGINES(GoodsMadeInTheTreesTest);

} // namespace
