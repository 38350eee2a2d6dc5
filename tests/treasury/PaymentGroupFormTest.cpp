/*
 * Simulates keys and clicks on the group payment dialog and checks the outcome in its model, its
 * widgets and the database tables. A test describes the calling form with handOver, shows the
 * dialog with open, acts through typeAmount, click or single keys, and reads back with rowFor,
 * headerKinds or footprint. handOver also records the kind and amount that finalSave books later,
 * so it has to run before a save. The dialog reaches the fixture through callbacks that capture
 * it, so a test can change failingStage, terminals.code or nextPick while the dialog is open.
 */
#include "treasury/ChequeFixture.h"
#include "treasury/CardTerminalStandIn.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/InvoiceRows.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "support/TextRights.h"
#include "support/TypePersian.h"
#include "treasury/Period1403Dates.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "treasury/settlement/group/TForm_PaymentGroupAllInpOut.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;
using Cell = GroupActionCells::Cell;

// The group payment over a company with two cash boxes and a bank account
// bound for the user, a customer or supplier, and the invoice form's final
// save, which stores invoice 12 with its voucher through the document
// engine. The dialog is shown (not modal) and driven by its controls.
class PaymentGroupFormTest : public ChequeFixture
{
protected:
    // Prepares the accounts, the user's bindings, the earlier invoices and the account hub, but no
    // dialog. Each test opens its own, since the hand-over differs from test to test.
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database and the environment are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.UserID = kUser;
        details.YearsID = kYears;
        details.Tarikh_Main = u"1403/05/10"_s;
        // The option folder is a temporary directory owned by the fixture object, so whatever is
        // stored there is gone with the test and cannot influence the next one.
        details.AppOptionFolder = optionFolder.path() + u"/"_s;
        customer = account(3101, u"علی"_s);
        cashA = account(1001, u"صندوق یک"_s);
        cashB = account(1002, u"صندوق دو"_s);
        const qint64 goods = account(6001, u"کالا"_s);
        for (int role : {6, 7})
            bindAccount(role, goods);
        // These three bindings, role 1 twice and role 1151 once, are what give the dialog its
        // three payment rows. Binding another account here would alter the row count and the row
        // height that the mode test expects.
        bindAccount(1, cashA);
        bindAccount(1, cashB);
        bindAccount(1151, bank);
        // Kinds 6 and 7 each already have an invoice numbered 11 in this year, which is why the
        // invoice stored by finalSave is taken to be number 12.
        for (int earlier : {6, 7})
            db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) VALUES (:k, 11, "
                      "'1403/05/01', :y)"_s,
                      {{u"k"_s, earlier}, {u"y"_s, kYears}});
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        // Stands in for the account selection window. With nextPick at 0, or an account that does
        // not load, the flag stays untouched and nothing counts as chosen; otherwise the hub's
        // record holds the account and the flag reports the choice.
        const auto pick = [this](const AccountHub::PickRequest &) {
            if (nextPick > 0 && hub->record().loadAccount(nextPick))
                hub->SelectNewRow_From_ViewForms = true;
        };
        hub->setPickers(pick, pick, {});
    }

    void TearDown() override
    {
        // The dialog has to go before the base class takes down the environment it works on. Its
        // callbacks and pointers also refer to members declared after form, which would be
        // destroyed before it if it were left to the destructor.
        form.reset();
        ChequeFixture::TearDown();
    }

    // Plays the invoice form's part: the dialog calls it through Bit_4FinalSave. It builds the
    // invoice from kind and due as the last handOver left them, and returns false without touching
    // the stored ids if the engine refuses.
    bool finalSave()
    {
        // Counted before anything can fail, so finalSaves gives the number of attempts and not of
        // successes.
        ++finalSaves;
        InvoiceRows rows(db(), *ctx);
        // The line is built from due, the same figure handOver gives the dialog as the fee to
        // settle, so invoice and payment start from one amount.
        rows.addLine(11, 1, due);
        FinalSaveRequest &r = rows.request(kind, customer);
        // An id of 0 means nothing has been stored yet. After a successful save the id is set, and
        // the next call edits that invoice instead of adding another.
        r.Ts_NewDoc = invoiceId == 0;
        r.Details4ThisWork_Ts4NewWork = r.Ts_NewDoc;
        r.IdMain_4Work = invoiceId;
        r.IDMnDoc_UseInSave = voucherId;
        r.Edt_PaperNum = u"77"_s;
        if (!FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
            return false;
        // The ids come back in the request. Keeping them in the fixture lets the next handOver
        // describe the stored invoice, and the dialog sees them at once through its Point2
        // pointers.
        invoiceId = quint32(r.IdMain_4Work);
        voucherId = quint32(r.IDMnDoc_UseInSave);
        invoiceNumber = 12;
        return true;
    }

    // Builds the dialog's surroundings from fixture members. The callbacks read those members when
    // they are called, not when they are made, so later changes by a test take effect in an open
    // dialog.
    PaymentGroupServices services()
    {
        PaymentGroupServices s;
        s.contextMaker = [this] {
            // Every call makes a separate engine context, but registry, prompts and trace are
            // shared with the fixture's own, so messages raised in the dialog's saves end up where
            // the tests look for them.
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->trace = ctx->trace;
            return c;
        };
        s.dates = &dates;
        s.prompts = ctx->prompts;
        s.accAuto = [this](int unit) { return GroupAutoAccounts::read(*ctx, unit, kUser, detailAccounts); };
        // Throws when the save reaches the chosen stage. The default 0 matches none of the stages
        // the tests use (100, 200, 300 and 700), so saves normally run through.
        s.stageHook = [this](int stage) {
            if (stage == failingStage)
                throw std::runtime_error("injected failure");
        };
        s.terminals = terminals.services();
        // What the message line shows while the terminal is being reached.
        s.terminals.PRO_PcPosBehPardakhtMellat = [this, mellat = s.terminals.PRO_PcPosBehPardakhtMellat](
                                                     int &result, QString &message, const QString &ip, int port,
                                                     const QString &money, const QString &payer,
                                                     const QString &merchant, const QString &extra) {
            // Read during the call, because the label shows a different text once the terminal has
            // answered.
            shownWhileCalling << child<QLabel>("Label_ResultmessagePcPos")->text();
            return mellat(result, message, ip, port, money, payer, merchant, extra);
        };
        return s;
    }

    // The hand-over of the invoice form (or of the installment list for an
    // installment mode).
    TPaymentGroupHandOver handOver(int mode, qint64 fee, const QString &balance = u"-"_s)
    {
        // finalSave reads these two members, so the invoice it stores always belongs to the most
        // recent hand-over, even if the dialog was opened with an earlier one.
        kind = mode;
        due = fee;
        TPaymentGroupHandOver h;
        h.ID_InputDocMain = mode;
        h.InpOut_Fee_Final = fee;
        h.TS4_ShowErrorFalseFeePayment = 11;
        h.InpOut_IDAcc4_GroupTafsili = customer;
        h.InpOut_NameAcc4_GroupTafsili = u"علی"_s;
        h.DocDate4_WorkStuff = u"1403/05/10"_s;
        h.InpOut_PaperNumber = u"777"_s;
        h.InpOut_4Explan = u"بابت فاکتور"_s;
        h.InpOut_Label4_ViewAccFee = balance;
        // Follows the same rule as finalSave: with invoiceId at 0 the hand-over is for a new
        // document, and after a save it is for the stored one with its voucher.
        h.Ts_4NewDoc = invoiceId == 0;
        h.IDMainWorkStuff_WorkStuff2Payment = invoiceId;
        h.IDMnDoc_4UseInSave = voucherId;
        // Modes below 1000 get the final save and the pointers to the ids it fills. The larger
        // ones, such as 230001, 320001 and 1020100, leave them unset, as no invoice waits to be
        // stored.
        if (mode < 1000) {
            h.Bit_4FinalSave = [this] { return finalSave(); };
            h.Point2_IDMain_4Work_OnIt = &invoiceId;
            h.Point2_IDMnDoc_4Work_OnIt = &voucherId;
            h.Point2_Id_WokInput_4Work_OnIt = &invoiceNumber;
        }
        return h;
    }

    // Replaces whatever dialog form held. The new dialog is constructed before the old one is
    // destroyed, so a test that needs the old one gone first, for example for its saved size,
    // calls form.reset() beforehand.
    void open(const TPaymentGroupHandOver &h)
    {
        form = std::make_unique<TForm_PaymentGroupAllInpOut>(*hub, services());
        form->prepare(h);
        form->show();
        QApplication::setActiveWindow(form.get());
        // The window must be active, because typeAmount finds the cell editor through
        // QApplication::focusWidget(), which gives null while no window of the application has the
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Finds a descendant by object name and type. A wrong name or a wrong type both yield null,
    // which is reported with the name but still returned, so the caller goes on with a null
    // pointer.
    template <typename T>
    T *child(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    DBGridEh *group() { return child<DBGridEh>("DBGrid_AccAuto2PaymentGroup"); }

    // Gives the zero-based index in the model's list; the grid's record numbers start at 1, so
    // callers add 1 for setRecNo. An unknown account is reported as a failure and 0 is returned,
    // to keep the index usable.
    int rowOf(qint64 acc)
    {
        const QList<GroupPaymentRow> &rows = form->model().paymentGroup;
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).Id_Acc == acc)
                return i;
        ADD_FAILURE() << "no row for account " << acc;
        return 0;
    }

    // A row as the dialog holds it once it has taken what the grid shows.
    GroupPaymentRow &rowFor(qint64 acc)
    {
        // Without this call the model could still lack an amount that so far stands only in the
        // grid. The returned reference points into the model's list and should be used at once,
        // not kept across further input.
        form->PRO_CalculateFee();
        return form->model().paymentGroup[rowOf(acc)];
    }

    // Types an amount into a row's amount cell and ends it with Enter.
    void typeAmount(qint64 acc, const QString &text)
    {
        DBGridEh *grid = group();
        grid->setFocus();
        grid->table()->setRecNo(rowOf(acc) + 1);
        grid->setCurrentField(u"Fee"_s);
        // The first character goes to the grid and opens the cell editor; the rest goes to the
        // widget that then has the focus. For "400" the grid gets 4 and the editor gets 00. The
        // text must not be empty and must begin with a Latin-1 character.
        QTest::keyClick(grid, text.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Clicks the action cell of an account's row. The column is looked up by its Cell value, so
    // the tests do not depend on the order of the columns.
    void click(qint64 acc, Cell cell)
    {
        DBGridEh *grid = group();
        QString field;
        for (const GroupActionCells::Column &c : GroupActionCells::columns())
            if (c.cell == cell)
                field = c.field;
        const QModelIndex index = grid->model()->index(rowOf(acc), grid->columnOf(field));
        // The click is sent to a point of the viewport, so the cell has to be scrolled into view
        // first; otherwise its centre could lie outside the visible area.
        static_cast<QAbstractItemView *>(grid)->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // Asks for the tab's visibility and not the page's, because a page that is merely not the
    // current one is hidden as well.
    bool tabShown(const char *pages, const char *page)
    {
        auto *tabs = child<QTabWidget>(pages);
        return tabs->isTabVisible(tabs->indexOf(child<QWidget>(page)));
    }

    // Lists the kind of every stored payment header, sorted, so a test checks number and kinds
    // together whatever order they were saved in. Headers a test inserted itself are included.
    QList<int> headerKinds()
    {
        QList<int> kinds;
        for (const QVariantList &r : db().query(u"SELECT ID_Input FROM MainChek ORDER BY ID_Input, id"_s).allRows())
            kinds << r.at(0).toInt();
        return kinds;
    }

    // Row counts of the five tables a save writes to or could write to. Equal footprints mean no
    // net gain or loss of rows; a changed value inside a row does not show here.
    QList<qint64> footprint()
    {
        QList<qint64> out;
        for (const QString &t : {u"MainChek"_s, u"RowChekLv01"_s, u"MainDoc"_s, u"RowDoc"_s, u"MainWorkOnStuff"_s})
            out << count(t);
        return out;
    }

    Period1403Dates dates;
    // These four are passed to the hub's constructor and are declared before it, so they outlive
    // it.
    TextRights textRights;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<TForm_PaymentGroupAllInpOut> form;
    qint64 customer = 0, cashA = 0, cashB = 0;
    quint32 invoiceId = 0, voucherId = 0, invoiceNumber = 0;
    int kind = 7;
    qint64 due = 0;
    int failingStage = 0;
    int finalSaves = 0;
    terminal_test::StandInTerminals terminals;
    qint64 nextPick = 0;
    bool detailAccounts = false;
    QTemporaryDir optionFolder;
    QStringList shownWhileCalling;
};

TEST_P(PaymentGroupFormTest, TheModeChoosesTitlePagesAndEditableFields)
{
    struct Case
    {
        int mode;
        QString title;
        // The first four flags say which pages are visible: received cheques, paid cheques, the
        // installment plan and the selected installment. The last one says whether the work date
        // can be typed.
        bool received, paid, plan, installment, editable;
    };
    const Case cases[] = {
        {6, u"پرداختی فروش"_s, true, false, true, false, false},
        {15, u"پرداختی برگشت از فروش"_s, false, true, true, false, false},
        {230001, u"پرداخت قسط"_s, false, true, false, true, true},
        {1020100, u"دریافت یکپارچه"_s, true, false, false, false, false},
        {62, u"عملیات یکپارچه"_s, true, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        open(handOver(c.mode, 1000));
        EXPECT_EQ(form->windowTitle(), c.title);
        EXPECT_EQ(child<QLabel>("Label_WorkCaption")->text(), c.title);
        EXPECT_EQ(tabShown("PageControl_Payment", "TabSheet_InpCheck"), c.received);
        EXPECT_EQ(tabShown("PageControl_Payment", "TabSheet_OutCheck"), c.paid);
        EXPECT_EQ(tabShown("PageControl_Payment", "TabSheet_Installment"), c.plan);
        EXPECT_EQ(tabShown("PageControl_Top", "TabSheet_SelInstallment"), c.installment);
        EXPECT_EQ(child<QTabWidget>("PageControl_Top")->currentWidget()->objectName(),
                  c.installment ? u"TabSheet_SelInstallment"_s : u"TabSheet_Details"_s);
        EXPECT_EQ(!child<QLineEdit>("MaskEdit_WorkDate")->isReadOnly(), c.editable);
        // The header with the counterpart is for reading only in every mode.
        EXPECT_FALSE(child<QWidget>("TabSheet_Details")->isEnabled());
        EXPECT_EQ(child<QLabel>("Label_Tel")->text(), u"---"_s);
        EXPECT_EQ(child<QLabel>("Label_Address")->text(), u"---"_s);
        // The installment modes take no empty cheque line; the payment is
        // dated today on a paper of its own.
        EXPECT_EQ(form->model().cheques.isEmpty(), c.installment || c.mode == 62);
        EXPECT_EQ(child<QLineEdit>("Ed_WorkPaper")->text(), c.installment ? QString() : u"777"_s);
        // The two cash boxes and the bank account from SetUp, the same in every mode.
        EXPECT_EQ(form->model().paymentGroup.size(), 3);
        // It fits the screen of a small laptop.
        EXPECT_LE(form->frameGeometry().width(), 1366);
        EXPECT_LE(form->frameGeometry().height(), 740);
        // Three rows share the grid's height less 110 pixels.
        EXPECT_EQ(group()->rowHeightValue(), GroupLinePicks::groupRowHeight(group()->height(), 3));
        form.reset();
    }
}

TEST_P(PaymentGroupFormTest, ActionCellsSetTheRowsAmountAndCode)
{
    open(handOver(6, 1000));
    typeAmount(cashA, u"400"_s);
    EXPECT_EQ(rowFor(cashA).Fee, 400);
    EXPECT_EQ(child<QLabel>("Label_FeePaid")->text(), u"400"_s);
    // The cell puts the open rest into the row in place of its amount, not on top of it: 1000 less
    // the 400 paid leaves 600, and the row goes from 400 to 600.
    click(cashA, Cell::RemainWorkStuff);
    EXPECT_EQ(rowFor(cashA).Fee, 600);
    EXPECT_EQ(rowFor(cashA).PcPosResultIntCode, GroupActionCells::kSetByHand);
    // With 600 on the first cash box the rest is 400, which completes the 1000. Clearing the first
    // row afterwards leaves 600 open again.
    click(cashB, Cell::RemainWorkStuff);
    EXPECT_EQ(rowFor(cashB).Fee, 400);
    click(cashA, Cell::ZeroFee);
    EXPECT_EQ(rowFor(cashA).Fee, 0);
    EXPECT_EQ(child<QLabel>("Label_FeeRemain")->text(), u"600"_s);

    // "از مانده حساب" settles the counterpart's balance after the invoice,
    // by the side the mode moves it.
    struct Case
    {
        int mode;
        QString balance;
        qint64 amount;
    };
    // The row's own 77 counts among the payments.
    const Case cases[] = {{6, u"1,200 بد"_s, 2123}, {16, u"5,000 بس"_s, 0}, {7, u"300 بس"_s, 1223},
                          {15, u"3,000 بد"_s, 0}, {1020100, u"300 بس"_s, 77}};
    // Where invoice and balance add up, the amount is their sum less the 77 already typed: 1200 +
    // 1000 - 77 = 2123 for mode 6 and 300 + 1000 - 77 = 1223 for mode 7. A larger balance on the
    // opposite side gives 0 for modes 16 and 15, and in the last case the row keeps its 77.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        form.reset();
        open(handOver(c.mode, 1000, c.balance));
        typeAmount(bank, u"77"_s);
        click(bank, Cell::RemainAcc);
        EXPECT_EQ(rowFor(bank).Fee, c.amount);
    }
}

TEST_P(PaymentGroupFormTest, AmountKeysOfTheGroupGrid)
{
    open(handOver(7, 1000));
    typeAmount(cashA, u"3"_s);
    DBGridEh *grid = group();
    grid->setFocus();
    grid->setCurrentField(u"Fee"_s);
    // Plus appends three zeros, turning 3 into 3000. The record is not set again here, so this
    // also relies on the cursor staying in the row after Enter.
    QTest::keyClick(grid, Qt::Key_Plus);
    EXPECT_EQ(rowFor(cashA).Fee, 3000);
    QTest::keyClick(grid, Qt::Key_A);   // dropped
    EXPECT_EQ(rowFor(cashA).Fee, 3000);
    // Minus clears the whole amount; it does not undo the plus, which would give 3 again.
    QTest::keyClick(grid, Qt::Key_Minus);
    EXPECT_EQ(rowFor(cashA).Fee, 0);
    typeAmount(cashB, u"250"_s);
    grid->table()->setRecNo(rowOf(cashA) + 1);
    grid->setCurrentField(u"Fee"_s);
    // Space fills in the open rest: the first cash box is at 0 and the second holds 250, so 1000 -
    // 250 = 750.
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(rowFor(cashA).Fee, 750);
}

TEST_P(PaymentGroupFormTest, F5SavesTheInvoiceWithOneDocumentPerRow)
{
    open(handOver(7, 1000));
    typeAmount(cashA, u"500"_s);
    typeAmount(cashB, u"500"_s);
    QTest::keyClick(group(), Qt::Key_F5);
    EXPECT_EQ(form->result(), QDialog::Accepted) << messages.join(u"\n"_s).toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm);
    EXPECT_EQ(finalSaves, 1);
    ASSERT_GT(voucherId, 0u);
    // Two rows with an amount give two headers of one kind, and the bank row, left at 0, gives
    // none. Both headers carry the voucher of the invoice.
    EXPECT_EQ(headerKinds(), QList<int>({1102, 1102}));
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Doc = %1"_s.arg(voucherId)), 2);

    // Shown again for the stored invoice: the rows hold their lines, and a
    // second save leaves no row twice.
    form.reset();
    // invoiceId is set by now, so this hand-over opens the stored invoice for editing instead of a
    // new one.
    open(handOver(7, 1000));
    EXPECT_EQ(rowFor(cashA).Fee, 500);
    EXPECT_GT(rowFor(cashA).IDMainChek, 0);
    // Taken after the first save, so equal counts after the second prove that headers, lines and
    // vouchers were not added again.
    const QList<qint64> before = footprint();
    child<QPushButton>("Bit_SavePay")->click();
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({1102, 1102}));
    EXPECT_EQ(footprint(), before);
}

TEST_P(PaymentGroupFormTest, AFailedSaveKeepsTheDialogOpenAndLeavesNothing)
{
    for (int stage : {100, 200, 300, 700}) {
        SCOPED_TRACE(stage);
        open(handOver(7, 1000));
        typeAmount(cashA, u"1000"_s);
        const QList<qint64> before = footprint();
        // Set only after the dialog is open and the footprint taken, so the failure hits the save
        // itself. Whatever the save had written up to that stage must be gone again for the counts
        // to match.
        failingStage = stage;
        // Emptied so that the check below can be satisfied only by a message from this attempt.
        messages.clear();
        QTest::keyClick(group(), Qt::Key_F5);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->handOver().TS4_SaveWork_OnThisForm);
        EXPECT_EQ(footprint(), before);
        EXPECT_FALSE(messages.isEmpty());
        // The amounts are still there for another try.
        EXPECT_EQ(rowFor(cashA).Fee, 1000);
        failingStage = 0;
        form.reset();
    }
}

