#include "goods/StoreFixture.h"

#include "goods/StoreEditorWork.h"
#include "goods/StoreListCommands.h"
#include "goods/TForm_CreateStore_TreeNew.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/QtPrinters.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class StoreWorkTest : public StoreFixture
{
protected:
    DataSet call(const QString &name, const ProcParams &params) { return env().connection().call(name, params); }

    qint64 saveStore(qint32 id, qint32 key, const QString &name, int work)
    {
        return call(u"AA_CreateEdit_Store"_s, {{u"@ID_In"_s, id},
                                               {u"@KeyNum_In"_s, key},
                                               {u"@Name_In"_s, name},
                                               {u"@Creator_In"_s, 1},
                                               {u"@Work_ID"_s, work}})
            .value(u"ExprID"_s)
            .toLongLong();
    }

    qint64 costList(qint32 key, qint32 account, int work)
    {
        return call(u"AA_CreateEdit_CostAccGroupRow"_s, {{u"@IdUnit_In"_s, 5301},
                                                      {u"@IDInputOrStore_In"_s, key},
                                                      {u"@IDAcc_In"_s, account},
                                                      {u"@Work_ID"_s, work},
                                                      {u"@IdCreateUser_In"_s, kUser}})
            .Expr1();
    }

    void appendCostRow(MemoryTable &list, qint64 account)
    {
        list.Append();
        list.setValue(u"Id_Acc"_s, account);
        list.Post();
    }

    StoreEditorWork work() { return StoreEditorWork(env(), *stores); }

    // The lines written to the main form's trace list from now on.
    QStringList &traceLines()
    {
        QObject::connect(&env().documentTrace(), &DocumentTraceRelay::lineTraced, &env().documentTrace(),
                         [this](const QString &line) { m_traced << line; });
        return m_traced;
    }

private:
    QStringList m_traced;
};

// The store writer answers the store's key: the next free one for a new
// store without a key, the one asked for otherwise; a name that is blank or
// a key another store holds saves nothing.
TEST_P(StoreWorkTest, TheStoreWriterAnswersTheKeyAndRefusesATakenOne)
{
    EXPECT_EQ(saveStore(0, 0, u"مرکزی"_s, 1), 1);
    EXPECT_EQ(saveStore(0, 7, u"شعبه"_s, 1), 7);
    EXPECT_EQ(saveStore(0, 0, u"سوم"_s, 1), 8);
    EXPECT_EQ(saveStore(0, 7, u"تکراری"_s, 1), 0);
    EXPECT_EQ(saveStore(0, 0, u"   "_s, 1), 0);
    EXPECT_EQ(saveStore(0, 256, u"بیرون از بازه"_s, 1), 0);
    const qint32 branch = qint32(scalar(u"SELECT id FROM Store WHERE KeyNum = 7"_s));
    EXPECT_EQ(saveStore(branch, 1, u"شعبه"_s, 2), 0);   // key 1 is the first store's
    EXPECT_EQ(saveStore(branch, 9, u"شعبه دو"_s, 2), 9);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Store"_s), 3);
    const DataSet listed = call(u"AV_ReportStore"_s, {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 9}, {u"@Creator_In"_s, 0}});
    EXPECT_EQ(listed.value(u"name"_s).toString(), u"شعبه دو"_s);
    EXPECT_EQ(listed.value(u"IdNew"_s).toLongLong(), 2000000009);
}

// A store's cost-account list holds an account once; the list's reader
// names the accounts.
TEST_P(StoreWorkTest, TheCostAccountListHoldsAnAccountOnce)
{
    const qint64 wages = account(u"دستمزد"_s);
    const qint64 rent = account(u"اجاره"_s);
    EXPECT_GT(costList(4, qint32(wages), 1), 0);
    EXPECT_EQ(costList(4, qint32(wages), 1), 0);
    EXPECT_EQ(costList(4, 0, 1), 0);
    EXPECT_GT(costList(4, qint32(rent), 1), 0);
    EXPECT_GT(costList(5, qint32(rent), 1), 0);
    EXPECT_EQ(costList(4, qint32(wages), 3), 1);
    DataSet rows = work().costAccounts(4);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.value(u"NameAcc"_s).toString(), u"اجاره"_s);
    EXPECT_EQ(rows.value(u"Id_CreateUser"_s).toInt(), kUser);
}

