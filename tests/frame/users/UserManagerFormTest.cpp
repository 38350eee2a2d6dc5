#include "hub/HubDatabaseTest.h"

#include "frame/users/TForm26K.h"
#include "frame/users/UserListServices.h"
#include "hub/accounts/AccountHub.h"
#include "hub/users/TableKUserEntry.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/TextRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A company with its administrator (user 1, logged in) and a clerk, and the
// user manager shown over it.
class UserManagerFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests count on the administrator, added first, getting this same id.
        env().details().UserID = 1;
        admin = addUser(u"admin"_s, 1, 11111);
        clerk = addUser(u"clerk"_s, 3, 11111);
        cash = db().insert(u"INSERT INTO MainAcc (nameacc, CodeAcc) VALUES (:n, :c)"_s,
                           {{u"n"_s, u"صندوق مرکزی"_s}, {u"c"_s, 11101}}, u"id"_s);
        form = std::make_unique<TForm26K>(env(), nullptr);
        form->show();
    }

    int addUser(const QString &login, int typePosition, int workStatus)
    {
        TableKUserEntry u;
        // The display name differs from the login, so a mix-up of the two columns would show.
        u.UserName_In = u"کاربر "_s + login;
        u.WorkName_In = login;
        // Each login has its own password, which a later test uses to prove that blocking a user
        // leaves the password alone.
        u.WorkPass_In = u"pw-"_s + login;
        u.IDWorkType_In = typePosition;
        u.AdminStatus_In = typePosition;
        u.WorkStatus_In = workStatus;
        u.NowStatus_In = 1;
        u.IdUser_Work = 1;
        return TableKUsers(env()).PRO_CreateEditTableK(u);
    }

    template <typename T = QWidget> T *child(const QString &name)
    {
        T *w = form->findChild<T *>(name);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. The
        // message gives the name of the widget that was not found.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Sets the text from code, which in Qt emits textChanged but not textEdited, so the form's
    // reaction cannot depend on the latter.
    void type(const QString &name, const QString &text) { child<QLineEdit>(name)->setText(text); }
    // Without a target the key goes to the form itself, where the F keys and Escape are handled.
    void key(Qt::Key k, QWidget *target = nullptr) { QTest::keyClick(target ? target : form.get(), k); }

    void cursorOn(int id)
    {
        // F2 and Space act on the list's current row, so this has to come before them.
        MemoryTable *list = child<DBGridEh>(u"DBGridEh_View"_s)->table();
        ASSERT_TRUE(list->Locate(u"ID"_s, id));
    }

    // Runs the act and answers the text of the error box it raised, if any.
    QString boxOf(const std::function<void()> &act)
    {
        QString text;
        // Installed before the act, because a modal box would otherwise block it. With no box the
        // text stays empty, which is how the tests recognise a save that went through.
        ModalDriver driver([&text](QDialog *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                text += label->text();
            box->done(0);
        });
        act();
        return text;
    }

    QString stored(int id, const QString &column)
    {
        // Column names cannot be bound as parameters, so the name is placed in the statement while
        // the id is bound.
        return db().scalar(u"SELECT %1 FROM TableK WHERE ID = :id"_s.arg(column), {{u"id"_s, id}}).toString();
    }
    qint64 userCount() { return db().scalar(u"SELECT COUNT(*) FROM TableK"_s).toLongLong(); }

    void fillNewUser(const QString &login)
    {
        // F4 comes first because it starts the new entry; the texts typed afterwards belong to it.
        // Together they make an entry that passes the save checks, which callers then alter.
        key(Qt::Key_F4);
        // The spaces around the name are deliberate: the stored name is expected without them.
        type(u"Ed_UserName"_s, u"  مریم رضایی "_s);
        type(u"Ed_WName"_s, login);
        type(u"Ed_Pass01"_s, u"s3cret"_s);
        type(u"Ed_Pass02"_s, u"s3cret"_s);
        type(u"Ed_CashID"_s, QString::number(cash));
    }

    int admin = 0;
    int clerk = 0;
    qint64 cash = 0;
    std::unique_ptr<TForm26K> form;
};

