/*
 * Checks how goods nodes are created and edited, from the stored procedure that writes one node,
 * through the work class that saves a complete entry, up to the editor forms. Most tests build a
 * small tree first, with group head 101 and goods such as 101001 below it, then act and compare
 * the stored rows. The account hub and the detail account records are built on first use and
 * shared by the forms of one test, so what one form leaves in them is visible to the next. Several
 * tests drop a table or change a row directly to show what a save does or does not write.
 */
#include "goods/StoreFixture.h"

#include "goods/GoodsEditorWork.h"
#include "goods/GoodsIndexRows.h"
#include "goods/TForm_1GridStuff_4Shakhes.h"
#include "goods/TForm_CreateEditNew_Stuff.h"
#include "goods/TForm_Shakhes2Stuff.h"
#include "hub/accounts/AccountHub.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace Qt::Literals::StringLiterals;

// Adds to the store fixture a direct way to write nodes, a filled-in goods entry and a ready
// editor form.
class GoodsEditorTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Returning from the base SetUp does not stop this one, so a skipped or failed start has
        // to be checked before the stores are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two stores, so that a test can tick the second and tell a chosen store from a default
        // one.
        store(1, u"مرکزی"_s);
        store(2, u"شعبه"_s);
        env().details().Date4_StartThisYears = u"1403/01/01"_s;
    }

    // The node writer as the editors call it; answers the node's id or 0.
    qint64 writeNode(qint64 id, qint64 code, const QString &name, qint64 up, int work, int method = 1,
                     int service = 1)
    {
        // The one code serves as both index code and code, so the two are equal until a test
        // changes one. Level and sub-item kind are passed as 0; the tests expect the procedure to
        // work them out from the parent.
        return env()
            .connection()
            .call(u"AA_CreateEditNew_Stuff"_s, {{u"@Id_In"_s, id},
                                                {u"@Shakhes_In"_s, code},
                                                {u"@Code_In"_s, code},
                                                {u"@LvStuff_In"_s, 0},
                                                {u"@Name_In"_s, name},
                                                {u"@SubStuff_In"_s, 0},
                                                {u"@IDUp_In"_s, up},
                                                {u"@IDStuffService_In"_s, service},
                                                {u"@IDStore_In"_s, u",1,"_s},
                                                {u"@VisableRow_In"_s, 1},
                                                {u"@Desc01_In"_s, QString()},
                                                {u"@Desc02_In"_s, QString()},
                                                {u"@Desc03_In"_s, QString()},
                                                {u"@ID4FinalWorkedFee_In"_s, method},
                                                {u"@Work_ID"_s, work}})
            .Expr1();
    }

    // A column name cannot be a bound parameter, so it is put into the statement text and must be
    // a literal from the test. The result is a whole number; text columns are read with
    // db().scalar().
    qint64 column(const QString &column, qint64 id)
    {
        return scalar(u"SELECT %1 FROM MainStuff WHERE id = :id"_s.arg(column), {{u"id"_s, id}});
    }

    // The texts are as a user types them. The save turns 12/5 into 12.5 and 1,250,000 into
    // 1250000, and the empty third price counts as 0, so the four prices add up to 1250000 +
    // 1200000 + 0 + 9 = 2450009. Account slots 0 and 3 end up in IdAcc4InpLv01_Buy and
    // IdAcc4Final_Sale.
    GoodsNodeEntry goodsEntry(const QString &code, const QString &name)
    {
        GoodsNodeEntry e;
        e.code = code;
        e.shakhes = code;
        e.name = name;
        e.storeList = u",1,"_s;
        e.barcode = u"626001/626002"_s;
        e.respectUnit = u"12/5"_s;
        e.prices = {u"1,250,000"_s, u"1200000"_s, QString(), u"9"_s};
        e.percents = {u"10"_s, QString(), u"9"_s, QString(), QString()};
        e.accounts.at(0) = qint32(account(u"موجودی کالا"_s));
        e.accounts.at(3) = qint32(account(u"فروش"_s));
        return e;
    }

    // Built on the first call and kept for the rest of the test, so each form of a test works on
    // the same current account.
    AccountHub &hub()
    {
        if (!m_hub)
            m_hub = std::make_unique<AccountHub>(env(), rights, flag, m_ids, m_names, &prompts);
        return *m_hub;
    }

    // For a new node the id is that of the parent, with 0 for a group head; for an edit it is the
    // node itself. After a save the form's DetailsWork holds the stored node's id, or 0 if nothing
    // was stored.
    std::unique_ptr<TForm_CreateEditNew_Stuff> editor(bool newStuff, quint32 id)
    {
        // The records need the hub's account record, so calling hub() here also builds the hub. A
        // test that uses m_details directly has to call editor() first, since it is null until
        // then.
        if (!m_details)
            m_details = std::make_unique<DetailAccountRecords>(env(), hub().record(), flag);
        auto form = std::make_unique<TForm_CreateEditNew_Stuff>(hub(), *m_details, *goods, *stores, *stock);
        // Set before prepare(), which fills the form for this parent or node.
        form->DetailsWork = TInsEditStuff{newStuff, id, 0, 1};
        form->prepare();
        return form;
    }

    template <typename T>
    static T *child(QWidget &form, const QString &name)
    {
        // A fatal assertion cannot be used in a function that returns a value, so a missing widget
        // is reported by name and null is returned.
        T *w = form.findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

private:
    // The buffers stand before the hub that is given them, because members are destroyed in
    // reverse order and the hub must go first.
    AccountHub::IdBuffer m_ids{};
    AccountHub::NameBuffer m_names;
    std::unique_ptr<AccountHub> m_hub;

protected:
    // Protected because the test bodies are derived classes and read it. It is declared after the
    // hub, so it is destroyed before it.
    std::unique_ptr<DetailAccountRecords> m_details;
};