// A new store takes, for each role, the account the user holds for the
// role's unit; a unit without a setting leaves the role empty.
TEST_P(StoreWorkTest, ANewStoreTakesTheUsersAutomaticAccounts)
{
    const struct
    {
        int user;
        int unit;
        int account;
    } settings[] = {{kUser, 7, 70}, {kUser, 6, 60}, {kUser, 530002, 99}, {kUser + 1, 67112, 5}, {kUser, 4, 44}};
    for (const auto &s : settings)
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc) VALUES (:u, :n, :a)"_s,
                  {{u"u"_s, s.user}, {u"n"_s, s.unit}, {u"a"_s, s.account}});
    StoreAccountRoles::AccountSet expected{};
    expected.at(0) = 70;    // role 1, unit 7
    expected.at(4) = 60;    // role 5, unit 6
    expected.at(12) = 99;   // role 13, unit 530002
    EXPECT_EQ(work().defaultAccounts(kUser), expected);
}

// Saving writes the store, its thirteen roles under 2,000,000,000 + key with
// each detail account equal to its account, and its list without the empty
// rows; reading the store back gives the same record.
TEST_P(StoreWorkTest, SavingWritesTheStoreItsRolesAndItsList)
{
    store(1, u"مرکزی"_s);
    const qint64 wages = account(u"دستمزد"_s);
    StoreEditorWork editor = work();
    TCreateEditStuff stuff = StoreEditorWork::cleared();
    stuff.KeyNum_4Save = 3;
    stuff.Name_4Save = u"  ساخته شده  "_s;
    stuff.Creator_4Save = 2;
    for (int i = 0; i < StoreAccountRoles::kCount; ++i)
        stuff.accounts.at(std::size_t(i)) = 1000 + i;
    stuff.accounts.at(5) = 0;
    MemoryTable list;
    list.load(editor.costAccounts(0));
    appendCostRow(list, wages);
    appendCostRow(list, 0);
    const QStringList &traced = traceLines();
    EXPECT_EQ(editor.save(stuff, list, kUser), 3);
    EXPECT_EQ(traced, (QStringList{u" CreateEditStuff.KeyNum_4Save: 3"_s, u"CreateEditStuff.ID_4Save: 0"_s}));
    for (const Report &r : reports)
        ADD_FAILURE() << r.text.toStdString();
    EXPECT_EQ(stuff.KeyNum_4Save, 3);
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_FALSE(list.UpdatesPending());

    for (const StoreAccountRoles::RoleInfo &role : StoreAccountRoles::all()) {
        const QString sql = u"SELECT %1 FROM Store WHERE KeyNum = 3"_s;
        const qint64 expected = role.role == StoreAccountRoles::DisCountSale ? 0 : 999 + int(role.role);
        EXPECT_EQ(scalar(sql.arg(QString::fromUtf8(role.accountColumn))), expected) << role.accountColumn;
        EXPECT_EQ(scalar(sql.arg(QString::fromUtf8(role.detailColumn))), expected) << role.detailColumn;
    }
    EXPECT_EQ(scalar(u"SELECT Id_Acc FROM CostAccGroup WHERE Id_Unit = 5301 AND ID_InputOrStore = 3 "
                     "AND Id_CreateUser = :u"_s,
                     {{u"u"_s, kUser}}),
              wages);

    TCreateEditStuff again;
    again.KeyNum_4Save = 3;
    editor.loadStore(again);
    EXPECT_EQ(again.Name_4Save, u"ساخته شده"_s);
    EXPECT_EQ(again.Creator_4Save, 2);
    EXPECT_GT(again.ID_4Save, 0);
    EXPECT_EQ(again.accounts, stuff.accounts);
}

// A refused save (a key another store holds) writes nothing, keeps the
// user's rows in the list and gives the caller its key back; a blank name
// is not even sent.
TEST_P(StoreWorkTest, ARefusedSaveLeavesNothingAndKeepsTheList)
{
    store(1, u"مرکزی"_s);
    store(2, u"شعبه"_s);
    const qint64 wages = account(u"دستمزد"_s);
    StoreEditorWork editor = work();
    TCreateEditStuff stuff;
    stuff.KeyNum_4Save = 2;
    editor.loadStore(stuff);
    MemoryTable list;
    list.load(editor.costAccounts(2));
    appendCostRow(list, wages);
    stuff.KeyNum_4Save = 1;   // taken by the first store
    stuff.accounts.at(0) = 555;
    const QStringList &traced = traceLines();
    EXPECT_EQ(editor.save(stuff, list, kUser), 0);
    EXPECT_EQ(traced, QStringList{u" CreateEditStuff.KeyNum_4Save: 0"_s});
    EXPECT_EQ(stuff.KeyNum_4Save, 1);
    EXPECT_TRUE(list.UpdatesPending());
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CostAccGroup"_s), 0);
    EXPECT_EQ(scalar(u"SELECT IdAcc4InpLv01_Buy FROM Store WHERE KeyNum = 2"_s), 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);

    stuff.Name_4Save = u"  "_s;
    EXPECT_EQ(editor.save(stuff, list, kUser), 0);
    EXPECT_EQ(reports.size(), 1);
}