TEST_P(UserManagerFormTest, NewUserTakesTheClerkPresetAndIsStoredAsTheRightsTestReadsIt)
{
    fillNewUser(u"maryam"_s);
    // A new user starts on the third type, the clerk's, whose preset ticks the cash boxes but not
    // the sale ones.
    EXPECT_EQ(child<QComboBox>(u"RzCombo_TypeID"_s)->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>(u"RzCheck_CashOut05"_s)->isChecked());
    EXPECT_FALSE(child<QCheckBox>(u"RzCheck_SaleStuff01"_s)->isChecked());
    // One box is cleared and one ticked against the preset, so the stored digits must come from
    // the boxes and not from the preset.
    child<QCheckBox>(u"RzCheck_CashOut02"_s)->setChecked(false);
    child<QCheckBox>(u"RzCheck_PrintSetting"_s)->setChecked(true);
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
    // A save that succeeds leaves editing mode.
    EXPECT_FALSE(form->editing());

    const int id = db().scalar(u"SELECT ID FROM TableK WHERE WorkName = 'maryam'"_s).toInt();
    ASSERT_GT(id, clerk);
    EXPECT_EQ(stored(id, u"UserName"_s), u"مریم رضایی"_s);
    EXPECT_EQ(stored(id, u"StrCashInp"_s), u"11111"_s);
    // The digits are read from the right: box 1 is the last one, so clearing box 2 turns 11111
    // into 11101.
    EXPECT_EQ(stored(id, u"StrCashOut"_s), u"11101"_s);
    // A group with no box ticked is stored as a single 0 rather than five zeros.
    EXPECT_EQ(stored(id, u"StrSaleStuff"_s), u"0"_s);
    // A group with this single box ticked still stores five ones.
    EXPECT_EQ(stored(id, u"StrPrintSetting"_s), u"11111"_s);
    EXPECT_EQ(stored(id, u"StrUserManeger"_s), u"0"_s);
    EXPECT_EQ(stored(id, u"StrAdminStatus"_s), u"00011"_s);
    EXPECT_EQ(stored(id, u"StrWorkStatus"_s), u"11111"_s);
    EXPECT_EQ(stored(id, u"StrNowStatus"_s), u"00001"_s);
    EXPECT_EQ(stored(id, u"StrIDWorkType"_s), child<QComboBox>(u"RzCombo_TypeID"_s)->itemText(2));
    EXPECT_EQ(stored(id, u"Id_CreateUser"_s).toInt(), admin);

    TableKUsers users(env());
    EXPECT_EQ(users.PRO_GetStatusOneCol_OfTableK(id, u"StrCashOut"_s, 1), 1);
    // Position 2 is the box cleared above. The rights test counts from the right, as the form does
    // when it writes the digits.
    EXPECT_EQ(users.PRO_GetStatusOneCol_OfTableK(id, u"StrCashOut"_s, 2), 0);
    // Position 6 lies beyond the five digits, and a group stored as 11111 still answers 1 for it.
    EXPECT_EQ(users.PRO_GetStatusOneCol_OfTableK(id, u"StrCashInp"_s, 6), 1);
    // The login lookup answers the id times 666666, so a user with id 3 would give 1999998. This
    // also proves that the typed password was stored in a form the login accepts.
    EXPECT_EQ(users.PRO_InputTableK(0, u"maryam"_s, u"s3cret"_s, TableKUsers::kLoginLookup), id * 666666LL);

    // Reopened, the user shows the same boxes and cash box, and the clerk preset is not laid over them.
    cursorOn(id);
    key(Qt::Key_F2);
    EXPECT_TRUE(form->editing());
    EXPECT_FALSE(child<QCheckBox>(u"RzCheck_CashOut02"_s)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(u"RzCheck_CashOut01"_s)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(u"RzCheck_PrintSetting"_s)->isChecked());
    // Only the account's id was typed, so the name must have been looked up from it.
    EXPECT_EQ(child<QLineEdit>(u"Ed_CashName"_s)->text(), u"صندوق مرکزی"_s);
    // The password is never shown again; an empty edit on a later save means that it stays as it
    // is.
    EXPECT_TRUE(child<QLineEdit>(u"Ed_Pass01"_s)->text().isEmpty());
}

