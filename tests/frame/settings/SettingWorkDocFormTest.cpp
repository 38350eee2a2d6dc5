/*
 * Exercises the document-settings form, which keeps one SettingWorkDoc row per user and document
 * kind. The form reads a record through the callback given to its constructor, backed here by
 * PrintSettingsLoader; radio buttons change the kind, the combo box changes the user, and Bit_Save
 * writes the row and then calls the report-range reload. Ticked boxes are stored as 11 and
 * unticked ones as 10. The tests read the row back with stored() or through the form, and the last
 * one follows the saved day range into ReportDayOffsets.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_SettingWorkDoc.h"
#include "hub/documents/ReportDayOffsets.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "platform/report/PrinterList.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty printer list, with -1 as the matching default index, keeps the results independent of
// the printers installed on the test machine.
class NoPrinters : public PrinterList
{
public:
    QStringList names() const override { return {}; }
    int defaultIndex() const override { return -1; }
};

class SettingWorkDocForm : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        me = addUser(u"مدیر"_s, u"admin"_s);
        other = addUser(u"حسابدار"_s, u"clerk"_s);
        pro().DetailsApp.UserID = me;
        loader = std::make_unique<PrintSettingsLoader>(env(), printers);
        // The form reads its records through this callback; the loader fills a fresh
        // TSettingWorkDoc by reference, so nothing carries over from an earlier read.
        form = std::make_unique<TForm_SettingWorkDoc>(env(), [this](int kind, int user) {
            TSettingWorkDoc record;
            loader->PRO_GetSettingWorkDoc(kind, user, record);
            return record;
        });
        form->show();
    }

    int addUser(const QString &name, const QString &login)
    {
        return int(db().insert(u"INSERT INTO TableK (UserName, WorkName) VALUES (:name, :login)"_s,
                               {{u"name"_s, name}, {u"login"_s, login}}, u"ID"_s));
    }

    // The column is spliced into the text because a bound parameter cannot stand for a column
    // name. With no matching row the QVariant is invalid.
    QVariant stored(int user, int kind, const QString &column)
    {
        return db().scalar(u"SELECT %1 FROM SettingWorkDoc WHERE IdUser = :user AND ID_Input = :kind"_s.arg(column),
                           {{u"user"_s, user}, {u"kind"_s, kind}});
    }

    template <class T> T *child(const QString &name) { return form->findChild<T *>(name); }
    QCheckBox *box(const QString &name) { return child<QCheckBox>(name); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(name); }
    void save() { child<QPushButton>(u"Bit_Save"_s)->click(); }
    void chooseUser(int id)
    {
        QComboBox *users = child<QComboBox>(u"RzCombo_User"_s);
        users->setCurrentIndex(users->findData(QString::number(id)));
        emit users->activated(users->currentIndex());
    }

    // Members are destroyed in reverse order, so the form goes first, then the loader its callback
    // uses, then the printer list the loader was built on.
    NoPrinters printers;
    std::unique_ptr<PrintSettingsLoader> loader;
    std::unique_ptr<TForm_SettingWorkDoc> form;
    int me = 0;
    int other = 0;
};

TEST_P(SettingWorkDocForm, AUserWithoutARowSeesEverythingOffAndSavingStoresTheRow)
{
    EXPECT_EQ(form->UserID_4WorkThis, me);
    EXPECT_FALSE(box(u"RzCheck_AutoNewDoc"_s)->isChecked());
    EXPECT_EQ(child<QComboBox>(u"RzCombo_PrintCount"_s)->currentIndex(), -1);
    EXPECT_EQ(edit(u"Ed_StartDay4Report"_s)->text(), u"0"_s);
    EXPECT_EQ(edit(u"Ed_EndDay4Report"_s)->text(), u"0"_s);
    // A start day of 0 shows as ticked; the unticked state is the value -1, as the next test
    // checks.
    EXPECT_TRUE(box(u"RzCheck_StartDay4Report"_s)->isChecked());

    box(u"RzCheck_AutoNewDoc"_s)->setChecked(true);
    box(u"RzCheck_PrintCount"_s)->setChecked(true);
    // Index 2 is stored as a count of 3, one more than the index.
    child<QComboBox>(u"RzCombo_PrintCount"_s)->setCurrentIndex(2);
    edit(u"Ed_PrintFileNameA4"_s)->setText(u"Doc.fr3"_s);
    save();

    EXPECT_EQ(child<QLabel>(u"Lab_Status"_s)->text(), u"تغییرات ذخیره شد"_s);
    EXPECT_EQ(stored(me, 1, u"AutoNewDoc"_s).toInt(), 11);
    EXPECT_EQ(stored(me, 1, u"ShowDesc"_s).toInt(), 10);
    // For kind 1 ShowTrans is stored as 0, neither 10 nor 11, while a row of kind 2 holds 11 for
    // it in a later test.
    EXPECT_EQ(stored(me, 1, u"ShowTrans"_s).toInt(), 0);
    EXPECT_EQ(stored(me, 1, u"PrintCount"_s).toInt(), 3);
    EXPECT_EQ(stored(me, 1, u"PrintFileNameA4"_s).toString(), u"Doc.fr3"_s);
    EXPECT_TRUE(reports.isEmpty());

    // Saving again updates the same row: the last save of a kind and user wins.
    box(u"RzCheck_AutoNewDoc"_s)->setChecked(false);
    save();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SettingWorkDoc WHERE IdUser = :user"_s, {{u"user"_s, me}}).toInt(), 1);
    EXPECT_EQ(stored(me, 1, u"AutoNewDoc"_s).toInt(), 10);
}

TEST_P(SettingWorkDocForm, TheReportRangeIsStoredAsTypedOrAsMinusOneAndZero)
{
    // Clearing the tick writes -1 into the start field at once, and the save stores the pair -1
    // and 0.
    box(u"RzCheck_StartDay4Report"_s)->setChecked(false);
    EXPECT_EQ(edit(u"Ed_StartDay4Report"_s)->text(), u"-1"_s);
    save();
    EXPECT_EQ(stored(me, 1, u"StartDay4Report"_s).toInt(), -1);
    EXPECT_EQ(stored(me, 1, u"EndDay4Report"_s).toInt(), 0);

    // Bit_View reads the row back, and a stored -1 has to leave the box unticked.
    child<QPushButton>(u"Bit_View"_s)->click();
    EXPECT_FALSE(box(u"RzCheck_StartDay4Report"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_EndDay4Report"_s)->text(), u"0"_s);

    QLineEdit *start = edit(u"Ed_StartDay4Report"_s);
    start->clear();
    // Key events are used because setText does not emit textEdited as typing does; typing 5 has to
    // set the tick again by itself.
    QTest::keyClicks(start, u"5"_s);
    EXPECT_TRUE(box(u"RzCheck_StartDay4Report"_s)->isChecked());
    edit(u"Ed_EndDay4Report"_s)->setText(u"0"_s);
    save();
    EXPECT_EQ(stored(me, 1, u"StartDay4Report"_s).toInt(), 5);
    EXPECT_EQ(stored(me, 1, u"EndDay4Report"_s).toInt(), 0);
}

TEST_P(SettingWorkDocForm, EnterInTheDayEditsAndTheSwitchesMovesToTheNextControl)
{
    // focusWidget() is null while no window of the application is active, so the form is activated
    // before focus is checked.
    QApplication::setActiveWindow(form.get());
    for (QWidget *from : std::initializer_list<QWidget *>{edit(u"Ed_StartDay4Report"_s), box(u"RzCheck_AutoNewDoc"_s),
                                                          box(u"RzCheck_StartDay4Report"_s)}) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        // Return must move the focus without toggling the switch, so its state is noted before the
        // key and compared after it.
        const bool ticked = box(u"RzCheck_StartDay4Report"_s)->isChecked();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), from);
        EXPECT_EQ(box(u"RzCheck_StartDay4Report"_s)->isChecked(), ticked);
    }
}

TEST_P(SettingWorkDocForm, AnotherUsersKindIsLoadedAndSavedForThatUserOnly)
{
    db().exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input, ShowTrans, PrintReport02, PrintFileNameA5) "
              "VALUES (:user, 2, 11, 'Detail1.fr3', 'Leaf.fr3')"_s,
              {{u"user"_s, other}});
    child<QRadioButton>(u"Radio_TCheckOut"_s)->click();
    EXPECT_EQ(form->NowDocType, 2);
    // The logged-in user has no row of kind 2, so ShowTrans is off here and turns on once the
    // other user, whose row holds 11, is chosen.
    EXPECT_FALSE(box(u"RzCheck_ShowTrans"_s)->isChecked());
    EXPECT_FALSE(child<QWidget>(u"Panel_PrintFileNameA5"_s)->isHidden());

    chooseUser(other);
    EXPECT_TRUE(box(u"RzCheck_ShowTrans"_s)->isChecked());
    EXPECT_EQ(edit(u"Ed_PrintFileNameA5"_s)->text(), u"Leaf.fr3"_s);
    box(u"RzCheck_ShowPrint"_s)->setChecked(true);
    save();

    EXPECT_EQ(stored(other, 2, u"ShowPrint"_s).toInt(), 11);
    EXPECT_EQ(stored(other, 2, u"ShowTrans"_s).toInt(), 11);
    // The account reports' template name is kept by a save of this form.
    EXPECT_EQ(stored(other, 2, u"PrintReport02"_s).toString(), u"Detail1.fr3"_s);
    EXPECT_FALSE(stored(me, 2, u"ID"_s).isValid());

    child<QRadioButton>(u"Radio_TCashInp"_s)->click();
    EXPECT_TRUE(child<QWidget>(u"Panel_PrintFileNameA5"_s)->isHidden());
    EXPECT_TRUE(child<QWidget>(u"Panel_PrintFileNameA6"_s)->isHidden());
}

// After every save the logged-in user's default range of the kind is read
// again into the record report forms preset their dates from, whichever
// user was saved.
TEST_P(SettingWorkDocForm, TheLoggedInUsersReportRangeIsReloadedAfterASave)
{
    ReportDayOffsets offsets([this](ReportDayOffsets::Settings, int kind, qint16 &start, qint16 &end) {
        TSettingWorkDoc record;
        // Reads with the logged-in user's id, not the one in the combo box, which keeps the range
        // right after another user's save.
        loader->PRO_GetSettingWorkDoc(kind, pro().DetailsApp.UserID, record);
        start = record.StartDay4Report;
        end = record.EndDay4Report;
        return true;
    });
    QList<int> reloaded;
    // The lambda refers to locals of this body, so the form may save only while they exist.
    form->setReportRangeReload([&](int kind) {
        reloaded << kind;
        offsets.PRO_GetDayDate4Report(kind);
    });
    // Held by reference so that the checks below see the values of the latest reload.
    const TSetting4DayDate4Report &days = offsets.Setting4_DayDate4Report;

    edit(u"Ed_StartDay4Report"_s)->setText(u"9"_s);
    edit(u"Ed_EndDay4Report"_s)->setText(u"1"_s);
    save();
    EXPECT_EQ(days.StartDay4Report_Doc, 9);
    EXPECT_EQ(days.EndDay4Report_Doc, 1);

    // Another user's save reloads, and the range stays the logged-in user's.
    chooseUser(other);
    // 40 goes to the other user's row, while the reload of kind 1 reads 9 again from the logged-in
    // user's.
    edit(u"Ed_StartDay4Report"_s)->setText(u"40"_s);
    save();
    EXPECT_EQ(days.StartDay4Report_Doc, 9);

    chooseUser(me);
    child<QRadioButton>(u"Radio_TCheckInp"_s)->click();
    box(u"RzCheck_StartDay4Report"_s)->setChecked(false);
    save();
    EXPECT_EQ(days.StartDay4Report_InpCheck, -1);
    EXPECT_EQ(days.EndDay4Report_InpCheck, 0);
    // One entry for each of the three saves: kind 1 for the logged-in user, kind 1 for the other
    // user, then kind 3.
    EXPECT_EQ(reloaded, (QList<int>{1, 1, 3}));
}

VARDA_ON_BOTH_ENGINES(SettingWorkDocForm);

} // namespace
