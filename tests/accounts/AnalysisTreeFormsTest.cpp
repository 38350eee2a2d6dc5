/*
 * Drives the tree, bulk-edit, editor and floating-group forms as a user would, through their
 * buttons, keys and grids, and checks the result in the messages, the widgets and the database.
 * Rows come from the fixture's builders, and a form gets the shared hub, so a setting or right
 * changed in a test is seen by the form already open. Lookups, child editors and the tax query are
 * replaced by lambdas that record what they were asked and return a fixed answer. A form's opener
 * or picker is therefore set before the step that uses it.
 */
#include "accounts/AnalysisTreeFixture.h"

#include "accounts/TForm_ConfigTafsili.h"
#include "accounts/TForm_CreateCostCentral_Tree.h"
#include "accounts/TForm_CreateEditMainWorkCentral4ProjectCost.h"
#include "accounts/TForm_CreateEditTafsili.h"
#include "accounts/TForm_CreateTafsiliCentral_Tree.h"
#include "accounts/TForm_FloatingAccGroup.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace AnalysisTreeCodes;

namespace {

using AnalysisTreeForms = AnalysisTreeFixture;

// Deleting first asks with the row's name, code and index, then reports the refusal. An invoice on
// the account is enough to block it, while the account without one goes after the same question.
TEST_P(AnalysisTreeForms, DetailTreeDeleteShowsTheRefusalAndKeepsTheRow)
{
    // Only this account gets an invoice, so the two deletes below differ in nothing but that use.
    const qint64 billed = tree->newDetail(QStringLiteral("رضا"), 101);
    const qint64 free = tree->newDetail(QStringLiteral("علی"), 102);
    tree->invoice(billed);
    TForm_CreateTafsiliCentral_Tree form(*hub);
    form.open();
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id"), billed));
    form.deleteCurrent(kDelete);
    EXPECT_EQ(prompts.asked.last(),
              QStringLiteral("تفصیلی با مشخصات زیر پاک شود\r\rنام  :  رضا\r\rشماره  :  101\r\rشاخص  :  0"));
    EXPECT_EQ(prompts.told.last(),
              QStringLiteral("برای این ردیف،  فاکتور ثبت شده است\r\rنمی توانید این دیف راپاک کنید"));
    EXPECT_TRUE(form.rows().Locate(QStringLiteral("Id"), billed));

    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id"), free));
    form.deleteCurrent(kDelete);
    EXPECT_FALSE(form.rows().Locate(QStringLiteral("Id"), free));

    // Without the delete right nothing is asked.
    grant("11011");
    // The count is compared rather than the last text, because the earlier question would still be
    // the last one if nothing new were asked.
    const int asked = int(prompts.asked.size());
    // The delete of the other row moved the cursor, so it is put back on a row that still exists.
    // Otherwise the silence could come from having no current row.
    form.rows().Locate(QStringLiteral("Id"), billed);
    form.deleteCurrent(kDelete);
    EXPECT_EQ(int(prompts.asked.size()), asked);
}

// The first flag of createOrEdit chooses create or edit, the second asks for a row below the
// current one. An account with a voucher row can't become a parent, so that call stops before the
// opener is reached.
TEST_P(AnalysisTreeForms, DetailTreeHandsTheEditorItsIdsAndRefusesSubAccountsOfUsedRows)
{
    const qint64 used = tree->newDetail(QStringLiteral("علی"), 101);
    tree->voucherRow(used);
    TForm_CreateTafsiliCentral_Tree form(*hub);
    QList<QPair<bool, quint32>> opened;
    // Stands in for the editor window and returns 0, the same value the service gives when no
    // editor is opened, so no new row is reported to the tree.
    services().setDetailEditorOpener([&](bool create, quint32 id, const QString &) {
        opened << qMakePair(create, id);
        return 0u;
    });
    form.open();
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id"), used));
    form.createOrEdit(true, true);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(prompts.told.last().startsWith(QStringLiteral("برای حساب مورد نظر شما به نام:  علی")));
    form.createOrEdit(true, false);
    form.createOrEdit(false, false);
    // Creating beside a top-level row hands over its parent, which is 0, and not the row's own id.
    // Editing hands over the row's id.
    const QList<QPair<bool, quint32>> expected{{true, 0u}, {false, quint32(used)}};
    EXPECT_EQ(opened, expected);

    // The editor needs the create right for a new account.
    grant("11110");
    // The right is checked in the service itself, so a direct call that bypasses the tree form is
    // refused too. It returns 0 and the opener's list stays at two entries.
    EXPECT_EQ(services().PRO_ShowFrm4_InsertEdit1MainTafsili(true, 0, QString()), 0u);
    EXPECT_EQ(opened.size(), 2);

    // The form takes this text into account when it opens, so it is set before the second open(),
    // which then hides the button for new accounts.
    form.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("-2"));
    form.open();
    EXPECT_TRUE(form.findChild<QPushButton *>(QStringLiteral("Bit_New"))->isHidden());
}

