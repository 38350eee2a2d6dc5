/*
 * Checks which goods or store a create, edit or delete acts on, first as a bare rule and then
 * through the form. The table test needs no database: it hands a command, a row and a set of ids
 * to StuffStepTarget::of and compares the answer. The fixture tests create their own goods, build
 * the form from services() and read the result back through lines(), its line edits and SQL. The
 * form keeps using the fixture's rights and prompts, so a test can change rights.text while the
 * form is open.
 */
#include "goods/GoodsFixture.h"

#include "goods/StuffStepTarget.h"
#include "goods/TForm_CreateStuff_Step.h"
#include "platform/data/DataSet.h"
#include "hub/pickers/HubPickers.h"
#include "platform/data/ProcedureCaller.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

using Command = StuffStepTarget::Command;

struct TargetCase
{
    const char *what;
    Command command;
    // 0 is the search line, 1 to 5 are the goods levels and 100 is the store.
    int row;
    bool found;
    // Stays 0 for a create that needs no parent, so a zero id alone does not mean failure; found
    // decides.
    quint32 id;
    QString message;
};

// Rows 1 to 3 hold a path (ids 11, 22, 33), the store row key 4.
TEST(StuffStepTargetTest, EachCommandFindsItsTargetOrNamesWhatIsMissing)
{
    StuffStepTarget::Lines lines;
    // Row n reads ids[n - 1], and 0 marks an empty row. Edit and delete look at their own row,
    // create at the one above: create on row 4 yields ids[2] = 33, while create on row 5 meets
    // ids[3] = 0 and fails.
    lines.ids = {11, 22, 33, 0, 0};
    lines.storeKey = 4;
    StuffStepTarget::Lines none;
    const TargetCase cases[] = {
        {"a group head needs no parent", Command::Create, 1, true, 0, {}},
        {"a store needs nothing", Command::Create, 100, true, 0, {}},
        {"goods under the row above", Command::Create, 4, true, 33, {}},
        {"sub-group 2 missing", Command::Create, 5, false, 0, u"کالای  :  زیرگروه 3\r این کالا را مشخص نمایید"_s},
        {"search line", Command::Create, 0, false, 0, u"کالای  :  \r این کالا را مشخص نمایید"_s},
        {"edit a row", Command::Edit, 2, true, 22, {}},
        {"edit an empty row 5", Command::Edit, 5, false, 0, u"کالای  :  زیرگروه 4\rمورد نظر را مشخص نمایید"_s},
        {"edit the store", Command::Edit, 100, true, 4, {}},
        {"delete a row", Command::Delete, 3, true, 33, {}},
        {"delete the store", Command::Delete, 100, true, 4, {}},
        {"delete nothing", Command::Delete, 0, false, 0, u"موردی انتخاب نشده است"_s},
    };
    for (const TargetCase &c : cases) {
        const StuffStepTarget::Answer a = StuffStepTarget::of(c.command, c.row, lines);
        // EXPECT rather than ASSERT lets the remaining cases run, and the label tells which one
        // failed.
        EXPECT_EQ(a.found, c.found) << c.what;
        EXPECT_EQ(a.id, c.id) << c.what;
        EXPECT_EQ(a.message, c.message) << c.what;
    }
    EXPECT_EQ(StuffStepTarget::of(Command::Edit, 100, none).message, u"انبار را مشخص نمایید"_s);
    EXPECT_EQ(StuffStepTarget::of(Command::Create, 3, none).message,
              u"کالای  :  زیرگروه 1\r این کالا را مشخص نمایید"_s);
}

class StuffStepTest : public GoodsFixture
{
protected:
    // Returns the new node's id, which callers pass as up to hang the next level beneath it. The
    // second code is derived as code + 5, so 3050011 gets 3050016, the pair the search line later
    // shows.
    qint64 node(qint64 code, const QString &name, qint64 up)
    {
        return env()
            .connection()
            .call(u"AA_CreateEdit_Stuff"_s, {{u"@Id_In"_s, 0},          {u"@Shakhes_In"_s, code + 5},
                                             {u"@Code_In"_s, code},      {u"@LvStuff_In"_s, 0},
                                             {u"@Name_In"_s, name},      {u"@SubStuff_In"_s, 0},
                                             {u"@IDUp_In"_s, up},        {u"@IDStuffService_In"_s, 1},
                                             {u"@CodeAnbar4Stuff01"_s, 3}, {u"@VisableRow_In"_s, 1},
                                             {u"@Desc01_In"_s, QString()}, {u"@Desc02_In"_s, QString()},
                                             {u"@Desc03_In"_s, QString()}, {u"@ID4FinalWorkedFee_In"_s, 1},
                                             {u"@Work_ID"_s, 10051}})
            .Expr1();
    }

