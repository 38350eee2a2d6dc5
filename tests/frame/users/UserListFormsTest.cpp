#include "hub/HubDatabaseTest.h"

#include "frame/users/TForm_Acc4User.h"
#include "frame/users/TForm_Acc4UserNew.h"
#include "frame/users/TForm_Stuff4User.h"
#include "frame/users/UserInvoiceAccountLists.h"
#include "hub/users/TableKUserEntry.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/RefusedWrites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every modal box that comes up, in turn, with the next button text
// of the list (closing it when the list is used up), and keeps their texts.
class BoxAnswers
{
public:
    explicit BoxAnswers(QStringList answers) : m_answers(std::move(answers))
    {
        // The timer keeps firing inside the event loop of a modal box, which is how a box gets
        // answered while the key click that raised it is still waiting.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Ticks with no modal dialog do nothing and use up no answer, so the answers stay in
            // step with the boxes.
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QString text;
            for (QLabel *label : box->findChildren<QLabel *>())
                text += label->text();
            texts << text;
            // The answer is taken before the buttons are searched, so it is spent even if the box
            // has no such button; the box is then closed with 0.
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                if (b->text() == answer)
                    return b->click();
            box->done(0);
        });
        m_timer.start();
    }
    // One entry per answered box, its labels joined together. The size therefore also tells how
    // many boxes came up.
    QStringList texts;

private:
    QStringList m_answers;
    QTimer m_timer;
};