// The group settings are written when the form closes, not when a box is clicked. A ticked box is
// kept as 11 and a cleared one as 12, in the hub's copy and in the settings table alike.
TEST_P(AnalysisTreeForms, CostTreeWritesChangedGroupSettingsOnlyWithTheEditRight)
{
    TForm_CreateCostCentral_Tree form(*hub);
    // The form number decides which group's settings are used. The project form works on the
    // IdGroup6 fields, the cost-centre form further down on the IdGroup7 ones.
    form.Ed_FormNUpMenu->setText(QString::number(kProjectForm));
    form.show();
    EXPECT_FALSE(form.RzCheck_Ts4ExpiryDate->isHidden());
    EXPECT_TRUE(form.RzCheck_Ts4OnlyDoc2SubZeroAcc->isChecked());
    form.RzCheck_Ts4OnlyDoc2SubZeroAcc->setChecked(false);
    // The right is taken away after the box has been changed, so it is the check made on closing
    // that counts. The hub's value has to stay 11.
    grant("11101");
    form.close();
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4OnlyDoc2SubZeroAcc, 11);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("شما مجوز ویرایش ندارید\r\rتغییر تنظیمات ذخیره نشد"));

    // The refused change was not kept, so the box is cleared again after reopening. This time
    // closing turns 11 into 12.
    grant("11111");
    form.show();
    form.RzCheck_Ts4OnlyDoc2SubZeroAcc->setChecked(false);
    form.close();
    EXPECT_EQ(hub->Setting4_Acc.IdGroup6_Ts4OnlyDoc2SubZeroAcc, 12);
    // The table is read as well, since the hub's copy alone would not show that the setting was
    // stored for user 1.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ts4OnlyDoc2SubZeroAcc FROM ConfigSetting4_Acc WHERE IDUser = 1 AND "
                                         "IdGroup = 6"))
                  .toInt(),
              12);

    // The cost centres hide the end-date box and keep its stored value.
    form.Ed_FormNUpMenu->setText(QString::number(kCostCentreForm));
    // Set straight in the hub, so the check after closing has a known value to compare with,
    // independent of the hidden box.
    hub->Setting4_Acc.IdGroup7_Ts4ExpiryDate = 11;
    form.show();
    EXPECT_TRUE(form.RzCheck_Ts4ExpiryDate->isHidden());
    form.close();
    EXPECT_EQ(hub->Setting4_Acc.IdGroup7_Ts4ExpiryDate, 11);
}

// A row at level five can't get children, but one at level four can. The new row's code is the
// highest sibling code plus 1, here 104 + 1 = 105.
TEST_P(AnalysisTreeForms, CostTreeCreatesBelowUpToLevelFiveThroughTheEditor)
{
    qint64 up = 0;
    QList<qint64> chain;
    // Each row hangs under the one before it, the first under 0, the top. This gives levels 1 to 5
    // with codes 100 to 104.
    for (int i = 0; i < 5; ++i) {
        up = tree->newCentre(kCostCentres, QStringLiteral("سطح %1").arg(i + 1), 100 + i, up);
        chain << up;
    }
    TForm_CreateCostCentral_Tree form(*hub);
    TForm_CreateEditMainWorkCentral4ProjectCost editor(*hub, *records);
    // Plays the user's part in the real editor. The form number, the row id and the mode (11 to
    // create, 12 to edit) go in through text boxes before prepare(), and only the name is typed
    // afterwards, so the code that is saved is the editor's own proposal. The id the editor
    // exports is returned to the tree.
    services().setWorkCentralEditorOpener([&](bool create, quint32 id, quint32 group) {
        editor.Ed_FormNUpMenu->setText(QString::number(formOfGroup(int(group))));
        editor.Ed_ImpID4_NewOrEdit->setText(QString::number(id));
        editor.Ed_New4Row->setText(create ? QStringLiteral("11") : QStringLiteral("12"));
        editor.prepare();
        editor.findChild<QLineEdit *>(QStringLiteral("Ed_CreateName"))->setText(QStringLiteral("تازه"));
        editor.save();
        return editor.Ed_ExpID4_NewOrEdit->text().toUInt();
    });
    form.open();
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id"), chain.last()));
    form.createOrEdit(true, true);
    // Still the five rows of the chain, so nothing was created below level five.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkCentral")).toInt(), 5);
    // The fourth entry is at level four and already has the child with code 104, from which the
    // next code is counted.
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id"), chain.at(3)));
    form.createOrEdit(true, true);
    const qint64 made = db().scalar(QStringLiteral("SELECT ID FROM MainWorkCentral WHERE nameacc = 'تازه'")).toLongLong();
    ASSERT_GT(made, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CodeAcc FROM MainWorkCentral WHERE ID = :id"), {{QStringLiteral("id"), made}})
                  .toLongLong(),
              105);
    // The id returned by the opener puts the tree's cursor on the new row.
    EXPECT_EQ(form.rows().value(QStringLiteral("Id")).toLongLong(), made);
    // Without the create right the editor is not opened.
    grant("11110");
    form.createOrEdit(true, false);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkCentral")).toInt(), 6);
}

