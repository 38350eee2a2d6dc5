/*
 * Drives TableKUsers against a test database. Users are written through PRO_CreateEditTableK,
 * whose returned id feeds the later steps: a log-in through PRO_InputTableK, a rights question
 * through PRO_GetStatusOneCol_OfTableK, or a plain SELECT on TableK. The last argument of
 * PRO_InputTableK picks its task, 1080 for a log-in and 2030 for the test of a login name.
 * Failures show up in the fixture's reports list, so a test that expects a specific report first
 * makes sure which call caused it.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/users/TableKUserEntry.h"
#include "hub/users/TableKUsers.h"
#include "platform/security/PasswordHash.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

namespace {

class TableKUsersTest : public HubDatabaseTest
{
protected:
    // Both names are filled, so a write of this entry is a full one, and the untouched
    // IdUserIn_4TbK makes it a new user. WorkAcc_In 101 is stored as "00101", which the rights
    // test reads back as rights 1 and 3 without 2.
    TableKUserEntry user(const QString &login, const QString &password, int admin = 2)
    {
        TableKUserEntry u;
        u.UserName_In = QStringLiteral("کاربر ") + login;
        u.WorkName_In = login;
        u.WorkPass_In = password;
        u.WorkStatus_In = 11111;
        u.NowStatus_In = 1;
        u.AdminStatus_In = admin;
        u.WorkAcc_In = 101;
        u.IdUser_Work = 1;
        return u;
    }

    // Reads the table directly, because the hub's own read leaves out the password column. The
    // column name is put into the SQL text, as a bound value cannot name a column; the id is
    // bound.
    QString stored(int id, const QString &column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM TableK WHERE ID = :id").arg(column),
                           {{QStringLiteral("id"), id}}).toString();
    }

    // A new object for each call, so whatever a later call sees has to come from the database or
    // the shared env(), not from a member of TableKUsers.
    TableKUsers users() { return TableKUsers(env()); }
};

TEST_P(TableKUsersTest, PasswordsAreSaltedHashesThatOnlyTheRightPasswordOpens)
{
    const int first = users().PRO_CreateEditTableK(user(QStringLiteral("ali"), QStringLiteral("Secret#1")));
    const int second = users().PRO_CreateEditTableK(user(QStringLiteral("reza"), QStringLiteral("Secret#1")));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);

    // Same password, different salts; never the clear text in any column.
    const QString hash1 = stored(first, QStringLiteral("WorkPass"));
    EXPECT_TRUE(PasswordHash::looksHashed(hash1));
    EXPECT_NE(hash1, stored(second, QStringLiteral("WorkPass")));
    // SELECT * covers a column added later as well, without a change here.
    const DataSet table = db().query(QStringLiteral("SELECT * FROM TableK"));
    for (const QVariantList &row : table.allRows())
        for (const QVariant &v : row)
            EXPECT_FALSE(v.toString().contains(QStringLiteral("Secret#1")));

    // Log-in: id x 666666 for the right pair, below 666666 for anything else.
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("ali"), QStringLiteral("Secret#1"), 1080), first * 666666LL);
    // The login name ignores case, the password does not: "ALI" opens the account of ali, while
    // "secret#1" below fails.
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("ALI"), QStringLiteral("Secret#1"), 1080), first * 666666LL);
    // The smallest id is 1 and answers 1 x 666666 = 666666, so a lower number cannot stand for a
    // user.
    EXPECT_LT(users().PRO_InputTableK(0, QStringLiteral("ali"), QStringLiteral("secret#1"), 1080), 666666);
    EXPECT_LT(users().PRO_InputTableK(0, QStringLiteral("nobody"), QStringLiteral("Secret#1"), 1080), 666666);

    // A read never answers the password column.
    DataSet all;
    all.setCaller(&env().connection());
    all.setProcedure(QStringLiteral("AV_TableK"));
    // With @Inp01 at 0 the read is not narrowed to one user, hence the two records below.
    all.Parameters() = ProcParams{{QStringLiteral("@Inp01"), 0}, {QStringLiteral("@Inp06"), 3060}};
    all.Open();
    EXPECT_EQ(all.RecordCount(), 2);
    EXPECT_FALSE(all.hasField(QStringLiteral("WorkPass")));
    // The two refused log-ins above are ordinary answers and leave no report.
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(TableKUsersTest, EditKeepsTheStoredPasswordWhenNoneIsGiven)
{
    const int id = users().PRO_CreateEditTableK(user(QStringLiteral("ali"), QStringLiteral("Old#Pass")));
    TableKUserEntry edit = user(QStringLiteral("ali2"), QString());
    // A set id turns the write into an edit, which answers the same id.
    edit.IdUserIn_4TbK = id;
    EXPECT_EQ(users().PRO_CreateEditTableK(edit), id);
    // The new name with the old password proves both halves: the name was replaced, the hash was
    // kept.
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("ali2"), QStringLiteral("Old#Pass"), 1080), id * 666666LL);

    edit.WorkPass_In = QStringLiteral("New#Pass");
    users().PRO_CreateEditTableK(edit);
    EXPECT_LT(users().PRO_InputTableK(0, QStringLiteral("ali2"), QStringLiteral("Old#Pass"), 1080), 666666);
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("ali2"), QStringLiteral("New#Pass"), 1080), id * 666666LL);

    // Without both names only the work status changes: the user is blocked.
    TableKUserEntry block;
    block.IdUserIn_4TbK = id;
    block.WorkStatus_In = 1;
    block.IdUser_Work = 1;
    EXPECT_EQ(users().PRO_CreateEditTableK(block), id);
    EXPECT_EQ(stored(id, QStringLiteral("StrWorkStatus")), QStringLiteral("00001"));
    // The empty names of the entry must not overwrite the stored ones.
    EXPECT_EQ(stored(id, QStringLiteral("WorkName")), QStringLiteral("ali2"));
    // Status 1 is padded to "00001", and right 6 is held only for "11111", so the answer is 0.
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(id, QStringLiteral("StrWorkStatus"), 6), 0);
}

TEST_P(TableKUsersTest, LoginNameTestSeesOnlyOtherUsers)
{
    const int ali = users().PRO_CreateEditTableK(user(QStringLiteral("ali"), QStringLiteral("x")));
    // The first argument is the user to leave out of the search, so a user may keep the own name
    // on an edit.
    EXPECT_EQ(users().PRO_InputTableK(ali, QStringLiteral("ali"), QString(), 2030), 0);
    // Id 0 leaves nobody out, and "Ali" collides with ali because case is ignored here too.
    EXPECT_NE(users().PRO_InputTableK(0, QStringLiteral("Ali"), QString(), 2030), 0);
    EXPECT_NE(users().PRO_InputTableK(ali + 1, QStringLiteral("ali"), QString(), 2030), 0);
}

TEST_P(TableKUsersTest, WritesRightsTextsAndTestsThem)
{
    const int admin = users().PRO_CreateEditTableK(user(QStringLiteral("boss"), QStringLiteral("p"), 1));
    const int clerk = users().PRO_CreateEditTableK(user(QStringLiteral("clerk"), QStringLiteral("p"), 2));
    EXPECT_EQ(stored(admin, QStringLiteral("StrAdminStatus")), QStringLiteral("11111"));
    // Type 1 fills all five positions; type 2 is written as its binary digits, 10 padded to
    // "00010".
    EXPECT_EQ(stored(clerk, QStringLiteral("StrAdminStatus")), QStringLiteral("00010"));
    EXPECT_EQ(stored(clerk, QStringLiteral("StrWorkAcc")), QStringLiteral("00101"));
    EXPECT_EQ(stored(clerk, QStringLiteral("StrWorkDoc")), QStringLiteral("0"));

    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(admin, QStringLiteral("StrAdminStatus"), 6), 1);
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(clerk, QStringLiteral("StrAdminStatus"), 6), 0);
    // Positions count from the right: in "00101" right 1 is 1, right 2 is 0 and right 3 is 1.
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(clerk, QStringLiteral("StrWorkAcc"), 1), 1);
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(clerk, QStringLiteral("StrWorkAcc"), 2), 0);
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(clerk, QStringLiteral("StrWorkAcc"), 3), 1);
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(clerk, QStringLiteral("StrWorkDoc"), 5), 0);
    // A user that does not exist holds no right, and neither does "no one"
    // (0 before the login, -1 after a failed one) while an administrator
    // exists; a failure answers 0 after a log line.
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(999, QStringLiteral("StrAdminStatus"), 6), 0);
    for (int nobody : {0, -1})
        EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(nobody, QStringLiteral("StrAdminStatus"), 6), 0) << nobody;
    // Checked before the bad column is asked for, so that the single report below can only come
    // from that call.
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(users().PRO_GetStatusOneCol_OfTableK(admin, QStringLiteral("NoSuchColumn"), 1), 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().box);
}

TEST_P(TableKUsersTest, TheCompanyCreationWritesItsFirstUserAsUserOne)
{
    TableKUserEntry first = user(QStringLiteral("مدیر"), QStringLiteral("first"), 1);
    // This id names no row to edit: on the empty table the write creates user 1, whose log-in then
    // answers 1 x 666666.
    first.IdUserIn_4TbK = 2000000000;
    EXPECT_EQ(users().PRO_CreateEditTableK(first), 1);
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("مدیر"), QStringLiteral("first"), 1080), 666666);
}

TEST_P(TableKUsersTest, LoadsTheLoggedInUserAndMakesTheBackupFolder)
{
    QTemporaryDir dir;
    TableKUserEntry u = user(QStringLiteral("ali"), QStringLiteral("p"));
    u.AutoCreateBackUp_In = 11111;
    u.CompressAutoCreateBackUp_In = 1111;
    u.TimeOutWork_In = 300;
    // Neither a nor a/b exists yet, so both levels have to be made.
    u.AdressAutoCreateBackUp_In = dir.filePath(QStringLiteral("a/b/"));
    const int id = users().PRO_CreateEditTableK(u);

    // The result lands in the shared pro().DetailsApp, not in a return value.
    users().PRO_GetDetailOfUser(id);
    const TAppDetail &app = pro().DetailsApp;
    EXPECT_EQ(app.UserID, id);
    EXPECT_EQ(app.UserWName, QStringLiteral("ali"));
    EXPECT_EQ(app.TimeOutWork, 300);
    EXPECT_TRUE(app.TS4_AutoCreateBackUp);
    EXPECT_FALSE(app.TS4_CompressAutoCreateBackUp);   // 1111 pads to 01111
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("a/b"))).exists());

    // An unknown id has to clear what ali left in DetailsApp, or the former user would seem to be
    // logged in still.
    users().PRO_GetDetailOfUser(4242);
    EXPECT_EQ(pro().DetailsApp.UserID, -1);
    EXPECT_TRUE(pro().DetailsApp.UserWName.isEmpty());
}

TEST_P(TableKUsersTest, FailuresReachTheLogWithoutTheClearPassword)
{
    // Without the table both calls below must fail, each with one report.
    db().execDdl(QStringLiteral("DROP TABLE TableK"));
    EXPECT_EQ(users().PRO_InputTableK(0, QStringLiteral("ali"), QStringLiteral("Leak#Me"), 1080), 0);
    EXPECT_EQ(users().PRO_CreateEditTableK(user(QStringLiteral("ali"), QStringLiteral("Leak#Me"))), 0);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_FALSE(reports.at(0).box);   // the log-in lookup only logs
    EXPECT_TRUE(reports.at(1).box);    // the write shows its box
    for (const auto &r : reports)
        EXPECT_FALSE(r.text.contains(QStringLiteral("Leak#Me"))) << r.text.toStdString();
}

TEST_P(TableKUsersTest, FillsTheComboOfUsers)
{
    users().PRO_CreateEditTableK(user(QStringLiteral("ali"), QStringLiteral("p")));
    QComboBox combo;
    users().PRO_TableK_2RzCombo(&combo, true);
    // The flag true puts the entry for all users ahead of the one stored user, 1 + 1 = 2.
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("همه"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("کاربر ali"));
}

// TEST_P bodies run only once their suite is instantiated.
VARDA_ON_BOTH_ENGINES(TableKUsersTest);

} // namespace
