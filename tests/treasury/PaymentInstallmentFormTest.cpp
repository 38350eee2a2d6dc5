/*
 * Drives the settlement dialog with key presses, clicks and focus changes, then checks the lines
 * in its model, the hand-over record, the recorded messages and the database rows. The base
 * fixture class builds the hub, scripted account pickers and the services the dialog works with;
 * the derived one adds a card terminal bound to the card account. A test first binds accounts and
 * sets its switches, then calls open(), which builds a new dialog. Some switches are read late:
 * nextPick when a picker runs, failingStage when a save reaches a stage. terminalsInstalled is
 * read while services() runs, so it has to be set before open().
 */
#include "treasury/SettlementSaveFixture.h"
#include "treasury/CardTerminalStandIn.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/TextRights.h"
#include "treasury/settlement/TForm_PaymentInstallment.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace settlement_test;
using terminal_test::StandInTerminals;

// The settlement dialog over the save's fixture: the invoice form's final
// save stores invoice 12 with its voucher, the account pickers pick the
// account the test names, and every box is recorded.
class PaymentInstallmentFormTest : public SettlementSaveFixture
{
protected:
    // The base fixture goes first because the hub, the user details and the account binding below
    // all work on the environment it creates.
    void SetUp() override
    {
        SettlementSaveFixture::SetUp();
        // A skip or a fatal failure in the base SetUp() returns from that function alone, so it
        // has to be asked for here before the environment is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.UserID = kUser;
        details.YearsID = kYears;
        details.Tarikh_Main = u"1403/05/10"_s;
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        // Plays the user in an account list. It records the role asked for, then loads nextPick
        // into the hub's record and raises the selection flag only if that load succeeds. With
        // nextPick at 0 nothing is loaded and the flag is left alone, like a list closed without a
        // choice.
        const auto pick = [this](const AccountHub::PickRequest &request) {
            picks << request.role;
            if (nextPick > 0 && hub->record().loadAccount(nextPick))
                hub->SelectNewRow_From_ViewForms = true;
        };
        // One lambda serves both pickers, so picks holds the roles of both in the order they were
        // asked for. The third one is left empty.
        hub->setPickers(pick, pick, {});
        // Cash lines need an account of their own: the Space test expects the line it creates to
        // carry cashBox.
        bindAccount(1, cashBox);
    }

    void TearDown() override
    {
        // The dialog was built on *hub and on lambdas that reach into the fixture's database and
        // context, so it has to go before the base class takes those down.
        form.reset();
        SettlementSaveFixture::TearDown();
    }