// Two users (the administrator logged in), two ledger accounts under one
// group, a floating detail account and three stores. The pickers are
// stand-ins that answer the choice the test sets.
class UserListFormsTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        admin = addUser(u"admin"_s);
        clerk = addUser(u"clerk"_s);
        // Set after the users exist, since the administrator's id comes from the insert. The forms
        // open on this user.
        env().details().UserID = admin;
        // The group has parent 0 and the two accounts hang under it; its name is what the NameKol
        // column shows for them later.
        const qint64 group = account(0, 11, u"بدهکاران"_s);
        customers = account(group, 1101, u"مشتریان تهران"_s);
        banks = account(group, 1102, u"بانک ملت"_s);
        detail = db().insert(u"INSERT INTO MainTafsili (shakhes, nameacc) VALUES (501, 'فروشگاه مرکزی')"_s, {},
                             u"ID"_s);
        for (int key : {1, 2, 3})
            db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (:k, :n)"_s,
                      {{u"k"_s, key}, {u"n"_s, u"انبار %1"_s.arg(key)}});
        // The pickers read the member when they are called, not when they are set up, so a test
        // can change the choice while a form is open.
        services.pickAccount = [this](QPoint, const QString &) { return next; };
        services.pickDetailAccount = [this](QPoint, int section, const QString &) {
            // Recorded so that a test can tell which section asked, and that a key press opened no
            // picker at all.
            pickedSections << section;
            return next;
        };
        services.pickStore = [this](QPoint) { return next; };
    }

    int addUser(const QString &login)
    {
        TableKUserEntry u;
        u.UserName_In = login;
        u.WorkName_In = login;
        u.WorkPass_In = u"pw"_s;
        u.AdminStatus_In = 1;
        u.WorkStatus_In = 11111;
        u.IdUser_Work = 1;
        return TableKUsers(env()).PRO_CreateEditTableK(u);
    }

    qint64 account(qint64 parent, int shakhes, const QString &name)
    {
        // The same number fills both shakhes and CodeAcc.
        return db().insert(u"INSERT INTO MainAcc (ID_Up, shakhes, CodeAcc, nameacc) VALUES (:p, :s, :s, :n)"_s,
                           {{u"p"_s, parent}, {u"s"_s, shakhes}, {u"n"_s, name}}, u"id"_s);
    }

    void choose(qint64 id, const QString &name, qint64 code = 0)
    {
        // The choice stays in force until the next call, so several picks in a row return the same
        // entry. The duplicate tests depend on this.
        next = UserListServices::Choice{id, code, name, QString()};
    }

    // Types a digit on the account column of the section's row.
    static void pickOnSection(DBGridEh *grid, int section)
    {
        // Both the row and the column must be current before the digit is typed, because the key
        // acts on the cell under the cursor.
        ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, section));
        grid->setCurrentField(u"Accshakhes"_s);
        QTest::keyClick(grid, Qt::Key_1);
    }

    static QStringList saveAnswering(QWidget *form, const QStringList &answers)
    {
        // Lives for this one save: the timer stops when the helper returns, so leftover answers
        // cannot reach a later box. The key click returns once the boxes are closed, and by then
        // the texts are complete.
        BoxAnswers boxes(answers);
        QTest::keyClick(form, Qt::Key_F5);
        return boxes.texts;
    }

    static void chooseUser(QWidget *form, int user)
    {
        auto *users = form->findChild<QComboBox *>(u"RzCombo_User"_s);
        // Changing the index is what makes the form load the other user's rows. The lookup goes by
        // the user id stored with the entry, not by its position.
        users->setCurrentIndex(users->findData(user));
    }

    qint64 stored(int user, int section, int kind = 11)
    {
        // ID_Input separates the two kinds of binding in one table: 11 for ledger accounts, 12 for
        // detail accounts. A result of 0 means that nothing is bound.
        return db().scalar(u"SELECT Id_Acc FROM Acc4User WHERE Id_User = :u AND InpUnit_Code = :s AND ID_Input = :k"_s,
                           {{u"u"_s, user}, {u"s"_s, section}, {u"k"_s, kind}})
            .toLongLong();
    }

    qint64 sectionAccount(int user, int section)
    {
        // Asks through the stored procedure rather than the table, so it shows what a lookup by
        // user and section gets. No row counts as 0.
        const DataSet rows = env().connection().call(u"AV_Acc4User_InUnit"_s,
                                                     {{u"@IdUser_In"_s, user}, {u"@InpUnitCode_In"_s, section}});
        return rows.allRows().isEmpty() ? 0 : rows.allRows().first().value(0).toLongLong();
    }

    QList<qint64> storesOf(int user)
    {
        QList<qint64> keys;
        // Sorted by store, so the expected lists are in ascending order whatever order the stores
        // were picked in.
        const DataSet rows = db().query(u"SELECT Id_Store FROM Stuff4User WHERE Id_User = :u ORDER BY Id_Store"_s,
                                        {{u"u"_s, user}});
        for (const QVariantList &row : rows.allRows())
            keys << row.value(0).toLongLong();
        return keys;
    }

    int admin = 0;
    int clerk = 0;
    qint64 customers = 0;
    qint64 banks = 0;
    qint64 detail = 0;
    // Left empty, it makes the pickers answer that nothing was chosen.
    std::optional<UserListServices::Choice> next;
    QList<int> pickedSections;
    UserListServices services;
};