// A new node takes its parent's level + 1 and makes the parent a node with
// sub-items; an edit keeps the node's place and kind; a code another node
// carries is refused on create and on edit.
TEST_P(GoodsEditorTest, TheNodeWriterSetsLevelsKeepsPlaceAndRefusesARepeatedCode)
{
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    const qint64 tea = writeNode(0, 101001, u"چای"_s, head, GoodsEditorWork::kCreateNode);
    const qint64 black = writeNode(0, 1010011, u"چای سیاه"_s, tea, GoodsEditorWork::kCreateNode);
    // A refused write answers 0, so an id above 0 shows that the deepest node was stored.
    ASSERT_GT(black, 0);
    EXPECT_EQ(column(u"Lv_Stuff"_s, head), 1);
    EXPECT_EQ(column(u"Lv_Stuff"_s, tea), 2);
    EXPECT_EQ(column(u"Lv_Stuff"_s, black), 3);
    // The kind was passed as 0 for each node: a node without children is stored as 1, and tea
    // became 2 when black tea was put under it.
    EXPECT_EQ(column(u"SubStuff"_s, tea), 2);
    EXPECT_EQ(column(u"SubStuff"_s, black), 1);

    EXPECT_EQ(writeNode(0, 101001, u"قهوه"_s, head, GoodsEditorWork::kCreateNode), 0);
    // The code belongs to the group head, on another level, so the check covers the whole tree and
    // not just the siblings.
    EXPECT_EQ(writeNode(black, 101, u"چای سیاه"_s, 0, GoodsEditorWork::kEditNode), 0);
    // Passes parent 0 and service 2 on purpose. The code changes, but the parent, level and
    // service checked below must stay as they were.
    EXPECT_EQ(writeNode(black, 1010012, u"چای سبز"_s, 0, GoodsEditorWork::kEditNode, 1, 2), black);
    EXPECT_EQ(column(u"ID_Up"_s, black), tea);
    EXPECT_EQ(column(u"Lv_Stuff"_s, black), 3);
    EXPECT_EQ(column(u"ID_StuffService"_s, black), 1);
    EXPECT_EQ(column(u"code"_s, black), 1010012);
    // The refused coffee must not have left a second row with this code.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff WHERE code = 101001"_s), 1);
}

