/*
 * Operates the invoice settings form as a user would and checks both directions: what a stored
 * SettingWorkStuff row shows in the widgets, and what the widgets write on saving. The form gets
 * its surroundings as callbacks from the fixture, which reads rows through PrintSettingsLoader,
 * supplies two stores and records the kinds saved. Rows belong to a user and a kind, so tests
 * choose both before they look or save. On-off columns hold 11 for yes and 10 for no, while
 * counts, days and keys are stored as plain numbers.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/printing/PrintSettingsLoader.h"
#include "invoices/TForm_SettingWorkStuff.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "platform/report/PrinterList.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed list, so the tests do not depend on the printers installed; with no default index, a
// selected printer must come from a stored name or a pick.
class TwoPrinters : public PrinterList
{
public:
    QStringList names() const override { return {u"HP LaserJet"_s, u"Slip 80"_s}; }
    int defaultIndex() const override { return -1; }
};

class SettingWorkStuffForm : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base SetUp may have skipped or failed, and that ends only its own call; users cannot
        // be added without its database.
        if (IsSkipped() || HasFatalFailure())
            return;
        me = addUser(u"مدیر"_s, u"admin"_s);
        other = addUser(u"فروشنده"_s, u"seller"_s);
        // Set before the form is built, because the form starts out on the logged-in user.
        pro().DetailsApp.UserID = me;
        loader = std::make_unique<PrintSettingsLoader>(env(), printers);
        form = std::make_unique<TForm_SettingWorkStuff>(
            env(), [this](int kind, int user) { return read(kind, user); }, printers,
            [](QComboBox *list) {
                // The second argument is the store key kept as item data. It is the key that gets
                // stored, so choosing the first store saves 5 and not index 0.
                list->addItem(u"انبار مرکزی"_s, 5);
                list->addItem(u"انبار فروشگاه"_s, 9);
            },
            [this](int kind) { savedKinds << kind; });
        form->show();
    }

    TSettingWorkStuff read(int kind, int user)
    {
        TSettingWorkStuff record;
        QString printerText;
        loader->PRO_GetSettingWorkStuff(kind, user, record, printerText);
        return record;
    }

    // Returns the ID the database generated, which later serves as IdUser in the settings rows.
    int addUser(const QString &name, const QString &login)
    {
        return int(db().insert(u"INSERT INTO TableK (UserName, WorkName) VALUES (:name, :login)"_s,
                               {{u"name"_s, name}, {u"login"_s, login}}, u"ID"_s));
    }

    // Writes just the given columns plus user and kind, leaving the rest to the table, so a test
    // can see how the form treats values nobody set.
    void storeRow(int user, int kind, const QVariantMap &values)
    {
        QStringList columns{u"IdUser"_s, u"ID_Input"_s};
        QStringList marks{u":IdUser"_s, u":ID_Input"_s};
        QVariantMap all = values;
        all.insert(u"IdUser"_s, user);
        all.insert(u"ID_Input"_s, kind);
        // Column names and placeholders are appended in the same pass, which keeps the two lists
        // in step; the values are bound by name.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << it.key();
            marks << u":"_s + it.key();
        }
        db().exec(u"INSERT INTO SettingWorkStuff (%1) VALUES (%2)"_s.arg(columns.join(u", "_s), marks.join(u", "_s)),
                  all);
    }

    // The column name is put into the text because SQL parameters can stand for values only.
    QVariant stored(int user, int kind, const QString &column)
    {
        return db().scalar(u"SELECT %1 FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s.arg(column),
                           {{u"user"_s, user}, {u"kind"_s, kind}});
    }

    template <class T> T *child(const QString &name)
    {
        T *found = form->findChild<T *>(name);
        // A fatal assertion cannot be used in a function that returns a value, so a misspelt name
        // is reported here before the caller uses the null pointer.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QCheckBox *box(const QString &name) { return child<QCheckBox>(name); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(name); }
    QComboBox *list(const QString &name) { return child<QComboBox>(name); }
    void save() { child<QPushButton>(u"Bit_Save"_s)->click(); }
    void chooseKind(int kind) { child<QRadioButton>(u"Radio_Kind%1"_s.arg(kind))->click(); }
    void chooseUser(int id)
    {
        // The item data may be held as text or as a number, so the ID is looked up in both forms.
        QComboBox *users = list(u"RzCombo_User"_s);
        users->setCurrentIndex(users->findData(QString::number(id)));
        if (users->currentIndex() < 0)
            users->setCurrentIndex(users->findData(id));
        // Setting the index from code does not emit activated, the signal a real choice sends, so
        // it is emitted by hand.
        emit users->activated(users->currentIndex());
    }
    // Picks by position, the first entry being 0, and then sends the signal as chooseUser does.
    void pickEntry(const QString &name, int index)
    {
        QComboBox *combo = list(name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Members are destroyed in reverse order: the form goes first, then the loader its read
    // callback uses, and the printers last.
    TwoPrinters printers;
    std::unique_ptr<PrintSettingsLoader> loader;
    std::unique_ptr<TForm_SettingWorkStuff> form;
    QList<int> savedKinds;
    int me = 0;
    int other = 0;
};

TEST_P(SettingWorkStuffForm, AUserAndKindWithoutARowSaveTenForEverySwitchSoTheInvoiceSkipsItsVoucher)
{
    EXPECT_EQ(form->NowKind, 6);
    EXPECT_EQ(form->UserID_4WorkThis, me);
    for (QCheckBox *b : form->findChildren<QCheckBox *>()) {
        // This box is the exception among the switches: a start of 0 counts as a range, and it
        // takes -1 to turn it off.
        if (b->objectName() == u"RzCheck_StartDay4Report"_s)
            EXPECT_TRUE(b->isChecked());   // 0 and 0 is a range of its own
        else
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    EXPECT_EQ(edit(u"Ed_StartDay4Report"_s)->text(), u"0"_s);
    EXPECT_EQ(list(u"RzCombo_DefaultStoreKeyNum"_s)->currentIndex(), 0);   // key 0 selects the first store
    EXPECT_FALSE(box(u"RzCheck_PrintAward"_s)->isEnabled());

    save();
    EXPECT_EQ(child<QLabel>(u"Lab_Status"_s)->text(), u"تغییرات ذخیره شد"_s);
    // Each of these is written as 10, an explicit no, even for the lists where nothing was chosen.
    for (const QString &column : {u"SaveDoc4Work"_s, u"ShowPaperNum"_s, u"SelectedAcc"_s, u"ShowPayment"_s,
                                  u"AutoFeeStuff"_s, u"WhatLvFee4Stuff"_s, u"OrderTypeSetting_Resturan"_s,
                                  u"SendSms"_s, u"PrintAward"_s, u"PrintPage"_s, u"SmsOrderTime"_s,
                                  u"PrintPayment4Booth"_s, u"ShowDatePayment"_s, u"AutoPapaerNumber"_s})
        EXPECT_EQ(stored(me, 6, column).toInt(), 10) << column.toStdString();
    for (const QString &column : {u"PrintCount"_s, u"Day4Payment"_s, u"CopyCount"_s, u"StartDay4Report"_s,
                                  u"EndDay4Report"_s, u"Number4AutoPapaerNumber"_s})
        EXPECT_EQ(stored(me, 6, column).toInt(), 0) << column.toStdString();
    // Without a stored store the first one is chosen, and saved.
    EXPECT_EQ(stored(me, 6, u"DefaultStoreKeyNum"_s).toInt(), 5);
    EXPECT_EQ(savedKinds, QList<int>{6});
    // Read back through the loader, the stored 10 in SaveDoc4Work means that no voucher is posted.
    EXPECT_FALSE(TSettingThisWorkStuff::fromHub(read(6, me), true).postsVoucher());

    // A second save replaces the row of the user and kind.
    save();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SettingWorkStuff WHERE IdUser = :user"_s, {{u"user"_s, me}}).toInt(),
              1);
}

TEST_P(SettingWorkStuffForm, AStoredRowShowsInTheTicksListsAndEdits)
{
    // The values are picked to tell the rules apart: 12 next to 11 in the plain switches, -1 for a
    // switched-off range, a printer name with spaces around it and one that is not in the list.
    storeRow(other, 63,
             {{u"ShowSeller"_s, 11}, {u"ShowDesc"_s, 12}, {u"SaveDoc4Work"_s, 11}, {u"WhatLvFee4Stuff"_s, 6},
              {u"PrintCount"_s, 3}, {u"OrderTypeSetting_Resturan"_s, 12}, {u"SendSms"_s, 11},
              {u"RealNumber"_s, 2}, {u"StartDay4Report"_s, -1}, {u"EndDay4Report"_s, 0},
              {u"AutoPapaerNumber"_s, 11}, {u"Number4AutoPapaerNumber"_s, 5000}, {u"Fee4Print"_s, 1500000},
              {u"DefaultStoreKeyNum"_s, 9}, {u"PrinterFileNameA5"_s, u" Slip 80 "_s},
              {u"PrinterFileNameA4"_s, u"Gone Printer"_s}, {u"PrintFileNameA4"_s, u"Sale.fr3"_s},
              {u"ShowDatePayment"_s, 11}, {u"Day4Payment"_s, 30}, {u"CopyCount"_s, 2}});
    chooseUser(other);
    chooseKind(63);
    ASSERT_EQ(form->UserID_4WorkThis, other);

    EXPECT_TRUE(box(u"RzCheck_ShowSeller"_s)->isChecked());
    EXPECT_FALSE(box(u"RzCheck_ShowDesc"_s)->isChecked());   // only 11 is yes
    EXPECT_TRUE(box(u"RzCheck_SaveDoc4Work"_s)->isChecked());
    // AutoFeeStuff is not among the stored values; the box is ticked along with the price source 6
    // in WhatLvFee4Stuff.
    EXPECT_TRUE(box(u"RzCheck_AutoFeeStuff"_s)->isChecked());
    EXPECT_EQ(list(u"RzCombo_WhatLvFee4Stuff"_s)->currentText(), u"آخرین خرید"_s);
    EXPECT_TRUE(box(u"RzCheck_PrintCount"_s)->isChecked());
    EXPECT_EQ(list(u"RzCombo_PrintCount"_s)->currentText(), u"3"_s);
    EXPECT_TRUE(box(u"RzCheck_OrderTypeSetting_Resturan"_s)->isChecked());
    // Order types are stored as 10 plus the position in the list, so 12 is the entry at index 2.
    EXPECT_EQ(list(u"RzCombo_OrderTypeSetting_Resturan"_s)->currentText(), u"بیرون بر"_s);
    EXPECT_EQ(list(u"RzCombo_SendSms"_s)->currentText(), u"همیشه"_s);
    EXPECT_TRUE(box(u"RzCheck_RealNumber"_s)->isChecked());
    EXPECT_FALSE(box(u"RzCheck_StartDay4Report"_s)->isChecked());
    EXPECT_TRUE(box(u"RzCheck_AutoPapaerNumber"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_Number4AutoPapaerNumber"_s)->text(), u"5000"_s);
    // The amount is shown with digit grouping although it is stored as the plain number 1500000.
    EXPECT_EQ(edit(u"Ed_Fee4Print"_s)->text(), u"1,500,000"_s);
    EXPECT_EQ(list(u"RzCombo_DefaultStoreKeyNum"_s)->currentText(), u"انبار فروشگاه"_s);
    // The spaces around the stored name are ignored when it is matched with the printer list.
    EXPECT_EQ(list(u"RzCombo_PrinterFileNameA5"_s)->currentText(), u"Slip 80"_s);
    EXPECT_TRUE(box(u"RzCheck_PrinterFileNameA5"_s)->isChecked());
    // A printer no longer installed leaves its list unchosen and the load goes on.
    EXPECT_EQ(list(u"RzCombo_PrinterFileNameA4"_s)->currentIndex(), -1);
    EXPECT_FALSE(box(u"RzCheck_PrinterFileNameA4"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_PrintFileNameA4"_s)->text(), u"Sale.fr3"_s);
    EXPECT_TRUE(box(u"RzCheck_ShowDatePayment"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_Day4Payment"_s)->text(), u"30"_s);
    EXPECT_TRUE(box(u"RzCheck_CopyCount"_s)->isChecked());

    // An unknown store key selects no store; switching kind discards edits.
    box(u"RzCheck_ShowSeller"_s)->click();
    storeRow(other, 73, {{u"DefaultStoreKeyNum"_s, 77}});
    chooseKind(73);
    EXPECT_EQ(list(u"RzCombo_DefaultStoreKeyNum"_s)->currentIndex(), -1);
    // This row names no printer, and the choice shown for kind 63 must not be carried over.
    EXPECT_EQ(list(u"RzCombo_PrinterFileNameA5"_s)->currentIndex(), -1);
    EXPECT_FALSE(box(u"RzCheck_PrinterFileNameA5"_s)->isChecked());
    chooseKind(63);
    EXPECT_TRUE(box(u"RzCheck_ShowSeller"_s)->isChecked());
}

TEST_P(SettingWorkStuffForm, CompanionsAndListsAreStoredByTheirRules)
{
    struct Case
    {
        const char *name;
        std::function<void()> act;
        QString column;
        int expected;
    };
    // Lists differ in how they store a choice: the price source and the print count hold the
    // position plus one, so index 2 gives 3, while order type and SMS hold 10 plus the position,
    // so index 3 gives 13. Ticking the price source without choosing an entry stores 0, unlike the
    // 10 of an untouched form.
    const Case cases[] = {
        {"price source chosen", [&] { pickEntry(u"RzCombo_WhatLvFee4Stuff"_s, 2); }, u"WhatLvFee4Stuff"_s, 3},
        {"price source ticked without entry", [&] { box(u"RzCheck_AutoFeeStuff"_s)->click(); },
         u"WhatLvFee4Stuff"_s, 0},
        {"print count chosen", [&] { pickEntry(u"RzCombo_PrintCount"_s, 1); }, u"PrintCount"_s, 2},
        {"order type chosen", [&] { pickEntry(u"RzCombo_OrderTypeSetting_Resturan"_s, 3); },
         u"OrderTypeSetting_Resturan"_s, 13},
        {"sms first purchase", [&] { list(u"RzCombo_SendSms"_s)->setCurrentIndex(2); }, u"SendSms"_s, 12},
        {"due days typed",
         [&] {
             // setText does not emit textEdited, so the signal a keystroke would send follows by
             // hand.
             edit(u"Ed_Day4Payment"_s)->setText(u"15"_s);
             emit edit(u"Ed_Day4Payment"_s)->textEdited(u"15"_s);
         },
         u"Day4Payment"_s, 15},
        {"due days cleared",
         [&] {
             edit(u"Ed_Day4Payment"_s)->setText(u"15"_s);
             emit edit(u"Ed_Day4Payment"_s)->textEdited(u"15"_s);
             // Typing the days has ticked this box, so the click unticks it and the 15 is dropped
             // in favour of 0.
             box(u"RzCheck_ShowDatePayment"_s)->click();
         },
         u"Day4Payment"_s, 0},
        {"range cleared", [&] { box(u"RzCheck_StartDay4Report"_s)->click(); }, u"StartDay4Report"_s, -1},
        {"range typed",
         [&] {
             edit(u"Ed_StartDay4Report"_s)->setText(u"30"_s);
             emit edit(u"Ed_StartDay4Report"_s)->textEdited(u"30"_s);
         },
         u"StartDay4Report"_s, 30},
        {"award printer chosen is never stored", [&] { pickEntry(u"RzCombo_PrinterFileName4Award"_s, 0); },
         u"PrintAward"_s, 10},
        {"booth printer chosen ticks the booth slip", [&] { pickEntry(u"RzCombo_PrinterFileName4Booth"_s, 1); },
         u"PrintPayment4Booth"_s, 11},
        {"auto number start", [&] {
             box(u"RzCheck_AutoPapaerNumber"_s)->click();
             // Text that is not a number is stored as 0 and does not stop the save.
             edit(u"Ed_Number4AutoPapaerNumber"_s)->setText(u"x"_s);
         },
         u"Number4AutoPapaerNumber"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the settings afresh, which drops the edits of the previous case. Together with the
        // delete at the end of the loop, it lets each case start as a user without a row.
        form->Bit_ViewClick();
        c.act();
        save();
        EXPECT_EQ(stored(me, 6, c.column).toInt(), c.expected);
        db().exec(u"DELETE FROM SettingWorkStuff"_s);
    }
    // The award printer's name is kept although its switch is not.
    form->Bit_ViewClick();
    // Only the switch is held back for this printer: the earlier case expects PrintAward to stay
    // 10 after a pick.
    pickEntry(u"RzCombo_PrinterFileName4Award"_s, 1);
    save();
    EXPECT_EQ(stored(me, 6, u"PrinterFileName4Award"_s).toString(), u"Slip 80"_s);
    EXPECT_EQ(stored(me, 6, u"EndDay4Report"_s).toInt(), 0);
}

TEST_P(SettingWorkStuffForm, SavingForAnotherUserLeavesTheLoggedInUsersRowInTheHub)
{
    // The logged-in user gets a row of the same kind, so a save under the wrong user would show up
    // in it.
    storeRow(me, 7, {{u"ShowTaxRow"_s, 11}});
    chooseUser(other);
    chooseKind(7);
    box(u"RzCheck_ShowCentRow"_s)->click();
    save();
    EXPECT_EQ(stored(other, 7, u"ShowCentRow"_s).toInt(), 11);
    EXPECT_EQ(stored(me, 7, u"ShowCentRow"_s).toInt(), 0);
    EXPECT_EQ(stored(me, 7, u"ShowTaxRow"_s).toInt(), 11);
    // The callback receives the saved kind even though the row belongs to another user.
    EXPECT_EQ(savedKinds, QList<int>{7});
}

// Needed for the TEST_P bodies above to run at all, since GoogleTest skips suites that are not
// instantiated.
VARDA_ON_BOTH_ENGINES(SettingWorkStuffForm);

} // namespace