// A name taken by a sibling stops the save, leaves the database alone and keeps the typed values
// in the grid, so the user can correct one field without retyping the others.
TEST_P(AnalysisTreeForms, BulkEditRefusesASiblingsNameAndKeepsTheEdits)
{
    // Two siblings below one parent and one account at the top let the test use a repeated name
    // both inside and outside the same parent.
    const qint64 parent = tree->newDetail(QStringLiteral("اشخاص"), 101);
    tree->newDetail(QStringLiteral("علی"), 101001, parent);
    const qint64 reza = tree->newDetail(QStringLiteral("رضا"), 101002, parent);
    const qint64 elsewhere = tree->newDetail(QStringLiteral("شرکت"), 102);
    TForm_ConfigTafsili form(*hub);
    form.show();
    // Final accounts only: the parent itself is not listed.
    EXPECT_FALSE(form.rows().Locate(QStringLiteral("id"), parent));
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("id"), reza));
    form.rows().setValue(QStringLiteral("nameacc"), QStringLiteral("علی"));
    form.rows().setValue(QStringLiteral("PostCode"), QStringLiteral("1234567890"));
    // Post() puts the edit into the grid's rows only. The database is not touched until
    // saveEdits().
    form.rows().Post();
    form.saveEdits();
    EXPECT_EQ(prompts.told.last(), QStringLiteral("ویرایش ها ذخیره نشد\r\rنام یا کد حساب  علی  تکراری است"));
    // The stored name is still the old one, while the grid checks below find the new one together
    // with the post code.
    EXPECT_EQ(tree->detailValue(reza, "nameacc").toString(), QStringLiteral("رضا"));
    ASSERT_TRUE(form.rows().Locate(QStringLiteral("id"), reza));
    EXPECT_EQ(form.rows().value(QStringLiteral("nameacc")).toString(), QStringLiteral("علی"));
    EXPECT_EQ(form.rows().value(QStringLiteral("PostCode")).toString(), QStringLiteral("1234567890"));

    // The same name under another parent is no sibling's.
    form.rows().setValue(QStringLiteral("nameacc"), QStringLiteral("شرکت"));
    form.rows().Post();
    // The right is checked when saving, so the edits can be typed without it. They also outlast
    // this refusal, as the next saveEdits() stores them with nothing entered again.
    grant("11101");
    form.saveEdits();
    EXPECT_EQ(prompts.told.last(), QStringLiteral("شما مجوز ویرایش ندارید"));
    EXPECT_EQ(tree->detailValue(reza, "nameacc").toString(), QStringLiteral("رضا"));
    grant("11111");
    form.saveEdits();
    EXPECT_EQ(form.Label1->text(), QStringLiteral("ویرایش ها ذخیره شد"));
    EXPECT_EQ(tree->detailValue(reza, "nameacc").toString(), QStringLiteral("شرکت"));
    EXPECT_EQ(tree->detailValue(reza, "PostCode").toString(), QStringLiteral("1234567890"));
    // The account whose name was reused keeps it. A repeated name under different parents is
    // stored for both.
    EXPECT_EQ(tree->detailValue(elsewhere, "nameacc").toString(), QStringLiteral("شرکت"));
    form.close();
}