    // Runs once per open(). Plain values are fixed at that moment, while the lambdas capture this
    // and see later changes to the fixture.
    PaymentInstallmentServices services()
    {
        PaymentInstallmentServices s;
        // Each call makes a new engine context on the same database, but with the registry,
        // prompts and trace of the fixture's ctx, so the dialog's work is answered and recorded
        // where the tests look.
        s.contextMaker = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->trace = ctx->trace;
            return c;
        };
        s.dates = &dates;
        s.prompts = ctx->prompts;
        s.hooks.accAuto = rolesOf(*ctx);
        // Compares with failingStage at the time of the call. A test can therefore make one save
        // fail and let the next one through in the same dialog by setting the field back.
        s.hooks.stageHook = [this](int stage) {
            if (stage == failingStage)
                throw std::runtime_error("injected failure");
        };
        // The list is opened before it is returned, so the dialog receives rows and not a query
        // still to be run.
        s.accAutoList = [this] {
            DataSet list;
            AccAutoLookup(*ctx).PRO_ViewAccAuto(0, 0, kUser, list);
            list.Open();
            return list;
        };
        // Keeps the sheet name and the two heading lines instead of writing a file; the grid
        // itself is ignored.
        s.exportGrid = [this](DBGridEh *, const QString &sheet, const QString &line1, const QString &line2) {
            exported = QStringList{sheet, line1, line2};
        };
        // Without this assignment the dialog has no terminal services at all, which is the state
        // the last dialog test of the terminal suite needs.
        if (terminalsInstalled)
            s.terminals = terminals.services();
        return s;
    }

    // The dialog shown for an invoice of the kind and amount, as the invoice
    // form hands it over.
    void open(int invoiceKind, qint64 fee)
    {
        const SettlementModel m = model(invoiceKind, fee);
        // The new dialog is constructed before the assignment destroys the previous one, so both
        // exist for a moment when a test opens several in a loop.
        form = std::make_unique<TForm_PaymentInstallment>(*hub, services());
        form->prepare(m.PaymentWorkStuffDetails, m.Caption4Item_In, m.DocDate4_WorkStuff);
        form->show();
        QApplication::setActiveWindow(form.get());
        // Focus changes take effect only in an active window, and nearly everything here depends
        // on focus. A failed ASSERT leaves open() alone; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Finds a widget by its object name. A miss is recorded with EXPECT and null is returned,
    // since googletest's ASSERT macros can't be used in a function that returns a value.
    template <typename T>
    T *child(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QLineEdit *edit(const char *name) { return child<QLineEdit>(name); }
    DBGridEh *grid(const char *name) { return child<DBGridEh>(name); }

    // Types as a user would: taking the focus lets the edit left behind finish its entry, and
    // selecting the old text first makes the keys replace it instead of adding to it.
    void type(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    TextRights textRights;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    // Declared after hub, so that it is also destroyed before hub, on which it was built.
    std::unique_ptr<TForm_PaymentInstallment> form;
    // Roles the pickers were called with, in order; tests compare the whole list, so an extra call
    // shows up as well.
    QList<int> picks;
    // Account the next pick loads, 0 for no choice. It stays set after a pick.
    quint32 nextPick = 0;
    QStringList exported;
    StandInTerminals terminals;
    bool terminalsInstalled = true;
};

// Goes through no, one and two automatic card accounts. With none the card edit is read-only and
// F8 opens no grid; with one the edit takes the amount itself; with two it is read-only again and
// F8 opens the grid, where each line names its account.
TEST_P(PaymentInstallmentFormTest, TheCardEditAndGridFollowTheAutomaticCardAccounts)
{
    const qint64 secondCard = account(1003, u"کارت صادرات"_s);
    struct Case
    {
        QList<qint64> cards;
        bool editTakesAmounts;
        bool gridOpens;
    };
    for (const Case &c : {Case{{}, false, false}, Case{{card}, true, false}, Case{{card, secondCard}, false, true}}) {
        // The cases share one database, so the bindings of the previous round have to go before
        // this round's are made.
        db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 1153"_s);
        for (qint64 acc : c.cards)
            bindAccount(1153, acc);
        open(6, 100000);
        SCOPED_TRACE(c.cards.size());
        QLineEdit *cardEdit = edit("Ed_BankPay");
        EXPECT_EQ(cardEdit->isReadOnly(), !c.editTakesAmounts);
        EXPECT_EQ(form->model().Details4Doc.RowCount_4BankCard, c.cards.size());
        edit("Ed_Cash4Pay")->setFocus();
        QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_F8);
        EXPECT_EQ(grid("DBGrid_Bank")->isVisible(), c.gridOpens);
    }
}

// Of 100,000 the card has 40,000, so Space puts 60,000 into cash. A second Space leaves 60,000: it
// neither adds the amount again nor clears it.
TEST_P(PaymentInstallmentFormTest, SpaceInTheCashEditTakesWhatTheCardLeftOnce)
{
    bindAccount(1153, card);
    open(6, 100000);
    type(edit("Ed_BankPay"), u"40000"_s);
    QLineEdit *cash = edit("Ed_Cash4Pay");
    // Leaving the card edit comes before its sum is read from the hand-over.
    cash->setFocus();
    EXPECT_EQ(form->handOver().SumInpFee4Bank, 40000);
    QTest::keyClick(cash, Qt::Key_Space);
    EXPECT_EQ(form->handOver().SumInpFee4Cash, 60000);
    QTest::keyClick(cash, Qt::Key_Space);
    EXPECT_EQ(form->handOver().SumInpFee4Cash, 60000);
    ASSERT_EQ(form->model().MemTable_4Work1_InCash.size(), 1);
    EXPECT_EQ(form->model().MemTable_4Work1_InCash.first().Id_Acc, cashBox);
    EXPECT_EQ(child<QLabel>("Label_FeeRemain")->text(), u"0"_s);
    // Ctrl+Space: what settles the account, which owes the invoice less the card.
    QTest::keyClick(cash, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(form->handOver().SumInpFee4Cash, 60000);
}

// The book created here has the leaves 1000 and 1001. Three lines numbered 900 to 902 already use
// the bank, and picking the bank on the fourth line must give it leaf 1001, not 1000.
TEST_P(PaymentInstallmentFormTest, TheFourthPaidChequeOnABankWithTwoFreeLeavesTakesTheSecond)
{
    CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
    // create() returns an optional that holds a value on failure, so an empty one is the good
    // result.
    ASSERT_FALSE(sheets.create(bank, {1000, 2}, u"1403/05/01"_s).has_value());
    open(7, 1000);
    // A reference into the dialog's own model: the lines are put in place before F7 shows the
    // grid.
    QList<SettlementLine> &cheques = form->model().MemTable_4Work_InChec;
    cheques.clear();
    for (int i = 0; i < 3; ++i) {
        SettlementLine l;
        l.WorkDate = u"1403/08/01"_s;
        l.IDAcc_Main = bank;
        l.ChekNumber = QString::number(900 + i);
        l.Fee = 100;
        cheques << l;
    }
    cheques << form->model().emptyLine(SettlementModel::Means::Cheque);
    edit("Ed_Cash4Pay")->setFocus();
    QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_F7);
    // Kind 7 brings up the grid of cheques paid out; the cheque test with kind 6 gets
    // DBGrid_InpCheck from the same key.
    DBGridEh *out = grid("DBGrid_CheckOut");
    ASSERT_TRUE(out->isVisible());
    EXPECT_FALSE(grid("DBGrid_InpCheck")->isVisible());
    // Record numbers start at 1, list indexes at 0: record 4 is the line read below with at(3).
    out->table()->setRecNo(4);
    out->setCurrentField(u"ShakhesAcc_Main"_s);
    nextPick = quint32(bank);
    QTest::keyClick(out, Qt::Key_Return);
    EXPECT_EQ(picks, QList<int>({2}));
    ASSERT_EQ(form->model().MemTable_4Work_InChec.size(), 4);
    const SettlementLine &fourth = form->model().MemTable_4Work_InChec.at(3);
    EXPECT_EQ(fourth.ChekNumber, u"1001"_s);
    EXPECT_EQ(fourth.IDAcc_Main, bank);
    EXPECT_EQ(fourth.AccDesc_Main, u"بانک ملت"_s);
    // After a successful pick the cursor has moved on to the amount, the next thing to enter.
    EXPECT_EQ(out->currentFieldName(), u"Fee"_s);

    // A cheque passed meanwhile is drawn locked: no key removes or edits it.
    form->model().MemTable_4Work_InChec[0].Id_Status = 4;
    out->setFocus();
    // Record 1 is the line at index 0 whose status was just changed. F8 would remove it and the
    // letter would start an edit, so the size and the empty explanation cover both ways of
    // changing it.
    out->table()->setRecNo(1);
    out->setCurrentField(u"Explanation"_s);
    QTest::keyClick(out, Qt::Key_F8);
    QTest::keyClick(out, Qt::Key_A);
    EXPECT_EQ(form->model().MemTable_4Work_InChec.size(), 4);
    EXPECT_TRUE(form->model().MemTable_4Work_InChec.at(0).Explanation.isEmpty());
}

// Cash takes 400,000 of 1,000,000 and Space in the card edit the other 600,000. The save then has
// to write one document for each means, 1101 for the cash and 1153 for the card, and run the
// invoice's final save once.
TEST_P(PaymentInstallmentFormTest, F5SavesTheInvoiceAndItsSettlement)
{
    bindAccount(1153, card);
    open(6, 1000000);
    type(edit("Ed_Cash4Pay"), u"400000"_s);
    QLineEdit *cardEdit = edit("Ed_BankPay");
    cardEdit->setFocus();
    QTest::keyClick(cardEdit, Qt::Key_Space);
    EXPECT_EQ(form->handOver().SumInpFee4Bank, 600000);
    QTest::keyClick(cardEdit, Qt::Key_F5);
    // The recorded messages are printed on failure, because a refused save gives its reason there.
    EXPECT_EQ(form->result(), QDialog::Accepted) << messages.join(u"\n"_s).toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm);
    EXPECT_EQ(finalSaves, 1);
    EXPECT_GT(invoiceId, 0u);
    EXPECT_EQ(headerKinds(), QList<int>({1101, 1153}));
    EXPECT_EQ(settlementRows().size(), 4);
}