TEST_P(PaymentGroupFormTest, ARowRefusedByItsTerminalBlocksTheSave)
{
    // The bank's one terminal, kind 1, refuses the first time.
    db().exec(u"INSERT INTO PcPos2Acc (Id_Acc, IDPosType, PosTypeName, PosIP, PosPort) VALUES (:a, 1, 'ملت', "
              "'192.168.1.50', 8888)"_s,
              {{u"a"_s, bank}});
    terminals.code = 666;
    open(handOver(7, 1000));
    typeAmount(bank, u"1000"_s);
    click(bank, Cell::PcPos);
    EXPECT_EQ(terminals.calls, QStringList({u"Mellat|192.168.1.50|8888|1000"_s}));
    EXPECT_EQ(shownWhileCalling, QStringList({u"ارتباط با دستگاه کارت خوان  ملت  ..."_s}));
    EXPECT_EQ(child<QPushButton>("Bit_PcPos")->text(), u"ارسال کارتCtrl+P"_s);
    EXPECT_EQ(rowFor(bank).PcPosResultIntCode, GroupActionCells::kNotPaid);
    EXPECT_EQ(child<QLabel>("Label_ResultmessagePcPos")->text(), u"51 -خطا در انجام تراکنش  ملت"_s);
    // The amounts do match the 1000 due, so the row's kNotPaid code is the only thing that can
    // hold this save back.
    QTest::keyClick(group(), Qt::Key_F5);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count(u"MainChek"_s), 0);
    EXPECT_TRUE(messages.join(u"\n"_s).contains(SettlementLineRules::cardUnpaidMessage()));
    // Sent again and paid, it saves.
    terminals.code = 100;
    click(bank, Cell::PcPos);
    EXPECT_EQ(terminals.calls.size(), 2);
    EXPECT_EQ(rowFor(bank).PcPosResultIntCode, GroupActionCells::kPaidByTerminal);
    QTest::keyClick(group(), Qt::Key_F5);
    EXPECT_TRUE(form->handOver().TS4_SaveWork_OnThisForm) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({1152}));
}