// Saving the list is all or nothing. One account that no longer exists keeps the valid one from
// being written too.
TEST_P(AnalysisTreeForms, FloatingGroupKeepsTheListWhenTheSaveFails)
{
    const qint64 cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 bank = chart->ledger(1, 102, QStringLiteral("بانک"));
    // Counts the stored rows, to be told apart from RecordCount(), which counts the rows on screen
    // including the empty one at the end.
    const auto listed = [this] { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM FloatingAccGroup")).toInt(); };
    TForm_FloatingAccGroup form(*hub);
    form.show();
    EXPECT_EQ(form.rows().RecordCount(), 1);   // the one empty row
    EXPECT_TRUE(form.putAccount(cash, 1, QStringLiteral("صندوق"), 101, QString()));
    // An account can be in the list only once, so the second attempt returns false and adds
    // nothing.
    EXPECT_FALSE(form.putAccount(cash, 1, QStringLiteral("صندوق"), 101, QString()));
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Down);   // a new empty row at the end
    EXPECT_TRUE(form.putAccount(bank, 2, QStringLiteral("بانک"), 102, QString()));
    QTest::keyClick(form.DBGrid_Main, Qt::Key_Down);
    // Two accounts and the new empty row.
    EXPECT_EQ(form.rows().RecordCount(), 3);

    // The bank account disappears before the save: nothing is written and
    // the list stays on screen as it was.
    db().exec(QStringLiteral("DELETE FROM MainAcc WHERE id = :id"), {{QStringLiteral("id"), bank}});
    form.saveEdits();
    // Zero and not one: the cash account, though valid, was not kept either.
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(form.rows().RecordCount(), 3);
    // Besides proving that the row is still there, this moves the cursor to it, and F8 below
    // removes the row under the cursor. Without it another row could be dropped and the save would
    // fail again.
    EXPECT_TRUE(form.rows().Locate(QStringLiteral("ID_Acc"), bank));
    EXPECT_TRUE(reports.contains(QStringLiteral("box:Saving the floating detail group failed")));

    QTest::keyClick(form.DBGrid_Main, Qt::Key_F8);
    form.saveEdits();
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(form.Label_01->text(), QStringLiteral("ویرایش ها ذخیره شد"));
    // Only the cash account is left. The empty row is neither stored nor still shown after a
    // successful save.
    EXPECT_EQ(form.rows().RecordCount(), 1);
    form.close();
}

// Follows the picker through the keys that open it, with the text each one passes on, and checks
// that a pick fills the current row without ever listing an account twice.
TEST_P(AnalysisTreeForms, FloatingGroupKeysPickAddRowsAndStartTheSearchWithTheTypedKey)
{
    const qint64 cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 bank = chart->ledger(1, 102, QStringLiteral("بانک"));
    QStringList searched;
    // Captured by reference, so changing it between keystrokes changes the account that the next
    // pick returns.
    qint64 next = cash;
    // Only the first of the three pickers is needed. It gives its choice back by calling the hub
    // with the account's id, and the form then finds it there.
    hub->setPickers(
        [&](const AccountHub::PickRequest &r) {
            searched << r.keyText;
            EXPECT_EQ(r.subAcc, 2);
            hub->PRO_MainAcc_2_Variant(int(next));
        },
        {}, {});
    QList<int> routed;
    TForm_FloatingAccGroup form(*hub);
    form.setRoute([&](int code, const QString &, int) { routed << code; });
    form.show();
    DBGridEh *grid = form.DBGrid_Main;
    ASSERT_EQ(grid->currentFieldName(), QStringLiteral("NameAcc"));

    // Enter on an empty cell picks; on a filled one it adds an empty row.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(form.rows().value(QStringLiteral("ID_Acc")).toLongLong(), cash);
    // The cell is filled now, so the same key adds a row. The account id 0 checked below marks it
    // as still empty.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(form.rows().RecordCount(), 2);
    EXPECT_EQ(form.rows().value(QStringLiteral("ID_Acc")).toLongLong(), 0);
    // A typed letter picks, the picker's search starting with it.
    next = bank;
    grid->setCurrentField(QStringLiteral("NameAcc"));
    typePersian(grid, QStringLiteral("ب"));
    EXPECT_EQ(searched, (QStringList{QString(), QStringLiteral("ب")}));
    EXPECT_EQ(form.rows().value(QStringLiteral("ID_Acc")).toLongLong(), bank);
    // Down on a row without an index picks again: a listed account is not
    // added twice.
    QTest::keyClick(grid, Qt::Key_Down);
    // The picker was asked a third time and returned the bank again. As it is already listed, the
    // row count stays at two.
    EXPECT_EQ(searched.size(), 3);
    EXPECT_EQ(form.rows().RecordCount(), 2);
    // On the parent column typing does nothing; Insert creates an account.
    grid->setCurrentField(QStringLiteral("NameKol"));
    typePersian(grid, QStringLiteral("ب"));
    EXPECT_EQ(searched.size(), 3);
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(routed, QList<int>{TForm_FloatingAccGroup::kCreateAccountCode});
    form.close();
}