// An exception in the middle of the save must leave no trace in the database, while the dialog
// keeps the typed lines so that a second F5 can succeed.
TEST_P(PaymentInstallmentFormTest, AFailedSaveKeepsTheDialogOpenAndTheFlagFalse)
{
    bindAccount(1153, card);
    open(6, 1000000);
    type(edit("Ed_Cash4Pay"), u"1000000"_s);
    edit("Ed_BankPay")->setFocus();
    failingStage = 300;
    // Taken after the dialog is open and filled, so that a difference afterwards can only come
    // from the failed save.
    const QStringList before = snapshot();
    QTest::keyClick(edit("Ed_BankPay"), Qt::Key_F5);
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->handOver().TS4_SaveWork_OnThisForm);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(messages.isEmpty());
    // The lines are still there for another try.
    ASSERT_EQ(form->model().MemTable_4Work1_InCash.size(), 1);
    EXPECT_EQ(form->handOver().SumInpFee4Cash, 1000000);

    // The stage hook reads this field on each call, so the open dialog saves normally from here
    // on.
    failingStage = 0;
    QTest::keyClick(edit("Ed_BankPay"), Qt::Key_F5);
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm);
    // Only the cash document is written: a bound card account without an amount produces none.
    EXPECT_EQ(headerKinds(), QList<int>({1101}));
}