TEST_P(PaymentGroupFormTest, EscClosesWithoutSaving)
{
    open(handOver(7, 1000));
    typeAmount(cashA, u"1000"_s);
    QTest::keyClick(group(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->handOver().TS4_SaveWork_OnThisForm);
    // Stronger than empty tables alone: the invoice's final save was not even attempted.
    EXPECT_EQ(finalSaves, 0);
    EXPECT_EQ(count(u"MainChek"_s), 0);
}

TEST_P(PaymentGroupFormTest, AnInstallmentIsPaidOnTheDateTyped)
{
    // The plan's header has kind 320001 itself, so it is one of the two kinds listed after the
    // save; the payment adds only the 1101.
    const qint64 plan = db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (320001, :c, "
                                    "'1403/04/01', :y)"_s,
                                    {{u"c"_s, customer}, {u"y"_s, kYears}}, u"id"_s);
    const qint64 installment =
        db().insert(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, Fee, Id_Status, Id_AccLast, YearsID) "
                    "VALUES (:m, '1403/06/01', :c, 1000, 1, :c, :y)"_s,
                    {{u"m"_s, plan}, {u"c"_s, customer}, {u"y"_s, kYears}}, u"ID"_s);
    TPaymentGroupHandOver h = handOver(320001, 1000);
    h.FeeFinalLastWorkInEditMode = 1000;
    h.DocDate2_WorkDate = u"1403/06/01"_s;
    // The selected installments travel as a text in which each id follows a comma and a blank.
    h.IDRow4_SelInstallment = u", "_s + QString::number(installment);
    open(h);
    EXPECT_EQ(child<QLabel>("Label_DateWork")->text(), u"1403/06/01"_s);
    EXPECT_EQ(child<DBGridEh>("DBGrid_ReportInstallment")->table()->RecordCount(), 1);
    // 600 against an installment of 1000 is a difference on purpose. It raises exactly one
    // question, and the save goes on after the answer.
    typeAmount(cashA, u"600"_s);
    QLineEdit *date = child<QLineEdit>("MaskEdit_WorkDate");
    date->setText(u"1403/05/20"_s);
    QTest::keyClick(group(), Qt::Key_F5);
    ASSERT_TRUE(form->handOver().TS4_SaveWork_OnThisForm) << messages.join(u"\n"_s).toStdString();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(u"مبلغ قسط با مبلغ پرداختی اختلاف دارد"_s));
    const DataSet voucher = db().query(u"SELECT id, DocDate FROM MainDoc"_s);
    ASSERT_EQ(voucher.RecordCount(), 1);
    // The date typed into the field wins over both dates of the hand-over, 1403/05/10 and
    // 1403/06/01.
    EXPECT_EQ(voucher.value(u"DocDate"_s).toString(), u"1403/05/20"_s);
    EXPECT_EQ(headerKinds(), QList<int>({1101, 320001}));
    const DataSet paid =
        db().query(u"SELECT Id_Status, Id_AccLast FROM RowChekLv01 WHERE ID = :i"_s, {{u"i"_s, installment}});
    // The installment began with status 1 and the customer as its last account; paying moves it to
    // status 4 and to the cash box that took the money.
    EXPECT_EQ(paid.value(u"Id_Status"_s).toInt(), 4);
    EXPECT_EQ(paid.value(u"Id_AccLast"_s).toLongLong(), cashA);
}