// A user made here starts with invoices that can be dated, posted and
// settled, the company's first store preset; a user's own settings outlive
// a later save of the user.
TEST_P(UserManagerFormTest, ANewUserStartsWithInvoicesThatAreDatedPostedAndSettled)
{
    const auto makeStore = [this](const QString &name) {
        return env().connection().call(u"AA_CreateEdit_Store"_s, {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0},
                                                                   {u"@Name_In"_s, name}, {u"@Creator_In"_s, 1},
                                                                   {u"@Work_ID"_s, 1}})
            .value(u"ExprID"_s)
            .toInt();
    };
    const int first = makeStore(u"انبار مرکزی"_s);
    ASSERT_GT(first, 0);
    // A second store is needed to tell "the first store" from "the only store" or "the latest
    // one".
    ASSERT_GT(makeStore(u"انبار شعبه"_s), first);
    fillNewUser(u"maryam"_s);
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
    const int id = db().scalar(u"SELECT ID FROM TableK WHERE WorkName = 'maryam'"_s).toInt();
    ASSERT_GT(id, clerk);
    // Reads one column of the user's settings row for an input kind; the column name goes into the
    // text, the values are bound.
    const auto setting = [this, id](int kind, const char *column) {
        return db().scalar(u"SELECT %1 FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s.arg(
                               QString::fromLatin1(column)),
                           {{u"user"_s, id}, {u"kind"_s, kind}})
            .toInt();
    };
    for (const int kind : {6, 7}) {
        SCOPED_TRACE(kind);
        // 11 is the stored form of a switch that is on.
        for (const char *on : {"ChangeDate", "SaveDoc4Work", "ShowPayment", "ShowDefaultStoreKeyNum"})
            EXPECT_EQ(setting(kind, on), 11) << on;
        EXPECT_EQ(setting(kind, "DefaultStoreKeyNum"), first);
    }

    // The setting is turned off, 10, behind the form's back. If the next save of the user applied
    // the starting settings again, it would return to 11.
    db().exec(u"UPDATE SettingWorkStuff SET ChangeDate = 10 WHERE IdUser = :user AND ID_Input = 6"_s, {{u"user"_s, id}});
    cursorOn(id);
    key(Qt::Key_F2);
    type(u"Ed_CashID"_s, QString::number(cash));
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
    EXPECT_EQ(setting(6, "ChangeDate"), 10);
}

TEST_P(UserManagerFormTest, ASaveThatFailsItsChecksSaysWhyAndWritesNothing)
{
    struct Case
    {
        const char *why;
        std::function<void()> spoil;
        QString message;
        // The page the form has to turn to, so that the user sees the edit that needs attention.
        int tab;
    };
    // Each case breaks one thing in an otherwise valid entry. A name of spaces counts as missing,
    // and the login CLERK collides with clerk, so case does not make a login different. The cash
    // box is the one case whose edit is on page 4.
    const Case cases[] = {
        {"no password", [&] { type(u"Ed_Pass01"_s, {}); type(u"Ed_Pass02"_s, {}); },
         u"موارد ستاره دار را وارد نمایید"_s, 0},
        {"no name", [&] { type(u"Ed_UserName"_s, u"   "_s); }, u"موارد ستاره دار را وارد نمایید"_s, 0},
        {"no type", [&] { child<QComboBox>(u"RzCombo_TypeID"_s)->setCurrentIndex(-1); },
         u"موارد ستاره دار را وارد نمایید"_s, 0},
        {"passwords differ", [&] { type(u"Ed_Pass02"_s, u"other"_s); }, u"کلمه عبور و تکرار آن یکسان نیست"_s, 0},
        {"login of another user", [&] { type(u"Ed_WName"_s, u"CLERK"_s); }, u"نام کاربری تکراری است"_s, 0},
        {"no cash box", [&] { type(u"Ed_CashID"_s, {}); }, u"حساب صندوق برای کاربر را مشخص نمایید"_s, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Counted again in each round, so one wrongly saved user does not make the later cases
        // fail as well.
        const qint64 before = userCount();
        fillNewUser(u"newone"_s);
        c.spoil();
        EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), c.message);
        // The form must stay in editing mode after the refusal, so that the typed values are not
        // lost.
        EXPECT_TRUE(form->editing());
        EXPECT_EQ(child<QTabWidget>(u"RzPage_User"_s)->currentIndex(), c.tab);
        EXPECT_EQ(userCount(), before);
        // Leaves the refused entry, so that the next round's F4 starts from a fresh one.
        key(Qt::Key_Escape);
        EXPECT_FALSE(form->editing());
    }
}