// Esc has to drop an amount that would settle the invoice in full, so neither the final save runs
// nor a row reaches MainChek.
TEST_P(PaymentInstallmentFormTest, EscClosesWithoutSaving)
{
    open(6, 1000);
    type(edit("Ed_Cash4Pay"), u"1000"_s);
    QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->handOver().TS4_SaveWork_OnThisForm);
    EXPECT_EQ(finalSaves, 0);
    EXPECT_EQ(count(u"MainChek"_s), 0);
}

TEST_P(PaymentInstallmentFormTest, DownOnACardLineWithoutAccountSaysWhatIsMissing)
{
    bindAccount(1153, card);
    // The second card account makes F8 open the grid, since with one the card edit takes the
    // amount itself.
    bindAccount(1153, account(1003, u"کارت صادرات"_s));
    open(6, 1000);
    edit("Ed_Cash4Pay")->setFocus();
    QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_F8);
    DBGridEh *bankGrid = grid("DBGrid_Bank");
    ASSERT_TRUE(bankGrid->isVisible());
    QTest::keyClick(bankGrid, Qt::Key_Down);
    // The whole list is compared, so the warning must come once and alone. The line count below
    // shows that Down added no line behind the incomplete one.
    EXPECT_EQ(messages, QStringList({u"خطا|موارد را وارد نمایید"_s}));
    EXPECT_EQ(form->model().MemTable_4Work_InBank.size(), 1);
    EXPECT_TRUE(bankGrid->isVisible());

    // Insert adds nothing; the account picked on Enter brings the cursor to
    // the amount, and Space there takes the unsettled part.
    QTest::keyClick(bankGrid, Qt::Key_Insert);
    EXPECT_EQ(bankGrid->table()->RecordCount(), 1);
    nextPick = quint32(card);
    QTest::keyClick(bankGrid, Qt::Key_Return);
    EXPECT_EQ(picks, QList<int>({1153}));
    EXPECT_EQ(form->model().MemTable_4Work_InBank.first().Id_Acc, card);
    // Lets whatever Return has queued run first; otherwise it could move the cursor after the test
    // has placed it.
    QApplication::processEvents();
    bankGrid->setFocus();
    bankGrid->setCurrentField(u"Fee"_s);
    QTest::keyClick(bankGrid, Qt::Key_Space);
    // Nothing is settled yet, so Space takes the full 1,000.
    EXPECT_EQ(form->model().MemTable_4Work_InBank.first().Fee, 1000);

    // Esc in the grid closes the grid and keeps its lines, unlike Esc in the dialog's edits: the
    // 1,000 is now in the hand-over sum.
    QTest::keyClick(bankGrid, Qt::Key_Escape);
    EXPECT_FALSE(bankGrid->isVisible());
    EXPECT_EQ(form->handOver().SumInpFee4Bank, 1000);
    EXPECT_EQ(child<QLabel>("Label_FeeRemain")->text(), u"0"_s);

    // An amount typed into the cell and ended with Enter is checked as the
    // line's: the complete line lets the cursor go on to a new line.
    QTest::keyClick(edit("Ed_BankPay"), Qt::Key_F8);
    ASSERT_TRUE(bankGrid->isVisible());
    bankGrid->setCurrentField(u"Fee"_s);
    QTest::keyClick(bankGrid, Qt::Key_2);
    // The first digit opens an editor inside the cell, which takes the focus and already holds
    // that digit. The next keys have to go to it and not to the grid.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), u"2"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The line's own Enter runs once the editor has committed the value.
    QTest::qWaitFor([this] { return form->model().MemTable_4Work_InBank.size() == 2; }, 5000);
    // The wait gives up after five seconds without failing by itself, so the size is asserted here
    // before the lines are read.
    ASSERT_EQ(form->model().MemTable_4Work_InBank.size(), 2);
    EXPECT_EQ(form->model().MemTable_4Work_InBank.first().Fee, 2);
    EXPECT_EQ(bankGrid->table()->RecNo(), 2);
    // The cursor is on the new second line, so F8 removes that one and the line with amount 2
    // remains.
    QTest::keyClick(bankGrid, Qt::Key_F8);
    EXPECT_EQ(form->model().MemTable_4Work_InBank.size(), 1);
    bankGrid->table()->setRecNo(1);
    bankGrid->setCurrentField(u"Fee"_s);
    QTest::keyClick(bankGrid, Qt::Key_Plus);
    // "+" multiplies by a thousand: 2 becomes 2,000.
    EXPECT_EQ(form->model().MemTable_4Work_InBank.first().Fee, 2000);
}