TEST_P(UserListFormsTest, SectionAccountsAreSavedAndReloadedPerUserAndTheLoggedInUsersApplyAtOnce)
{
    TForm_Acc4User form(env(), services);
    form.show();
    auto *grid = form.findChild<DBGridEh *>(u"DBGrid_Work"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(form.UserID4_WorkThis(), admin);
    // The sections are fixed rows that are present before anything is bound; the count must still
    // be 7 after the Down key below.
    EXPECT_EQ(grid->table()->RecordCount(), 7);

    choose(customers, u"مشتریان تهران"_s, 1101);
    pickOnSection(grid, 157);
    EXPECT_EQ(grid->table()->value(u"AccName"_s).toString(), u"مشتریان تهران"_s);
    // No: nothing is written and the edit stays in the grid.
    saveAnswering(&form, {u"خیر"_s});
    EXPECT_EQ(stored(admin, 157), 0);
    EXPECT_EQ(grid->table()->value(u"Id_Acc"_s).toLongLong(), customers);

    // The same edit is saved again without being picked anew, which works only because the
    // declined save left it pending.
    saveAnswering(&form, {u"بله"_s});
    EXPECT_EQ(stored(admin, 157), customers);
    EXPECT_EQ(form.findChild<QLabel *>(u"Label_01"_s)->text(), u"ویرایش ها ذخیره شد"_s);
    // The entry forms' lookup answers the new account at once.
    EXPECT_EQ(sectionAccount(admin, 157), customers);

    // The second user gets a binding of their own; an unsaved edit of theirs
    // is dropped when the combo moves on.
    chooseUser(&form, clerk);
    EXPECT_EQ(form.UserID4_WorkThis(), clerk);
    choose(banks, u"بانک ملت"_s, 1102);
    pickOnSection(grid, 1150);
    saveAnswering(&form, {u"بله"_s});
    choose(customers, u"مشتریان تهران"_s);
    pickOnSection(grid, 157);
    // Going to the other user and back reloads the clerk's rows. The saved account in section 1150
    // returns, while the unsaved one in section 157 is gone.
    chooseUser(&form, admin);
    chooseUser(&form, clerk);
    ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, 1150));
    EXPECT_EQ(grid->table()->value(u"Id_Acc"_s).toLongLong(), banks);
    EXPECT_EQ(grid->table()->value(u"NameKol"_s).toString(), u"بدهکاران"_s);
    EXPECT_EQ(grid->table()->value(u"UserName"_s).toString(), u"clerk"_s);
    EXPECT_EQ(stored(clerk, 157), 0);
    // The clerk's binding must not appear under the administrator.
    EXPECT_EQ(stored(admin, 1150), 0);

    // F8 unbinds; Down never adds a row.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(grid->table()->value(u"Id_Acc"_s).toLongLong(), 0);
    // On the last row Down would be the key to append a row, as it does in the store list, so the
    // fixed list is tested there.
    grid->table()->Last();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->table()->RecordCount(), 7);
    saveAnswering(&form, {u"بله"_s});
    EXPECT_EQ(stored(clerk, 1150), 0);
    // Unbinding the clerk's section leaves the administrator's binding alone.
    EXPECT_EQ(stored(admin, 157), customers);
}

TEST_P(UserListFormsTest, AFailedSaveTellsTheUserAndKeepsTheEdits)
{
    TForm_Acc4User form(env(), services);
    form.show();
    auto *grid = form.findChild<DBGridEh *>(u"DBGrid_Work"_s);
    choose(customers, u"مشتریان تهران"_s);
    pickOnSection(grid, 157);
    choose(banks, u"بانک ملت"_s);
    pickOnSection(grid, 1150);
    // Refusal starts after the picks and before the save, so the write is the step that fails.
    refuseWritesTo(db(), u"Acc4User"_s);

    // Two boxes are expected: the question, answered yes, and then the failure message, closed
    // with its return button.
    const QStringList boxes = saveAnswering(&form, {u"بله"_s, u"بازگشت"_s});
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(1).contains(u"ذخیره نشد"_s));
    EXPECT_EQ(form.findChild<QLabel *>(u"Label_01"_s)->text(), u"--"_s);
    // Neither of the two edits may reach the table, so a failed save leaves no half-written list
    // behind.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Acc4User"_s).toInt(), 0);
    // The edits still count as pending after the failure, so the user can save again without
    // repeating the picks.
    EXPECT_TRUE(grid->table()->UpdatesPending());
    ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, 157));
    EXPECT_EQ(grid->table()->value(u"Id_Acc"_s).toLongLong(), customers);
    ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, 1150));
    EXPECT_EQ(grid->table()->value(u"AccName"_s).toString(), u"بانک ملت"_s);
}

