/*
 * Checks that the menu-caption form edits one user's SettingItem captions at a time. The form
 * holds the chosen user's rows in a memory table; rename changes that table only, save writes it
 * to the database, and choosing a user loads it afresh. Two users with equal rows make a write to
 * the wrong one visible.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_SettingMenuName.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class MenuNameForm : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        me = addUser(u"admin"_s);
        other = addUser(u"clerk"_s);
        pro().DetailsApp.UserID = me;
        for (int user : {me, other})
            db().exec(u"INSERT INTO SettingItem (UserID, ItemName, ShowHide, ItemCaption01, ItemCaption02) "
                      "VALUES (:user, 'RzGroup_Doc', 11, 'عملیات سند', 'اسناد')"_s,
                      {{u"user"_s, user}});
        form = std::make_unique<TForm_SettingMenuName>(env(), [this] { ++applied; });
        form->show();
    }

    int addUser(const QString &login)
    {
        return int(db().insert(u"INSERT INTO TableK (UserName, WorkName) VALUES (:login, :login2)"_s,
                               {{u"login"_s, login}, {u"login2"_s, login}}, u"ID"_s));
    }
    // Filters by user alone, which is enough as SetUp gives each user a single SettingItem row.
    QString caption(int user)
    {
        return db().scalar(u"SELECT ItemCaption01 FROM SettingItem WHERE UserID = :user"_s, {{u"user"_s, user}})
            .toString();
    }
    void chooseUser(int id)
    {
        auto *users = form->findChild<QComboBox *>(u"RzCombo_User"_s);
        users->setCurrentIndex(users->findData(QString::number(id)));
        // setCurrentIndex does not emit activated, a signal for user choices only, so the helper
        // emits it to make the form switch.
        emit users->activated(users->currentIndex());
    }
    void rename(const QString &text)
    {
        MemoryTable &rows = form->memTable();
        // ASSERT_TRUE leaves only this helper; the calling test goes on after a failed Locate.
        ASSERT_TRUE(rows.Locate(u"ItemName"_s, u"RzGroup_Doc"_s));
        rows.setValue(u"ItemCaption01"_s, text);
        rows.Post();
    }
    void save() { form->findChild<QPushButton *>(u"Bit_Save"_s)->click(); }

    std::unique_ptr<TForm_SettingMenuName> form;
    int me = 0;
    int other = 0;
    int applied = 0;
};

TEST_P(MenuNameForm, ARenamedItemIsSavedForItsUserOnly)
{
    chooseUser(other);
    EXPECT_EQ(form->UserID_4WorkThis, other);
    rename(u"سندها"_s);
    save();
    EXPECT_EQ(caption(other), u"سندها"_s);
    EXPECT_EQ(caption(me), u"عملیات سند"_s);
    EXPECT_EQ(db().scalar(u"SELECT ItemCaption02 FROM SettingItem WHERE UserID = :user"_s, {{u"user"_s, other}})
                  .toString(),
              u"اسناد"_s);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(MenuNameForm, ChangingTheUserDropsUnsavedNames)
{
    rename(u"نام تازه"_s);
    chooseUser(other);
    // Going to another user and back reloads the rows, so the save below writes the old caption
    // and still runs the callback once.
    chooseUser(me);
    EXPECT_EQ(form->memTable().value(u"ItemCaption01"_s).toString(), u"عملیات سند"_s);
    save();
    EXPECT_EQ(caption(me), u"عملیات سند"_s);
    EXPECT_EQ(applied, 1);
}

VARDA_ON_BOTH_ENGINES(MenuNameForm);

} // namespace
