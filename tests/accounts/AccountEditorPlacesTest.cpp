/*
 * Drives the account editor form through its province and city lists and checks what is stored
 * with the account. The fixture puts its rows straight into the State and City tables, on top of
 * the chart built by its base class, and keeps their ids for the tests to compare with. Both tests
 * create an account under cashTehran, save it, read the details back through hub->record(), and
 * then reopen the account in the same editor. The stored value is the city id, so the province
 * shown on reopening has to come from the city.
 */
#include "accounts/AccountFormsFixture.h"

#include "database/procedures/lookups/LookupsProcedures.h"
#include "accounts/TForm_CreateEditAcc.h"
#include "platform/data/Database.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Two provinces with two and one cities, and the province and city lookups.
class AccountEditorPlaces : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // asked for here before the database is touched.
        if (IsSkipped() || HasFailure())
            return;
        registerLookupsProcedures(registry);
        tehran = insert("INSERT INTO State (StateCode, StateName) VALUES (21, :n)", QStringLiteral("تهران"), "Id");
        fars = insert("INSERT INTO State (StateCode, StateName) VALUES (71, :n)", QStringLiteral("فارس"), "Id");
        rey = city(QStringLiteral("ری"), tehran);
        karaj = city(QStringLiteral("کرج"), tehran);
        shiraz = city(QStringLiteral("شیراز"), fars);
    }
    qint64 insert(const char *sql, const QString &name, const char *idColumn, qint64 state = 0)
    {
        // Both values are bound on every call. The State statements have no :s, so the default
        // state of 0 plays no part there.
        return db().insert(QString::fromLatin1(sql), {{QStringLiteral("n"), name}, {QStringLiteral("s"), state}},
                           QString::fromLatin1(idColumn));
    }
    qint64 city(const QString &name, qint64 state)
    {
        return insert("INSERT INTO City (CityName, StateID) VALUES (:n, :s)", name, "ID", state);
    }
    static QStringList items(const QComboBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Opens an account for editing.
    void edit(TForm_CreateEditAcc &editor, quint32 id)
    {
        // prepare() works from DetailsWork, so the assignment has to come first. False opens the
        // account with this id, while true starts a new one under it.
        editor.DetailsWork = {false, id, 0};
        editor.prepare();
    }
    // Starts a new account of level 3.
    void createUnderTehranCash(TForm_CreateEditAcc &editor, const QString &name)
    {
        editor.DetailsWork = {true, quint32(cashTehran), 0};
        editor.prepare();
        // The Lv02 edits also serve level 3 accounts, so the name goes in here.
        namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setText(name);
    }

    qint64 tehran = 0, fars = 0, rey = 0, karaj = 0, shiraz = 0;
};

TEST_P(AccountEditorPlaces, ACityChosenForAnAccountReadsBackWithItsProvince)
{
    TForm_CreateEditAcc editor(*hub);
    createUnderTehranCash(editor, QStringLiteral("تنخواه"));
    ASSERT_EQ(items(namedChild<QComboBox>(editor, "RzCombo_State")), (QStringList{QStringLiteral("تهران"), QStringLiteral("فارس")}));
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_State")->currentIndex(), -1);
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_City")->count(), 0);

    // The city list follows the chosen province.
    namedChild<QComboBox>(editor, "RzCombo_State")->setCurrentIndex(0);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand to make the city list reload.
    emit namedChild<QComboBox>(editor, "RzCombo_State")->activated(0);
    EXPECT_EQ(items(namedChild<QComboBox>(editor, "RzCombo_City")), (QStringList{QStringLiteral("ری"), QStringLiteral("کرج")}));
    namedChild<QComboBox>(editor, "RzCombo_State")->setCurrentIndex(1);
    emit namedChild<QComboBox>(editor, "RzCombo_State")->activated(1);
    ASSERT_EQ(items(namedChild<QComboBox>(editor, "RzCombo_City")), (QStringList{QStringLiteral("شیراز")}));
    namedChild<QComboBox>(editor, "RzCombo_City")->setCurrentIndex(0);
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    // The id stays 0 when nothing was saved, which would make the reads below meaningless.
    ASSERT_GT(id, 0u);
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
    EXPECT_EQ(hub->record().Details1Acc.CityID, shiraz);

    // Opening another account clears the choice; reopening this one chooses both again.
    edit(editor, quint32(cashTehran));
    // The editor object is reused, so a province left over from the account before would show up
    // here.
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_State")->currentIndex(), -1);
    edit(editor, id);
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_State")->currentText(), QStringLiteral("فارس"));
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_City")->currentText(), QStringLiteral("شیراز"));

    // Saving the edit without touching the lists keeps the city.
    editor.save();
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
    // The reopened lists were filled by prepare() and not by a user, and the save must still find
    // the city in them instead of writing 0.
    EXPECT_EQ(hub->record().Details1Acc.CityID, shiraz);
}

TEST_P(AccountEditorPlaces, AnAccountWithoutACitySavesCityZero)
{
    TForm_CreateEditAcc editor(*hub);
    createUnderTehranCash(editor, QStringLiteral("بی شهر"));
    // A province is chosen but no city, so there is no city id to store.
    namedChild<QComboBox>(editor, "RzCombo_State")->setCurrentIndex(0);
    emit namedChild<QComboBox>(editor, "RzCombo_State")->activated(0);
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
    EXPECT_EQ(hub->record().Details1Acc.CityID, 0);
    edit(editor, id);
    // With CityID 0 there is nothing to derive a province from, so the earlier choice of the first
    // province does not come back and the city list stays empty.
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_State")->currentIndex(), -1);
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_City")->count(), 0);
}

VARDA_ON_BOTH_ENGINES(AccountEditorPlaces);

} // namespace
