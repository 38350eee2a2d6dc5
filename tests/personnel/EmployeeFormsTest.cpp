#include "personnel/PersonnelFixture.h"

#include "personnel/TForm_CreateEditIOPersonal.h"
#include "personnel/TForm_Ed_IOPersonal.h"
#include "platform/data/MemoryTable.h"
#include "support/ModalDriver.h"
#include "support/TypePersian.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class EmployeeFormsTest : public PersonnelFixture
{
protected:
    void SetUp() override
    {
        PersonnelFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // tested again here before anything is built on the fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The records object was given this registry, so opening an editor by name ends in this
        // lambda; the counter shows how often a new one is really built.
        forms.add(u"TForm_CreateEditIOPersonal"_s, [this] {
            ++editorsMade;
            return new TForm_CreateEditIOPersonal(services);
        });
    }

    // Opens the editor as the list does and acts on it before it closes.
    quint32 openEditor(quint32 id, const std::function<void(QDialog *)> &act)
    {
        // The driver must exist before the opening call, which does not return until the dialog
        // closes.
        ModalDriver driver([&](QDialog *editor) {
            act(editor);
            // A save that succeeded has already closed the editor. Otherwise it is rejected here,
            // or the modal call would never come back.
            if (editor->isVisible())
                editor->reject();
        });
        // An id of 0 asks for a new employee; another id opens that account's employee for
        // editing.
        const quint32 answer = employees->PRO_ShowFrm_InsertIOPersonal(id == 0, id);
        EXPECT_TRUE(driver.shown());
        return answer;
    }

    static QLineEdit *edit(QWidget *form, const char *name)
    {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    // The cast is unchecked, so the form passed in must be the editor registered in SetUp.
    static void save(QWidget *form) { static_cast<TForm_CreateEditIOPersonal *>(form)->Bit_SaveClick(); }

    int editorsMade = 0;
};

// Saving before an account is chosen does nothing; choosing one through the
// picker and saving makes it an employee, with 15-digit numbers kept whole,
// and the editor answers the saved account.
TEST_P(EmployeeFormsTest, ANewEmployeeIsSavedOnceAnAccountIsChosen)
{
    const qint64 ali = account(u"علی رضایی"_s, 501);
    const quint32 answer = openEditor(0, [&](QDialog *editor) {
        save(editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOPersonal"_s), 0);
        EXPECT_TRUE(prompts.told.isEmpty());
        // Set only after the first save, so that save really runs without an account. The key then
        // reaches the fixture's picker, which records it and hands this account over.
        picked = ali;
        QTest::keyClick(edit(editor, "Ed_Shakhes"), Qt::Key_5);
        EXPECT_EQ(pickerKeys, QStringList{u"5"_s});
        EXPECT_EQ(edit(editor, "Ed_NameAcc")->text(), u"علی رضایی"_s);
        // Fifteen digits do not fit in 32 bits, whose signed limit is 2147483647, so a narrower
        // step anywhere on the way would change the number.
        edit(editor, "Ed_PersonalNum")->setText(u"123456789012345"_s);
        edit(editor, "Ed_InsuranceNum")->setText(u"987654321098765"_s);
        edit(editor, "Ed_InsuranceHistory")->setText(u"48"_s);
        // The spaces around the word must be gone from the stored text.
        edit(editor, "Ed_CategoryWork")->setText(u"  انباردار "_s);
        save(editor);
    });
    EXPECT_EQ(answer, quint32(ali));
    EXPECT_EQ(scalar(u"SELECT PersonalNum FROM IOPersonal"_s), 123456789012345LL);
    EXPECT_EQ(scalar(u"SELECT InsuranceNum FROM IOPersonal"_s), 987654321098765LL);
    EXPECT_EQ(db().scalar(u"SELECT CategoryWork FROM IOPersonal"_s).toString(), u"انباردار"_s);
    // The document date is the fixture's current date, not one typed in the editor.
    EXPECT_EQ(db().scalar(u"SELECT DocDate FROM IOPersonal"_s).toString(), u"1403/05/20"_s);
    EXPECT_EQ(scalar(u"SELECT IdUser FROM IOPersonal"_s), kUser);
}

// An edit (1080) shows the employee, keeps the picker shut and writes the
// changes; "مجرد" resets the children. The editor is made once and its
// first opening works as every later one.
TEST_P(EmployeeFormsTest, AnEditKeepsTheAccountAndResetsChildrenOfASingleEmployee)
{
    const qint64 ali = employee(u"علی"_s, 501, 123456789012345LL);
    // Each round saves its own history value, 10 and then 11, so a second opening that failed to
    // write would show.
    for (int opening = 0; opening < 2; ++opening) {
        openEditor(quint32(ali), [&](QDialog *editor) {
            EXPECT_EQ(edit(editor, "Ed_NameAcc")->text(), u"علی"_s);
            EXPECT_EQ(edit(editor, "Ed_PersonalNum")->text(), u"123456789012345"_s);
            EXPECT_TRUE(edit(editor, "Ed_IDAcc")->isReadOnly());
            QTest::keyClick(edit(editor, "Ed_Shakhes"), Qt::Key_7);
            QTest::mouseClick(edit(editor, "Ed_NameAcc"), Qt::LeftButton);
            // The picker records its key before it looks at picked, so an empty list proves it was
            // not opened, even though no account is set here.
            EXPECT_TRUE(pickerKeys.isEmpty());
            auto *married = editor->findChild<QComboBox *>(u"Combo_Married"_s);
            // Index 1 allows children and index 0 is the single employee: 3 is typed, falls to 0
            // on the switch, and 2 is typed after switching back, which is the value stored at the
            // end.
            married->setCurrentIndex(1);
            edit(editor, "Ed_Sponsorship")->setText(u"3"_s);
            married->setCurrentIndex(0);
            EXPECT_EQ(edit(editor, "Ed_Sponsorship")->text(), u"0"_s);
            married->setCurrentIndex(1);
            edit(editor, "Ed_Sponsorship")->setText(u"2"_s);
            edit(editor, "Ed_InsuranceHistory")->setText(QString::number(10 + opening));
            save(editor);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(scalar(u"SELECT InsuranceHistory FROM IOPersonal"_s), 10 + opening);
    }
    EXPECT_EQ(editorsMade, 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOPersonal"_s), 1);
    EXPECT_EQ(scalar(u"SELECT Sponsorship FROM IOPersonal"_s), 2);
    EXPECT_EQ(db().scalar(u"SELECT Explanation FROM IOPersonal"_s).toString(), QString());
}

// The list shows every employee; New opens the editor on no account and
// Edit on the current row, and the list is shown again after either.
TEST_P(EmployeeFormsTest, TheListOpensTheEditorForNewAndEditedEmployees)
{
    employee(u"علی"_s, 501, 11);
    const qint64 sara = employee(u"سارا"_s, 502, 12);
    TForm_Ed_IOPersonal list(services);
    list.show();
    ASSERT_EQ(list.rows().RecordCount(), 2);
    list.rows().Locate(u"ID_Acc"_s, sara);
    QString shownId;
    {
        // Nothing rejects the dialog here, so the save itself has to close it before Bit_EditClick
        // can return. The block ends this driver before the next one is made.
        ModalDriver driver([&](QDialog *editor) {
            shownId = edit(editor, "Ed_IDAcc")->text();
            edit(editor, "Ed_CategoryWork")->setText(u"حسابدار"_s);
            save(editor);
        });
        list.Bit_EditClick();
    }
    EXPECT_EQ(shownId, QString::number(sara));
    // Finds the employee again, as the row the list stands on after the editor closes is not
    // relied on.
    list.rows().Locate(u"ID_Acc"_s, sara);
    EXPECT_EQ(list.rows().value(u"CategoryWork"_s).toString(), u"حسابدار"_s);
    {
        ModalDriver driver([&](QDialog *editor) {
            shownId = edit(editor, "Ed_IDAcc")->text();
            editor->reject();
        });
        list.Bit_NewClick();
    }
    EXPECT_EQ(shownId, u"0"_s);
    list.Bit_PrintClick();
    // The fixture's printGrid only records the title, whose second line carries the fixture's
    // date.
    EXPECT_EQ(printed, QStringList{u"گزارش کارمندان\rتاریخ گزارش : 1403/05/20"_s});
}

VARDA_ON_BOTH_ENGINES(EmployeeFormsTest);

} // namespace