TEST_P(PaymentGroupFormTest, ThePlanButtonSpreadsTheRestWithTruncatedProfit)
{
    open(handOver(6, 10));
    child<QLineEdit>("Ed_InstallmentCount")->setText(u"3"_s);
    child<QLineEdit>("Ed_InstallmentProfitCent")->setText(u"5"_s);
    child<QLineEdit>("MaskEdit_Installment")->setText(u"1403/06/10"_s);
    child<QPushButton>("Bit_InstallmentWork")->click();
    const QList<SettlementLine> &plan = form->model().plan;
    ASSERT_EQ(plan.size(), 3);
    // The lines add up to 11, one more than the 10 due. 11 divided by 3 is 3 with 2 left over, and
    // the first line takes that remainder: 3 + 2 = 5.
    EXPECT_EQ(QList<qint64>({plan[0].Fee, plan[1].Fee, plan[2].Fee}), QList<qint64>({5, 3, 3}));
    EXPECT_EQ(child<DBGridEh>("DBGridEh_Installment")->table()->RecordCount(), 3);
    EXPECT_EQ(plan[0].Id_Acc, customer);
}

TEST_P(PaymentGroupFormTest, AnOtherAccountLineMustBeCompleteBeforeTheNext)
{
    open(handOver(6, 1000));
    DBGridEh *other = child<DBGridEh>("DBGrid_Other");
    child<QTabWidget>("PageControl_Payment")->setCurrentWidget(child<QWidget>("TabSheet_Other"));
    other->setFocus();
    other->table()->setRecNo(1);
    other->setCurrentField(u"Explanation"_s);
    // Down would normally go on to a new line. The current one is still empty, so the dialog
    // reports what is missing and the list stays at one line.
    QTest::keyClick(other, Qt::Key_Down);
    EXPECT_TRUE(messages.join(u"\n"_s).contains(u"موارد را وارد نمایید"_s)) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(form->model().others.size(), 1);
    // F8 on the only line leaves one empty line.
    QTest::keyClick(other, Qt::Key_F8);
    EXPECT_EQ(form->model().others.size(), 1);
}