TEST_P(UserListFormsTest, DetailAccountsAreKeptApartFromLedgerAccounts)
{
    {
        TForm_Acc4UserNew form(env(), services);
        form.show();
        auto *grid = form.findChild<DBGridEh *>(u"DBGrid_Work"_s);
        choose(detail, u"فروشگاه مرکزی"_s, 501);
        pickOnSection(grid, 157);
        EXPECT_EQ(pickedSections, QList<int>{157});
        // The row is marked 12 as soon as the account is picked, before the save.
        EXPECT_EQ(grid->table()->value(u"ID_Input"_s).toInt(), 12);
        // Enter on a row that has its account opens nothing.
        QTest::keyClick(grid, Qt::Key_Return);
        // Still one call in total: the earlier pick. The key that opens the picker on an empty row
        // must not replace an account that is there.
        EXPECT_EQ(pickedSections.size(), 1);
        saveAnswering(&form, {u"بله"_s});
        EXPECT_EQ(stored(admin, 157, 12), detail);
        ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, 157));
        // The name has to survive the save as well, not just the id.
        EXPECT_EQ(grid->table()->value(u"AccName"_s).toString(), u"فروشگاه مرکزی"_s);
    }
    // The ledger form and the entry forms' ledger lookup do not take it for
    // a ledger account.
    TForm_Acc4User ledger(env(), services);
    ledger.show();
    auto *grid = ledger.findChild<DBGridEh *>(u"DBGrid_Work"_s);
    ASSERT_TRUE(grid->table()->Locate(u"InpUnit_Code"_s, 157));
    EXPECT_EQ(grid->table()->value(u"Id_Acc"_s).toLongLong(), 0);
    // Section 157 has a detail account by now, yet the ledger lookup must answer 0 for it.
    EXPECT_EQ(sectionAccount(admin, 157), 0);
}

TEST_P(UserListFormsTest, StoresPerUserAreListedOnceAndEmptyRowsDropOnSave)
{
    TForm_Stuff4User form(env(), services);
    form.show();
    auto *grid = form.findChild<DBGridEh *>(u"DBGridEh_01"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->table()->IsEmpty());

    choose(2, u"انبار 2"_s, 2);
    // The list starts without rows, so this key press has to create the row that takes store 2.
    QTest::keyClick(grid, Qt::Key_2);
    // Down adds a row and opens the picker; the same store is not taken twice.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->table()->RecordCount(), 2);
    // The picker still answers store 2, which the first row already has, so the new row stays
    // empty.
    EXPECT_EQ(grid->table()->value(u"Id_Store"_s).toLongLong(), 0);
    choose(3, u"انبار 3"_s, 3);
    // The first Enter fills the empty row with store 3; the second, on a row that now names a
    // store, adds another row. Store 3 is still the choice and is listed already, so that third
    // row stays empty.
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->table()->RecordCount(), 3);
    form.save();
    EXPECT_EQ(storesOf(admin), (QList<qint64>{2, 3}));
    // The save also removes the empty row from the grid, going from 3 rows to 2.
    EXPECT_EQ(grid->table()->RecordCount(), 2);

    chooseUser(&form, clerk);
    EXPECT_TRUE(grid->table()->IsEmpty());
    choose(1, u"انبار 1"_s, 1);
    QTest::keyClick(grid, Qt::Key_1);
    form.save();
    EXPECT_EQ(storesOf(clerk), QList<qint64>{1});

    chooseUser(&form, admin);
    ASSERT_EQ(grid->table()->RecordCount(), 2);
    // The cursor is put on store 2 so that F8 removes that one and store 3 remains.
    grid->table()->First();
    EXPECT_EQ(grid->table()->value(u"NameStuff"_s).toString(), u"انبار 2"_s);
    QTest::keyClick(grid, Qt::Key_F8);
    form.save();
    EXPECT_EQ(storesOf(admin), QList<qint64>{3});
    EXPECT_EQ(storesOf(clerk), QList<qint64>{1});
}

