#include "accounts/AccountFormsFixture.h"

#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/lookups/LookupsProcedures.h"
#include "database/procedures/users/UserListsProcedures.h"
#include "accounts/TForm_1GridAcc.h"
#include "accounts/TForm_CreateEditAcc.h"
#include "platform/data/Database.h"
#include "support/NamedChild.h"
#include "support/RefusedWrites.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QTabWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The account editor over a company whose phone book and automatic-account
// procedures exist. The hub's pickers are stand-ins that record each request
// and, when told, choose an account as Enter in a picker would.
class AccountEditorLinkTest : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        registerPhoneBookProcedures(registry);
        registerAccAutoProcedures(registry);
        registerUserListsProcedures(registry);
        registerLookupsProcedures(registry);
        // The request is recorded before the choice is made, and the choice reaches the hub inside
        // the same call, so the editor has its answer by the time the key or click returns. One
        // lambda serves as two pickers, so a recorded request does not tell which of them was
        // asked.
        const auto pick = [this](const AccountHub::PickRequest &r) {
            requests << r;
            if (choose > 0)
                hub->PRO_MainAcc_2_Variant(int(choose));
        };
        hub->setPickers(pick, pick, [] {});
    }

    // A new account of level 3 under the Tehran cash account.
    void createLevelThree(TForm_CreateEditAcc &editor, const QString &name)
    {
        // With the create flag set, the id names the parent of the new account. DetailsWork has to
        // be complete before prepare(), which sets the form up from it; the name goes in
        // afterwards.
        editor.DetailsWork = {true, quint32(cashTehran), 0};
        editor.prepare();
        namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setText(name);
    }
    void edit(TForm_CreateEditAcc &editor, quint32 id)
    {
        // Without the create flag the id is the account itself. Because prepare() loads the form
        // anew, the tests can call this on an editor that has just saved.
        editor.DetailsWork = {false, id, 0};
        editor.prepare();
    }
    qint64 count(const char *sql, quint32 id)
    {
        return db().scalar(QString::fromLatin1(sql), {{QStringLiteral("id"), id}}).toLongLong();
    }
    qint64 phoneBookEntries(quint32 id) { return count("SELECT COUNT(*) FROM PhoneBook WHERE Id_Acc = :id", id); }
    qint64 particulars(quint32 id) { return count("SELECT COUNT(*) FROM DetailAcc WHERE Id_Acc = :id", id); }
    QVariant stored(const char *column, quint32 id)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text, while the
        // id is bound. Callers pass literal column names.
        return db().scalar(QStringLiteral("SELECT %1 FROM DetailAcc WHERE Id_Acc = :id").arg(QLatin1String(column)),
                           {{QStringLiteral("id"), id}});
    }

    QList<AccountHub::PickRequest> requests;
    qint64 choose = 0;
};

// Takes one link through its whole life: picked by key, saved, read back, dropped and saved again.
TEST_P(AccountEditorLinkTest, ASalesAgentIsPickedSavedAndDroppedByUnticking)
{
    TForm_CreateEditAcc editor(*hub);
    createLevelThree(editor, QStringLiteral("مشتری یک"));
    editor.show();
    namedChild<QTabWidget>(editor, "PageControl_Acc")->setCurrentIndex(3);
    // Has to be set before the key is sent, because the picker answers while the key is still
    // being handled.
    choose = cashShiraz;
    // The letter does not stay in the field. It travels as the search text of the request, and the
    // field then receives the full name of the chosen account.
    typePersian(namedChild<QLineEdit>(editor, "Ed_SellerName"), QStringLiteral("ش"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.last().keyText, QStringLiteral("ش"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_ID4Seller")->text(), QString::number(cashShiraz));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_SellerName")->text(), QStringLiteral("صندوق شیراز"));
    EXPECT_TRUE(namedChild<QCheckBox>(editor, "Check_Seller")->isChecked());
    // The links share one hub and its answer, so the choice must land in the link that asked and
    // leave its neighbour unticked.
    EXPECT_FALSE(namedChild<QCheckBox>(editor, "Check_Distribution")->isChecked());
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    EXPECT_EQ(stored("ID4Seller", id).toLongLong(), cashShiraz);

    // Reading the account back shows the agent's name with the box ticked.
    edit(editor, id);
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_SellerName")->text(), QStringLiteral("صندوق شیراز"));
    EXPECT_TRUE(namedChild<QCheckBox>(editor, "Check_Seller")->isChecked());
    // click() toggles the box as a user would and emits clicked(), which setChecked() would not.
    // Dropping the link resets the id to "0", not to an empty text, and clears the name.
    namedChild<QCheckBox>(editor, "Check_Seller")->click();
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_ID4Seller")->text(), QStringLiteral("0"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_SellerName")->text(), QString());
    editor.save();
    // Saving an existing account hands back the same id, which shows that the change did not
    // create a second account.
    ASSERT_EQ(editor.DetailsWork.Exp_ID_4NewOrEdit, id);
    EXPECT_EQ(stored("ID4Seller", id).toLongLong(), 0);
    EXPECT_EQ(reports, QStringList());
}

