/*
 * Exercises the form that grants users access to fiscal periods, from the key press in the grid
 * down to the stored YearsUser rows. The fixture creates the periods first and the users
 * afterwards, then shows the form over them. Tests toggle rows with Space, save with F5 while a
 * driver answers the question box, and compare the grid's text with the database, where 1 allows
 * and 2 denies. The last test skips the form and calls the stored procedure itself.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/users/TForm_YearsUser.h"
#include "hub/company/FiscalPeriodLookup.h"
#include "hub/users/TableKUserEntry.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two periods (the second closed) and two users, the administrator logged in.
class PeriodAccessFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The periods must exist before the users are added: the tests expect a new user to have
        // an access row for both without inserting one.
        open = period(1, u"1403/01/01"_s, 1);
        closed = period(2, u"1404/01/01"_s, 2);
        env().details().UserID = 1;
        admin = addUser(u"admin"_s, 1);
        clerk = addUser(u"clerk"_s, 3);
        form = std::make_unique<TForm_YearsUser>(env());
        form->show();
        grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
        ASSERT_NE(grid, nullptr);
    }

    qint64 period(int number, const QString &start, int status)
    {
        // The end date reuses the year of the start: 1403/01/01 gives 1403/12/29.
        return db().insert(u"INSERT INTO YearsTb (YearsID, StartD, FinishD, StatusYears) VALUES (:n, :s, :f, :st)"_s,
                           {{u"n"_s, number}, {u"s"_s, start}, {u"f"_s, start.left(4) + u"/12/29"_s},
                            {u"st"_s, status}},
                           u"id"_s);
    }

    int addUser(const QString &login, int typePosition)
    {
        TableKUserEntry u;
        u.UserName_In = login;
        u.WorkName_In = login;
        u.WorkPass_In = u"pw"_s;
        u.AdminStatus_In = typePosition;
        u.WorkStatus_In = 11111;
        u.IdUser_Work = 1;
        return TableKUsers(env()).PRO_CreateEditTableK(u);
    }

    int workAble(int user, qint64 periodId)
    {
        return db().scalar(u"SELECT WorkAble FROM YearsUser WHERE UserID = :u AND YearsID = :y"_s,
                           {{u"u"_s, user}, {u"y"_s, periodId}}).toInt();
    }

    void space(int user)
    {
        // Space acts on the current row, so the cursor has to be on the user first. A failed
        // ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(grid->table()->Locate(u"UserID"_s, user));
        QTest::keyClick(grid, Qt::Key_Space);
    }

    QString shown(int user)
    {
        grid->table()->Locate(u"UserID"_s, user);
        return grid->table()->value(u"StrWorkAble"_s).toString();
    }

    void saveAnswering(const QString &button)
    {
        // The driver has to exist before F5 is sent, because the key click does not return while
        // the modal box is open. Without a button of the wanted text the box is closed with 0, so
        // the test cannot hang on it.
        ModalDriver driver([button](QDialog *box) {
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                if (b->text() == button)
                    return b->click();
            box->done(0);
        });
        QTest::keyClick(form.get(), Qt::Key_F5);
        EXPECT_TRUE(driver.shown());
    }

    qint64 open = 0;
    qint64 closed = 0;
    int admin = 0;
    int clerk = 0;
    std::unique_ptr<TForm_YearsUser> form;
    // Belongs to the form, so it is valid only as long as the form is.
    DBGridEh *grid = nullptr;
};

TEST_P(PeriodAccessFormTest, NewUsersMayOpenEveryPeriodAndOnlyActivePeriodsAreListed)
{
    EXPECT_EQ(workAble(clerk, open), 1);
    EXPECT_EQ(workAble(clerk, closed), 1);
    MemoryTable *rows = grid->table();
    // Two users times one active period make two rows; the closed period adds none.
    EXPECT_EQ(rows->RecordCount(), 2);
    for (rows->First(); !rows->Eof(); rows->Next())
        EXPECT_EQ(rows->value(u"PeriodNum"_s).toInt(), 1);
}

TEST_P(PeriodAccessFormTest, SpaceSwitchesOtherUsersAndTheSavedDenialRefusesTheLogIn)
{
    space(clerk);
    EXPECT_EQ(shown(clerk), u"خیر"_s);
    // The logged-in administrator cannot take away their own access: the row still shows yes after
    // the key.
    space(admin);
    EXPECT_EQ(shown(admin), u"بله"_s);

    // Not saved: the database still allows.
    saveAnswering(u"خیر"_s);
    EXPECT_EQ(workAble(clerk, open), 1);

    // Two presses cancel each other out, so the "no" seen afterwards also proves that the declined
    // save kept the unsaved edit in the grid.
    space(clerk);
    space(clerk);
    EXPECT_EQ(shown(clerk), u"خیر"_s);
    // The administrator's own row, changed elsewhere meanwhile, is not written back.
    db().exec(u"UPDATE YearsUser SET WorkAble = 2 WHERE UserID = :u"_s, {{u"u"_s, admin}});
    saveAnswering(u"بله"_s);
    EXPECT_EQ(workAble(clerk, open), 2);
    EXPECT_EQ(workAble(clerk, closed), 1);
    EXPECT_EQ(workAble(admin, open), 2);
    EXPECT_LT(FiscalPeriodLookup(env()).PRO_AV_YearsUser(clerk, int(open), 44), 1);
    EXPECT_EQ(shown(clerk), u"خیر"_s);
}

TEST_P(PeriodAccessFormTest, TheWriteRefusesCallsWithoutItsKeyOrWithAStrangeValue)
{
    const qint64 row = db().scalar(u"SELECT ID FROM YearsUser WHERE UserID = :u AND YearsID = :y"_s,
                                   {{u"u"_s, clerk}, {u"y"_s, open}}).toLongLong();
    struct Case
    {
        int key;
        int work;
        int able;
    };
    // Each case spoils one argument: the key, the work number, or the access value, 5 being
    // neither 1 nor 2.
    for (const Case &c : {Case{1234567, 987, 2}, Case{4026157, 988, 2}, Case{4026157, 987, 5}}) {
        // The row is addressed by its ID, with user and period passed as 0. After each refused
        // call it must still hold 1.
        env().connection().call(u"AA_CreateEdit_YearsUser"_s,
                                {{u"@ID_In"_s, row}, {u"@UserID_In"_s, 0}, {u"@YearsID_In"_s, 0},
                                 {u"@WorkAble_In"_s, c.able}, {u"@ID4Inp"_s, c.key}, {u"@IDWork"_s, c.work}});
        EXPECT_EQ(workAble(clerk, open), 1);
    }
}

} // namespace

VARDA_ON_BOTH_ENGINES(PeriodAccessFormTest);