// Once documents moved an item its cost method stays; before that it
// changes.
TEST_P(GoodsEditorTest, TheCostMethodIsLockedOnceTheItemIsUsed)
{
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    const qint64 tea = writeNode(0, 101001, u"چای"_s, head, GoodsEditorWork::kCreateNode);
    writeNode(tea, 101001, u"چای"_s, 0, GoodsEditorWork::kEditNode, 2);
    EXPECT_EQ(column(u"ID4FinalWorkedFee"_s, tea), 2);
    // A single document row for the item is enough to lock its method.
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Stuff) VALUES (:id)"_s, {{u"id"_s, tea}});
    writeNode(tea, 101001, u"چای"_s, 0, GoodsEditorWork::kEditNode, 3);
    // Method 3 was asked for, and the stored method stays at 2.
    EXPECT_EQ(column(u"ID4FinalWorkedFee"_s, tea), 2);

    // The form shows the same lock: its method box is disabled for a used item.
    const auto form = editor(false, quint32(tea));
    EXPECT_FALSE(child<QComboBox>(*form, u"RzCombo_FinalWorkedFee"_s)->isEnabled());
}

// The save writes the node, its particulars, the four prices and the
// posting accounts; the barcode text "0" lets the database make one.
TEST_P(GoodsEditorTest, TheSaveWritesEveryPartAndTheDatabaseMakesABarcode)
{
    GoodsEditorWork work(env());
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    GoodsNodeEntry tea = goodsEntry(u"101001"_s, u"چای"_s);
    // The head's id is the parent here, and the goods go in at level 2.
    const GoodsEditorWork::Outcome saved = work.save(TInsEditStuff{true, quint32(head), 0, 1}, 2, tea, u"1403/01/01"_s);
    ASSERT_EQ(saved.failure, GoodsEditorWork::Failure::None);
    const QVariantMap id{{u"id"_s, saved.id}};
    EXPECT_EQ(db().scalar(u"SELECT Barcode FROM DetailStuff WHERE Id_Stuff = :id"_s, id).toString(),
              u"626001/626002"_s);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT RespectUnit FROM DetailStuff WHERE Id_Stuff = :id"_s, id).toDouble(), 12.5);
    EXPECT_EQ(db().scalar(u"SELECT CreateDate FROM DetailStuff WHERE Id_Stuff = :id"_s, id).toString(),
              u"1403/01/01"_s);
    EXPECT_EQ(scalar(u"SELECT Fee FROM Fee4Stuff WHERE Id_Stuff = :id AND LvFee = 1"_s, id), 1250000);
    // The sum covers all four price levels, including the empty one, which adds 0.
    EXPECT_EQ(scalar(u"SELECT SUM(Fee) FROM Fee4Stuff WHERE Id_Stuff = :id"_s, id), 2450009);
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, saved.id), tea.accounts.at(0));
    EXPECT_EQ(column(u"IdAcc4Final_Sale"_s, saved.id), tea.accounts.at(3));

    GoodsNodeEntry coffee = goodsEntry(u"101002"_s, u"قهوه"_s);
    // The entry still carries the barcode text 626001/626002; with this switch on, the save stores
    // a generated barcode instead.
    coffee.autoBarcode = true;
    const GoodsEditorWork::Outcome made = work.save(TInsEditStuff{true, quint32(head), 0, 1}, 2, coffee, QString());
    ASSERT_EQ(made.failure, GoodsEditorWork::Failure::None);
    const QString barcode =
        db().scalar(u"SELECT Barcode FROM DetailStuff WHERE Id_Stuff = :id"_s, {{u"id"_s, made.id}}).toString();
    EXPECT_EQ(barcode.size(), 13);
    // The conversion gives 0 for text that is not a number. It is a 64-bit one because 13 digits
    // do not fit into 32 bits.
    EXPECT_TRUE(barcode.toULongLong() > 0) << barcode.toStdString();

    // Editing keeps the creation date and refuses the other item's code.
    tea.prices.at(0) = u"99"_s;
    // The id is now that of the node being edited. The empty date must not replace the stored
    // 1403/01/01.
    EXPECT_EQ(work.save(TInsEditStuff{false, saved.id, 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::None);
    EXPECT_EQ(scalar(u"SELECT Fee FROM Fee4Stuff WHERE Id_Stuff = :id AND LvFee = 1"_s, id), 99);
    EXPECT_EQ(db().scalar(u"SELECT CreateDate FROM DetailStuff WHERE Id_Stuff = :id"_s, id).toString(),
              u"1403/01/01"_s);
    // Coffee already has 101002, so the edit has to be told apart from a failed call by its own
    // failure value.
    tea.code = u"101002"_s;
    EXPECT_EQ(work.save(TInsEditStuff{false, saved.id, 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::CodeTaken);
}

// A failure after the node row was written leaves nothing: no node, no
// particulars, no changed parent; a price out of range is such a failure.
TEST_P(GoodsEditorTest, AFailureAfterTheNodeLeavesNothingStored)
{
    GoodsEditorWork work(env());
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    GoodsNodeEntry tea = goodsEntry(u"101001"_s, u"چای"_s);
    // Twenty digits are more than a 64-bit integer holds, so this price cannot be stored.
    tea.prices.at(2) = u"99999999999999999999"_s;
    EXPECT_EQ(work.save(TInsEditStuff{true, quint32(head), 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::CallFailed);
    // Clears the bad price, so the next failure can come only from the dropped table.
    tea.prices.at(2).clear();
    db().execDdl(u"DROP TABLE Fee4Stuff"_s);
    EXPECT_EQ(work.save(TInsEditStuff{true, quint32(head), 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::CallFailed);
    // Only the group head is left: both attempts wrote the goods row before failing, and both must
    // have been undone.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff"_s), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetailStuff"_s), 0);
    // Creating a child turns the parent's kind into 2; the value 1 shows that this change was
    // undone too.
    EXPECT_EQ(column(u"SubStuff"_s, head), 1);
}

// The form proposes 101 for the first group head, refuses a group head
// without stores, saves one with its ticked stores and proposes 101001 for
// its first goods; the goods inherit the group's stores.
TEST_P(GoodsEditorTest, TheFormProposesCodesAndSavesAGroupHeadWithItsStores)
{
    const auto headForm = editor(true, 0);
    auto *code = child<QLineEdit>(*headForm, u"Ed_Code_Lv01"_s);
    EXPECT_EQ(code->text(), u"101"_s);
    EXPECT_EQ(child<QLineEdit>(*headForm, u"Ed_Shakhes_Lv01"_s)->text(), u"101"_s);
    child<QLineEdit>(*headForm, u"Ed_Name_Lv01"_s)->setText(u"نوشیدنی"_s);
    // Typed with leading zeros to show that the save turns the code into the number 7. The first
    // save stops earlier, because no store is ticked yet.
    code->setText(u"007"_s);
    headForm->save();
    EXPECT_EQ(child<QLabel>(*headForm, u"Lab_Status"_s)->text(), u"داده های همه موارد ستاره دار را مشخص نمایید"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff"_s), 0);

    auto *tree = child<QTreeWidget>(*headForm, u"RzCheckTree_Store"_s);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // Ticks the second store only, so a save that simply took the first store would fail the check
    // below.
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
    headForm->save();
    const quint32 head = headForm->DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(head, 0u);
    EXPECT_EQ(code->text(), u"7"_s);
    // The node's store list holds the store's id, not its key number 2, so the id is looked up
    // first.
    const QString secondStore = QString::number(scalar(u"SELECT id FROM Store WHERE KeyNum = 2"_s));
    EXPECT_EQ(db().scalar(u"SELECT IDStore FROM MainStuff WHERE id = :id"_s, {{u"id"_s, head}}).toString(),
              u","_s + secondStore + u","_s);

    // The goods inherit the group's stores and posting accounts; Enter in the
    // barcode box starts the next barcode.
    const qint64 inventory = account(u"موجودی کالا"_s);
    // Written straight to the group's row before the goods editor opens, as that form takes the
    // inherited values when it is prepared.
    db().exec(u"UPDATE MainStuff SET IdAcc4InpLv01_Buy = :a WHERE id = :id"_s, {{u"a"_s, inventory}, {u"id"_s, head}});
    const auto goodsForm = editor(true, head);
    EXPECT_EQ(goodsForm->level(), 2);
    // The first goods code is the group's code times 1000 plus 1: 7 gives 7001.
    EXPECT_EQ(child<QLineEdit>(*goodsForm, u"Ed_Code"_s)->text(), u"7001"_s);
    EXPECT_TRUE(child<QCheckBox>(*goodsForm, u"RzCheck_Role01"_s)->isChecked());
    child<QLineEdit>(*goodsForm, u"Ed_Name"_s)->setText(u"چای"_s);
    auto *barcode = child<QLineEdit>(*goodsForm, u"Ed_BarCode"_s);
    barcode->setText(u"111"_s);
    QTest::keyClick(barcode, Qt::Key_Return);
    // Insert adds at the cursor, after the separator that Enter put in; setText would replace the
    // first barcode. The stored text becomes 111/222.
    barcode->insert(u"222"_s);
    goodsForm->save();
    const quint32 tea = goodsForm->DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(tea, 0u);
    EXPECT_EQ(db().scalar(u"SELECT IDStore FROM MainStuff WHERE id = :id"_s, {{u"id"_s, tea}}).toString(),
              u","_s + secondStore + u","_s);
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, tea), inventory);
    EXPECT_EQ(db().scalar(u"SELECT Barcode FROM DetailStuff WHERE Id_Stuff = :id"_s, {{u"id"_s, tea}}).toString(),
              u"111/222"_s);
    // A row is written for each of the four price levels although no price was typed.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Fee4Stuff WHERE Id_Stuff = :id"_s, {{u"id"_s, tea}}), 4);
}

// A repeated name among the siblings asks; "خیر" ends the save silently and
// keeps the input. A failed save keeps the form open with what was typed.
TEST_P(GoodsEditorTest, ARepeatedNameAsksAndAFailedSaveKeepsTheInput)
{
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    writeNode(0, 101001, u"چای"_s, head, GoodsEditorWork::kCreateNode);

    const auto form = editor(true, quint32(head));
    // 101001 is taken, so the next code under the head is proposed.
    EXPECT_EQ(child<QLineEdit>(*form, u"Ed_Code"_s)->text(), u"101002"_s);
    child<QLineEdit>(*form, u"Ed_Name"_s)->setText(u"چای"_s);
    prompts.answer = false;
    form->save();
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_TRUE(prompts.asked.first().startsWith(u"نام   تکراری است"_s));
    // The id stays 0 because nothing was written after the answer no.
    EXPECT_EQ(form->DetailsWork.Exp_ID_4NewOrEdit, 0u);

    prompts.answer = true;
    // With the name accepted this time, the missing price table makes the save fail after the
    // question has been passed.
    db().execDdl(u"DROP TABLE Fee4Stuff"_s);
    child<QLineEdit>(*form, u"Ed_Fee01"_s)->setText(u"5000"_s);
    form->save();
    EXPECT_EQ(form->DetailsWork.Exp_ID_4NewOrEdit, 0u);
    EXPECT_TRUE(prompts.told.contains(u"خطا در ساخت کالای مورد نظر"_s));
    // The dialog result is still 0, so the failed save did not accept the form.
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(child<QLineEdit>(*form, u"Ed_Name"_s)->text(), u"چای"_s);
    EXPECT_EQ(child<QLineEdit>(*form, u"Ed_Fee01"_s)->text(), u"5000"_s);
    // Just the head and the first tea from the start of the test; neither save added a node.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainStuff"_s), 2);
}

// Index codes may repeat. The list holds the goods below the group heads,
// those of one index code together; the editor narrows to one index code
// or to a name or barcode part, writes a changed index code alone, counts
// the present one as confirmed without writing, and refuses a blank one.
TEST_P(GoodsEditorTest, IndexCodesRepeatAndTheEditorWritesOnlyTheIndex)
{
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    const qint64 tea = writeNode(0, 101001, u"چای"_s, head, GoodsEditorWork::kCreateNode);
    const qint64 coffee = writeNode(0, 101002, u"قهوه"_s, head, GoodsEditorWork::kCreateNode);
    const qint64 cocoa = writeNode(0, 101003, u"کاکائو"_s, head, GoodsEditorWork::kCreateNode);
    // Tea and cocoa share index code 12 while coffee lies between them by code, so a list ordered
    // by code alone would separate them.
    db().exec(u"UPDATE MainStuff SET shakhes = 12 WHERE id IN (:a, :b)"_s, {{u"a"_s, tea}, {u"b"_s, cocoa}});
    db().exec(u"INSERT INTO DetailStuff (Id_Stuff, Barcode) VALUES (:id, '6260001')"_s, {{u"id"_s, coffee}});

    TForm_Shakhes2Stuff list(env(), *stock, {}, {});
    list.showList();
    MemoryTable &listed = list.rows();
    // Three goods; the group head is left out of the list.
    ASSERT_EQ(listed.RecordCount(), 3);
    QList<qint64> order;
    for (listed.First(); !listed.Eof(); listed.Next())
        order << listed.FieldByName(u"Id"_s).AsLargeInt();
    // A difference of exactly 1 means cocoa follows tea directly, with coffee before or after the
    // pair.
    EXPECT_EQ(order.indexOf(cocoa) - order.indexOf(tea), 1) << "one index code, one group";

    TForm_1GridStuff_4Shakhes form(hub(), *stock, {});
    form.DetailsFormShow = {qint32(coffee), 101002, 100, 50};
    form.prepare();
    auto *index = child<QLineEdit>(form, u"Ed_Shakhes"_s);
    index->setFocus();
    GoodsIndexRows::byIndex(form.rows(), u"12"_s);
    EXPECT_EQ(form.rows().RecordCount(), 2);
    // The text is part of coffee's barcode 6260001 and of no name. It also replaces the index
    // filter, since coffee was not among the two rows shown before.
    GoodsIndexRows::byNameOrBarcode(form.rows(), u"62600"_s);
    ASSERT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().FieldByName(u"Id"_s).AsLargeInt(), coffee);

    index->setText(QString());
    form.confirm();
    EXPECT_EQ(prompts.told, QStringList{u"شاخص را وارد نمایید"_s});
    // Zero is refused like a blank box, and the shared flag stays false because nothing was
    // confirmed.
    index->setText(u"0"_s);
    form.confirm();
    EXPECT_FALSE(flag);
    index->setText(u"12"_s);
    form.confirm();
    EXPECT_TRUE(flag);
    // Only the index code may change. The checks after it cover the code, the name and the parent.
    EXPECT_EQ(column(u"shakhes"_s, coffee), 12);
    EXPECT_EQ(column(u"code"_s, coffee), 101002);
    EXPECT_EQ(db().scalar(u"SELECT name FROM MainStuff WHERE id = :id"_s, {{u"id"_s, coffee}}).toString(), u"قهوه"_s);
    EXPECT_EQ(column(u"ID_Up"_s, coffee), head);

    // Confirming the present index code writes nothing.
    db().exec(u"UPDATE MainStuff SET shakhes = 7 WHERE id = :id"_s, {{u"id"_s, coffee}});
    // The form is told the present index is 12 while the row now holds 7. Had confirming 12
    // written anything, the row would show 12 again.
    form.DetailsFormShow = {qint32(coffee), 12, 100, 50};
    form.prepare();
    child<QLineEdit>(form, u"Ed_Shakhes"_s)->setText(u"12"_s);
    form.confirm();
    EXPECT_TRUE(flag);
    EXPECT_EQ(column(u"shakhes"_s, coffee), 7);
}

// Closing the editor, whichever way, leaves the hub's current account and
// detail account empty.
TEST_P(GoodsEditorTest, ClosingEmptiesTheCurrentAccountAndDetailAccount)
{
    // Runs once for leaving without saving and once for closing through a successful save.
    for (const bool save : {false, true}) {
        const auto form = editor(true, 0);
        // Filled anew in each pass, after the editor has been built, so the second pass cannot
        // succeed on what the first one emptied.
        m_details->Main1Tafsili.IdAcc = 7;
        m_details->Main1Tafsili.Nm4Acc = u"طرف حساب"_s;
        hub().record().Main1Acc.IdAcc = 9;
        if (save) {
            child<QLineEdit>(*form, u"Ed_Name_Lv01"_s)->setText(u"نوشیدنی"_s);
            form->findChild<QTreeWidget *>(u"RzCheckTree_Store"_s)->topLevelItem(0)->setCheckState(0, Qt::Checked);
            form->save();
            ASSERT_GT(form->DetailsWork.Exp_ID_4NewOrEdit, 0u);
        } else {
            form->reject();
        }
        EXPECT_EQ(m_details->Main1Tafsili.IdAcc, 0u) << save;
        EXPECT_TRUE(m_details->Main1Tafsili.Nm4Acc.isEmpty()) << save;
        EXPECT_EQ(hub().record().Main1Acc.IdAcc, 0u) << save;
    }
}

// F4 on the index list searches the focused column of the rows read; the
// index editor writes inactive goods in fuchsia.
TEST_P(GoodsEditorTest, TheIndexListSearchesAColumnAndTheEditorMarksInactiveGoods)
{
    const qint64 head = writeNode(0, 101, u"نوشیدنی"_s, 0, GoodsEditorWork::kCreateNode);
    const qint64 tea = writeNode(0, 101001, u"چای"_s, head, GoodsEditorWork::kCreateNode);
    const qint64 coffee = writeNode(0, 101002, u"قهوه"_s, head, GoodsEditorWork::kCreateNode);

    TForm_Shakhes2Stuff list(env(), *stock, {}, {});
    list.showList();
    ASSERT_EQ(list.rows().RecordCount(), 2);
    auto *listGrid = child<DBGridEh>(list, u"DBGrid_Main"_s);
    // F4 searches the focused column, so the name column is chosen before the key is sent.
    listGrid->setCurrentField(u"Name"_s);
    {
        // The search box is modal and holds up the key press until it closes, so the driver that
        // fills and confirms it has to be in place first.
        ModalDriver driver([](QDialog *box) {
            box->findChild<QLineEdit *>(u"Ed_Input"_s)->setText(u"قهوه"_s);
            box->findChild<QPushButton *>(u"Bit_Ok"_s)->click();
        });
        QTest::keyClick(&list, Qt::Key_F4);
        // Shows that the box did open; otherwise the row count below would be checked without any
        // search.
        ASSERT_TRUE(driver.shown());
    }
    ASSERT_EQ(list.rows().RecordCount(), 1);
    EXPECT_EQ(list.rows().FieldByName(u"Id"_s).AsLargeInt(), coffee);

    // The editor's list reads active goods only, so an inactive item shows
    // there only once the list holds it.
    TForm_1GridStuff_4Shakhes form(hub(), *stock, {});
    form.DetailsFormShow = {qint32(tea), 101001, 100, 50};
    form.prepare();
    auto *grid = child<DBGridEh>(form, u"DBGrid_Main"_s);
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_TRUE(delegate);
    ASSERT_TRUE(form.rows().Locate(u"Id"_s, coffee));
    form.rows().Edit();
    // The value 2 marks the item as inactive. It is changed only in the form's table, which is
    // what the grid paints from.
    form.rows().setValue(u"VisableRow"_s, 2);
    form.rows().Post();
    bool inactiveSeen = false;
    for (int row = 0; row < grid->dataModel()->rowCount(); ++row) {
        // A grid row and a record number may differ, so the row is translated before the record is
        // read.
        form.rows().setRecNo(grid->dataModel()->recNoAt(row));
        const bool inactive = form.rows().FieldByName(u"Id"_s).AsLargeInt() == coffee;
        inactiveSeen = inactiveSeen || inactive;
        // Qt's magenta is the same colour as fuchsia. An active row must give an invalid QColor,
        // meaning it has no text colour of its own.
        EXPECT_EQ(delegate->lookOf(grid->dataModel()->index(row, 1)).text,
                  inactive ? QColor(Qt::magenta) : QColor()) << row;
    }
    // Without this the loop would also pass if the inactive row were never displayed.
    EXPECT_TRUE(inactiveSeen);
}

// Instantiates the TEST_P tests above, which would otherwise not run.
VARDA_ON_BOTH_ENGINES(GoodsEditorTest);

} // namespace