    TForm_CreateStuff_Step::Services services()
    {
        return {rights, prompts, *StoreFixture::goods, *stores, *stock, nullptr, flag, kUser};
    }

    // The name must belong to an existing line edit, since the found pointer is dereferenced
    // unchecked.
    static QString text(QWidget &form, const QString &name) { return form.findChild<QLineEdit *>(name)->text(); }
};

// Choosing a level-3 node fills rows 1 to 3 and the store its group head's
// code names; a deletion without the right does nothing, with it the node
// goes and its lines are emptied.
TEST_P(StuffStepTest, AChosenNodeFillsItsPathAndDeletingNeedsTheRight)
{
    store(3, u"انبار سه"_s);
    const qint64 head = node(305, u"نوشیدنی"_s, 2000000003);
    const qint64 tea = node(305001, u"چای"_s, head);
    const qint64 black = node(3050011, u"چای سیاه"_s, tea);

    TForm_CreateStuff_Step form(services());
    form.showChosenGoods(quint32(black), StuffStepTarget::kSearchRow);
    // The node was chosen from the search row, yet the current row becomes the node's own level.
    EXPECT_EQ(form.currentRow(), 3);
    const StuffStepTarget::Lines lines = form.lines();
    EXPECT_EQ(lines.ids.at(0), head);
    EXPECT_EQ(lines.ids.at(1), tea);
    EXPECT_EQ(lines.ids.at(2), black);
    EXPECT_EQ(lines.ids.at(3), 0u);
    EXPECT_EQ(lines.storeKey, 3);
    EXPECT_EQ(text(form, u"Ed_NameStore"_s), u"انبار سه"_s);
    EXPECT_EQ(text(form, u"Ed_Name_Lv02"_s), u"چای"_s);
    EXPECT_EQ(text(form, u"Ed_Search"_s), u"3050011 | 3050016 | چای سیاه"_s);

    rights.text = u"11011"_s;
    form.remove();
    // An empty prompt list shows that the refusal comes before the user is asked anything.
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(form.lines().ids.at(2), quint32(black));

    // Only the third digit differs from the refused text, and the same form now obeys it, so the
    // right is read at each removal.
    rights.text = u"11111"_s;
    form.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE id = :id"_s, {{u"id"_s, black}}), 0);
    EXPECT_EQ(form.lines().ids.at(2), 0u);
    EXPECT_EQ(form.lines().ids.at(1), quint32(tea));
}

// A line's picker starts its search from the key that opened it; a click
// opens it as the key "0".
TEST_P(StuffStepTest, ThePickerStartsFromTheKeyThatOpenedIt)
{
    HubPickers pickers(env(), rights, *hub, *records);
    QStringList goodsKeys;
    QStringList storeKeys;
    // Replacing showModal records the request and returns at once, so no dialog waits for input.
    pickers.TForm_1GridStuff.showModal = [&](const StuffPickerShow &r) { goodsKeys << r.keyText; };
    pickers.TFrm_1GridStore.showModal = [&](const StorePickerShow &r) { storeKeys << r.keyText; };
    TForm_CreateStuff_Step::Services s = services();
    // Must be set before the form is built from s; pickers is also declared earlier, so it
    // outlives the form.
    s.pickers = &pickers;
    TForm_CreateStuff_Step form(s);
    form.show();
    typePersian(form.findChild<QLineEdit *>(u"Ed_Name_Lv01"_s), u"چ"_s);
    QTest::keyClick(form.findChild<QLineEdit *>(u"Ed_Search"_s), Qt::Key_A);
    QTest::mouseClick(form.findChild<QLineEdit *>(u"Ed_Name_Lv02"_s), Qt::LeftButton);
    QTest::keyClick(form.findChild<QLineEdit *>(u"Ed_NameStore"_s), Qt::Key_7);
    // Comparing whole lists checks the order too, and that each event opened its picker exactly
    // once.
    EXPECT_EQ(goodsKeys, (QStringList{u"چ"_s, u"a"_s, u"0"_s}));
    EXPECT_EQ(storeKeys, QStringList{u"7"_s});
}

VARDA_ON_BOTH_ENGINES(StuffStepTest);

} // namespace