TEST_P(PaymentGroupFormTest, ThePickersFillPaidChequesAndOtherAccounts)
{
    // The cheque book has to exist for the bank account, since the dialog takes the number of the
    // new cheque, 1000, from its sheets.
    CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
    ASSERT_FALSE(sheets.create(bank, {1000, 2}, u"1403/05/01"_s).has_value());
    open(handOver(7, 1000));
    child<QTabWidget>("PageControl_Payment")->setCurrentWidget(child<QWidget>("TabSheet_OutCheck"));
    DBGridEh *out = child<DBGridEh>("DBGrid_CheckOut");
    out->setFocus();
    out->table()->setRecNo(1);
    out->setCurrentField(u"ShakhesAcc_Main"_s);
    nextPick = bank;
    // Backspace on the account column opens the picker, which answers with nextPick. The existing
    // empty line is filled, so the list still has one entry, and the cursor moves on to the cheque
    // number.
    QTest::keyClick(out, Qt::Key_Backspace);
    ASSERT_EQ(form->model().cheques.size(), 1);
    const SettlementLine &cheque = form->model().cheques.at(0);
    EXPECT_EQ(cheque.IDAcc_Main, bank);
    EXPECT_EQ(cheque.ChekNumber, u"1000"_s);
    EXPECT_EQ(out->currentFieldName(), u"ChekNumber"_s);
    // The holder of a new paid cheque is the user's account of paid cheques.
    EXPECT_EQ(cheque.Id_AccLast, paidNotes[1]);

    child<QTabWidget>("PageControl_Payment")->setCurrentWidget(child<QWidget>("TabSheet_Other"));
    DBGridEh *other = child<DBGridEh>("DBGrid_Other");
    other->setFocus();
    other->table()->setRecNo(1);
    other->setCurrentField(u"AccDesc"_s);
    nextPick = third;
    // Enter on an empty account name opens the picker as well, and then the cursor goes on to the
    // amount.
    QTest::keyClick(other, Qt::Key_Return);
    ASSERT_EQ(form->model().others.size(), 1);
    EXPECT_EQ(form->model().others.at(0).Id_Acc, third);
    EXPECT_EQ(other->currentFieldName(), u"Fee"_s);
}