// The account, its particulars and its phone-book entry are one act: when
// the particulars cannot be written, no account is left behind and the
// dialog stays open with what the user typed.
TEST_P(AccountEditorLinkTest, FailedParticularsLeaveNoAccountAndKeepTheDialog)
{
    TForm_CreateEditAcc editor(*hub);
    const QString name = QStringLiteral("صندوق کرج");
    createLevelThree(editor, name);
    namedChild<QLineEdit>(editor, "Ed_MelliCode")->setText(QStringLiteral("0012345678"));
    namedChild<QLineEdit>(editor, "Ed_Tel01")->setText(QStringLiteral("2188776655"));
    // The particulars are the step that fails: the name checks before it still read them.
    refuseWritesTo(db(), QStringLiteral("DetailAcc"));
    editor.save();
    EXPECT_EQ(editor.DetailsWork.Exp_ID_4NewOrEdit, 0u);
    // A QDialog that was never accepted has the result Rejected, so this shows that save() did not
    // accept the dialog.
    EXPECT_NE(editor.result(), int(QDialog::Accepted));
    // Looked up by name, since the failed save leaves no id to search with.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE nameacc = :n"), {{QStringLiteral("n"), name}})
                  .toLongLong(),
              0);
    // Ten digits are enough to earn a phone-book entry under the phone rules tested below, so the
    // missing row comes from the failed save and not from a number that is too short.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PhoneBook WHERE Tel01 = '2188776655'")).toLongLong(), 0);
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->text(), name);
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MelliCode")->text(), QStringLiteral("0012345678"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_Tel01")->text(), QStringLiteral("2188776655"));
}

