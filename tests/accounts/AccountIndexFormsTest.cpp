/*
 * Checks how an account's index number, the shakhes column, is changed and shown: by the small
 * editor form, by the stored procedure called directly, and by the list that groups accounts by
 * number. SetUp gives three accounts known numbers; the tests then drive the forms and read the
 * outcome back from the database. An editor is handed its account and present number in
 * DetailsFormShow, then has to be prepared before it is confirmed. The shared flag is how a caller
 * learns that a new number was written.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/AccountIndexRows.h"
#include "accounts/TForm_1GridAcc_4Shakhes.h"
#include "accounts/TForm_Shakhes2Acc.h"
#include "database/vocabulary/AccountCodes.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace AccountCodes;

namespace {

// Gives cashShiraz and land the same index, 7, and cashTehran its own, 3. The shared number is
// what the grouping and narrowing tests rest on; changing one of these values changes their
// expected counts.
class AccountIndexForms : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        // Without a hub the base set-up did not get as far as the forms, so no index is written.
        if (!hub)
            return;
        // The last argument is the new index. The one before it is 0 here and carries the activity
        // in the calls with kActivity.
        chart->work(kChangeIndex, cashShiraz, 0, 1, 0, 7);
        chart->work(kChangeIndex, land, 0, 1, 0, 7);
        chart->work(kChangeIndex, cashTehran, 0, 1, 0, 3);
    }

    qint64 stored(qint64 id, const char *column) { return chart->value(id, column); }
    // stored gives whole numbers only, so the name needs a query of its own.
    QString storedName(qint64 id)
    {
        return db().scalar(u"SELECT nameacc FROM MainAcc WHERE id = :id"_s, {{u"id"_s, id}}).toString();
    }
    QLineEdit *edit(QWidget &form, const QString &name) { return form.findChild<QLineEdit *>(name); }
};

// The editor refuses a blank number, passes over 0, closes on the present
// number without writing and writes a new number alone, raising the flag
// only then.
TEST_P(AccountIndexForms, TheEditorWritesANewNumberAloneAndOnlyThenRaisesTheFlag)
{
    TForm_1GridAcc_4Shakhes form(*hub);
    // The order is account id, present number, then x and y of the place on screen. The number
    // given here is what the form later compares the typed one with.
    form.DetailsFormShow = {qint32(cashTehran), 3, 100, 50};
    form.prepare();
    QLineEdit *number = edit(form, u"Ed_ShakhNum"_s);
    ASSERT_NE(number, nullptr);

    // Comparing whole lists also proves that the blank brought exactly one message with one
    // caption.
    number->setText(QString());
    form.confirm();
    EXPECT_EQ(prompts.told, QStringList{u"شاخص را وارد نمایید"_s});
    EXPECT_EQ(prompts.captions, QStringList{u"خطا"_s});
    number->setText(u"0"_s);
    form.confirm();
    // A result of 0 means the dialog was not accepted, and the stored 3 shows that the typed 0 did
    // not reach the table.
    EXPECT_EQ(form.result(), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(stored(cashTehran, "shakhes"), 3);

    // The present number: closed, nothing written (a change behind the
    // editor's back stays), the flag down.
    db().exec(u"UPDATE MainAcc SET shakhes = 9 WHERE id = :id"_s, {{u"id"_s, cashTehran}});
    // Raised by hand, so that finding it down afterwards proves the form lowered it rather than
    // merely left it alone.
    flag = true;
    // The form was handed 3 while the table now holds 9. Typing 3 counts as no change, so 9 has to
    // survive; a needless write would turn it back into 3.
    form.prepare();
    number->setText(u"3"_s);
    form.confirm();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_FALSE(flag);
    EXPECT_EQ(stored(cashTehran, "shakhes"), 9);

    // The procedure that changes an index also takes code, parent, level, visibility, status and
    // nature as parameters. These values are kept to prove that an index change leaves those
    // columns as they were.
    const qint64 code = stored(cashTehran, "CodeAcc");
    const qint64 parent = stored(cashTehran, "ID_Up");
    const qint64 level = stored(cashTehran, "Lv_Acc");
    const qint64 visible = stored(cashTehran, "VisableRow");
    const qint64 status = stored(cashTehran, "Ts4StatusType");
    const qint64 nature = stored(cashTehran, "Ts4Nature");
    // Now the number handed over agrees with the table, and 7 differs from it, so this confirm has
    // to write.
    form.DetailsFormShow = {qint32(cashTehran), 9, 100, 50};
    form.prepare();
    number->setText(u"7"_s);
    form.confirm();
    EXPECT_TRUE(flag);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(stored(cashTehran, "shakhes"), 7);
    EXPECT_EQ(storedName(cashTehran), u"صندوق تهران مرکز"_s);
    EXPECT_EQ(stored(cashTehran, "CodeAcc"), code);
    EXPECT_EQ(stored(cashTehran, "ID_Up"), parent);
    EXPECT_EQ(stored(cashTehran, "Lv_Acc"), level);
    EXPECT_EQ(stored(cashTehran, "VisableRow"), visible);
    EXPECT_EQ(stored(cashTehran, "Ts4StatusType"), status);
    EXPECT_EQ(stored(cashTehran, "Ts4Nature"), nature);
    // On failure the collected reports are printed, which shows what went wrong in the database
    // call.
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

// Without the edit right nothing is written and the editor stays open with
// the flag down.
TEST_P(AccountIndexForms, AWriteRefusedLeavesTheEditorOpenAndTheFlagDown)
{
    TForm_1GridAcc_4Shakhes form(*hub);
    form.DetailsFormShow = {qint32(cashTehran), 3, 100, 50};
    form.prepare();
    // The right is withdrawn after prepare, so the refusal has to come from confirm. The fourth
    // digit is the one dropped for editing; the tree tests drop the fifth for creating.
    rights.text = u"11101"_s;
    edit(form, u"Ed_ShakhNum"_s)->setText(u"12"_s);
    form.confirm();
    EXPECT_FALSE(flag);
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(stored(cashTehran, "shakhes"), 3);
}

// 4094 in @Ts4Tafsili_In is a change of index whatever an earlier call left
// in @Work_ID: a delete left there removes nothing.
TEST_P(AccountIndexForms, AnIndexChangeIsToldByItsCodeWhateverTheOperationLeftBehindSays)
{
    // The other columns are passed as 0 and the name as blank. Taken for an ordinary edit, this
    // call would blank the name; taken for the delete in @Work_ID, it would remove the row.
    const DataSet answer = connection->call(u"AA_CreateEdit_Acc"_s, {{u"@Id_In"_s, land},
                                                                    {u"@Shakhes_In"_s, 44},
                                                                    {u"@CodeAcc_In"_s, 0},
                                                                    {u"@NameAcc_In"_s, QString()},
                                                                    {u"@LvAcc_In"_s, 0},
                                                                    {u"@SubAcc_In"_s, 0},
                                                                    {u"@ID_Up_In"_s, 0},
                                                                    {u"@VisableRow_In"_s, 0},
                                                                    {u"@CodeGroup4Acc01"_s, 0},
                                                                    {u"@Ts4StatusType_In"_s, 0},
                                                                    {u"@Ts4Nature_In"_s, 0},
                                                                    {u"@Ts4Tafsili_In"_s, kChangeIndex},
                                                                    {u"@CostCentral_In"_s, 0},
                                                                    {u"@ProjectCentral_In"_s, 0},
                                                                    {u"@IDYears_In"_s, 1},
                                                                    {u"@Work_ID"_s, kDelete}});
    EXPECT_EQ(answer.Expr1(), kDone);
    EXPECT_EQ(stored(land, "shakhes"), 44);
    // The name proves both that the row still exists and that the blank @NameAcc_In was not
    // stored.
    EXPECT_EQ(storedName(land), u"زمین"_s);
}

// The editor lists the active accounts and narrows them by number or name;
// an inactive account's selected cell is red on green.
TEST_P(AccountIndexForms, TheEditorListsActiveAccountsAndNarrowsThem)
{
    chart->work(kActivity, cashShiraz, 0, 1, kInactive);
    TForm_1GridAcc_4Shakhes form(*hub);
    form.DetailsFormShow = {qint32(cash), 0, 100, 50};
    form.prepare();
    MemoryTable &rows = form.rows();
    EXPECT_EQ(rows.RecordCount(), 3);   // cash, Tehran, land: no group rows, Shiraz inactive
    EXPECT_FALSE(rows.Locate(u"id"_s, cashShiraz));
    // Shiraz carries 7 as well but is inactive and so not among the rows, which leaves land alone.
    AccountIndexRows::byIndex(rows, u"7"_s);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName(u"id"_s).AsLargeInt(), land);
    // An empty text lifts a filter. The one on 7 goes first because Tehran has index 3 and could
    // be hidden by it.
    AccountIndexRows::byIndex(rows, QString());
    AccountIndexRows::byName(rows, u"تهران"_s);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName(u"id"_s).AsLargeInt(), cashTehran);
    AccountIndexRows::byName(rows, QString());
    EXPECT_EQ(rows.RecordCount(), 3);

    // The editor's list holds active accounts only, so the current row is marked inactive in the
    // memory table to get a row with the inactive look.
    rows.Edit();
    rows.setValue(u"VisableRow"_s, kInactive);
    rows.Post();
    auto *grid = form.findChild<DBGridEh *>(u"DBGrid_Main"_s);
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Grid rows and record numbers are counted separately, so the current record is translated
    // before the delegate is asked for its look.
    const int row = grid->dataModel()->rowOfRecNo(rows.RecNo());
    const GridRowLook look = delegate->lookOf(grid->dataModel()->index(row, 1));
    EXPECT_EQ(look.selectedText, QColor(Qt::red));
    EXPECT_EQ(look.selectedBackground, QColor(Qt::green));
}

// The list holds every account of the period, those sharing a number
// together; after a change through the editor it is read again and the
// edited account is current in its new group.
TEST_P(AccountIndexForms, TheListGroupsByNumberAndReturnsToTheEditedAccount)
{
    chart->work(kActivity, cashShiraz, 0, 1, kInactive);
    // The list has no editor of its own and calls this opener with place, id and present number,
    // which go into DetailsFormShow in the editor's order.
    hub->setIndexEditorOpener([this](const QPoint &place, quint32 id, qint64 index) {
        TForm_1GridAcc_4Shakhes editor(*hub);
        editor.DetailsFormShow = {qint32(id), qint32(index), place.x(), place.y()};
        editor.prepare();
        // The driver has to exist before exec, because exec does not return until the dialog is
        // closed. Return in the edit confirms the new number and ends it.
        ModalDriver driver([](QDialog *box) {
            auto *number = box->findChild<QLineEdit *>(u"Ed_ShakhNum"_s);
            number->setText(u"7"_s);
            QTest::keyClick(number, Qt::Key_Return);
        });
        editor.exec();
        EXPECT_TRUE(driver.shown());
    });
    TForm_Shakhes2Acc list(*hub, {});
    list.showList();
    MemoryTable &rows = list.rows();
    ASSERT_EQ(rows.RecordCount(), 4);   // the inactive account too
    QList<qint64> order;
    for (rows.First(); !rows.Eof(); rows.Next())
        order << rows.FieldByName(u"id"_s).AsLargeInt();
    // Only nearness counts, since the order inside a group is left open: positions 0 and 1 pass,
    // and so do 1 and 0.
    EXPECT_EQ(qAbs(order.indexOf(land) - order.indexOf(cashShiraz)), 1) << "one number, one group";

    ASSERT_TRUE(rows.Locate(u"id"_s, cashTehran));
    list.editIndex();
    // The current row has to be checked before the loop below, which moves it to the end.
    EXPECT_EQ(rows.FieldByName(u"id"_s).AsLargeInt(), cashTehran);
    EXPECT_EQ(rows.FieldByName(u"shakhes"_s).AsLargeInt(), 7);
    EXPECT_EQ(stored(cashTehran, "shakhes"), 7);
    order.clear();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(u"shakhes"_s).AsLargeInt() == 7)
            order << rows.FieldByName(u"id"_s).AsLargeInt();
    // Tehran has joined Shiraz and land under 7, which makes three.
    EXPECT_EQ(order.size(), 3);
}

// TEST_P bodies run only when their suite is instantiated with parameters, so this line has to
// stay for the tests above to run.
VARDA_ON_BOTH_ENGINES(AccountIndexForms);

} // namespace