TEST_P(UserManagerFormTest, EditingWithoutPasswordKeepsItAndOnlyTheOwnRowMovesTheIdleLimit)
{
    // Read before any save; it is compared unchanged after each round, since the password edits
    // are left empty.
    const QString hash = stored(clerk, u"WorkPass"_s);
    env().details().TimeOutWork = 120;
    struct Case
    {
        QString typed;
        int savedAs;
    };
    // The limit starts at 30: 29 and an empty text are stored as 0, while 30 and 900 are kept as
    // typed.
    for (const Case &c : {Case{u"29"_s, 0}, Case{u"30"_s, 30}, Case{QString(), 0}, Case{u"900"_s, 900}}) {
        SCOPED_TRACE(c.typed.toStdString());
        cursorOn(clerk);
        key(Qt::Key_F2);
        EXPECT_TRUE(child<QComboBox>(u"RzCombo_TypeID"_s)->isEnabled());
        type(u"Ed_TimeOutWork"_s, c.typed);
        // The fixture adds the clerk without a cash box, and the save would refuse the entry
        // without one.
        type(u"Ed_CashID"_s, QString::number(cash));
        EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
        EXPECT_EQ(stored(clerk, u"TimeOutWork"_s).toInt(), c.savedAs);
        EXPECT_EQ(stored(clerk, u"WorkPass"_s), hash);
        // The running session belongs to the administrator, so saving the clerk must not move its
        // limit.
        EXPECT_EQ(env().details().TimeOutWork, 120);
    }

    // The logged-in administrator: the type stays locked, the rights and the idle limit change at once.
    cursorOn(admin);
    key(Qt::Key_F2);
    EXPECT_FALSE(child<QComboBox>(u"RzCombo_TypeID"_s)->isEnabled());
    // Every box but the third is ticked, which gives 11011.
    for (int box = 1; box <= 5; ++box)
        child<QCheckBox>(u"RzCheck_Acc0%1"_s.arg(box))->setChecked(box != 3);
    type(u"Ed_TimeOutWork"_s, u"45"_s);
    type(u"Ed_CashID"_s, QString::number(cash));
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
    EXPECT_EQ(stored(admin, u"StrWorkAcc"_s), u"11011"_s);
    EXPECT_EQ(stored(admin, u"StrAdminStatus"_s), u"11111"_s);
    // Here the edited user is the one logged in, so the session's limit goes from 120 to 45
    // without a new login.
    EXPECT_EQ(env().details().TimeOutWork, 45);
    EXPECT_EQ(env().details().UserID, admin);
}