// The plan charges 2 percent for each of 3 instalments: 1,000,000 grows to 1,060,000, a third of
// which is 353,333.33, and the first row holds 353,334. The dates go up by a month, so a start at
// 1403/06/10 puts the third row at 1403/08/10.
TEST_P(PaymentInstallmentFormTest, TheInstallmentPageBuildsThePlanAndGuardsPaidRows)
{
    open(6, 1000000);
    edit("Edit_InstallmentFee")->setText(u"1,000,000"_s);
    edit("Ed_InstallmentCount")->setText(u"3"_s);
    edit("Ed_InstallmentProfitCent")->setText(u"2"_s);
    edit("MaskEdit_Installment")->setText(u"1403/06/10"_s);
    child<QPushButton>("Bit_InstallmentWork")->click();
    // Refers to the model's own list, so the status set below is what the grid's key handling
    // sees, and the sizes checked later are current.
    QList<SettlementLine> &rows = form->model().MemTable4_Installment;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).Fee, 353334);
    EXPECT_EQ(rows.at(2).WorkDate, u"1403/08/10"_s);
    DBGridEh *plan = grid("DBGridEh_Installment");
    EXPECT_EQ(plan->table()->RecordCount(), 3);

    // A paid row asks before a key edits it; "خیر" drops the key.
    rows[1].Id_Status = 2;
    plan->setFocus();
    plan->table()->setRecNo(2);
    plan->setCurrentField(u"Explanation"_s);
    // Queues a single "no". The first F8 uses it up and the row stays; the second F8, with the
    // queue empty, removes the row.
    answers.enqueue(0);
    QTest::keyClick(plan, Qt::Key_F8);
    EXPECT_EQ(questions, QStringList({u"این ردیف پاس شده است\r\rآیا ویرایش انجام شود"_s}));
    EXPECT_EQ(rows.size(), 3);
    QTest::keyClick(plan, Qt::Key_F8);
    EXPECT_EQ(rows.size(), 2);
    // These rows came from the plan and were never stored, so no id has to be remembered for
    // deletion.
    EXPECT_EQ(form->model().removedLineIds.size(), 0);

    // The grid's first action is the export, which ends in the exportGrid lambda of services().
    plan->actions().first()->trigger();
    EXPECT_EQ(exported, QStringList({u"PaymentInstallment"_s, u"حساب: علی - "_s, u"فروش: 0 -تاریخ: 1403/05/10"_s}));
}

// TEST_P bodies run only for an instantiated suite. googletest pairs them up at start-up, so the
// tests of this suite that follow are included too.
VARDA_ON_BOTH_ENGINES(PaymentInstallmentFormTest);

// The dialog never starts with an empty table: each means and the plan has one blank line to type
// into. Those blank lines must not be stored, which the save at the end checks.
TEST_P(PaymentInstallmentFormTest, TheDialogStartsWithEmptyLinesAndTheGridsHints)
{
    bindAccount(1153, card);
    bindAccount(1153, account(1003, u"کارت صادرات"_s));
    open(6, 1000000);
    const SettlementModel &m = form->model();
    // Goes over pointers to the lists, so that the model's tables are checked without being
    // copied.
    for (const QList<SettlementLine> *table : {&m.MemTable_4Work1_InCash, &m.MemTable_4Work_InBank,
                                               &m.MemTable_4Work_InChec, &m.MemTable_4Work_InOther,
                                               &m.MemTable4_Installment}) {
        ASSERT_EQ(table->size(), 1);
        EXPECT_EQ(table->first().Fee, 0);
        EXPECT_EQ(table->first().CommericalType, 1);
    }
    // The grids' footers carry the key hints, placed under particular columns, so both the text
    // and the column are checked.
    EXPECT_EQ(grid("DBGrid_Bank")->footerText(u"Shakhes"_s), u"ذخیره و بازگشت=F5"_s);
    EXPECT_EQ(grid("DBGrid_Bank")->footerText(u"AccDesc"_s), u"حذف ردیف=F8"_s);
    EXPECT_EQ(grid("DBGrid_InpCheck")->footerText(u"WorkDate"_s), u"ذخیره و بازگشت=F5"_s);
    EXPECT_EQ(grid("DBGridEh_Installment")->footerText(u"Explanation"_s), u"ذخیره=F5 - حذف ردیف=F8"_s);

    // The installment amount drops its separators while it has the focus.
    child<QTabWidget>("PageControl")->setCurrentIndex(1);
    QLineEdit *fee = edit("Edit_InstallmentFee");
    // The page had to be switched first, as an edit on a hidden page can't take the focus.
    fee->setFocus();
    EXPECT_EQ(fee->text(), u"1000000"_s);
    // Leaving the amount puts the separators back; coming back removes them again, so 1000000 and
    // 1,000,000 alternate with the focus.
    edit("Ed_InstallmentCount")->setFocus();
    EXPECT_EQ(fee->text(), u"1,000,000"_s);
    fee->setFocus();
    EXPECT_EQ(fee->text(), u"1000000"_s);

    // The empty lines store nothing: a cash payment saves one cash document.
    child<QTabWidget>("PageControl")->setCurrentIndex(0);
    type(edit("Ed_Cash4Pay"), u"1000000"_s);
    edit("Ed_BankPay")->setFocus();
    QTest::keyClick(edit("Ed_BankPay"), Qt::Key_F5);
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({1101}));
    // One stored row for five tables with a line each: only the cash line has an amount.
    EXPECT_EQ(count(u"RowChekLv01"_s), 1);
}