TEST_P(AccountEditorLinkTest, EachLinkAsksForTheAccountsOfItsUnitAndNamesTheChoice)
{
    // The same account is entered under all three units. With the choice and its name equal for
    // each link, the unit in the request is what tells the links apart.
    for (const int unit : {TForm_CreateEditAcc::kUnitSeller, TForm_CreateEditAcc::kUnitDistribution,
                           TForm_CreateEditAcc::kUnitDriverCar})
        db().exec(QStringLiteral("INSERT INTO Acc4User (Id_User, InpUnit_Code, Id_Acc) VALUES (1, :u, :a)"),
                  {{QStringLiteral("u"), unit}, {QStringLiteral("a"), land}});
    TForm_CreateEditAcc editor(*hub);
    createLevelThree(editor, QStringLiteral("مشتری دو"));
    editor.show();
    namedChild<QTabWidget>(editor, "PageControl_Acc")->setCurrentIndex(3);
    // The units are written as plain numbers here, while the rows above use the editor's
    // constants, so a constant whose value changed would show up as a failed comparison.
    const struct
    {
        QLineEdit *name;
        QLineEdit *id;
        QCheckBox *box;
        int unit;
    } links[] = {{namedChild<QLineEdit>(editor, "Ed_SellerName"), namedChild<QLineEdit>(editor, "Ed_ID4Seller"), namedChild<QCheckBox>(editor, "Check_Seller"), 66},
                 {namedChild<QLineEdit>(editor, "Ed_DistributionName"), namedChild<QLineEdit>(editor, "Ed_ID4Distribution"), namedChild<QCheckBox>(editor, "Check_Distribution"), 619},
                 {namedChild<QLineEdit>(editor, "Ed_DriverCarName"), namedChild<QLineEdit>(editor, "Ed_ID4DriverCar"), namedChild<QCheckBox>(editor, "Check_DriverCar"), 618}};
    choose = land;
    for (const auto &link : links) {
        SCOPED_TRACE(link.unit);
        requests.clear();
        QTest::mouseClick(link.name, Qt::LeftButton);
        // Stops the test before last() is called on an empty list, and also catches a click that
        // opens the picker twice.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.last().role, link.unit);
        // A click carries no character, so the picker starts without a search text, unlike a typed
        // letter.
        EXPECT_EQ(requests.last().keyText, QString());
        EXPECT_EQ(link.id->text(), QString::number(land));
        EXPECT_EQ(link.name->text(), QStringLiteral("زمین"));
        EXPECT_TRUE(link.box->isChecked());
    }
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    // Loads the account into the same form, which is why the widget pointers kept in the table can
    // be used again below.
    edit(editor, id);
    for (const auto &link : links) {
        EXPECT_EQ(link.name->text(), QStringLiteral("زمین"));
        EXPECT_TRUE(link.box->isChecked());
    }
}

TEST_P(AccountEditorLinkTest, KeysThatOpenTheLookupAndWhatTheySearchFor)
{
    TForm_CreateEditAcc editor(*hub);
    createLevelThree(editor, QStringLiteral("مشتری سه"));
    editor.show();
    namedChild<QTabWidget>(editor, "PageControl_Acc")->setCurrentIndex(3);
    // Each row gives the key event, whether it opens the picker and the search text it passes on.
    // Backspace, Enter, Delete and F3 open it with an empty search, and "\b" or "\r" must not leak
    // into that text. Shift blocks the key, even for F3 and the keypad 7. Plus opens it from the
    // keypad but not from the main keys. The rows with Key_unknown show that Persian letters and
    // digits are recognised by their text, not by their key code.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool opens;
        QString search;
    } keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), true, QString()},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true, QString()},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), true, QString()},
        {Qt::Key_Delete, Qt::NoModifier, QString(), true, QString()},
        {Qt::Key_F3, Qt::NoModifier, QString(), true, QString()},
        {Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true, QStringLiteral("7")},
        {Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"), true, QStringLiteral("7")},
        {Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"), true, QStringLiteral("+")},
        {Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), true, QStringLiteral("k")},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ک"), true, QStringLiteral("ک")},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("۷"), true, QStringLiteral("۷")},
        {Qt::Key_K, Qt::ShiftModifier, QStringLiteral("K"), false, QString()},
        {Qt::Key_7, Qt::ShiftModifier | Qt::KeypadModifier, QStringLiteral("7"), false, QString()},
        {Qt::Key_F3, Qt::ShiftModifier, QString(), false, QString()},
        {Qt::Key_F2, Qt::NoModifier, QString(), false, QString()},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, QString()},
        {Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"), false, QString()},
        {Qt::Key_Left, Qt::NoModifier, QString(), false, QString()},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.text.toStdString());
        // Function keys have no text, so the key number is traced too; otherwise a failing F2 or
        // F3 row could not be told from the others.
        SCOPED_TRACE(int(k.key));
        requests.clear();
        namedChild<QLineEdit>(editor, "Ed_DistributionName")->setFocus();
        // sendKeyEvent() takes key and text separately. keyClick() derives the text from the key,
        // so it could not send a Persian letter under Key_unknown.
        QTest::sendKeyEvent(QTest::Click, namedChild<QLineEdit>(editor, "Ed_DistributionName"), k.key, k.text, k.modifiers);
        ASSERT_EQ(requests.size(), k.opens ? 1 : 0);
        if (k.opens)
            EXPECT_EQ(requests.last().keyText, k.search);
    }
    // Nothing was chosen: the distributor stays empty.
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_ID4Distribution")->text(), QStringLiteral("0"));
    EXPECT_FALSE(namedChild<QCheckBox>(editor, "Check_Distribution")->isChecked());
}