TEST_P(UserManagerFormTest, SpaceBlocksAndUnblocksAUserButNeverTheAdministrator)
{
    QWidget *grid = child<QWidget>(u"DBGridEh_View"_s);
    const QString name = stored(clerk, u"UserName"_s);
    cursorOn(clerk);
    key(Qt::Key_Space, grid);
    // Blocking leaves 00001 in the status, and the second Space brings back 11111.
    EXPECT_EQ(stored(clerk, u"StrWorkStatus"_s), u"00001"_s);
    // Only the status changes: name, type and password stay.
    EXPECT_EQ(stored(clerk, u"UserName"_s), name);
    EXPECT_EQ(stored(clerk, u"StrAdminStatus"_s), u"00011"_s);
    // The lookup still finds the blocked user by the old password, which shows that the password
    // was not rewritten.
    EXPECT_EQ(TableKUsers(env()).PRO_InputTableK(0, u"clerk"_s, u"pw-clerk"_s, TableKUsers::kLoginLookup),
              clerk * 666666LL);
    // The cursor is set again, so the second press does not depend on where the first one left the
    // list.
    cursorOn(clerk);
    key(Qt::Key_Space, grid);
    EXPECT_EQ(stored(clerk, u"StrWorkStatus"_s), u"11111"_s);

    cursorOn(admin);
    // The key press itself raises the message, with no question first, and the status stays as it
    // was.
    EXPECT_EQ(boxOf([&] { key(Qt::Key_Space, grid); }), u"کاربر مدیر غیرفعال نمیشود"_s);
    EXPECT_EQ(stored(admin, u"StrWorkStatus"_s), u"11111"_s);
}

TEST_P(UserManagerFormTest, InvoiceAccountsArePickedSavedAndReloadedPerUser)
{
    // The hub's account picker, standing in for the picker window: it
    // chooses the account it is told and keeps the key that opened it.
    TextRights rights;
    bool picked = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    AccountHub accounts(env(), rights, picked, ids, names);
    // Read by the picker at the moment it is opened; 0 stands for closing it without a choice.
    qint64 choose = 0;
    QStringList keys;
    const auto pick = [&](const AccountHub::PickRequest &r) {
        keys << r.keyText;
        if (choose > 0)
            accounts.PRO_MainAcc_2_Variant(int(choose));
    };
    accounts.setPickers(pick, pick, [] {});
    // Replaces the fixture's form, which was built without an account hub and so could not open
    // these pickers.
    form = std::make_unique<TForm26K>(env(), &accounts);
    form->show();
    const qint64 otherCash = db().insert(u"INSERT INTO MainAcc (nameacc, CodeAcc) VALUES (:n, :c)"_s,
                                         {{u"n"_s, u"صندوق فروشگاه"_s}, {u"c"_s, 11102}}, u"id"_s);

    // Two new users, each with a cash box of their own.
    for (const auto &[login, account] : {std::pair{u"first"_s, cash}, std::pair{u"second"_s, otherCash}}) {
        fillNewUser(login);
        // Clears the account that fillNewUser typed, so that the id found below can only come from
        // the picker.
        type(u"Ed_CashID"_s, {});
        QLineEdit *cashName = child<QLineEdit>(u"Ed_CashName"_s);
        choose = account;
        QTest::keyClick(cashName, Qt::Key_1);
        // The digit that opened the picker is passed on to it as its starting text.
        EXPECT_EQ(keys.last(), u"1"_s);
        EXPECT_EQ(child<QLineEdit>(u"Ed_CashID"_s)->text(), QString::number(account));
        EXPECT_FALSE(cashName->text().isEmpty());
        EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());
    }
    const int first = db().scalar(u"SELECT ID FROM TableK WHERE WorkName = 'first'"_s).toInt();
    const int second = db().scalar(u"SELECT ID FROM TableK WHERE WorkName = 'second'"_s).toInt();

    // Both users are opened in turn, so a cash box saved under the wrong user or kept from the
    // previous one would show.
    for (const auto &[user, name] : {std::pair{first, u"صندوق مرکزی"_s}, std::pair{second, u"صندوق فروشگاه"_s}}) {
        cursorOn(user);
        key(Qt::Key_F2);
        EXPECT_EQ(child<QLineEdit>(u"Ed_CashName"_s)->text(), name);
        key(Qt::Key_Escape);
    }

    // Backspace takes the cash box away, and the save asks for it again.
    cursorOn(first);
    key(Qt::Key_F2);
    QTest::keyClick(child<QLineEdit>(u"Ed_CashName"_s), Qt::Key_Backspace);
    EXPECT_TRUE(child<QLineEdit>(u"Ed_CashID"_s)->text().isEmpty());
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), u"حساب صندوق برای کاربر را مشخص نمایید"_s);
}