// Activation edits the stores, so it needs the edit right of StrWorkStuff:
// without it nothing is asked or changed. With it, only the rows not yet in
// the asked state are sent; with nothing selected nothing is asked.
TEST_P(StoreWorkTest, ActivationNeedsTheEditRightAndChangesOnlyWhatDiffers)
{
    store(1, u"مرکزی"_s, 1);
    store(2, u"شعبه"_s, 2);
    store(3, u"انبار سوم"_s, 1);
    const QList<StoreListCommands::SelectedStore> all{{2000000001, 1}, {2000000002, 2}, {2000000003, 1}};
    StoreListCommands commands(rights, *stock, prompts, [] { return kUser; });
    const auto states = [this] {
        return QStringLiteral("%1%2%3")
            .arg(scalar(u"SELECT VisableRow FROM Store WHERE KeyNum = 1"_s))
            .arg(scalar(u"SELECT VisableRow FROM Store WHERE KeyNum = 2"_s))
            .arg(scalar(u"SELECT VisableRow FROM Store WHERE KeyNum = 3"_s));
    };

    rights.text = u"11101"_s;   // everything but edit
    EXPECT_FALSE(commands.setActivity(all, 2));
    EXPECT_FALSE(commands.createOrEdit(false, 1));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(states(), u"121"_s);

    rights.text = u"11111"_s;
    EXPECT_FALSE(commands.setActivity({}, 2));
    EXPECT_TRUE(prompts.asked.isEmpty());
    prompts.answer = false;
    EXPECT_FALSE(commands.setActivity(all, 2));
    EXPECT_EQ(states(), u"121"_s);
    prompts.answer = true;
    EXPECT_TRUE(commands.setActivity({all.at(0), all.at(1)}, 2));
    EXPECT_EQ(prompts.asked.last(), u"انبار انتخاب شده غیرفعال شود"_s);
    EXPECT_EQ(states(), u"221"_s);
    EXPECT_TRUE(commands.setActivity({{2000000001, 2}, {2000000003, 1}}, 1));
    EXPECT_EQ(states(), u"121"_s);
}

// The delete needs the delete right; without it nothing is asked.
TEST_P(StoreWorkTest, DeletingNeedsTheDeleteRight)
{
    store(1, u"مرکزی"_s);
    store(2, u"شعبه"_s);
    StoreListCommands commands(rights, *stock, prompts, [] { return kUser; });
    rights.text = u"11011"_s;
    EXPECT_FALSE(commands.remove(2));
    EXPECT_TRUE(prompts.asked.isEmpty());
    rights.text = u"11111"_s;
    EXPECT_TRUE(commands.remove(2));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Store"_s), 1);
}

// The store list draws every cell of an inactive store white on red.
TEST_P(StoreWorkTest, TheStoreListDrawsInactiveStoresWhiteOnRed)
{
    store(1, u"مرکزی"_s, 1);
    store(2, u"بسته"_s, 2);
    TForm_CreateStore_TreeNew list(env(), StoreListCommands(rights, *stock, prompts, [] { return kUser; }));
    list.load();
    auto *grid = list.findChild<DBGridEh *>(u"DBGrid_Main"_s);
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_TRUE(delegate);
    ASSERT_EQ(grid->dataModel()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        list.rows().setRecNo(grid->dataModel()->recNoAt(row));
        const bool inactive = list.rows().value(u"KeyNum"_s).toInt() == 2;
        const GridRowLook look = delegate->lookOf(grid->dataModel()->index(row, 0));
        EXPECT_EQ(look.background, inactive ? QColor(Qt::red) : QColor()) << row;
        EXPECT_EQ(look.text, inactive ? QColor(Qt::white) : QColor()) << row;
    }
}

VARDA_ON_BOTH_ENGINES(StoreWorkTest);

} // namespace
