/*
 * Exercises the account picker, the create and edit form, the tree's move and activity commands,
 * and the bulk editor with its saver. The forms are driven through their own widgets, found by
 * object name, or through their row sets, and the outcome is read from the database, the shared
 * record or the recorded prompts. A create or edit follows one path: fill DetailsWork, call
 * prepare(), type into the edits, call save(), and look at Exp_ID_4NewOrEdit, which is 0 after a
 * refused creation.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/AccountParticularsSaver.h"
#include "accounts/AccountTreeCommands.h"
#include "accounts/TForm_1GridAcc.h"
#include "accounts/TForm_ConfigDetailsAcc.h"
#include "accounts/TForm_CreateEditAcc.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/NamedChild.h"
#include "support/RefusedWrites.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace AccountCodes;

namespace {

using AccountForms = AccountFormsTest;

TEST_P(AccountForms, PickerFiltersByNameWordsAndSelectsWithEnter)
{
    TForm_1GridAcc picker(*hub);
    picker.prepareFor({});
    picker.show();
    ASSERT_EQ(picker.rows().RecordCount(), 4);
    auto *name = picker.findChild<QLineEdit *>(QStringLiteral("Ed_Name"));
    // The words are matched one by one, whatever the spacing: of the four accounts just "صندوق
    // تهران مرکز" holds both, although another word stands between them.
    typePersian(name, QStringLiteral("صندوق  مرکز"));
    EXPECT_EQ(picker.rows().RecordCount(), 1);
    name->clear();
    // Blanks alone contain no word to filter by, so all four rows stay.
    typePersian(name, QStringLiteral("   "));
    EXPECT_EQ(picker.rows().RecordCount(), 4);
    name->setText(QStringLiteral("شیراز"));
    ASSERT_EQ(picker.rows().RecordCount(), 1);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(flag);
    // Enter takes the one row left by the filter into Main1Acc and raises flag. The ids buffer
    // belongs to group selection and stays empty.
    EXPECT_EQ(hub->record().Main1Acc.IdAcc, quint32(cashShiraz));
    EXPECT_EQ(ids[1], 0);
}

TEST_P(AccountForms, PickerGroupSelectionFillsTheBufferFromTheLastTick)
{
    TForm_1GridAcc picker(*hub);
    AccountHub::PickRequest request;
    request.multiSelect = 11;
    picker.prepareFor(request);
    picker.show();
    DataGridModel *model = picker.findChild<DBGridEh *>(QStringLiteral("DBGridEh_View"))->dataModel();
    model->setTicked(0, true);
    model->setTicked(2, true);
    EXPECT_EQ(picker.Counter4MultiSelect, 2);
    // Model rows count from 0 and record numbers from 1, so the ticked rows 0 and 2 are records 1
    // and 3.
    picker.rows().setRecNo(3);
    const qint64 third = picker.rows().value(QStringLiteral("ID")).toLongLong();
    picker.rows().setRecNo(1);
    const qint64 first = picker.rows().value(QStringLiteral("ID")).toLongLong();
    // The buffer is filled from index 1 with the latest tick first: record 3 was ticked last and
    // stands at 1, record 1 at 2.
    EXPECT_EQ(ids[1], third);
    EXPECT_EQ(ids[2], first);
    EXPECT_FALSE(picker.findChild<QPlainTextEdit *>(QStringLiteral("Memo_AccGroup"))->toPlainText().isEmpty());
    // A new search text drops the ticks and the buffer.
    picker.findChild<QLineEdit *>(QStringLiteral("Ed_Name"))->setText(QStringLiteral("ز"));
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(model->tickedCount(), 0);
}

TEST_P(AccountForms, PickerRemembersItsSearchColumnInTheSettingsFile)
{
    {
        TForm_1GridAcc picker(*hub);
        picker.prepareFor({});
        picker.show();
        picker.findChild<QLineEdit *>(QStringLiteral("Ed_CodeNum"))->setFocus();
        // The focus change has to be delivered before the picker can take the code edit as its
        // search column.
        QApplication::processEvents();
        EXPECT_EQ(picker.searchColumn(), 103);
        picker.close();
    }
    // The file is read into a separate object, so the 103 comes from disk and not from the
    // settings held in memory, which are compared on their own below.
    PickerSearchSettings read;
    PickerSearchFile::read(PickerSearchFile::filePath(env->details().AppOptionFolder, QStringLiteral("DBVarda1")), read);
    EXPECT_EQ(read.ID4SearchItem_AllAcc, 103);
    EXPECT_EQ(env->details().ID4SearchItem_AllAcc, 103);
}

TEST_P(AccountForms, EditorCreatesTheNextLedgerAccountOfAGroupRow)
{
    // Codes 401 and 405 leave a gap on purpose: the proposal follows the highest code, giving 406
    // and not 402.
    chart->ledger(4, 401, QStringLiteral("الف"));
    chart->ledger(4, 405, QStringLiteral("ب"));
    TForm_CreateEditAcc editor(*hub);
    // An id of kGroupRowBase plus the group number names the group's own row instead of an
    // account, so the new account is of level 1.
    editor.DetailsWork = {true, quint32(kGroupRowBase + 4), 0};
    editor.prepare();
    EXPECT_EQ(editor.ThisLvAcc_4CreateEdit, 1);
    EXPECT_EQ(namedChild<QComboBox>(editor, "RzCombo_AccGroup")->currentData().toInt(), 4);
    // The edit holds the code without its group digit: 406 in group 4 shows as 06.
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_CreatAccCodeLv01")->text(), QStringLiteral("06"));
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_CreatAccShakhesLv01")->text(), QStringLiteral("06"));
    // A single digit is widened to two before the group is put in front, so 7 in group 4 becomes
    // 407.
    namedChild<QLineEdit>(editor, "Ed_CreatAccCodeLv01")->setText(QStringLiteral("7"));
    namedChild<QLineEdit>(editor, "Ed_CreatAccNameLv01")->setText(QStringLiteral(" وام بلندمدت "));
    editor.save();
    ASSERT_GT(editor.DetailsWork.Exp_ID_4NewOrEdit, 0u);
    EXPECT_EQ(chart->value(editor.DetailsWork.Exp_ID_4NewOrEdit, "CodeAcc"), 407);
    EXPECT_EQ(chart->value(editor.DetailsWork.Exp_ID_4NewOrEdit, "KeyNumGroup"), 4);

    editor.DetailsWork = {true, quint32(kGroupRowBase + 4), 0};
    editor.prepare();
    // A code of 00 counts as not filled in, so the save is refused with the message that all items
    // must be entered, and no id comes back.
    namedChild<QLineEdit>(editor, "Ed_CreatAccCodeLv01")->setText(QStringLiteral("00"));
    namedChild<QLineEdit>(editor, "Ed_CreatAccNameLv01")->setText(QStringLiteral("صفر"));
    editor.save();
    EXPECT_EQ(editor.DetailsWork.Exp_ID_4NewOrEdit, 0u);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("همه موارد را وارد نمایید"));
}

// A ledger account made in the income or the expense group is a profit
// and loss account from the start; one made after it in an asset group is
// a balance-sheet account again.
TEST_P(AccountForms, ANewLedgerAccountTakesTheStatusAndNatureItsGroupProposes)
{
    struct Case
    {
        int group;
        const char *name;
        int status, nature;
    };
    const Case cases[] = {{6, "درآمد خدمات", 12, 12}, {8, "هزینه آب", 12, 11}, {1, "صندوق دوم", 11, 11}};
    // One editor runs through all the cases, so a status of 12 left over from the expense group
    // would show in the asset group that follows.
    TForm_CreateEditAcc editor(*hub);
    for (const Case &c : cases) {
        editor.DetailsWork = {true, quint32(kGroupRowBase + c.group), 0};
        editor.prepare();
        // Just the name is typed. The code, status and nature are left as prepare() proposed them
        // for the group.
        namedChild<QLineEdit>(editor, "Ed_CreatAccNameLv01")->setText(QString::fromUtf8(c.name));
        editor.save();
        const quint32 made = editor.DetailsWork.Exp_ID_4NewOrEdit;
        ASSERT_GT(made, 0u) << c.name;
        EXPECT_EQ(chart->value(made, "Ts4StatusType"), c.status) << c.name;
        EXPECT_EQ(chart->value(made, "Ts4Nature"), c.nature) << c.name;
    }
}

TEST_P(AccountForms, EditorProposesSubCodesAndRefusesASiblingName)
{
    TForm_CreateEditAcc editor(*hub);
    editor.DetailsWork = {true, quint32(cash), 0};
    editor.prepare();
    EXPECT_EQ(editor.ThisLvAcc_4CreateEdit, 2);
    // 101 already has 10101 and 10102, so the next code is 10103.
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_CreatAccAll_CodeLv02")->text(), QStringLiteral("10103"));
    // This is the name of cashShiraz, which has the same parent, so the save must refuse it as a
    // duplicate.
    namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setText(QStringLiteral("صندوق شیراز"));
    editor.save();
    EXPECT_EQ(editor.DetailsWork.Exp_ID_4NewOrEdit, 0u);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("نام حساب  تکراری است"));

    editor.DetailsWork = {true, quint32(cashTehran), 0};
    editor.prepare();
    EXPECT_EQ(editor.ThisLvAcc_4CreateEdit, 3);
    // Level 3 adds three digits to the parent's code: the first child of 10101 is 10101001.
    EXPECT_EQ(namedChild<QLineEdit>(editor, "Ed_CreatAccAll_CodeLv02")->text(), QStringLiteral("10101001"));
    namedChild<QLineEdit>(editor, "Ed_CreatAccAll_NameLv02")->setText(QStringLiteral("تنخواه"));
    // The thousands separators are dropped on saving, so the limit is stored as the number
    // 1000000.
    namedChild<QLineEdit>(editor, "Ed_MaxBed")->setText(QStringLiteral("1,000,000"));
    editor.save();
    const quint32 id = editor.DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(id, 0u);
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
    EXPECT_EQ(hub->record().Details1Acc.MaxBed, 1000000);
}

TEST_P(AccountForms, TreeMovesTheOtherSelectedRowsOntoOneOfThem)
{
    const qint64 a = chart->ledger(3, 301, QStringLiteral("الف"));
    const qint64 b = chart->ledger(3, 302, QStringLiteral("ب"));
    const qint64 c = chart->ledger(3, 303, QStringLiteral("پ"));
    AccountTreeCommands commands(*env, hub->services());
    // The selection also holds the target b itself and the row of group 3. Neither is moved, so
    // the count is 2, for a and c.
    const int visited = commands.move(b, {{a, 1}, {b, 1}, {c, 1}, {kGroupRowBase + 3, 1}});
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(chart->value(a, "ID_Up"), b);
    EXPECT_EQ(chart->value(c, "ID_Up"), b);
    // A move rewrites the parent link and leaves the code alone, so a keeps 301 under its new
    // parent.
    EXPECT_EQ(chart->value(a, "CodeAcc"), 301);
    // A selection holding active and inactive accounts calls only for the active ones.
    EXPECT_EQ(commands.setActivity({{a, 1}, {c, 2}}, 2), 1);
    EXPECT_EQ(chart->value(a, "VisableRow"), 2);
}

TEST_P(AccountForms, BulkEditsAreSavedOnlyWithTheEditRight)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    ASSERT_EQ(form.rows().RecordCount(), 2);
    form.rows().First();
    // The value sits in the loaded rows as a pending update until the saver runs; Post() does not
    // write it to the database.
    form.rows().setValue(QStringLiteral("MelliCode"), QStringLiteral("123"));
    form.rows().Post();
    // This text and the one used further down differ in the fourth digit alone, so that digit
    // decides whether the edit is allowed.
    rights.text = QStringLiteral("11101");
    AccountParticularsSaver saver(*env, hub->services());
    EXPECT_EQ(saver.save(form.rows()), AccountParticularsSaver::Result::NoRight);
    // A refused save must leave the update pending, since the second save below sends the same
    // rows without typing the value again.
    EXPECT_TRUE(form.rows().UpdatesPending());
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(cashTehran), 0, 0, 0, 0, 2, 0);
    EXPECT_EQ(hub->record().Details1Acc.MelliCode, QString());
    rights.text = QStringLiteral("11111");
    EXPECT_EQ(saver.save(form.rows()), AccountParticularsSaver::Result::Saved);
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(cashTehran), 0, 0, 0, 0, 2, 0);
    EXPECT_EQ(hub->record().Details1Acc.MelliCode, QStringLiteral("123"));
}

// A save that fails keeps what the user typed on screen, still waiting to be
// saved, and says why.
TEST_P(AccountForms, AFailedBulkSaveKeepsTheEdits)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    form.rows().First();
    // The id is noted before the save so that the row can be found again afterwards, wherever the
    // save leaves the current record.
    const qint64 edited = form.rows().value(QStringLiteral("Id_Acc")).toLongLong();
    form.rows().setValue(QStringLiteral("MelliCode"), QStringLiteral("0012345678"));
    form.rows().Post();
    // From here writes to DetailAcc fail, so the button's save runs into a database error.
    refuseWritesTo(db(), QStringLiteral("DetailAcc"));
    namedChild<QPushButton>(form, "Bit_Save")->click();
    EXPECT_TRUE(namedChild<QLabel>(form, "Lab_Status")->text().startsWith(QStringLiteral("خطا: ")));
    ASSERT_TRUE(form.rows().UpdatesPending());
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id_Acc"), edited));
    EXPECT_EQ(form.rows().value(QStringLiteral("MelliCode")).toString(), QStringLiteral("0012345678"));
}

// The economic page asks the tax system for the national id typed there and
// shows the answer's lines; nothing is copied into the form, and the next
// account opens with the answer gone.
TEST_P(AccountForms, TheEconomicPageChecksTheNationalIdWithTheTaxSystem)
{
    TForm_CreateEditAcc editor(*hub);
    auto *check = namedChild<QPushButton>(editor, "Bit_TaxCheck");
    EXPECT_FALSE(check->isEnabled());
    QStringList asked;
    editor.setTaxCheck([&asked](const QString &code) {
        asked << code;
        return QStringList{QStringLiteral("نام: بازرگانی آزمون"), QStringLiteral("وضعیت: فعال مجاز"), QString()};
    });
    editor.DetailsWork = {false, quint32(cashTehran), 0};
    editor.prepare();
    auto *nationalId = namedChild<QLineEdit>(editor, "Ed_MelliCode");
    // The spaces around the id are part of the test: the query must go out trimmed, while the edit
    // keeps the text just as it was typed.
    nationalId->setText(QStringLiteral(" 14000000001 "));
    ASSERT_TRUE(check->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{QStringLiteral("14000000001")});
    auto *memo = namedChild<QPlainTextEdit>(editor, "Memo_Tax");
    // The empty last line of the answer does not reach the memo, so the text ends without a line
    // break.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("نام: بازرگانی آزمون\nوضعیت: فعال مجاز"));
    EXPECT_EQ(nationalId->text(), QStringLiteral(" 14000000001 "));
    editor.DetailsWork = {false, quint32(cash), 0};
    // Preparing the same form for another account has to empty the memo, or the answer would
    // appear to belong to that account.
    editor.prepare();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

VARDA_ON_BOTH_ENGINES(AccountForms);

} // namespace