TEST_P(PaymentGroupFormTest, F1OnAReceivedChequesBankNameOpensThePresets)
{
    db().exec(u"INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) VALUES ('بانک ملت', 3, 1), ('بانک ملی', 3, 1), "
              "('اجاره', 1, 1)"_s);
    open(handOver(6, 1000));
    child<QTabWidget>("PageControl_Payment")->setCurrentWidget(child<QWidget>("TabSheet_InpCheck"));
    DBGridEh *in = child<DBGridEh>("DBGrid_InpCheck");
    in->setFocus();
    in->table()->setRecNo(1);
    in->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(in, Qt::Key_F1);
    EXPECT_TRUE(child<QWidget>("Panel_TmpDescBank")->isVisible()) << messages.join(u"\n"_s).toStdString();
    // The bank names of received cheques only; a double click chooses one.
    DBGridEh *names = child<DBGridEh>("DBGrid_TmpDescBank");
    // Of the three presets inserted above only the two with unit code 3 may appear; the one with
    // code 1 belongs elsewhere.
    ASSERT_EQ(names->dataModel()->rowCount(), 2);
    const QModelIndex second = names->model()->index(1, names->columnOf(u"name"_s));
    const QPoint at = names->visualRect(second).center();
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(child<QWidget>("Panel_TmpDescBank")->isVisible());
    // Brings the chosen name from the grid into the model before the model is read.
    form->PRO_CalculateFee();
    ASSERT_EQ(form->model().cheques.size(), 1);
    EXPECT_EQ(form->model().cheques.at(0).AccDesc, u"بانک ملی"_s);
    QTest::keyClick(group(), Qt::Key_Escape);
}