// Covers the two checks on an incoming cheque's cells: the due date when Enter leaves it, and "+"
// while the amount is still in the cell editor.
TEST_P(PaymentInstallmentFormTest, AChequeLinesTypedAmountAndDueDate)
{
    open(6, 1000);
    edit("Ed_Cash4Pay")->setFocus();
    QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_F7);
    DBGridEh *in = grid("DBGrid_InpCheck");
    ASSERT_TRUE(in->isVisible());

    // A due date before today warns and lets the cursor go on.
    in->table()->Edit();
    in->table()->setValue(u"WorkDate"_s, u"1403/05/01"_s);
    // Writing through the table goes around the cell editor, so the warning counted below comes
    // from Return on the finished value.
    in->table()->Post();
    in->setCurrentField(u"WorkDate"_s);
    // Drops what was shown earlier, so the count stands for this one Return.
    dates.shown.clear();
    QTest::keyClick(in, Qt::Key_Return);
    EXPECT_EQ(dates.shown.size(), 1);
    EXPECT_EQ(in->currentFieldName(), u"AccDesc"_s);
    dates.shown.clear();
    in->setCurrentField(u"WorkDate"_s);
    in->table()->Edit();
    // A date after the document day 1403/05/10 must pass without a warning, where 1403/05/01 gave
    // one.
    in->table()->setValue(u"WorkDate"_s, u"1403/06/01"_s);
    in->table()->Post();
    QTest::keyClick(in, Qt::Key_Return);
    EXPECT_TRUE(dates.shown.isEmpty());

    // "+" while the amount is typed multiplies what is typed.
    in->setCurrentField(u"Fee"_s);
    QTest::keyClick(in, Qt::Key_2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_5);
    QTest::keyClick(editor, Qt::Key_Plus);
    EXPECT_EQ(editor->text(), u"25000"_s);
    // A thousand times 1,000,000,000 would be 1,000,000,000,000; the key leaves the text unchanged
    // instead.
    editor->setText(u"1000000000"_s);
    QTest::keyClick(editor, Qt::Key_Plus);
    EXPECT_EQ(editor->text(), u"1000000000"_s);
}

// The card account's terminal, and the card edit holding an amount typed
// into it (one automatic card account).
class CardTerminalFormTest : public PaymentInstallmentFormTest
{
protected:
    // Replaces the whole table, so the card account has exactly one terminal however often a test
    // calls this.
    void bindTerminal(int kind, const QString &ip = u"192.168.1.50"_s, int port = 8888)
    {
        db().exec(u"DELETE FROM PcPos2Acc"_s);
        db().exec(u"INSERT INTO PcPos2Acc (Id_Acc, IDPosType, PosTypeName, PosIP, PosPort) VALUES (:a, :k, 'ملت', "
                  ":ip, :p)"_s,
                  {{u"a"_s, card}, {u"k"_s, kind}, {u"ip"_s, ip}, {u"p"_s, port}});
    }

    // Leaves exactly one card account bound, because only then does the card edit accept typing.
    // The focus ends in the cash edit so that the amount has been taken over from the card edit
    // before anything is sent.
    void openWithCard(const QString &amount)
    {
        db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 1153"_s);
        bindAccount(1153, card);
        open(6, 1000000);
        type(edit("Ed_BankPay"), amount);
        edit("Ed_Cash4Pay")->setFocus();
    }

    // click() does not move the focus, so the edit being typed in stays as it was.
    void send() { child<QPushButton>("Bit_PcPos")->click(); }
    QString shown() { return child<QLabel>("Label_ResultmessagePcPos")->text(); }
    const QList<SettlementLine> &cardLines() { return form->model().MemTable_4Work_InBank; }
    // Presses F5 on the save button and reports whether the save went through. Moving the focus
    // there first ends any entry still open in an edit.
    bool saved()
    {
        auto *save = child<QPushButton>("Bit_SavePay");
        save->setFocus();
        QTest::keyClick(save, Qt::Key_F5);
        return form->handOver().TS4_SaveWork_OnThisForm;
    }
};