// Level, telephone 1, mobile 1, address 1 and what the save writes.
struct PhoneRuleCase
{
    const char *label;
    // False creates the account directly under cash, at level 2; true creates it one level deeper,
    // under the Tehran account.
    bool levelThree;
    const char *tel;
    const char *mobile;
    const char *address;
    // Whether a row in DetailAcc is expected; the next field says the same for PhoneBook.
    bool particulars;
    bool entry;
};

class AccountEditorPhoneRuleTest : public AccountEditorLinkTest
{
protected:
    static const PhoneRuleCase kCases[];
};

// The rows sit on both sides of each limit: a mobile needs 10 digits, a telephone 8 and an address
// 6 characters. The address is measured after trimming, so nine characters with two spaces at each
// end count as 5 and earn no entry. One sufficient value is enough. At level 3 the particulars are
// written in each case, with or without an entry; at level 2 neither row is written, even with a
// full telephone number.
const PhoneRuleCase AccountEditorPhoneRuleTest::kCases[] = {
    {"mobile of 9, nothing else", true, "", "912345678", "", true, false},
    {"mobile of 10", true, "", "9123456789", "", true, true},
    {"telephone of 8", true, "21345678", "", "", true, true},
    {"telephone of 7", true, "2134567", "", "", true, false},
    {"address of 5 after trimming", true, "", "", "  تهران  ", true, false},
    {"address of 6", true, "", "", "تهرانی", true, true},
    {"level 2 with a telephone of 8", false, "21345678", "", "", false, false},
};

TEST_P(AccountEditorPhoneRuleTest, AnEntryIsWrittenOnlyWithAWayToReachTheParty)
{
    for (const PhoneRuleCase &c : kCases) {
        SCOPED_TRACE(c.label);
        // A new editor for each case, so that no telephone or address is left over from the case
        // before.
        TForm_CreateEditAcc editor(*hub);
        editor.DetailsWork = {true, quint32(c.levelThree ? cashTehran : cash), 0};
        editor.prepare();
        // The label doubles as the account's name, which keeps the accounts created in this loop
        // distinct.
        namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setText(QString::fromUtf8(c.label));
        namedChild<QLineEdit>(editor, "Ed_Tel01")->setText(QString::fromUtf8(c.tel));
        namedChild<QLineEdit>(editor, "Ed_Mobile01")->setText(QString::fromUtf8(c.mobile));
        namedChild<QLineEdit>(editor, "Ed_Address01")->setText(QString::fromUtf8(c.address));
        editor.save();
        const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
        ASSERT_GT(id, 0u);
        EXPECT_EQ(particulars(id), c.particulars ? 1 : 0);
        EXPECT_EQ(phoneBookEntries(id), c.entry ? 1 : 0);
    }
    EXPECT_EQ(reports, QStringList());
}