// Letters typed on a name column of the group list move the cursor to the
// next row whose name there starts with them; they change no amount, and on
// the amount column they are dropped.
TEST_P(PaymentGroupFormTest, LettersOnANameColumnFindTheRow)
{
    open(handOver(7, 1000));
    DBGridEh *grid = group();
    struct Case
    {
        const char *field;
        qint64 from;
        QString typed;
        qint64 to;
    };
    // The second case needs several letters, because both cash boxes share their first word and
    // differ only from the second word on.
    const Case cases[] = {
        {"NameAcc", cashA, u"ب"_s, bank},
        {"NameAcc", bank, u"صندوق د"_s, cashB},
        {"NameAcc", cashB, u"ص"_s, cashA},   // the next that starts so, round the end
        {"NameAcc", cashA, u"ک"_s, cashA},   // none: the cursor stays
        {"Fee", cashA, u"ب"_s, cashA},
    };
    // Each case starts a search of its own once the typing pause has passed.
    const int interval = QApplication::keyboardInputInterval();
    // The pause of 200 ms below must be longer than this interval; otherwise the letters of one
    // case would be added to the search of the one before. The setting is application-wide, so the
    // old value is put back at the end.
    QApplication::setKeyboardInputInterval(150);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QTest::qWait(200);
        grid->setFocus();
        grid->table()->setRecNo(rowOf(c.from) + 1);
        grid->setCurrentField(QString::fromLatin1(c.field));
        typePersian(grid, c.typed);
        EXPECT_EQ(grid->table()->RecNo(), rowOf(c.to) + 1);
        EXPECT_EQ(grid->currentFieldName(), QString::fromLatin1(c.field));
        // Checked after every case, so a letter that got into an amount cell would show at once.
        EXPECT_EQ(form->model().grandTotal(), 0);
    }
    QApplication::setKeyboardInputInterval(interval);
}

