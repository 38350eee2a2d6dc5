/*
 * Checks that the store settings form saves a row for the chosen user and document kind and shows
 * it again when either choice changes. The fixture creates a logged-in user and a second one, and
 * gives the form a fixed printer, a two-entry store list and a callback that records the saved
 * kinds. Tests set controls by name, save, and look at the result from three sides: the raw
 * column, the record PrintSettingsLoader reads, and the controls after a reload. The two cost
 * lists go elsewhere, to the company's settings shared by the users.
 */
#include "goods/StoreFixture.h"

#include "goods/TForm_SettingWorkStore.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "platform/report/PrinterList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// A fixed list keeps the form independent of the machine's printers; -1 points at no entry, so
// there is no default.
class OnePrinter : public PrinterList
{
public:
    QStringList names() const override { return {u"Slip 80"_s}; }
    int defaultIndex() const override { return -1; }
};

class SettingWorkStoreTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        me = addUser(u"مدیر"_s, u"admin"_s);
        other = addUser(u"انباردار"_s, u"store"_s);
        env().details().UserID = me;
        form = std::make_unique<TForm_SettingWorkStore>(
            env(), *goods, [this](int kind, int user) { return read(kind, user); }, printers,
            [](QComboBox *list) {
                // The number is the store's key, not its position: picking index 1 stores 9 in
                // DefaultStoreKeyNum.
                list->addItem(u"انبار مرکزی"_s, 5);
                list->addItem(u"انبار فروشگاه"_s, 9);
            },
            [this](int kind) { savedKinds << kind; });
        form->show();
    }

    // Reads through the loader instead of the form, so a test sees the record as other code would
    // get it. The loader also fills a printer text, which is dropped.
    TSettingWorkStuff read(int kind, int user)
    {
        TSettingWorkStuff record;
        QString printerText;
        PrintSettingsLoader(env(), printers).PRO_GetSettingWorkStuff(kind, user, record, printerText);
        return record;
    }

    int addUser(const QString &name, const QString &login)
    {
        return int(db().insert(u"INSERT INTO TableK (UserName, WorkName) VALUES (:name, :login)"_s,
                               {{u"name"_s, name}, {u"login"_s, login}}, u"ID"_s));
    }

    // The column name is spliced in because a placeholder can bind a value but not an identifier;
    // callers pass literals.
    qint64 stored(int user, int kind, const QString &column)
    {
        return scalar(u"SELECT %1 FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s.arg(column),
                      {{u"user"_s, user}, {u"kind"_s, kind}});
    }

    template <class T> T *child(const QString &name)
    {
        T *found = form->findChild<T *>(name);
        // EXPECT is used because ASSERT needs a function returning void; the message names the
        // control that was not found.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QCheckBox *box(const QString &name) { return child<QCheckBox>(name); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(name); }
    QComboBox *list(const QString &name) { return child<QComboBox>(name); }
    void chooseUser(int id)
    {
        QComboBox *users = list(u"RzCombo_User"_s);
        // The id is looked up as text and then as a number, whichever the list stores; if neither
        // matches, -1 clears the selection.
        const int at = users->findData(QString::number(id));
        users->setCurrentIndex(at >= 0 ? at : users->findData(id));
    }
    void chooseKind(const QString &radio) { child<QRadioButton>(radio)->click(); }

    OnePrinter printers;
    std::unique_ptr<TForm_SettingWorkStore> form;
    QList<int> savedKinds;
    int me = 0;
    int other = 0;
};