TEST_P(AccountEditorPhoneRuleTest, EveryPhoneBookFieldIsWrittenAndReadBack)
{
    TForm_CreateEditAcc editor(*hub);
    createLevelThree(editor, QStringLiteral("شرکت نمونه"));
    // The order matters: the second form's fields are listed in the same order further down and
    // compared with these by index.
    const QList<std::pair<QLineEdit *, QString>> fields{
        {namedChild<QLineEdit>(editor, "Ed_FName"), QStringLiteral("علی")},
        {namedChild<QLineEdit>(editor, "Ed_WorkName"), QStringLiteral("بازار")},
        {namedChild<QLineEdit>(editor, "MaskEd_BirthDate"), QStringLiteral("1360/05/20")},
        {namedChild<QLineEdit>(editor, "Ed_Tel01"), QStringLiteral("2188776655")},
        {namedChild<QLineEdit>(editor, "Ed_Tel02"), QStringLiteral("2188776656")},
        {namedChild<QLineEdit>(editor, "Ed_Fax01"), QStringLiteral("2188776657")},
        {namedChild<QLineEdit>(editor, "Ed_Fax02"), QStringLiteral("2188776658")},
        {namedChild<QLineEdit>(editor, "Ed_Mobile01"), QStringLiteral("9121112233")},
        {namedChild<QLineEdit>(editor, "Ed_Mobile02"), QStringLiteral("9351112233")},
        {namedChild<QLineEdit>(editor, "Ed_Email01"), QStringLiteral("a@example.com")},
        {namedChild<QLineEdit>(editor, "Ed_Email02"), QStringLiteral("b@example.com")},
        {namedChild<QLineEdit>(editor, "Ed_Web01"), QStringLiteral("example.com")},
        {namedChild<QLineEdit>(editor, "Ed_Web02"), QStringLiteral("example.org")},
        {namedChild<QLineEdit>(editor, "Ed_Address01"), QStringLiteral("تهران، خیابان اول")},
        {namedChild<QLineEdit>(editor, "Ed_Address02"), QStringLiteral("کرج، خیابان دوم")},
    };
    for (const auto &[e, text] : fields)
        e->setText(text);
    // Leaving the account's name fills the empty last name.
    editor.show();
    // The last name is missing from the table because the form fills it. The name field has to
    // gain the focus before it can lose it, and focus moves only in a shown, active window, hence
    // the events processed after each step.
    namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setFocus();
    QApplication::processEvents();
    namedChild<QLineEdit>(editor, "Ed_FName")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_LName")->text(), QStringLiteral("شرکت نمونه"));
    namedChild<QLineEdit>(editor, "Ed_CardBank01")->setText(QStringLiteral("6037-1"));
    namedChild<QLineEdit>(editor, "Ed_CardBank02")->setText(QStringLiteral("6037-2"));
    namedChild<QLineEdit>(editor, "Ed_Desc")->setText(QStringLiteral("مشتری قدیمی"));
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    // Read straight from the table, as these columns are not among the fields compared on the
    // second form. CountryID is never set by the test, so the save itself supplies it.
    const DataSet row = db().query(QStringLiteral("SELECT LName, Descr, Num4BankAcc01, Num4BankAcc02, CountryID "
                                                  "FROM PhoneBook WHERE Id_Acc = :id"),
                                   {{QStringLiteral("id"), id}});
    ASSERT_FALSE(row.IsEmpty());
    EXPECT_EQ(row.value(QStringLiteral("LName")).toString(), QStringLiteral("شرکت نمونه"));
    EXPECT_EQ(row.value(QStringLiteral("Descr")).toString(), QStringLiteral("مشتری قدیمی"));
    EXPECT_EQ(row.value(QStringLiteral("Num4BankAcc01")).toString(), QStringLiteral("6037-1"));
    EXPECT_EQ(row.value(QStringLiteral("Num4BankAcc02")).toString(), QStringLiteral("6037-2"));
    EXPECT_EQ(row.value(QStringLiteral("CountryID")).toInt(), 98);

    // Editing reads every field back; a change updates the one entry.
    TForm_CreateEditAcc again(*hub);
    // A second form starts without the typed texts, so what it shows can only have come from the
    // database.
    edit(again, id);
    const QList<QLineEdit *> reread{namedChild<QLineEdit>(again, "Ed_FName"), namedChild<QLineEdit>(again, "Ed_WorkName"), namedChild<QLineEdit>(again, "MaskEd_BirthDate"), namedChild<QLineEdit>(again, "Ed_Tel01"),
                                    namedChild<QLineEdit>(again, "Ed_Tel02"), namedChild<QLineEdit>(again, "Ed_Fax01"), namedChild<QLineEdit>(again, "Ed_Fax02"), namedChild<QLineEdit>(again, "Ed_Mobile01"),
                                    namedChild<QLineEdit>(again, "Ed_Mobile02"), namedChild<QLineEdit>(again, "Ed_Email01"), namedChild<QLineEdit>(again, "Ed_Email02"), namedChild<QLineEdit>(again, "Ed_Web01"),
                                    namedChild<QLineEdit>(again, "Ed_Web02"), namedChild<QLineEdit>(again, "Ed_Address01"), namedChild<QLineEdit>(again, "Ed_Address02")};
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(reread.at(i)->text(), fields.at(i).second) << reread.at(i)->objectName().toStdString();
    namedChild<QLineEdit>(again, "Ed_Tel01")->setText(QStringLiteral("2199990000"));
    again.save();
    ASSERT_EQ(again.DetailsWork.Exp_ID_4NewOrEdit, id);
    EXPECT_EQ(phoneBookEntries(id), 1);
    edit(again, id);
    EXPECT_EQ(namedChild<QLineEdit>(again, "Ed_Tel01")->text(), QStringLiteral("2199990000"));
    EXPECT_EQ(reports, QStringList());
}

