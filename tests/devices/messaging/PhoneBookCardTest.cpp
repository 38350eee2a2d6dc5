/*
 * Tests the contact card first through its plain rules and then as a shown form working on a
 * database. The fixture opens the card through PRO_PhoneBookAddOrEdit, runs a step inside the open
 * card and gets the call's answer once the card has closed. What was stored is read back by query,
 * and IdPhone_ExpPhoneAdd carries the outcome: a new id, 0 after a cancel, or a refusal code.
 */
#include "hub/HubDatabaseTest.h"

#include "devices/messaging/PhoneBookCardRules.h"
#include "devices/messaging/TForm_PhoneBookAdd.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(PhoneBookCardRules, TheChecksBeforeASave)
{
    using namespace PhoneBookCardRules;
    // A last name of three letters passes and one of two is refused. Either number is enough on
    // its own, and a mobile has ten digits: 09121234567 with its zero has eleven and is refused,
    // as is 912123456 with nine.
    const struct
    {
        // These are UTF-8 bytes, two for each Persian letter, so they are decoded before the rule
        // counts letters.
        const char *last, *tel, *mobile;
        bool group;
        QString refusal;
    } cases[] = {
        {"رضا", "", "9121234567", true, {}},
        {"رض", "", "9121234567", true, kShortLastName},
        {"رضا", "2112345678", "", true, {}},
        {"رضا", "", "09121234567", true, kNote},
        {"رضا", "", "912123456", true, kNote},
        {"رضا", "", "9121234567", false, kNote},
    };
    for (const auto &c : cases)
        EXPECT_EQ(refusal(QString::fromUtf8(c.last), QString::fromUtf8(c.tel), QString::fromUtf8(c.mobile), c.group),
                  c.refusal)
            << c.last << " " << c.tel << " " << c.mobile;
}

TEST(PhoneBookCardRules, GroupsTextReadsBackUpToTheFirstUnreadableEntry)
{
    // The separator also follows the last id. This is the form in which the IDGroup column keeps
    // the groups.
    EXPECT_EQ(PhoneBookCardRules::groupText({6, 15}), u"6, 15, "_s);
    EXPECT_EQ(PhoneBookCardRules::groupsOf(u"6, 15, "_s), (QList<int>{6, 15}));
    EXPECT_EQ(PhoneBookCardRules::groupsOf(u"6, x, 15, "_s), QList<int>{6});
    EXPECT_TRUE(PhoneBookCardRules::groupsOf(QString()).isEmpty());
}

// The contact card as its openers use it: through PRO_PhoneBookAddOrEdit.
class PhoneBookCardTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the environment is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Tarikh_Main = u"1403/01/01"_s;
        card = std::make_unique<TForm_PhoneBookAdd>(env());
    }

    // Opens the card as an opener does; `inside` runs while it is shown.
    QString open(int id, int unit, const QString &text, std::function<void()> inside)
    {
        // Queued before the card opens, because the opening call does not return until the card
        // closes; its event loop then runs this step. A card still visible afterwards is
        // cancelled, or the test would hang.
        QTimer::singleShot(0, card.get(), [this, inside] {
            inside();
            if (card->isVisible())
                card->findChild<QPushButton *>(u"Bit_Cancel"_s)->click();
        });
        return pro().PRO_PhoneBookAddOrEdit(u"Form_PhoneBookAdd"_s, id, 0, unit, text);
    }

    QLineEdit *edit(const char *name) const { return card->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString note() const { return card->findChild<QLabel *>(u"Label_Note"_s)->text(); }
    QList<int> checked() const
    {
        QList<int> ids;
        auto *list = card->findChild<QListWidget *>(u"CheckListBox_Group"_s);
        // The group id is kept in the item's user data; the row number is not the id.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ids << list->item(i)->data(Qt::UserRole).toInt();
        return ids;
    }
    void save() { card->findChild<QPushButton *>(u"Bit_Save"_s)->click(); }

    std::unique_ptr<TForm_PhoneBookAdd> card;
};