// A receipt row saved for another user: the store form's own controls
// (typed names included) reach their columns, the controls it lacks store
// "no", the company's cost settings take the two lists, and the row reads
// back for that user and every receipt kind, not for issues or for the
// logged-in user.
TEST_P(SettingWorkStoreTest, ARowSavedForTheChosenUserReadsBackForEveryReceiptKind)
{
    chooseUser(other);
    box(u"RzCheck_ShowIDWokInput"_s)->setChecked(true);
    box(u"RzChec_DefaultStoreKeyNum"_s)->setChecked(true);
    box(u"RzCheck_PaperNumAuto"_s)->setChecked(true);
    edit(u"Ed_PaperNumAuto"_s)->setText(u"5000"_s);
    // The due-date tick is hidden and not set here; typing 15 days is what makes ShowDatePayment
    // 11 beside Day4Payment 15.
    QTest::keyClicks(edit(u"Ed_ShowDatePayment"_s), u"15"_s);
    box(u"RzCheck_StartDay4Report"_s)->setChecked(false);
    list(u"RzCombo_DefaultStoreKeyNum"_s)->setCurrentIndex(1);
    list(u"RzCombo_AvgFee"_s)->setCurrentIndex(0);
    list(u"RzCombo_TypeFee"_s)->setCurrentIndex(3);
    QTest::keyClick(form.get(), Qt::Key_F5);

    EXPECT_EQ(savedKinds, QList<int>{TForm_SettingWorkStore::kReceiptKind});
    // Switches are stored as 11 for yes and 10 for no; the report day differs, an unticked
    // RzCheck_StartDay4Report storing -1. The price level of a receipt also stores 10, which shows
    // later as no selection.
    const struct
    {
        const char *column;
        qint64 value;
    } columns[] = {
        {"ShowIDWorkInput", 11},   {"ShowDefaultStoreKeyNum", 11}, {"AutoPapaerNumber", 11},
        {"Number4AutoPapaerNumber", 5000}, {"ShowDatePayment", 11}, {"Day4Payment", 15},
        {"DefaultStoreKeyNum", 9}, {"StartDay4Report", -1},        {"EndDay4Report", 0},
        {"WhatLvFee4Stuff", 10},   {"AutoFeeStuff", 10},           {"ShowPhoneAdd", 10},
        {"SendSms", 10},           {"SmsPhoneAdd", 10},            {"SmsOrderTime", 10},
        {"PrintPayment4Booth", 10}, {"PrintAward", 10},            {"OrderTypeSetting_Resturan", 10},
    };
    for (const auto &c : columns)
        EXPECT_EQ(stored(other, TForm_SettingWorkStore::kReceiptKind, QString::fromLatin1(c.column)), c.value)
            << c.column;
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SettingWorkStuff WHERE IdUser = :u"_s, {{u"u"_s, me}}), 0);
    // Reloads the company's settings before they are compared. Both ids are the list position plus
    // one: 0 gives 1 and 3 gives 4.
    goods->PRO_Setting4_Stuff();
    EXPECT_EQ(goods->Setting4_Stuff.ID_AvgFee, 1);
    EXPECT_EQ(goods->Setting4_Stuff.ID_TypeFee, 4);
    EXPECT_EQ(read(601722, other).ShowIDWorkInput, 11);
    EXPECT_EQ(read(601702, other).Number4AutoPapaerNumber, 5000);

    // Going to another kind and back makes the form load the row again, so the later checks see
    // stored values rather than leftovers.
    chooseKind(u"Radio_TOrderStore"_s);
    EXPECT_FALSE(box(u"RzCheck_ShowIDWokInput"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_PaperNumAuto"_s)->text(), u"0"_s);
    chooseKind(u"Radio_TReceiptStore"_s);
    EXPECT_TRUE(box(u"RzCheck_ShowIDWokInput"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_ShowDatePayment"_s)->text(), u"15"_s);
    EXPECT_EQ(list(u"RzCombo_DefaultStoreKeyNum"_s)->currentIndex(), 1);
    EXPECT_FALSE(box(u"RzCheck_StartDay4Report"_s)->isChecked());
    EXPECT_FALSE(box(u"RzCheck_AutoFeeStuff"_s)->isChecked());
    EXPECT_EQ(list(u"RzCombo_WhatLvFee4Stuff"_s)->currentIndex(), -1);
    chooseUser(me);
    EXPECT_FALSE(box(u"RzCheck_ShowIDWokInput"_s)->isChecked());
    // The cost settings are the company's, the same for every user.
    EXPECT_EQ(list(u"RzCombo_AvgFee"_s)->currentIndex(), 0);
    EXPECT_EQ(list(u"RzCombo_TypeFee"_s)->currentIndex(), 3);
}

// The request kind and the due-date tick are never shown; a price level
// above the seven listed shows as the last; without cost settings the lists
// show what the hub then uses (purchase price alone, floating average).
TEST_P(SettingWorkStoreTest, HiddenControlsHighLevelsAndDefaultCostSettings)
{
    EXPECT_TRUE(child<QRadioButton>(u"Radio_TReceiptStore"_s)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(u"Radio_TOrderSale"_s)->isHidden());
    EXPECT_TRUE(box(u"RzCheck_ShowDatePayment"_s)->isHidden());
    EXPECT_TRUE(box(u"RzCheck_ShowPhoneAdd"_s)->isHidden());
    EXPECT_EQ(list(u"RzCombo_TypeFee"_s)->currentIndex(), 0);
    EXPECT_EQ(list(u"RzCombo_AvgFee"_s)->currentIndex(), 1);

    db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, WhatLvFee4Stuff, ShowDatePayment, Day4Payment) "
              "VALUES (:u, 607706, 9, 11, 4)"_s,
              {{u"u"_s, me}});
    chooseKind(u"Radio_TStoreInpOut"_s);
    EXPECT_TRUE(box(u"RzCheck_AutoFeeStuff"_s)->isChecked());
    EXPECT_EQ(list(u"RzCombo_WhatLvFee4Stuff"_s)->currentIndex(), 6);
    // Emptying the days turns the hidden due-date switch off when saving.
    edit(u"Ed_ShowDatePayment"_s)->setText(u"0"_s);
    child<QPushButton>(u"Bit_Save"_s)->click();
    EXPECT_EQ(stored(me, 607706, u"ShowDatePayment"_s), 10);
    // The shown entry is what gets saved: position 6 plus one is 7, so the stored 9 is replaced.
    EXPECT_EQ(stored(me, 607706, u"WhatLvFee4Stuff"_s), 7);
}

VARDA_ON_BOTH_ENGINES(SettingWorkStoreTest);

} // namespace