TEST_P(AccountEditorLinkTest, FieldRulesOfTheEditor)
{
    TForm_CreateEditAcc editor(*hub);
    createLevelThree(editor, QStringLiteral("مشتری چهار"));
    editor.show();
    EXPECT_EQ(namedChild<QLineEdit>(editor, "MaskEd_BirthDate")->text(), QStringLiteral("1300/01/01"));
    // Phone numbers take digits and no leading "0".
    namedChild<QLineEdit>(editor, "Ed_Mobile01")->setFocus();
    // Typed key by key, so the field can refuse single characters: the leading 0 and the "a" are
    // dropped, and 9, 1 and 2 remain.
    QTest::keyClicks(namedChild<QLineEdit>(editor, "Ed_Mobile01"), QStringLiteral("09a12"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_Mobile01")->text(), QStringLiteral("912"));
    namedChild<QLineEdit>(editor, "Ed_MelliCode")->setFocus();
    // Letters and the dash are refused here as well, but the leading zero is kept, because it is
    // part of the code.
    QTest::keyClicks(namedChild<QLineEdit>(editor, "Ed_MelliCode"), QStringLiteral("0a1-2"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MelliCode")->text(), QStringLiteral("012"));
    // A limit loses its separators while it is edited and gets them back.
    namedChild<QLineEdit>(editor, "Ed_MaxBed")->setText(QStringLiteral("1,250,000"));
    namedChild<QLineEdit>(editor, "Ed_MaxBed")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MaxBed")->text(), QStringLiteral("1250000"));
    // Gaining the focus selects the whole text, so the first digit typed next replaces the old
    // limit and is not added to it.
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MaxBed")->selectedText(), QStringLiteral("1250000"));
    // Eighteen digits are typed and the field stops at fifteen, which drops the final 678.
    QTest::keyClicks(namedChild<QLineEdit>(editor, "Ed_MaxBed"), QStringLiteral("123456789012345678"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MaxBed")->text(), QStringLiteral("123456789012345"));
    // Moving to the other limit takes the focus away, and that is what puts the separators back.
    namedChild<QLineEdit>(editor, "Ed_MaxBes")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_MaxBed")->text(), QStringLiteral("123,456,789,012,345"));
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    // The separators are gone again in the stored value. It has fifteen digits, too many for 32
    // bits, so it is compared as a long long.
    EXPECT_EQ(stored("MaxBed", id).toLongLong(), 123456789012345LL);
}

TEST_P(AccountEditorLinkTest, ThePickerStartsItsSearchWithTheTypedCharacter)
{
    TForm_1GridAcc picker(*hub);
    // Inside this test the lambda hides the fixture's edit() method. It returns null when the
    // picker has no line edit of that name.
    const auto edit = [&picker](const char *name) { return picker.findChild<QLineEdit *>(QLatin1String(name)); };
    AccountHub::PickRequest request;
    request.keyText = QStringLiteral("ش");
    picker.prepareFor(request);
    picker.show();
    EXPECT_EQ(edit("Ed_Name")->text(), QStringLiteral("ش"));
    // The search matches inside the name: the Shiraz account's name begins with another word, and
    // it is still found by the first letter of its second word.
    ASSERT_EQ(picker.rows().RecordCount(), 1);
    EXPECT_EQ(picker.rows().value(QStringLiteral("ID")).toLongLong(), cashShiraz);
    picker.close();

    // A digit goes to the remembered code column; a letter it refuses goes
    // to the name.
    env->details().ID4SearchItem_AllAcc = 103;
    request.keyText = QStringLiteral("2");
    picker.prepareFor(request);
    EXPECT_EQ(picker.searchColumn(), 103);
    EXPECT_EQ(edit("Ed_CodeNum")->text(), QStringLiteral("2"));
    EXPECT_EQ(edit("Ed_Name")->text(), QString());
    // Codes are also matched at any position: the 2 ends 10102 and begins 201.
    EXPECT_EQ(picker.rows().RecordCount(), 2);   // 10102 and 201
    picker.close();
    // Set again so that this step starts from the code column whatever the search before it has
    // left remembered.
    env->details().ID4SearchItem_AllAcc = 103;
    request.keyText = QStringLiteral("ت");
    picker.prepareFor(request);
    // The code column does not take a letter, so the search moves to the name column, 102, and
    // leaves the code field empty.
    EXPECT_EQ(picker.searchColumn(), 102);
    EXPECT_EQ(edit("Ed_CodeNum")->text(), QString());
    EXPECT_EQ(edit("Ed_Name")->text(), QStringLiteral("ت"));
    ASSERT_EQ(picker.rows().RecordCount(), 1);
    EXPECT_EQ(picker.rows().value(QStringLiteral("ID")).toLongLong(), cashTehran);
    picker.close();

    // Without a key the search starts empty.
    picker.prepareFor({});
    // The form has just been used for a search, so a leftover text or filter would make this list
    // shorter than four.
    EXPECT_EQ(picker.rows().RecordCount(), 4);
}

// The procedure refuses a code another account holds; the message keeps its
// text and names the holder after it.
TEST_P(AccountEditorLinkTest, ADuplicateCodeIsNamedInTheRefusal)
{
    TForm_CreateEditAcc first(*hub);
    createLevelThree(first, QStringLiteral("مشتری یک"));
    // This is the code that prepare() proposed. It is kept before saving so that the second
    // account can claim the same one.
    const QString code = namedChild<QLineEdit>(first, "Ed_CreatAccAll_CodeLv02")->text();
    first.save();
    ASSERT_GT(first.DetailsWork.Exp_ID_4NewOrEdit, 0u);

    TForm_CreateEditAcc second(*hub);
    createLevelThree(second, QStringLiteral("مشتری دو"));
    // Replaces the second form's own proposal with the code already taken. The two names differ,
    // so the refusal can only be about the code.
    namedChild<QLineEdit>(second, "Ed_CreatAccAll_CodeLv02")->setText(code);
    second.save();
    EXPECT_EQ(second.DetailsWork.Exp_ID_4NewOrEdit, 0u);
    // Keeps last() from being called on an empty list if no message was shown.
    ASSERT_FALSE(prompts.told.isEmpty());
    EXPECT_EQ(prompts.told.last(), QStringLiteral("خطا در عملیات برای حساب\rکد ") + code
                                       + QStringLiteral(" پیش از این برای حساب «مشتری یک» ثبت شده است"));
}

// A derived fixture does not inherit its base's instantiation, so each suite is named here.
// Googletest reports a TEST_P suite that has none as a failure.
VARDA_ON_BOTH_ENGINES(AccountEditorLinkTest);
VARDA_ON_BOTH_ENGINES(AccountEditorPhoneRuleTest);

} // namespace
