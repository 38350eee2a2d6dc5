/*
 * Tests the form that ticks main-form items on or off for a chosen user, comparing its check boxes
 * with SettingItem.ShowHide, where 11 stands for ticked and 10 for unticked. Choosing a user fills
 * the boxes from that user's rows, save writes them back, and the callback counted in applied runs
 * when the saved user is the logged-in one. Items without a row show their design state until a
 * save creates the row.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_SettingItemMain.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class SettingItemMainForm : public HubDatabaseTest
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
        // Only the other user gets a row, unticked and with its own caption, so values loaded from
        // the table can be told from the design defaults.
        db().exec(u"INSERT INTO SettingItem (UserID, ItemName, ShowHide, ItemCaption01) "
                  "VALUES (:user, 'RzGroup_Doc', 10, 'اسناد من')"_s,
                  {{u"user"_s, other}});
        form = std::make_unique<TForm_SettingItemMain>(env(), [this] { ++applied; });
        form->show();
    }

    int addUser(const QString &login)
    {
        return int(db().insert(u"INSERT INTO TableK (UserName, WorkName) VALUES (:login, :login2)"_s,
                               {{u"login"_s, login}, {u"login2"_s, login}}, u"ID"_s));
    }

    // Returns the QVariant unconverted: a missing row gives an invalid value, which toInt() would
    // turn into 0.
    QVariant stored(int user, const QString &item)
    {
        return db().scalar(u"SELECT ShowHide FROM SettingItem WHERE UserID = :user AND ItemName = :item"_s,
                           {{u"user"_s, user}, {u"item"_s, item}});
    }

    QCheckBox *box(const QString &name) { return form->findChild<QCheckBox *>(name); }
    void save() { form->findChild<QPushButton *>(u"Bit_Save"_s)->click(); }
    void chooseUser(int id)
    {
        auto *users = form->findChild<QComboBox *>(u"RzCombo_User"_s);
        users->setCurrentIndex(users->findData(QString::number(id)));
        emit users->activated(users->currentIndex());
    }

    std::unique_ptr<TForm_SettingItemMain> form;
    int me = 0;
    int other = 0;
    int applied = 0;
};

TEST_P(SettingItemMainForm, AnotherUsersItemsAreSavedForThemAndLeaveTheMainFormAlone)
{
    chooseUser(other);
    EXPECT_EQ(form->UserID_4WorkThis, other);
    EXPECT_FALSE(box(u"RzGroup_Doc"_s)->isChecked());
    EXPECT_EQ(box(u"RzGroup_Doc"_s)->text(), u"اسناد من"_s);
    // No row yet: shown as designed, with the design caption.
    EXPECT_TRUE(box(u"RzPanel_ShowChek"_s)->isChecked());
    EXPECT_EQ(box(u"RzPanel_ShowChek"_s)->text(), u"چک های سررسید"_s);

    box(u"RzGroup_Doc"_s)->setChecked(true);
    box(u"RzPanel_ShowChek"_s)->setChecked(false);
    save();

    EXPECT_EQ(stored(other, u"RzGroup_Doc"_s).toInt(), 11);
    EXPECT_EQ(stored(other, u"RzPanel_ShowChek"_s).toInt(), 10);
    // The seeded row must be updated in place, not joined by a second one.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SettingItem WHERE UserID = :user AND ItemName = 'RzGroup_Doc'"_s,
                          {{u"user"_s, other}}).toInt(), 1);
    EXPECT_FALSE(stored(me, u"RzPanel_ShowChek"_s).isValid());
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(reports.isEmpty());

    // Leaving and returning drops what the boxes hold, so the ticks seen next come from the saved
    // rows.
    chooseUser(me);
    chooseUser(other);
    EXPECT_TRUE(box(u"RzGroup_Doc"_s)->isChecked());
    EXPECT_FALSE(box(u"RzPanel_ShowChek"_s)->isChecked());
}

TEST_P(SettingItemMainForm, OwnItemsApplyAtOnceAndTheHiddenBoxKeepsItsState)
{
    EXPECT_TRUE(box(u"RzGroup_CreateAcc_09"_s)->isHidden());
    box(u"RzPanel_DateTime"_s)->setChecked(false);
    save();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(stored(me, u"RzPanel_DateTime"_s).toInt(), 10);
    // A user cannot click this box while it is hidden, yet save writes its state, 11, where there
    // was no row before.
    EXPECT_EQ(stored(me, u"RzGroup_CreateAcc_09"_s).toInt(), 11);
}

TEST_P(SettingItemMainForm, ChangingTheUserBeforeSavingDropsTheUnsavedTicks)
{
    box(u"RzGroup_Stuff_05"_s)->setChecked(false);
    chooseUser(other);
    chooseUser(me);
    EXPECT_TRUE(box(u"RzGroup_Stuff_05"_s)->isChecked());
    // No save ran, so not even a default row may exist for the item.
    EXPECT_FALSE(stored(me, u"RzGroup_Stuff_05"_s).isValid());
}

VARDA_ON_BOTH_ENGINES(SettingItemMainForm);

} // namespace