// Counts the resizes of the widget it watches.
class ResizeCounter : public QObject
{
public:
    int resizes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        // False lets the event go on to the viewport, so watching does not change how the grid
        // behaves.
        return false;
    }
};

// Rows sized to fill the group grid leave it still once shown: while the
// dialog waits its cells are not laid out again and again.
TEST_P(PaymentGroupFormTest, TheGroupGridSettlesOnceShown)
{
    open(handOver(7, 1000));
    // Lets the layout that belongs to showing the dialog finish, so only resizes after it are
    // counted.
    QTest::qWait(100);
    ResizeCounter counter;
    group()->viewport()->installEventFilter(&counter);
    QTest::qWait(300);
    group()->viewport()->removeEventFilter(&counter);
    EXPECT_EQ(counter.resizes, 0);
}

// The hidden buttons add one empty line by the mode's rules: none for the
// cheques of an installment, none for a plan outside the invoice modes.
TEST_P(PaymentGroupFormTest, TheHiddenButtonsAddAnEmptyLine)
{
    struct Case
    {
        int mode;
        const char *button;
        int cheques, others, plan;
    };
    // Modes 6 and 7 start with one empty line in each list, and the button's own list grows to 2.
    // Mode 230001 starts with 0, 1 and 0, and its two buttons leave that unchanged.
    const Case cases[] = {
        {6, "Bit_AddnullRow_4Chec", 2, 1, 1},
        {7, "Bit_AddNullRow_4Other", 1, 2, 1},
        {7, "Bit_AddNullRow_4Installment", 1, 1, 2},
        {230001, "Bit_AddnullRow_4Chec", 0, 1, 0},
        {230001, "Bit_AddNullRow_4Installment", 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(c.mode);
        open(handOver(c.mode, 1000));
        // click() works on a hidden button as long as it is enabled, while a simulated mouse click
        // would need it on the screen.
        child<QPushButton>(c.button)->click();
        EXPECT_EQ(form->model().cheques.size(), c.cheques);
        EXPECT_EQ(form->model().others.size(), c.others);
        EXPECT_EQ(form->model().plan.size(), c.plan);
        EXPECT_EQ(child<DBGridEh>("DBGrid_Other")->table()->RecordCount(), c.others);
        form.reset();
    }
}

// The size the user leaves the dialog at is kept under its form code and
// comes back at the next showing.
TEST_P(PaymentGroupFormTest, TheSizeIsKeptUnderTheFormCode)
{
    open(handOver(7, 1000));
    const QSize first = form->size();
    form->resize(first.width() - 100, first.height() - 50);
    QTest::keyClick(group(), Qt::Key_Escape);
    ASSERT_FALSE(form->isVisible());
    form.reset();
    // A different mode from the first showing, which proves that the size belongs to the form and
    // not to the mode.
    open(handOver(6, 1000));
    EXPECT_EQ(form->size(), QSize(first.width() - 100, first.height() - 50));
}

// TEST_P bodies run only for a suite that is instantiated with parameters, which happens here for
// all tests above.
VARDA_ON_BOTH_ENGINES(PaymentGroupFormTest);

} // namespace