TEST_P(UserManagerFormTest, InADetailAccountCompanyTheRolesAreDetailAccountsUnderTheGroups)
{
    // Switches the company to detail accounts. It is set before the new form is built, along with
    // the group bindings, so the form finds both.
    env().details().Employer2_Ts4UseTafsili = 11;
    const auto bindGroup = [this](int unit, qint64 account) {
        // The groups are bound to user 1 with ID_Input 12 and no detail account: unit 1 is the
        // cash group, unit 157 the buyers.
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES (1, :u, :a, 0, 12)"_s,
                  {{u"u"_s, unit}, {u"a"_s, account}});
    };
    const qint64 buyers = db().insert(u"INSERT INTO MainAcc (nameacc, CodeAcc) VALUES ('بدهکاران', 11301)"_s, {}, u"id"_s);
    bindGroup(1, cash);
    bindGroup(157, buyers);
    const qint64 till = db().insert(u"INSERT INTO MainTafsili (nameacc, CodeAcc) VALUES ('صندوق شعبه', 1001)"_s, {}, u"ID"_s);

    QList<qint64> groupsAsked;
    UserListServices services;
    services.pickDetailUnder = [&](QPoint, qint64 group, const QString &) -> std::optional<UserListServices::Choice> {
        // Keeps the group the form asked under; the answer is the same detail account each time.
        groupsAsked << group;
        return UserListServices::Choice{till, 1001, u"صندوق شعبه"_s, {}};
    };
    form = std::make_unique<TForm26K>(env(), nullptr);
    form->setListServices(services);
    form->show();

    // A new user: the hidden account edits hold the group accounts and the
    // cash test passes without a detail account.
    key(Qt::Key_F4);
    EXPECT_EQ(child<QLineEdit>(u"Ed_CashID"_s)->text(), QString::number(cash));
    EXPECT_EQ(child<QLineEdit>(u"Ed_BuyOtherID01"_s)->text(), QString::number(buyers));
    type(u"Ed_UserName"_s, u"صندوقدار شعبه"_s);
    type(u"Ed_WName"_s, u"till"_s);
    type(u"Ed_Pass01"_s, u"s3cret"_s);
    type(u"Ed_Pass02"_s, u"s3cret"_s);
    QTest::keyClick(child<QLineEdit>(u"Ed_CashName"_s), Qt::Key_A);
    // One request, and under the cash group, so the key in the cash edit neither opened the picker
    // twice nor used the buyers' group.
    EXPECT_EQ(groupsAsked, QList<qint64>{cash});
    EXPECT_EQ(child<QLineEdit>(u"Ed_CashIDTafsili"_s)->text(), QString::number(till));
    EXPECT_EQ(boxOf([&] { key(Qt::Key_F5); }), QString());

    const int saved = db().scalar(u"SELECT ID FROM TableK WHERE WorkName = 'till'"_s).toInt();
    const DataSet row = db().query(u"SELECT Id_Acc, IDTafsili FROM AccAuto WHERE Id_User = :u AND Id_Unit = 1 "
                                   "AND ID_Input = 12"_s, {{u"u"_s, saved}});
    // Exactly one row for the role: it carries the group account and the chosen detail account
    // side by side.
    ASSERT_EQ(row.allRows().size(), 1);
    EXPECT_EQ(row.allRows().first().value(0).toLongLong(), cash);
    EXPECT_EQ(row.allRows().first().value(1).toLongLong(), till);

    // Editing the user shows the detail account's name again.
    cursorOn(saved);
    key(Qt::Key_F2);
    EXPECT_EQ(child<QLineEdit>(u"Ed_CashName"_s)->text(), u"صندوق شعبه"_s);
    EXPECT_EQ(child<QLineEdit>(u"Ed_CashIDTafsili"_s)->text(), QString::number(till));
}

} // namespace

VARDA_ON_BOTH_ENGINES(UserManagerFormTest);