// The chosen parent narrows the grid to its children and also supplies the account name in the
// print title.
TEST_P(AnalysisTreeForms, BulkEditKeysOpenTheParentLookupAndTheTypeListAndPrint)
{
    // The print title takes its date from here, so a fixed one makes the text below predictable.
    env->details().Tarikh_Main = QStringLiteral("1403/07/15");
    const qint64 parent = tree->newDetail(QStringLiteral("اشخاص"), 101);
    const qint64 child = tree->newDetail(QStringLiteral("علی"), 101001, parent);
    tree->newDetail(QStringLiteral("شرکت"), 102);
    TForm_ConfigTafsili form(*hub);
    QStringList keys;
    form.setParentPicker([&](const QString &key) {
        keys << key;
        return std::pair<qint64, QString>(parent, QStringLiteral("اشخاص"));
    });
    form.show();
    // The child and the company. The parent is left out because it has an account below it.
    EXPECT_EQ(form.rows().RecordCount(), 2);
    typePersian(form.Ed_AccName, QStringLiteral("ا"));
    EXPECT_EQ(keys, QStringList{QStringLiteral("ا")});
    EXPECT_TRUE(form.RzCheck_Acc->isChecked());
    ASSERT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().value(QStringLiteral("id")).toLongLong(), child);
    // Enter with a parent chosen goes on to the grid's national id.
    QTest::keyClick(form.Ed_AccName, Qt::Key_Return);
    // Still one request: with a parent already chosen, Enter moves on and doesn't open the lookup
    // again.
    EXPECT_EQ(keys.size(), 1);
    EXPECT_EQ(form.DBGrid_Main->currentFieldName(), QStringLiteral("MelliCode"));

    // A letter typed on the type opens its list on the row's type; Enter
    // writes the chosen one.
    form.DBGrid_Main->setCurrentField(QStringLiteral("AccStatusType_Str"));
    typePersian(form.DBGrid_Main, QStringLiteral("ح"));
    ASSERT_TRUE(form.RzCombo_AccStatusType->isVisible());
    EXPECT_EQ(form.RzCombo_AccStatusType->currentIndex(), 0);
    // The stored type is one more than the position in the list, so position 2 is written as 3.
    // The caption column is updated along with it.
    form.RzCombo_AccStatusType->setCurrentIndex(2);
    QTest::keyClick(form.RzCombo_AccStatusType, Qt::Key_Return);
    EXPECT_FALSE(form.RzCombo_AccStatusType->isVisible());
    EXPECT_EQ(form.rows().value(QStringLiteral("AccStatusType")).toInt(), 3);
    EXPECT_EQ(form.rows().value(QStringLiteral("AccStatusType_Str")).toString(), QStringLiteral("حقوقی غیر دولتی"));

    EXPECT_EQ(form.printTitle(), QStringLiteral("گزارش مشخصات تفصیلی حساب : اشخاص\nتاریخ گزارش: 1403/07/15"));
    // Declining the question keeps the test from printing, while the question itself can still be
    // checked.
    prompts.answer = false;
    form.printRows();
    EXPECT_EQ(prompts.asked.last(), QStringLiteral("گزارش چاپ شود"));
    form.close();
}