// A blank second line must not count as a second card. It is dropped before sending, and the
// terminal gets its address, port and the 600,000 of the one complete line.
TEST_P(CardTerminalFormTest, CtrlPSendsTheOneCompleteCardLineAfterDroppingTheEmptyOne)
{
    bindTerminal(1);
    openWithCard(u"600000"_s);
    form->model().MemTable_4Work_InBank << form->model().emptyLine(SettlementModel::Means::Bank);
    QTest::keyClick(edit("Ed_Cash4Pay"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(terminals.calls, QStringList{u"Mellat|192.168.1.50|8888|600000"_s});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(shown(), u"100 -تراکنش ملت: موفق است"_s);
    ASSERT_EQ(cardLines().size(), 1);
    EXPECT_EQ(cardLines().first().Fee, 600000);
    EXPECT_EQ(child<QPushButton>("Bit_PcPos")->text(), u"ارسال کارتCtrl+P"_s);
    // Paid on the terminal: F5 saves the card amount as entered.
    type(edit("Ed_Cash4Pay"), u"400000"_s);
    EXPECT_TRUE(saved()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({1101, 1153}));
}

// Each case breaks one condition and must stop before the terminal is reached, with one message
// and no line marked as sent. The largest amount, 2147483648, is one more than a signed 32-bit
// number can hold.
TEST_P(CardTerminalFormTest, WrongCardLinesAndTerminalsSendNothing)
{
    struct Case
    {
        const char *name;
        QString ip;
        int port;
        qint64 secondLine;   // another complete card line
        QString amount;
        QString message;
    };
    // Shared by the address and the port case: unusable terminal data is reported like a terminal
    // that was not set up.
    const QString notSetUp = u"خطا|مشخصات کارت خوان برای بانک  کارت ملت  انجام نشده است"_s;
    const QList<Case> cases{
        {"two lines", u"192.168.1.50"_s, 8888, 5000, u"600000"_s,
         u"خطا|فقط یک حساب بانک برای کارت خوان مشخص نمایید"_s},
        {"no amount", u"192.168.1.50"_s, 8888, 0, u"0"_s, u"خطا|مبلغ و حساب بانک برای کارت خوان را مشخص نمایید"_s},
        {"9-character address", u"10.0.0.12"_s, 8888, 0, u"600000"_s, notSetUp},
        {"port 99", u"192.168.1.50"_s, 99, 0, u"600000"_s, notSetUp},
        {"past 32 bits", u"192.168.1.50"_s, 8888, 0, u"2147483648"_s,
         u"خطا|"_s + CardTerminalPayment::tooLargeMessage()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bindTerminal(1, c.ip, c.port);
        openWithCard(c.amount);
        if (c.secondLine)
            form->model().MemTable_4Work_InBank << line(other, u"حساب واسط"_s, c.secondLine);
        // Opening and typing may have left messages behind; only those of send() are compared.
        messages.clear();
        send();
        EXPECT_EQ(messages, QStringList{c.message});
        // The recorded calls are not cleared between cases, so this holds for the cases before as
        // well.
        EXPECT_TRUE(terminals.calls.isEmpty());
        for (const SettlementLine &l : cardLines())
            EXPECT_FALSE(l.sentToTerminal);
    }
}

// Code 666 stands for a refusal here and 100 for a payment. A refusal keeps the line and its
// amount but blocks the save, and nothing is stored.
TEST_P(CardTerminalFormTest, ADeclinedCardBlocksF5UntilSentAgainAndPaid)
{
    bindTerminal(6);
    openWithCard(u"1000000"_s);
    terminals.code = 666;
    send();
    EXPECT_EQ(shown(), u"خطا در انجام تراکنش پارسیان"_s);
    ASSERT_EQ(cardLines().size(), 1);
    EXPECT_EQ(form->handOver().SumInpFee4Bank, 1000000);
    EXPECT_FALSE(saved());
    EXPECT_EQ(messages.last(), u"خطا|پرداخت کارت انجام نشده است"_s);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(finalSaves, 0);
    EXPECT_EQ(count(u"MainChek"_s), 0);

    terminals.code = 100;
    send();
    EXPECT_EQ(shown(), u"تراکنش پارسیان: موفق است"_s);
    // The amount changed after the payment is not what the terminal charged.
    type(edit("Ed_BankPay"), u"900000"_s);
    edit("Ed_Cash4Pay")->setFocus();
    // Charged were 1,000,000, entered are 900,000, so the save is refused. Putting 1,000,000 back
    // is enough to save without sending again: the payment is remembered with its amount.
    EXPECT_FALSE(saved());
    type(edit("Ed_BankPay"), u"1000000"_s);
    edit("Ed_Cash4Pay")->setFocus();
    EXPECT_TRUE(saved()) << messages.join(u"\n"_s).toStdString();
}

// This terminal kind answers through a handler, which the test calls itself. Between sending and
// the answer the card counts as unpaid, and so it does after a refusal.
TEST_P(CardTerminalFormTest, TheTolmoTerminalAnswersLaterIntoTheResponseBox)
{
    bindTerminal(2);
    openWithCard(u"1000"_s);
    // The terminal object exists before anything is sent; the log holds its creation and no
    // payment.
    EXPECT_EQ(terminals.tolmo.calls, QStringList{u"created|1"_s});
    // Ctrl+P in the card edit sends the amount being typed.
    type(edit("Ed_BankPay"), u"1000000"_s);
    QTest::keyClick(edit("Ed_BankPay"), Qt::Key_P, Qt::ControlModifier);
    // The 1,000,000 just typed is sent, not the 1,000 from openWithCard(), although the focus
    // never left the card edit.
    EXPECT_TRUE(terminals.tolmo.calls.contains(u"Portion=1:1000000"_s));
    EXPECT_TRUE(shown().isEmpty());
    // No answer yet: not paid.
    EXPECT_FALSE(saved());
    // Plays the terminal's late answer: 51 is a refusal, and the 00 further down a payment.
    terminals.tolmo.handler(StandInTerminals::answer(u"51"_s));
    EXPECT_EQ(shown(), u"بانک ملی: کارت 6037 - موجودی ناکافی - 51"_s);
    EXPECT_EQ(child<QLineEdit>("txtRrn")->text(), u"R1"_s);
    EXPECT_EQ(child<QLineEdit>("txtTransactionDateTime")->text(), u"1403/05/10 10:20"_s);
    EXPECT_EQ(child<QLineEdit>("txtStatus")->text(), u"1 - موجودی ناکافی"_s);
    EXPECT_EQ(child<QPlainTextEdit>("txtDesc")->toPlainText(), u"کارت 6037 - موجودی ناکافی - 51"_s);
    // The answer's fields are filled in while the box that holds them stays hidden.
    EXPECT_FALSE(child<QWidget>("Response")->isVisible());
    EXPECT_FALSE(saved());

    send();
    terminals.tolmo.handler(StandInTerminals::answer(u"00"_s));
    EXPECT_TRUE(saved()) << messages.join(u"\n"_s).toStdString();
}

TEST_P(CardTerminalFormTest, WithoutTheTerminalServicesNoCardCountsAsPaid)
{
    // Must come before openWithCard(), which builds the services and reads this field.
    terminalsInstalled = false;
    bindTerminal(1);
    openWithCard(u"1000000"_s);
    send();
    EXPECT_EQ(shown(), u"خطا:ابزار ارتباط نصب نشده است"_s);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_FALSE(saved());
    EXPECT_EQ(finalSaves, 0);
}

// Asks the stored procedure directly, without a dialog. Account 0 lists all bank and card
// accounts, and one without a terminal appears with type 0 and an empty address.
TEST_P(CardTerminalFormTest, TheBindingsListEveryBankAccountWithItsTerminal)
{
    bindAccount(1153, card);
    bindAccount(1152, bank);
    // The same account bound again for another user must not give a second row in the list.
    bindAccount(1152, bank, 11, kUser + 1);
    bindTerminal(4, u"192.168.1.50"_s, 8888);
    DataSet all = ctx->caller.call(u"ACAv_PcPos2Acc"_s, {{u"@IdAcc_In"_s, 0}});
    QStringList rows;
    // Columns are found by name, so their order doesn't matter; the order of the rows does, as the
    // lists are compared whole.
    for (const QVariantList &r : all.allRows())
        rows << r.at(all.fieldIndex(u"AccNameAcc"_s)).toString() + u"|"_s
                    + r.at(all.fieldIndex(u"IDPosType"_s)).toString() + u"|"_s
                    + r.at(all.fieldIndex(u"PosIP"_s)).toString();
    EXPECT_EQ(rows, QStringList({u"بانک ملت|0|"_s, u"کارت ملت|4|192.168.1.50"_s}));
    // Asked for one account, the procedure returns only real terminals: the bank has none, so
    // there is no row at all.
    EXPECT_EQ(ctx->caller.call(u"ACAv_PcPos2Acc"_s, {{u"@IdAcc_In"_s, bank}}).RecordCount(), 0);
}

// The derived fixture is a suite of its own and needs its own instantiation; the tests of the base
// suite are not run again with it.
VARDA_ON_BOTH_ENGINES(CardTerminalFormTest);

} // namespace