TEST_P(PhoneBookCardTest, AContactFromASaleInvoiceSavesAndAnswersItsNameAndMobile)
{
    // Id 0 asks for a new contact and unit 6 ticks group 6. A text that is a number lands in the
    // mobile field, whereas a name lands in the last name, as the next test shows.
    const QString answer = open(0, 6, u"9121234567"_s, [this] {
        EXPECT_EQ(card->windowTitle(), u"مخاطب تازه"_s);
        EXPECT_EQ(card->font().family(), u"Samim"_s);
        EXPECT_TRUE(card->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(checked(), QList<int>{6});
        EXPECT_EQ(edit("Ed_Mobile01")->text(), u"9121234567"_s);
        EXPECT_EQ(card->focusWidget(), edit("Ed_LName"));
        // Enter and the arrows move between the edits as in every form.
        QTest::keyClick(edit("Ed_LName"), Qt::Key_Return);
        EXPECT_NE(card->focusWidget(), edit("Ed_LName"));
        QTest::keyClick(card->focusWidget(), Qt::Key_Up);
        EXPECT_EQ(card->focusWidget(), edit("Ed_LName"));
        edit("Ed_LName")->setText(u"رض"_s);
        save();
        // A refused save leaves the card open, so the name can be corrected and saved in the same
        // step.
        EXPECT_EQ(note(), PhoneBookCardRules::kShortLastName);
        edit("Ed_LName")->setText(u"رضا"_s);
        save();
    });
    EXPECT_EQ(answer, u"رضا 9121234567"_s);
    EXPECT_GT(pro().IdPhone_ExpPhoneAdd, 0);
    const DataSet stored = db().query(u"SELECT LName, Mobile01, IDGroup, CountryID FROM PhoneBook"_s);
    ASSERT_EQ(stored.RecordCount(), 1);
    // The test never enters 98; the country is filled in by the card or its save.
    EXPECT_EQ(stored.allRows().first(), (QVariantList{u"رضا"_s, u"9121234567"_s, u"6, "_s, 98}));

    // Edited again, the card finds its groups; a cancelled card answers nothing.
    db().exec(u"UPDATE PhoneBook SET IDGroup = '6, 15, '"_s);
    // The id is passed by value, so it still selects the contact although the cancelled call
    // resets the field to 0.
    const QString again = open(pro().IdPhone_ExpPhoneAdd, 0, QString(), [this] {
        EXPECT_EQ(card->windowTitle(), u"ویرایش مخاطب"_s);
        EXPECT_EQ(checked(), (QList<int>{6, 15}));
        EXPECT_EQ(edit("Ed_LName")->text(), u"رضا"_s);
    });
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(pro().IdPhone_ExpPhoneAdd, 0);
}

TEST_P(PhoneBookCardTest, ANumberOfAnotherContactIsRefusedWithItsNote)
{
    open(0, 6, u"9121234567"_s, [this] {
        edit("Ed_LName")->setText(u"رضایی"_s);
        save();
    });
    open(0, 7, u"کریمی"_s, [this] {
        EXPECT_EQ(edit("Ed_LName")->text(), u"کریمی"_s);
        EXPECT_EQ(checked(), QList<int>{7});
        // Typed key by key as a user would, so the edit's own input handling runs; the leading
        // zero must not stay.
        QTest::keyClicks(edit("Ed_Mobile01"), u"09121234567"_s);
        EXPECT_EQ(edit("Ed_Mobile01")->text(), u"9121234567"_s);
        save();
        EXPECT_EQ(note(), PhoneBookCardRules::kNumberTaken);
        // The field holds a refusal code here instead of a contact id, so callers must not take
        // any value in it for an id.
        EXPECT_EQ(pro().IdPhone_ExpPhoneAdd, PhoneBookCardRules::kTakenByOther2);
        EXPECT_TRUE(card->isVisible());
    });
    EXPECT_EQ(db().query(u"SELECT Id FROM PhoneBook"_s).RecordCount(), 1);
}

// Parameterised tests run only once they are instantiated; without this line the two card tests
// above would not run.
VARDA_ON_BOTH_ENGINES(PhoneBookCardTest);

} // namespace