// One picker serves both the marketer and the driver field. Each pick fills an id and a name and
// ticks the field's box, and clearing the box empties that link again.
TEST_P(AnalysisTreeForms, DetailEditorPicksItsMarketerAndShowsLimitsWithSeparators)
{
    const qint64 customer = tree->newDetail(QStringLiteral("مشتری"), 101);
    const qint64 seller = tree->newDetail(QStringLiteral("بازاریاب"), 102);
    // Written directly to the table, so the editor has to load and format a stored amount.
    db().exec(QStringLiteral("UPDATE MainTafsili SET MaxBed = 1250000 WHERE ID = :id"), {{QStringLiteral("id"), customer}});
    TForm_CreateEditTafsili editor(*hub, *records);
    QStringList keys;
    editor.setLinkPicker([&](const QString &key) {
        keys << key;
        return std::pair<qint64, QString>(seller, QStringLiteral("بازاریاب"));
    });
    editor.open(false, quint32(customer), QString());
    const auto edit = [&editor](const char *name) { return editor.findChild<QLineEdit *>(QString::fromLatin1(name)); };
    const auto box = [&editor](const char *name) { return editor.findChild<QCheckBox *>(QString::fromLatin1(name)); };

    // An amount drops its separators while it is being typed.
    QLineEdit *maxBed = edit("Ed_MaxBed");
    EXPECT_EQ(maxBed->text(), QStringLiteral("1,250,000"));
    // The focus events are sent by hand, so the test doesn't depend on which window the desktop
    // has made active.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(maxBed, &in);
    EXPECT_EQ(maxBed->text(), QStringLiteral("1250000"));
    maxBed->setText(QStringLiteral("2000000"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(maxBed, &out);
    EXPECT_EQ(maxBed->text(), QStringLiteral("2,000,000"));

    // A typed letter opens the picker with it; a click opens it empty.
    typePersian(edit("Ed_SellerName"), QStringLiteral("ب"));
    QTest::mouseClick(edit("Ed_DriverCarName"), Qt::LeftButton);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("ب"), QString()}));
    EXPECT_EQ(edit("Ed_SellerID")->text(), QString::number(seller));
    EXPECT_EQ(edit("Ed_SellerName")->text(), QStringLiteral("بازاریاب"));
    EXPECT_TRUE(box("RzCheck_Seller")->isChecked());
    EXPECT_TRUE(box("RzCheck_DriverCar")->isChecked());
    // Clearing the box resets the id to 0 and removes the name, and the save below stores that 0
    // for the driver while the marketer stays.
    box("RzCheck_DriverCar")->setChecked(false);
    EXPECT_EQ(edit("Ed_DriverCarID")->text(), QStringLiteral("0"));
    EXPECT_TRUE(edit("Ed_DriverCarName")->text().isEmpty());

    editor.save();
    EXPECT_EQ(editor.DetailsWork.Exp_ID_4NewOrEdit, quint32(customer));
    EXPECT_EQ(tree->detailValue(customer, "ID4Seller").toLongLong(), seller);
    EXPECT_EQ(tree->detailValue(customer, "ID4DriverCar").toLongLong(), 0);
    // The box shows 2,000,000, but the number is stored without its separators.
    EXPECT_EQ(tree->detailValue(customer, "MaxBed").toLongLong(), 2000000);
}

// The button starts disabled and can be used once a checker is set, an account is open and an id
// is typed. The answer's lines are shown one below the other.
TEST_P(AnalysisTreeForms, DetailEditorChecksTheNationalIdWithTheTaxSystem)
{
    const qint64 customer = tree->newDetail(QStringLiteral("مشتری"), 101);
    TForm_CreateEditTafsili editor(*hub, *records);
    auto *check = editor.findChild<QPushButton *>(QStringLiteral("Bit_TaxCheck"));
    EXPECT_FALSE(check->isEnabled());
    QStringList asked;
    editor.setTaxCheck([&asked](const QString &code) {
        asked << code;
        return QStringList{QStringLiteral("نام: بازرگانی آزمون"), QStringLiteral("وضعیت: فعال مجاز")};
    });
    editor.open(false, quint32(customer), QString());
    // The spaces around the id are deliberate: the checker must receive it without them.
    editor.findChild<QLineEdit *>(QStringLiteral("Ed_MelliCode"))->setText(QStringLiteral(" 14000000001 "));
    ASSERT_TRUE(check->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{QStringLiteral("14000000001")});
    EXPECT_EQ(editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Tax"))->toPlainText(),
              QStringLiteral("نام: بازرگانی آزمون\nوضعیت: فعال مجاز"));
}

// Parameterised tests run only for a suite that is instantiated, and the name given here has to be
// the one used in TEST_P above.
VARDA_ON_BOTH_ENGINES(AnalysisTreeForms);

} // namespace