// Picking on a row that names a store adds the store picked in a row of
// its own, as picking on an empty row fills it; a store listed already is
// not taken again. The save says it saved.
TEST_P(UserListFormsTest, PickingOnAStoreRowAddsTheStoreAndTheSaveSaysSo)
{
    TForm_Stuff4User form(env(), services);
    form.show();
    auto *grid = form.findChild<DBGridEh *>(u"DBGridEh_01"_s);
    auto *status = form.findChild<QLabel *>(u"Label_01"_s);
    ASSERT_NE(grid, nullptr);
    const struct
    {
        qint64 store;
        int rows;
    } picks[] = {{2, 1}, {3, 2}, {2, 2}, {1, 3}};
    // Row counts after each pick: store 2 gives 1, store 3 gives 2, store 2 again leaves 2, and
    // store 1 gives 3.
    for (const auto &p : picks) {
        choose(p.store, u"انبار %1"_s.arg(p.store), p.store);
        QTest::keyClick(grid, Qt::Key_1);
        EXPECT_EQ(grid->table()->RecordCount(), p.rows) << p.store;
    }
    // Nothing answers boxes here, so the test relies on this form saving without a question.
    QTest::keyClick(&form, Qt::Key_F5);
    EXPECT_EQ(storesOf(admin), (QList<qint64>{1, 2, 3}));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), u"ویرایش ها ذخیره شد"_s);
    // A new edit must clear the saved message, so that the label does not vouch for rows that have
    // changed since.
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(status->text(), u"--"_s);
}

TEST_P(UserListFormsTest, InvoiceSettlementListsKeepEachAccountOnceAndDropEmptyRows)
{
    using Lists = UserInvoiceAccountLists;
    Lists lists(env());
    // User 0 has no saved lists here, so the test starts with an empty set and later saves it
    // under the clerk.
    lists.load(0);
    EXPECT_TRUE(lists.take(Lists::CardReaders, banks, 0, u"بانک ملت"_s));
    lists.appendEmptyRow(Lists::CardReaders);
    // Refused although an empty row is waiting, because the account is already in this list. The
    // empty row stays behind for the save to drop.
    EXPECT_FALSE(lists.take(Lists::CardReaders, banks, 0, u"بانک ملت"_s));
    lists.appendEmptyRow(Lists::CardReaders);
    EXPECT_TRUE(lists.take(Lists::CardReaders, customers, 0, u"مشتریان تهران"_s));
    lists.appendEmptyRow(Lists::CardReaders);
    // An account may appear once per list, not once overall: this one is in the card reader list
    // too.
    EXPECT_TRUE(lists.take(Lists::Others, customers, 0, u"مشتریان تهران"_s));
    ASSERT_TRUE(lists.save(clerk));

    const auto saved = [this](int unit) {
        return db().scalar(u"SELECT COUNT(*) FROM AccAuto WHERE Id_User = :u AND Id_Unit = :n"_s,
                           {{u"u"_s, clerk}, {u"n"_s, unit}}).toInt();
    };
    // The card readers are stored under unit 1153 and the others under 1111. The two empty rows
    // are not counted, and the untouched unit 1154 has nothing.
    EXPECT_EQ(saved(1153), 2);
    EXPECT_EQ(saved(1111), 1);
    EXPECT_EQ(saved(1154), 0);
    // The lists in memory lose their empty rows too, and the cursor stands on the first account
    // again.
    EXPECT_EQ(lists.table(Lists::CardReaders).RecordCount(), 2);
    EXPECT_EQ(lists.table(Lists::CardReaders).value(u"NameAcc"_s).toString(), u"بانک ملت"_s);

    lists.load(clerk);
    // After loading, the first account is current, so the bank is deleted and the customers'
    // account is the one left.
    lists.deleteCurrent(Lists::CardReaders);
    ASSERT_TRUE(lists.save(clerk));
    EXPECT_EQ(saved(1153), 1);
    EXPECT_EQ(db().scalar(u"SELECT Id_Acc FROM AccAuto WHERE Id_User = :u AND Id_Unit = 1153"_s, {{u"u"_s, clerk}})
                  .toLongLong(),
              customers);
}

} // namespace

VARDA_ON_BOTH_ENGINES(UserListFormsTest);
