/*
 * Runs the dialog that settles an invoice: amounts are entered in edits or in grids that open over
 * the page, a second page holds the installment plan, and F5 saves. The lines live in m_model,
 * while each grid works on a copy in its own table. showLines copies from model to grid and
 * storeGrid copies back, so a handler stores before it uses the model's lines and shows after it
 * changes them. eventFilter routes the keys of edits and grids, and keyPressEvent takes those left
 * over.
 */
#include "treasury/settlement/TForm_PaymentInstallment.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/PaidChequeLeaves.h"
#include "treasury/settlement/SettlementBalance.h"
#include "treasury/settlement/SettlementGridParts.h"
#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/SettlementLineTable.h"
#include "treasury/settlement/SettlementLoader.h"
#include "treasury/settlement/terminal/CardTerminalBinding.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"
#include "treasury/settlement/terminal/CardTerminalResponseBox.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;
using namespace SettlementGridParts;

namespace {

const QString kFee = u"Fee"_s;

// The columns a grid's cursor walks on Enter, in order.
QStringList walkOf(bool receivedCheques, bool paidCheques)
{
    // The first name of the walk is also the column a grid opens on, and buildGrids uses the first
    // two for its footer hints, so a walk needs at least two columns.
    if (receivedCheques || paidCheques)
        return chequeWalk(receivedCheques);
    return {u"Shakhes"_s, u"AccDesc"_s, kFee};
}

} // namespace

TForm_PaymentInstallment::TForm_PaymentInstallment(AccountHub &hub, PaymentInstallmentServices services,
                                                   QWidget *parent)
    : QDialog(parent), m_hub(hub), m_services(std::move(services))
{
    // The error callback holds this form. The form owns the terminal object, so the callback does
    // not outlive it.
    m_terminal = std::make_unique<CardTerminalPayment>(
        m_services.terminals, [this](const std::exception *error, const QString &english) {
            if (m_services.prompts.reportError)
                m_services.prompts.reportError(error, false, english, u"Bit_PcPos"_s);
        });
    setObjectName(className());
    setWindowTitle(u"تسویه فاکتور"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // Modal as exec() shows it; shown otherwise (a layout check), it holds no other window.
    buildUi();
    // The signal belongs to the whole application and also fires for other windows, hence the
    // window test below. Naming this form as the context ends the connection together with the
    // form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // A method grid hides once the focus leaves it for another control
        // of this dialog (a picker window does not count).
        if (!now || now->window() != this)
            return;
        // Cell editors are made only when an edit begins, so their filter cannot be installed
        // while the page is built. Qt keeps one entry when the same filter is installed again, so
        // repeated focus does no harm.
        if (cellEditorOfAmounts(now))
            now->installEventFilter(this);
        // isAncestorOf keeps a grid open while the focus is in one of its cell editors. The false
        // leaves the focus on the control the user went to.
        for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
            if (g->grid->isVisible() && now != g->grid && !g->grid->isAncestorOf(now))
                closeGrid(*g, false);
    });
}

TForm_PaymentInstallment::~TForm_PaymentInstallment()
{
    // A cell editor still open commits as its grid goes, after the tables;
    // the grids' delegates no longer reach this form by then.
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        if (g->grid && g->grid->itemDelegate())
            g->grid->itemDelegate()->disconnect(this);
}

// ------------------------------------------------------------------ layout

void TForm_PaymentInstallment::buildUi()
{
    auto *root = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    Label_WorkCaption = label("Label_WorkCaption", u"-"_s, this);
    Label_IdWork = label("Label_IdWork", QString(), this);
    Label_PaperNum = label("Label_PaperNum", QString(), this);
    MaskDate4_WorkDoc = dateEdit("MaskDate4_WorkDoc", this);
    MaskDate4_WorkDoc->setReadOnly(true);
    Label_AccCaption = label("Label_AccCaption", QString(), this);
    head->addWidget(Label_WorkCaption, 0, 0);
    head->addWidget(label("Label_IdWorkCaption", u"شناسه"_s, this), 0, 1);
    head->addWidget(Label_IdWork, 0, 2);
    head->addWidget(label("Label_PaperNumCaption", u"شماره حواله"_s, this), 0, 3);
    head->addWidget(Label_PaperNum, 0, 4);
    head->addWidget(label("Label_DateCaption", u"تاریخ"_s, this), 0, 5);
    head->addWidget(MaskDate4_WorkDoc, 0, 6);
    head->addWidget(Label_AccCaption, 1, 0, 1, 7);
    root->addLayout(head);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    TabSheet_Payment = buildPaymentPage();
    TabSheet_Installment = buildInstallmentPage();
    PageControl->addTab(TabSheet_Payment, u"پرداخت / مانده"_s);
    PageControl->addTab(TabSheet_Installment, u"شرایط اقساط"_s);
    root->addWidget(PageControl, 1);

    // The description panel and its grid of stored descriptions are kept
    // hidden: the dialog does not use them.
    Panel_Desc = new QWidget(this);
    Panel_Desc->setObjectName(u"Panel_Desc"_s);
    Panel_Desc->hide();

    Panel_Buttons = new QWidget(this);
    Panel_Buttons->setObjectName(u"Panel_Buttons"_s);
    auto *buttons = new QHBoxLayout(Panel_Buttons);
    Bit_SavePay = button("Bit_SavePay", u"ذخیره F5"_s, Panel_Buttons);
    Bit_Other = button("Bit_Other", u"دیگر F6"_s, Panel_Buttons);
    Bit_Check = button("Bit_Check", u"چک F7"_s, Panel_Buttons);
    Bit_Bank = button("Bit_Bank", u"کارت F8"_s, Panel_Buttons);
    Bit_PcPos = button("Bit_PcPos", u"ارسال کارتCtrl+P"_s, Panel_Buttons);
    Bit_RemainWork = button("Bit_RemainWork", u"انتقال مانده فاکتور Space"_s, Panel_Buttons);
    Bit_RemainAcc = button("Bit_RemainAcc", u"انتقال مانده حساب Ctrl+Space"_s, Panel_Buttons);
    Bit_Exit = button("Bit_Exit", u"برگشت Esc"_s, Panel_Buttons);
    Bit_CashConfig = button("Bit_CashConfig", QString(), Panel_Buttons);
    // Hidden and not put in the layout: prepare clicks it from code to load the settlement saved
    // earlier.
    Bit_CashConfig->hide();
    for (QPushButton *b : {Bit_SavePay, Bit_Other, Bit_Check, Bit_Bank, Bit_PcPos, Bit_RemainWork, Bit_RemainAcc, Bit_Exit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    root->addWidget(Panel_Buttons);

    connect(Bit_SavePay, &QPushButton::clicked, this, [this] { Bit_SavePayClick(); });
    // Ends in this class's reject, which stores and hides open grids before the dialog goes.
    connect(Bit_Exit, &QPushButton::clicked, this, &TForm_PaymentInstallment::reject);
    connect(Bit_Other, &QPushButton::clicked, this, [this] { openGrid(m_other); });
    connect(Bit_Check, &QPushButton::clicked, this, [this] { openGrid(chequeGrid()); });
    connect(Bit_Bank, &QPushButton::clicked, this, [this] { openGrid(m_bank); });
    connect(Bit_PcPos, &QPushButton::clicked, this, [this] { Bit_PcPosClick(); });
    connect(Bit_RemainWork, &QPushButton::clicked, this, [this] { Bit_RemainClick(false); });
    connect(Bit_RemainAcc, &QPushButton::clicked, this, [this] { Bit_RemainClick(true); });
    connect(Bit_CashConfig, &QPushButton::clicked, this, [this] { Bit_CashConfigClick(); });
    resize(1000, 560);
}

QWidget *TForm_PaymentInstallment::buildPaymentPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet_Payment"_s);
    auto *grid = new QGridLayout(page);
    int row = 0;
    // Adds one row with a caption, a figure and the figure in words, and fills the two label
    // members passed by reference. It shares the row counter with the amount lambda below, so the
    // order of the calls is the order on screen.
    const auto figure = [&](const char *caption, QLabel *&digits, QLabel *&alpha, const char *digitsName,
                            const char *alphaName) {
        grid->addWidget(label("", QString::fromUtf8(caption), page), row, 0);
        digits = label(digitsName, u"0"_s, page);
        alpha = label(alphaName, u"صفر"_s, page);
        grid->addWidget(digits, row, 1);
        grid->addWidget(alpha, row, 2, 1, 2);
        ++row;
    };
    figure("مبلغ فاکتور", Label_FeeFinal, Label_AlphaFeeFinal, "Label_FeeFinal", "Label_AlphaFeeFinal");
    figure("مانده حساب", Label_RemainAcc, Label_AlphaRemainAcc, "Label_RemainAcc", "Label_AlphaRemainAcc");
    const auto amount = [&](const char *caption, QLineEdit *&edit, const char *name, QLabel *&alpha,
                            const char *alphaName) {
        grid->addWidget(label("", QString::fromUtf8(caption), page), row, 0);
        edit = ChequeFormControls::edit(name, page, 18);
        edit->setText(u"0"_s);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->installEventFilter(this);
        alpha = label(alphaName, u"صفر"_s, page);
        grid->addWidget(edit, row, 1);
        grid->addWidget(alpha, row, 2, 1, 2);
        ++row;
    };
    amount("نقد", Ed_Cash4Pay, "Ed_Cash4Pay", Label_AlphaCash, "Label_AlphaCash");
    amount("کارت / بانک", Ed_BankPay, "Ed_BankPay", Label_AlphaBank, "Label_AlphaBank");
    amount("چک", Ed_CheckPay, "Ed_CheckPay", Label_AlphaCheck, "Label_AlphaCheck");
    amount("دیگر حساب ها", Ed_OtherPay, "Ed_OtherPay", Label_AlphaOther, "Label_AlphaOther");
    // A cheque total comes from the cheque lines alone. editTakesAmounts answers false for this
    // edit as well, so both have to change together.
    Ed_CheckPay->setReadOnly(true);
    figure("جمع پرداختی", Label_FeePaid, Label_AlphaFeePaid, "Label_FeePaid", "Label_AlphaFeePaid");
    figure("مانده فاکتور", Label_FeeRemain, Label_AlphaFeeRemain, "Label_FeeRemain", "Label_AlphaFeeRemain");
    figure("مانده حساب با تسویه", Label_RemainAccFinal, Label_AlphaRemainAccFinal, "Label_RemainAccFinal",
           "Label_AlphaRemainAccFinal");
    Label_ResultmessagePcPos = label("Label_ResultmessagePcPos", QString(), page);
    grid->addWidget(Label_ResultmessagePcPos, row++, 0, 1, 4);
    Response = new CardTerminalResponseBox(page);
    grid->addWidget(Response, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    // Runs after the amount edits exist, because each grid's entry keeps a pointer to its edit.
    // The grids are children of the page but stay out of its layout, and openGrid places them over
    // it.
    buildGrids(page);
    return page;
}

DBGridEh *TForm_PaymentInstallment::makeGrid(const char *name, QWidget *parent, MemoryTable *table,
                                             const QList<GridColumn> &columns)
{
    auto *g = new DBGridEh(parent);
    g->setObjectName(QString::fromLatin1(name));
    SettlementLineTable::show(*table, {});
    g->setTable(table);
    g->setGridColumns(columns);
    // The filter is needed on both: eventFilter takes keys from the grid itself and double clicks
    // from its viewport.
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    return g;
}

void TForm_PaymentInstallment::buildGrids(QWidget *page)
{
    const GridColumn code = GridColumn::of("Shakhes", u"بانک|شاخص"_s, 90, true);
    const GridColumn name = GridColumn::of("AccDesc", u"بانک|نام"_s, 200, true);
    // The last value is the account kind PRO_ShowAcc picks by. It starts at 0 for the card and
    // other-account grids, where openGrid fills it in from the document kind, and is fixed for the
    // two cheque grids.
    m_bank = {Means::Bank, makeGrid("DBGrid_Bank", page, &m_bankTable, {code, name, amountColumn(150)}), &m_bankTable,
              Ed_BankPay, 0};
    m_other = {Means::Other,
               makeGrid("DBGrid_Other", page, &m_otherTable,
                        {GridColumn::of("Shakhes", u"حساب|شاخص"_s, 90), GridColumn::of("AccDesc", u"حساب|نام"_s, 200),
                         amountColumn(150)}),
               &m_otherTable, Ed_OtherPay, 0};
    m_chequeIn = {Means::Cheque,
                  makeGrid("DBGrid_InpCheck", page, &m_chequeInTable,
                           {GridColumn::of("WorkDate", u"سررسید"_s, 90), hiddenColumn("Shakhes"),
                            GridColumn::of("AccDesc", u"نام بانک"_s, 150), GridColumn::of("ChekNumber", u"شماره چک"_s, 110),
                            GridColumn::of("ChekAccNumber", u"شماره حساب"_s, 130), amountColumn(130),
                            GridColumn::of("Explanation", u"توضیح"_s, 220)}),
                  &m_chequeInTable, Ed_CheckPay, 3};
    m_chequeOut = {Means::Cheque,
                   makeGrid("DBGrid_CheckOut", page, &m_chequeOutTable,
                            {GridColumn::of("WorkDate", u"سررسيد"_s, 90),
                             GridColumn::of("ShakhesAcc_Main", u"بانک چک|شاخص"_s, 90, true),
                             GridColumn::of("AccDesc_Main", u"بانک چک|شرح"_s, 180),
                             GridColumn::of("ChekNumber", u"شماره چک"_s, 110, true), amountColumn(130),
                             GridColumn::of("Explanation", u"توضيح"_s, 220)}),
                   &m_chequeOutTable, Ed_CheckPay, 2};
    // Cheques a cheque operation has moved on are drawn white on fuchsia.
    const auto moved = [](int from) {
        // With 4 only status 4 is coloured, with another value every status above 1. A cheque at
        // status 3 is therefore coloured in the received grid and plain in the paid one.
        // lineLocked uses the same rule, so colour and lock have to stay in step.
        return [from](const MemoryTable &t, int pos, const QString &) {
            GridRowLook look;
            const qint64 status = GridRowDelegate::number(t, pos, u"Id_Status"_s);
            if (from == 4 ? status == 4 : status > 1) {
                look.text = Qt::white;
                look.background = QColor(Qt::magenta);
            }
            return look;
        };
    };
    // Set before followEnterAfterEdit runs below, since that connects to the delegate the grid has
    // at that moment.
    m_chequeIn.grid->setItemDelegate(new GridRowDelegate(moved(2), m_chequeIn.grid));
    m_chequeOut.grid->setItemDelegate(new GridRowDelegate(moved(4), m_chequeOut.grid));
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut}) {
        g->grid->hide();
        followEnterAfterEdit(*g);
        const QStringList walk = walkOf(g == &m_chequeIn, g == &m_chequeOut);
        g->grid->dataModel()->setFooterTextOf(walk.first(), u"ذخیره و بازگشت=F5"_s);
        g->grid->dataModel()->setFooterTextOf(walk.at(1), u"حذف ردیف=F8"_s);
    }
}

// Enter that ends a cell's edit takes the grid's own step to the next cell;
// the settlement's Enter (the line check after the amount, the date test,
// the picker) runs instead, from the cell that was edited.
void TForm_PaymentInstallment::followEnterAfterEdit(MeansGrid &g)
{
    QAbstractItemDelegate *delegate = g.grid->itemDelegate();
    connect(delegate, &QAbstractItemDelegate::commitData, this, [this, &g](QWidget *) {
        // The commit comes before the editor closes, so the grid still stands on the edited cell
        // and it can be remembered here.
        m_editedCell = {g.grid->currentFieldName(), g.table->RecNo()};
    });
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this, &g](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegates give this hint when Enter ends an edit. Tab gives a hint to edit
                // another cell and a loss of focus gives none, so those do not start the
                // settlement's Enter.
                if (hint != QAbstractItemDelegate::SubmitModelCache || m_editedCell.first.isEmpty())
                    return;
                // Taking the cell and clearing it in one go means that one commit leads to one
                // step at most.
                const auto cell = std::exchange(m_editedCell, {});
                // Delayed until control returns to the event loop, so that the grid's own step to
                // the next cell is over and does not undo the one made here.
                QTimer::singleShot(0, this, [this, &g, cell] {
                    // By the time this runs the grid may have been hidden or the row removed, so
                    // both are tested again.
                    if (!g.grid->isVisible() || cell.second < 1 || cell.second > g.table->RecordCount())
                        return;
                    g.table->setRecNo(cell.second);
                    g.grid->setCurrentField(cell.first);
                    enterInGrid(g);
                });
            });
}

QWidget *TForm_PaymentInstallment::buildInstallmentPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet_Installment"_s);
    auto *box = new QVBoxLayout(page);
    auto *inputs = new QHBoxLayout;
    Edit_InstallmentFee = edit("Edit_InstallmentFee", page, 15);
    Ed_InstallmentCount = edit("Ed_InstallmentCount", page, 3);
    Ed_InstallmentProfitCent = edit("Ed_InstallmentProfitCent", page, 3);
    MaskEdit_Installment = dateEdit("MaskEdit_Installment", page);
    Bit_InstallmentWork = button("Bit_InstallmentWork", u"تقسیط"_s, page);
    Bit_InstallmentPrint = button("Bit_InstallmentPrint", u"چاپ"_s, page);
    inputs->addWidget(label("", u"مبلغ :"_s, page));
    inputs->addWidget(Edit_InstallmentFee);
    inputs->addWidget(label("", u"سود ماهانه(%)"_s, page));
    inputs->addWidget(Ed_InstallmentProfitCent);
    inputs->addWidget(label("", u"تعداد اقساط"_s, page));
    inputs->addWidget(Ed_InstallmentCount);
    inputs->addWidget(label("", u"اولین سررسید"_s, page));
    inputs->addWidget(MaskEdit_Installment);
    inputs->addWidget(Bit_InstallmentWork);
    inputs->addWidget(Bit_InstallmentPrint);
    box->addLayout(inputs);
    // eventFilter knows these edits by their parent being this page. Placing them in a widget
    // between would cut them off from installmentKey.
    for (QLineEdit *e : {Edit_InstallmentFee, Ed_InstallmentCount, Ed_InstallmentProfitCent, MaskEdit_Installment})
        e->installEventFilter(this);

    GridColumn due = GridColumn::of("WorkDate", u"سررسید"_s, 100);
    due.FooterKind = GridColumn::Footer::Count;
    DBGridEh_Installment =
        makeGrid("DBGridEh_Installment", page, &m_installmentTable,
                 {due, amountColumn(150), GridColumn::of("Explanation", u"توضیح"_s, 260),
                  GridColumn::of("Str_Status", u"وضعیت|نوع"_s, 100, true),
                  GridColumn::of("DateLastWork", u"وضعیت|تاریخ"_s, 100, true)});
    // Colours the plan's rows from status 2 on, that is, those past the open status 1.
    DBGridEh_Installment->setItemDelegate(new GridRowDelegate(
        [](const MemoryTable &t, int pos, const QString &) {
            GridRowLook look;
            if (GridRowDelegate::number(t, pos, u"Id_Status"_s) >= 2) {
                look.text = Qt::white;
                look.background = QColor(Qt::magenta);
            }
            return look;
        },
        DBGridEh_Installment));
    auto *exportAction = new QAction(u"خروجی اکسل"_s, DBGridEh_Installment);
    exportAction->setObjectName(u"Menu_ExportExcel"_s);
    DBGridEh_Installment->addAction(exportAction);
    DBGridEh_Installment->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(exportAction, &QAction::triggered, this, [this] { exportInstallments(); });
    DBGridEh_Installment->dataModel()->setFooterTextOf(u"Explanation"_s, u"ذخیره=F5 - حذف ردیف=F8"_s);
    box->addWidget(DBGridEh_Installment, 1);
    connect(Bit_InstallmentWork, &QPushButton::clicked, this, [this] { Bit_InstallmentWorkClick(); });
    return page;
}

// ------------------------------------------------------------------ show

bool TForm_PaymentInstallment::PRO_ShowPayment(const TPaymentWorkStuffDetails &handOver,
                                               const TCaption4Item_In &captions, const QString &invoiceDate)
{
    prepare(handOver, captions, invoiceDate);
    exec();
    // The answer is the flag set by the save, not the result of exec, so leaving without a save
    // gives false: prepare has cleared the flag.
    return m_model.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm;
}

void TForm_PaymentInstallment::prepare(const TPaymentWorkStuffDetails &handOver, const TCaption4Item_In &captions,
                                       const QString &invoiceDate)
{
    // Has to come before the model is replaced: closing stores the lines of open grids, and after
    // the reset they would land in the new invoice's model.
    closeGrids();
    // A fresh model also clears the header ids in Details4Doc, so a save in this showing cannot
    // update the documents of the invoice shown before.
    m_model = SettlementModel{};
    TPaymentWorkStuffDetails &h = m_model.PaymentWorkStuffDetails;
    h = handOver;
    // The hand-over may arrive with the flag still true from an earlier save, which would be
    // reported as a save of this showing.
    h.TS4_SaveWork_OnThisForm = false;
    m_model.Caption4Item_In = captions;
    const int kind = m_model.invoiceKind();
    if (m_model.Caption4Item_In.WorkCaption.isEmpty())
        m_model.Caption4Item_In.WorkCaption = SettlementKinds::invoiceCaption(kind);
    m_model.DocDate4_WorkStuff = invoiceDate;
    m_model.today = m_hub.environment().details().Tarikh_Main;

    // Step 1: the payment page, the terminal's message and the save level.
    PageControl->setCurrentWidget(TabSheet_Payment);
    Label_ResultmessagePcPos->clear();
    m_level = 0;
    // Step 3: captions and the document date.
    Label_WorkCaption->setText(m_model.Caption4Item_In.WorkCaption);
    Bit_Bank->setText(SettlementKinds::cardCaption(kind) + u" F8"_s);
    Label_IdWork->setText(QString::number(h.Id4_WorkStuff));
    Label_PaperNum->setText(h.PaperNumber);
    MaskDate4_WorkDoc->setText(invoiceDate);
    setWindowTitle(u"تسویه فاکتور"_s);
    // Steps 4 and 5: the amounts, the captions and the balance with this invoice.
    m_model.startShowing(*m_services.dates);
    Panel_Desc->hide();
    for (QLineEdit *e : {Ed_Cash4Pay, Ed_BankPay, Ed_CheckPay, Ed_OtherPay})
        e->setText(u"0"_s);
    Label_AccCaption->setText(m_model.accountCaption);
    // Step 6: the automatic accounts.
    if (m_services.accAutoList) {
        // A failure is reported and the showing goes on without the automatic accounts.
        try {
            m_model.readAutoAccounts(m_services.accAutoList());
        } catch (const std::exception &e) {
            if (m_services.prompts.reportError)
                m_services.prompts.reportError(&e, false, u"Reading the automatic accounts failed"_s, objectName());
        }
    }
    // Set here for the whole showing, while the key and focus handlers ask the model anew through
    // editTakesAmounts.
    Ed_BankPay->setReadOnly(!m_model.cardEditTakesAmounts());
    Ed_OtherPay->setReadOnly(!m_model.otherEditTakesAmounts());
    // Step 7: the settlement saved earlier, the totals, the card edit.
    Bit_CashConfig->click();
    // The click above runs its handler at once, so the loaded lines are in the model when the
    // totals are taken.
    PRO_CalculateFee();
    Ed_BankPay->setFocus();
    Ed_BankPay->selectAll();
    // Set by hand because an edit in a window not yet shown gets no focus event. Without it the
    // two transfer buttons would have no target, or an old one, until then.
    ObjectNameIsFocused = Ed_BankPay;
    m_terminal->open(this);
}

void TForm_PaymentInstallment::Bit_CashConfigClick()
{
    if (m_services.contextMaker) {
        // The context lives only for the load. If loading fails, the error is reported and the
        // dialog goes on with the lines the model has.
        try {
            std::unique_ptr<DocumentEngineContext> ctx = m_services.contextMaker();
            if (ctx)
                SettlementLoader(ctx->caller).load(m_model);
        } catch (const std::exception &e) {
            if (m_services.prompts.reportError)
                m_services.prompts.reportError(&e, false, u"Loading the invoice settlement failed"_s,
                                               u"Bit_CashConfig"_s);
        }
    }
    // Gives each empty table one line, so that a grid has a row to type into.
    for (Means means : {Means::Cash, Means::Bank, Means::Cheque, Means::Other})
        m_model.addEmptyLineIfNone(means);
    m_model.addEmptyInstallmentIfNone();
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        showLines(*g);
    showInstallments();
    Bit_Other->setEnabled(true);
    Ed_OtherPay->setEnabled(true);
}

// ------------------------------------------------------------------ totals

qint64 TForm_PaymentInstallment::PRO_CalculateFee()
{
    // An open grid may hold values the model has not seen yet. Hidden grids were stored when they
    // closed.
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        if (g->grid->isVisible())
            storeGrid(*g);
    const qint64 remain = m_model.PRO_CalculateFee();
    showFigures();
    return remain;
}

void TForm_PaymentInstallment::showFigures()
{
    const TPaymentWorkStuffDetails &h = m_model.PaymentWorkStuffDetails;
    Label_FeeFinal->setText(DisplayFormat::groupThousands(h.Fee_Final));
    Label_AlphaFeeFinal->setText(amountWords(h.Fee_Final));
    Label_AlphaCash->setText(amountWords(h.SumInpFee4Cash));
    Label_AlphaBank->setText(amountWords(h.SumInpFee4Bank));
    Label_AlphaCheck->setText(amountWords(h.SumInpFee4Check));
    Label_AlphaOther->setText(amountWords(h.SumInpFee4Othe));
    const qint64 paid = h.SumInpFee4Cash + h.SumInpFee4Bank + h.SumInpFee4Check + h.SumInpFee4Othe;
    Label_FeePaid->setText(DisplayFormat::groupThousands(paid));
    Label_AlphaFeePaid->setText(amountWords(paid));
    // With an invoice of 1000 and 1200 paid, the remaining amount shows as 0 and not as a negative
    // figure. With 700 paid it shows the model's remainder.
    const bool unsettled = paid < h.Fee_Final;
    Label_FeeRemain->setText(unsettled ? DisplayFormat::groupThousands(h.Fee_Remain4Payment) : u"0"_s);
    Label_AlphaFeeRemain->setText(unsettled ? amountWords(h.Fee_Remain4Payment) : u"صفر"_s);
    Label_RemainAcc->setText(SettlementBalance::text(h.Fee4FinalRemain4Acc));
    Label_AlphaRemainAcc->setText(amountWords(h.Fee4FinalRemain4Acc));
    Label_RemainAccFinal->setText(SettlementBalance::text(h.FeeFinalRemainAcc4FinalPayment));
    Label_AlphaRemainAccFinal->setText(amountWords(h.FeeFinalRemainAcc4FinalPayment));
    // An amount the user is typing is not replaced while the totals are refreshed.
    if (!Edit_InstallmentFee->hasFocus())
        Edit_InstallmentFee->setText(m_model.Edit_InstallmentFee);
    showAmountEdits();
}

void TForm_PaymentInstallment::showAmountEdits()
{
    const TPaymentWorkStuffDetails &h = m_model.PaymentWorkStuffDetails;
    const std::pair<QLineEdit *, qint64> sums[] = {{Ed_Cash4Pay, h.SumInpFee4Cash},
                                                   {Ed_BankPay, h.SumInpFee4Bank},
                                                   {Ed_CheckPay, h.SumInpFee4Check},
                                                   {Ed_OtherPay, h.SumInpFee4Othe}};
    // The focused edit gets plain digits so that typing can go on, and the others get grouped
    // ones. An edit that takes no amounts stays grouped even with the focus.
    for (const auto &[edit, sum] : sums)
        edit->setText(edit->hasFocus() && editTakesAmounts(edit) ? QString::number(sum)
                                                                 : DisplayFormat::groupThousands(sum));
}

// ------------------------------------------------------------------ keys

void TForm_PaymentInstallment::keyPressEvent(QKeyEvent *event)
{
    // The event is accepted so that the key ends here. Otherwise QDialog would act on it, and Esc
    // would close the whole dialog while a grid is open.
    if (!m_model.PaymentWorkStuffDetails.TS4_NotGoToSaveWork_EnableAllKey || anyGridShowing()) {
        event->accept();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F5: Bit_SavePayClick(); return;
    case Qt::Key_F6: Bit_Other->click(); return;
    case Qt::Key_F7: Bit_Check->click(); return;
    case Qt::Key_F8: Bit_Bank->click(); return;
    case Qt::Key_P:
        if (ctrl) {
            Bit_PcPos->click();
            return;
        }
        break;
    default: break;
    }
    // Keys without a meaning here keep QDialog's own handling.
    QDialog::keyPressEvent(event);
}

bool TForm_PaymentInstallment::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const bool amountEdit = edit && (edit == Ed_Cash4Pay || edit == Ed_BankPay || edit == Ed_CheckPay || edit == Ed_OtherPay);
    // The four amount edits are dealt with completely in this block. Events other than keys return
    // false, so the edit still handles them itself.
    if (amountEdit) {
        switch (event->type()) {
        case QEvent::KeyPress: return amountEditKey(edit, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            // Remembered for the transfer buttons, which take the focus themselves when clicked.
            ObjectNameIsFocused = edit;
            if (editTakesAmounts(edit)) {
                // The grouping has to go before typing starts, as the key handler lets only digits
                // and Backspace into the text.
                edit->setText(DisplayFormat::plainNumberText(edit->text()));
                // Delayed because the mouse press that brings the focus sets the cursor afterwards
                // and would clear the selection.
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            }
            break;
        case QEvent::FocusOut:
            if (editTakesAmounts(edit))
                leaveAmountEdit(edit);
            break;
        case QEvent::MouseButtonPress:
            // Waits until the press has been handled, so that the grid is the last to take the
            // focus. A focus change after its opening would hide it again.
            if (!editTakesAmounts(edit))
                QTimer::singleShot(0, this, [this, edit] { openMeansOf(edit); });
            break;
        default: break;
        }
        return false;
    }
    if (edit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Plus
        && cellEditorOfAmounts(edit))
        return plusInCellEditor(edit);
    if (edit && event->type() == QEvent::FocusIn && edit == Edit_InstallmentFee)
        edit->setText(DisplayFormat::plainNumberText(edit->text()));
    // Grouped again when the edit is left. Text that does not parse as a number stays as typed.
    if (edit && event->type() == QEvent::FocusOut && edit == Edit_InstallmentFee) {
        const std::optional<qint64> fee = DisplayFormat::parseInteger(DisplayFormat::plainNumberText(edit->text()));
        if (fee)
            edit->setText(DisplayFormat::groupThousands(*fee));
    }
    if (edit && edit->parentWidget() == TabSheet_Installment && event->type() == QEvent::KeyPress)
        return installmentKey(static_cast<QKeyEvent *>(event));
    // The plan's grid and the edits above it share one key handler, which tells them apart by the
    // widget that has the focus.
    if (watched == DBGridEh_Installment && event->type() == QEvent::KeyPress)
        return installmentKey(static_cast<QKeyEvent *>(event));
    if (MeansGrid *g = gridOf(watched)) {
        if (event->type() == QEvent::MouseButtonDblClick && watched == g->grid->viewport())
            return gridDoubleClick(*g);
        // Keys a cell editor passes on reach the viewport; the editor's own
        // Enter is followed once its value is committed.
        if (event->type() == QEvent::KeyPress && watched == g->grid) {
            auto *key = static_cast<QKeyEvent *>(event);
            // While an editor is open only Enter is held back, because followEnterAfterEdit acts
            // on it once the value is committed. Other keys stay with the grid.
            if (g->grid->viewport()->isAncestorOf(QApplication::focusWidget()))
                return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            return gridKey(*g, key);
        }
        if (event->type() == QEvent::FocusIn)
            ObjectNameIsFocused = g->grid;
    }
    return QDialog::eventFilter(watched, event);
}

// The editor of an amount cell of a method grid or of the plan.
bool TForm_PaymentInstallment::cellEditorOfAmounts(const QWidget *widget) const
{
    if (!qobject_cast<const QLineEdit *>(widget))
        return false;
    // An editor carries no mark of its column, so it is known by the viewport it sits in and that
    // grid's current field. The null test covers focus changes before the grids are built.
    for (DBGridEh *grid : {m_bank.grid, m_other.grid, m_chequeIn.grid, m_chequeOut.grid, DBGridEh_Installment})
        if (grid && grid->viewport()->isAncestorOf(widget))
            return grid->currentFieldName() == kFee;
    return false;
}

// "+" while an amount is being typed into its cell: the typed amount times
// 1000, while it is at most 999,999,999.
bool TForm_PaymentInstallment::plusInCellEditor(QLineEdit *editor)
{
    const std::optional<qint64> typed = DisplayFormat::parseInteger(DisplayFormat::plainNumberText(editor->text()));
    // 25 becomes 25000, and the largest accepted value becomes 999,999,999,000, far inside the
    // 64-bit range. A larger or unreadable value stays as it is, and the "+" is consumed either
    // way.
    if (typed && *typed <= 999999999)
        editor->setText(QString::number(*typed * 1000));
    return true;
}

// ------------------------------------------------------------------ amount edits

TForm_PaymentInstallment::Means TForm_PaymentInstallment::meansOf(const QLineEdit *edit) const
{
    if (edit == Ed_BankPay)
        return Means::Bank;
    if (edit == Ed_CheckPay)
        return Means::Cheque;
    if (edit == Ed_OtherPay)
        return Means::Other;
    // An edit that is none of the other three counts as cash, so a new amount edit needs a test of
    // its own above.
    return Means::Cash;
}

bool TForm_PaymentInstallment::editTakesAmounts(const QLineEdit *edit) const
{
    switch (meansOf(edit)) {
    case Means::Cash: return true;
    case Means::Bank: return m_model.cardEditTakesAmounts();
    case Means::Other: return m_model.otherEditTakesAmounts();
    case Means::Cheque: break;
    }
    return false;
}

void TForm_PaymentInstallment::openMeansOf(const QLineEdit *edit)
{
    switch (meansOf(edit)) {
    case Means::Bank: openGrid(m_bank); break;
    case Means::Cheque: openGrid(chequeGrid()); break;
    case Means::Other: openGrid(m_other); break;
    case Means::Cash: break;
    }
}

void TForm_PaymentInstallment::leaveAmountEdit(QLineEdit *edit)
{
    const Means means = meansOf(edit);
    // The model takes the text and turns it into lines, so the sums stay derived from the lines
    // and not from the edits.
    m_model.leaveAmountEdit(means, edit->text());
    // Needed before the totals: PRO_CalculateFee stores visible grids back into the model, and an
    // old copy in the grid would undo the new amount. For cash this shows the bank lines again
    // unchanged.
    showLines(gridOfMeans(means));
    PRO_CalculateFee();
}

bool TForm_PaymentInstallment::amountEditKey(QLineEdit *edit, QKeyEvent *e)
{
    const Means means = meansOf(edit);
    const bool takes = editTakesAmounts(edit);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Space:
        // Space is consumed even where the edit takes no amounts. With Ctrl the account's balance
        // is transferred, without it the invoice's remainder.
        if (takes) {
            m_model.transferIntoEdit(means, ctrl);
            showLines(gridOfMeans(means));
            PRO_CalculateFee();
            edit->selectAll();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter goes from cash to card, then to the cheque button, as the cheque edit cannot be
        // typed into. From the cheque edit it goes to other accounts and from there to the save
        // button.
        QWidget *next = means == Means::Cash    ? static_cast<QWidget *>(Ed_BankPay)
                        : means == Means::Bank  ? static_cast<QWidget *>(Bit_Check)
                        : means == Means::Cheque ? static_cast<QWidget *>(Ed_OtherPay)
                                                 : static_cast<QWidget *>(Bit_SavePay);
        next->setFocus();
        return true;
    }
    // Walks the edits backwards. In the cash edit there is nothing before it, so the key is
    // consumed without a move.
    case Qt::Key_Up: {
        QWidget *prior = means == Means::Bank     ? Ed_Cash4Pay
                         : means == Means::Cheque ? Ed_BankPay
                         : means == Means::Other  ? Ed_CheckPay
                                                  : nullptr;
        if (prior)
            prior->setFocus();
        return true;
    }
    case Qt::Key_Plus:
        // "2500" becomes "2500000". The limit of ten characters before the zeros keeps the result
        // at thirteen at most.
        if (takes && edit->text().size() <= 10)
            edit->setText(edit->text() + u"000"_s);
        return true;
    default: break;
    }
    // Function keys are let through so that F5 to F8 reach keyPressEvent.
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35)
        return false;
    // Typing into an edit that takes no amounts opens its grid instead. The typed character itself
    // is dropped.
    if (!takes) {
        if (isTyping(e) && means != Means::Cash)
            openMeansOf(edit);
        return isTyping(e);
    }
    // Only digits and Backspace pass among the typed keys. Keys that are not typing, such as the
    // arrows, stay with the edit.
    return isTyping(e) && !isDigitOrBackspace(e);
}

// ------------------------------------------------------------------ method grids

TForm_PaymentInstallment::MeansGrid *TForm_PaymentInstallment::gridOf(const QObject *watched)
{
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        if (g->grid && (watched == g->grid || watched == g->grid->viewport()))
            return g;
    return nullptr;
}

TForm_PaymentInstallment::MeansGrid &TForm_PaymentInstallment::gridOfMeans(Means means)
{
    switch (means) {
    case Means::Bank: return m_bank;
    case Means::Other: return m_other;
    case Means::Cheque: return chequeGrid();
    case Means::Cash: break;
    }
    // The cash table has no grid of its own; the card grid is never shown for it.
    return m_bank;
}

bool TForm_PaymentInstallment::receivedCheques() const
{
    // Kind 2 means paid cheques and any other value, 0 included, means received ones.
    // SettlementSaveChecks::linesReady draws the same line, so the two must agree.
    return m_model.Details4Doc.ID_InputDoc_4Check != 2;
}

TForm_PaymentInstallment::MeansGrid &TForm_PaymentInstallment::chequeGrid()
{
    return receivedCheques() ? m_chequeIn : m_chequeOut;
}

bool TForm_PaymentInstallment::anyGridShowing() const
{
    for (const MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        if (g->grid->isVisible())
            return true;
    return false;
}

int TForm_PaymentInstallment::row(const MeansGrid &g) const
{
    return g.table->RecNo() - 1;
}

void TForm_PaymentInstallment::showLines(MeansGrid &g)
{
    // Both cheque grids draw on one list in the model. Only the grid of the current cheque kind
    // shows it, and the other one is emptied.
    if (&g == &m_bank)
        SettlementLineTable::show(*g.table, m_model.MemTable_4Work_InBank);
    else if (&g == &m_other)
        SettlementLineTable::show(*g.table, m_model.MemTable_4Work_InOther);
    else if (&g == &chequeGrid())
        SettlementLineTable::show(*g.table, m_model.MemTable_4Work_InChec);
    else
        SettlementLineTable::show(*g.table, {});
}

bool TForm_PaymentInstallment::storeGrid(MeansGrid &g)
{
    // The cheque grid not in use has an empty table. Storing it would put that over the cheque
    // lines both grids share, so it is passed over and reported as stored.
    if (&g != &chequeGrid() && g.means == Means::Cheque)
        return true;
    return SettlementLineTable::store(*g.table, m_model.tableOf(g.means));
}

void TForm_PaymentInstallment::openGrid(MeansGrid &g)
{
    // Returns without a message when the model does not let this grid open.
    if ((g.means == Means::Bank && !m_model.cardGridOpens()) || (g.means == Means::Other && !m_model.otherGridOpens()))
        return;
    // The cheque grids keep the kind given when they were built.
    if (g.means == Means::Bank)
        g.kind = m_model.Details4Doc.ID_InputDoc_4Bank;
    else if (g.means == Means::Other)
        g.kind = m_model.Details4Doc.ID_InputDoc_4Other;
    m_model.addEmptyLineIfNone(g.means);
    showLines(g);
    const int width = g.means == Means::Cheque ? 960 : 500;
    const int left = g.means == Means::Cheque ? 15 : g.means == Means::Bank ? 390 : 50;
    QWidget *page = g.grid->parentWidget();
    // Keeps the grid inside the page. On a page 800 wide the cheque grid starts at 0, since 800 -
    // 960 is negative, and is cut to 800. On one 1000 wide the card grid starts at 390 and keeps
    // its 500.
    g.grid->setGeometry(qMax(0, qMin(left, page->width() - width)), 0, qMin(width, page->width()),
                        qMin(280, page->height()));
    g.grid->show();
    // The grid overlaps the edits and labels of the page and would otherwise be drawn beneath
    // later siblings.
    g.grid->raise();
    g.grid->setFocus();
    g.grid->setCurrentField(walkOf(&g == &m_chequeIn, &g == &m_chequeOut).first());
    ObjectNameIsFocused = g.grid;
}

void TForm_PaymentInstallment::closeGrid(MeansGrid &g, bool focusEdit)
{
    // A grid can be closed by its own key and by the focus leaving it, so a second call has to do
    // nothing.
    if (!g.grid->isVisible())
        return;
    // Stored before hiding, because PRO_CalculateFee reads back only the grids still visible.
    storeGrid(g);
    g.grid->hide();
    PRO_CalculateFee();
    if (focusEdit)
        g.edit->setFocus();
}

void TForm_PaymentInstallment::closeGrids()
{
    // Unlike closeGrid it takes no totals and moves no focus. Its callers are about to end the
    // showing or begin a new one.
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        if (g->grid->isVisible()) {
            storeGrid(*g);
            g->grid->hide();
        }
}

bool TForm_PaymentInstallment::lineLocked(const MeansGrid &g, int r) const
{
    // Card and other-account lines are not locked, nor is a row outside the list.
    if (g.means != Means::Cheque || r < 0 || r >= m_model.MemTable_4Work_InChec.size())
        return false;
    const int status = m_model.MemTable_4Work_InChec.at(r).Id_Status;
    // The rule behind the row colours: status 2 locks a received cheque, but a paid one is locked
    // only at status 4.
    return &g == &m_chequeOut ? status == 4 : status > 1;
}

bool TForm_PaymentInstallment::gridKey(MeansGrid &g, QKeyEvent *e)
{
    const QString field = g.grid->currentFieldName();
    const bool paid = &g == &m_chequeOut;
    const bool received = &g == &m_chequeIn;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int r = row(g);
    // A reference into the model, so it shows the values that storeGrid writes further down.
    const QList<SettlementLine> &lines = m_model.tableOf(g.means);
    const bool bankChosen = r >= 0 && r < lines.size() && lines.at(r).IDAcc_Main != 0;
    // A cheque a cheque operation moved on is neither edited nor removed here.
    if (lineLocked(g, r)
        && (isTyping(e) || e->key() == Qt::Key_F8 || e->key() == Qt::Key_Space || e->key() == Qt::Key_Plus))
        return true;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterInGrid(g); return true;
    case Qt::Key_Down:
        // The row has to be stored before the model can judge it. If that fails the cursor stays
        // and the user is told.
        if (!storeGrid(g)) {
            tell(SettlementLineRules::badRowMessage());
            return true;
        }
        // A paid cheque without a bank account gets no next line.
        if (!paid || bankChosen)
            nextLine(g);
        return true;
    case Qt::Key_Space:
        // Outside the amount, Space is an ordinary character and goes on to the grid.
        if (field != kFee)
            return false;
        transferIntoGrid(g, ctrl);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F5: closeGrid(g, true); return true;
    case Qt::Key_F8: deleteLine(g); return true;
    // Swallowed, so the grid adds no row by itself. New lines come from the model through
    // nextLine.
    case Qt::Key_Insert: return true;
    case Qt::Key_Plus:
        // storeGrid stands ahead of the amount test, so that the amount tested and multiplied is
        // the one in the grid. The limit is the same as for "+" in a cell editor.
        if (field == kFee && storeGrid(g) && r >= 0 && r < lines.size() && lines.at(r).Fee <= 999999999) {
            m_model.tableOf(g.means)[r].Fee *= 1000;
            showLines(g);
            PRO_CalculateFee();
        }
        return true;
    case Qt::Key_Left:
        // In the card and other-account grids the cursor may go left only from the amount.
        if (!received && !paid)
            return field != kFee;
        if (paid && !bankChosen && (field == u"ShakhesAcc_Main"_s || field == u"AccDesc_Main"_s)) {
            PRO_ShowAcc(g, QString());
            return true;
        }
        // In the cheque grids Left is held while the cheque number is empty or the amount is 0.
        // value(r) gives an empty line for a row outside the list, which holds the key too.
        return (field == u"ChekNumber"_s && lines.value(r).ChekNumber.isEmpty())
               || (field == kFee && lines.value(r).Fee == 0);
    default: break;
    }
    if (!isTyping(e))
        return false;
    // The account columns are filled from the picker, which gets the typed character as its key
    // text.
    if (!received && !paid && (field == u"Shakhes"_s || field == u"AccDesc"_s)) {
        PRO_ShowAcc(g, e->text());
        return true;
    }
    // The bank's index column opens the picker on typing. The bank's name column does so only for
    // Backspace or Delete while it is empty.
    if (paid
        && (field == u"ShakhesAcc_Main"_s
            || (field == u"AccDesc_Main"_s && (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
                && lines.value(r).AccDesc_Main.isEmpty()))) {
        PRO_ShowAcc(g, e->text());
        return true;
    }
    return refusesTypedKey(field, received, e);
}

// A double click on the amount acts as Space; on an account column of the
// card, other-account and paid-cheque grids it opens the picker.
bool TForm_PaymentInstallment::gridDoubleClick(MeansGrid &g)
{
    // A cheque a cheque operation moved on is not edited.
    if (lineLocked(g, row(g)))
        return true;
    const QString field = g.grid->currentFieldName();
    if (field == kFee) {
        transferIntoGrid(g, false);
        return true;
    }
    const bool accountColumn = &g == &m_chequeOut ? field == u"ShakhesAcc_Main"_s || field == u"AccDesc_Main"_s
                               : &g == &m_chequeIn ? false
                                                   : field == u"Shakhes"_s || field == u"AccDesc"_s;
    // Columns that are neither an amount nor picked from a list keep the grid's own double click.
    if (!accountColumn)
        return false;
    PRO_ShowAcc(g, QString());
    return true;
}

bool TForm_PaymentInstallment::enterInGrid(MeansGrid &g)
{
    if (!storeGrid(g)) {
        tell(SettlementLineRules::badRowMessage());
        return false;
    }
    const bool paid = &g == &m_chequeOut;
    const bool received = &g == &m_chequeIn;
    const QString field = g.grid->currentFieldName();
    const QString value = g.table->RecordCount() > 0 ? g.table->value(field).toString().trimmed() : QString();
    // An amount of "0" counts as not filled, so Enter does not leave a line without an amount.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    const QStringList walk = walkOf(received, paid);
    // Moves one column along the walk. On its last column, or on a column outside it, the cursor
    // stays.
    const auto goOn = [&] {
        const qsizetype at = walk.indexOf(field);
        if (at >= 0 && at + 1 < walk.size())
            g.grid->setCurrentField(walk.at(at + 1));
    };
    const int r = row(g);
    const QList<SettlementLine> &lines = m_model.tableOf(g.means);
    // A filled account leads straight to the amount, and a filled amount to the next line. An
    // empty account opens the picker, and an empty amount leaves the cursor where it is.
    if (!received && !paid) {
        if (filled && field == kFee)
            nextLine(g);
        else if (filled)
            g.grid->setCurrentField(kFee);
        else if (field == u"Shakhes"_s || field == u"AccDesc"_s)
            PRO_ShowAcc(g, QString());
        return true;
    }
    // Tested before the filled check because the explanation is optional: Enter ends the cheque
    // line with or without it.
    if (field == u"Explanation"_s) {
        nextLine(g);
        return true;
    }
    if (filled) {
        if (field == u"WorkDate"_s) {
            // A due date that is refused keeps the cursor on the date. The true asks for the
            // warning about dates before today, which the save's own date check does not ask for.
            if (!dateOk(value, true))
                return true;
            // Goes directly to the bank's name, as the received grid's index column is hidden. A
            // paid cheque without a bank opens the picker before anything else can be filled in.
            if (received)
                g.grid->setCurrentField(u"AccDesc"_s);
            else if (r >= 0 && r < lines.size() && lines.at(r).IDAcc_Main != 0)
                goOn();
            else
                PRO_ShowAcc(g, QString());
            return true;
        }
        goOn();
        return true;
    }
    // Empty columns not named here, such as the cheque number, keep the cursor until they are
    // filled.
    if (received && field == u"Shakhes"_s)
        g.grid->setCurrentField(u"AccDesc"_s);
    else if (paid && (field == u"ShakhesAcc_Main"_s || field == u"AccDesc_Main"_s))
        PRO_ShowAcc(g, QString());
    return true;
}

void TForm_PaymentInstallment::nextLine(MeansGrid &g)
{
    const int r = row(g);
    // The model checks the line and decides where to go, and may change the list while doing so.
    // Its answer holds either the new row or a reason for staying.
    const SettlementModel::LineStep step = m_model.PRO_Go2_FinalWorkRow(g.means, r, true);
    const QString first = walkOf(&g == &m_chequeIn, &g == &m_chequeOut).first();
    // Has to come before the totals, since PRO_CalculateFee stores the visible grid back and an
    // old copy would overwrite what the model has just changed.
    showLines(g);
    if (!step.moved) {
        // A refusal with a message puts the cursor back on the first column of the same line.
        // Without a message the line is not selected again.
        if (!step.message.isEmpty()) {
            g.table->setRecNo(r + 1);
            g.grid->setCurrentField(first);
            tell(step.message);
        }
        PRO_CalculateFee();
        return;
    }
    // The model's row counts from 0 and the table's from 1, so row 2 is record 3.
    g.table->setRecNo(step.row + 1);
    g.grid->setCurrentField(first);
    PRO_CalculateFee();
}

void TForm_PaymentInstallment::transferIntoGrid(MeansGrid &g, bool settleAccount)
{
    if (!storeGrid(g)) {
        tell(SettlementLineRules::badRowMessage());
        return;
    }
    const int r = row(g);
    // The model works out the amount and writes it into the line. When it answers false the grid
    // is left alone.
    if (m_model.PRO_SetRemain_2Fee(g.means, r, settleAccount)) {
        showLines(g);
        g.table->setRecNo(r + 1);
        g.grid->setCurrentField(kFee);
        // Only displays the sums the model holds, without storing the grid or adding up again.
        showFigures();
    }
}

void TForm_PaymentInstallment::deleteLine(MeansGrid &g)
{
    storeGrid(g);
    QList<SettlementLine> &lines = m_model.tableOf(g.means);
    const int r = row(g);
    // The last paid cheque line is not removed. In the other grids the last line may go, and an
    // empty one takes its place below.
    if (r < 0 || r >= lines.size() || (&g == &m_chequeOut && lines.size() <= 1))
        return;
    m_model.removeLine(lines, r);
    m_model.addEmptyLineIfNone(g.means);
    showLines(g);
    PRO_CalculateFee();
}

// The automatic accounts of the means' unit, or the general account picker
// for other accounts when the user has none of them.
void TForm_PaymentInstallment::PRO_ShowAcc(MeansGrid &g, const QString &keyText)
{
    // Stored first because showLines below rewrites the grid from the model, and values typed in
    // the row would be lost.
    if (!storeGrid(g))
        return;
    const int kind = g.kind;
    // These kinds use the user's own account list. Kinds 1111 and 1112 do so only when the user
    // has at least one such account: with a count of 0 they get the general picker.
    const bool custom = kind == 2 || kind == 1153 || kind == 1152
                        || ((kind == 1111 || kind == 1112) && m_model.Details4Doc.RowCount_4OtherAcc >= 1);
    AccountHub::PickRequest request;
    // The picker is a window of its own, so it needs the grid's corner in screen coordinates.
    const QPoint at = g.grid->mapToGlobal(QPoint(0, 0));
    request.left = at.x();
    request.top = at.y();
    request.visible = 1;
    request.keyText = keyText;
    if (custom) {
        request.role = kind;
        request.user = m_hub.environment().details().UserID;
        request.source = 11;
        m_hub.PRO_ViewsAcc_4Custom(request);
    } else {
        m_hub.PRO_Views_Acc(request);
    }
    // The hub reports a choice through this flag. Leaving the picker without one changes nothing
    // in the line.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    const TMain1Acc &acc = m_hub.record().Main1Acc;
    QList<SettlementLine> &lines = m_model.tableOf(g.means);
    const int r = row(g);
    if (r < 0 || r >= lines.size())
        return;
    SettlementLine &line = lines[r];
    // For a paid cheque the chosen account is only the start: a leaf has to be picked for it as
    // well, which needs a data context. If that does not succeed the grid is not refreshed.
    if (&g == &m_chequeOut) {
        if (!m_services.contextMaker)
            return;
        std::unique_ptr<DocumentEngineContext> ctx = m_services.contextMaker();
        if (!ctx || !PaidChequeLeaves::pick(ctx->caller, m_services.prompts, line, r, acc.IdAcc, acc.ShakhesAcc, acc.Nm4Acc))
            return;
    } else {
        line.Id_Acc = acc.IdAcc;
        line.Shakhes = acc.ShakhesAcc;
        line.AccDesc = acc.Nm4Acc;
    }
    showLines(g);
    g.table->setRecNo(r + 1);
    // The picker took the focus, so the grid has to get it back before a cell can be edited.
    g.grid->setFocus();
    g.grid->setCurrentField(kFee);
    // Opens the amount's editor so that typing can begin at once.
    QMetaObject::invokeMethod(g.grid, "edit", Q_ARG(QModelIndex, g.grid->currentIndex()));
}

void TForm_PaymentInstallment::Bit_RemainClick(bool settleAccount)
{
    // The click has already moved the focus to the button, so the control to fill is the one
    // remembered from before.
    QObject *target = ObjectNameIsFocused;
    if (auto *edit = qobject_cast<QLineEdit *>(target)) {
        edit->setFocus();
        // An edit gets a Space made up here, with Ctrl for the account's balance, so the button
        // and the key run through the same code.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, settleAccount ? Qt::ControlModifier : Qt::NoModifier,
                        u" "_s);
        amountEditKey(edit, &space);
        return;
    }
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut}) {
        if (g->grid != target)
            continue;
        // The grid was hidden when the button took the focus, so it is shown again. The cursor
        // goes to the amount, or to the first column for the account's balance.
        g->grid->show();
        g->grid->raise();
        g->grid->setFocus();
        const QStringList walk = walkOf(g == &m_chequeIn, g == &m_chequeOut);
        g->grid->setCurrentField(settleAccount ? walk.first() : kFee);
    }
}

// Ctrl+P: the card amount goes to the terminal of the card line's bank
// account. Its answer changes neither the line nor the totals; the line
// keeps it, and F5 refuses while it is not "paid" for the line's amount.
void TForm_PaymentInstallment::Bit_PcPosClick()
{
    Bit_PcPos->setText(u"ارسال کارتCtrl+P"_s);
    Label_ResultmessagePcPos->clear();
    sendCardAmount();
    Bit_PcPos->setText(u"ارسال کارتCtrl+P"_s);
}

void TForm_PaymentInstallment::sendCardAmount()
{
    // Ctrl+P in the card edit sends what it holds.
    if (Ed_BankPay->hasFocus() && editTakesAmounts(Ed_BankPay))
        leaveAmountEdit(Ed_BankPay);
    // Needed before the lines are counted, as the grid may hold a line the model has not received.
    storeGrid(m_bank);
    QList<SettlementLine> &lines = m_model.MemTable_4Work_InBank;
    // Incomplete lines go first, so that the count below sees only lines with an account and an
    // amount. After a removal the scan starts again at row 0.
    for (int i = 0; i < lines.size();) {
        if (lines.at(i).Id_Acc == 0 || lines.at(i).Fee == 0) {
            m_model.removeLine(lines, i);
            i = 0;
        } else {
            ++i;
        }
    }
    showLines(m_bank);
    PRO_CalculateFee();
    // One sale goes to the terminal of one bank account, so exactly one line has to remain.
    if (lines.size() >= 2) {
        tell(u"فقط یک حساب بانک برای کارت خوان مشخص نمایید"_s);
        return;
    }
    if (lines.isEmpty()) {
        tell(u"مبلغ و حساب بانک برای کارت خوان را مشخص نمایید"_s);
        return;
    }
    SettlementLine &line = lines.first();
    CardTerminalBinding binding;
    // A missing context is thrown as an error here, so that it is reported in the same way as a
    // failed read.
    try {
        std::unique_ptr<DocumentEngineContext> ctx = m_services.contextMaker ? m_services.contextMaker() : nullptr;
        if (!ctx)
            throw std::runtime_error("no company connection");
        binding = CardTerminalBinding::read(ctx->caller, line.Id_Acc);
    } catch (const std::exception &e) {
        if (m_services.prompts.reportError)
            m_services.prompts.reportError(&e, false, u"Reading the card terminal of a bank account failed"_s,
                                           u"Bit_PcPos"_s);
        return;
    }
    if (!binding.usable(CardTerminalBinding::kSettlementAddressLength)) {
        tell(CardTerminalPayment::notConfiguredMessage(line.AccDesc));
        return;
    }
    // The last test before the line is marked. A refusal up to here leaves the line's terminal
    // fields unchanged.
    if (!CardTerminalPayment::fitsTerminal(line.Fee)) {
        tell(CardTerminalPayment::tooLargeMessage());
        return;
    }
    Label_ResultmessagePcPos->setText(CardTerminalPayment::connectingMessage(binding.PosTypeName));
    // Copied because the answer may come later, when the line may have moved or gone. The handler
    // finds it again by account and amount.
    const qint64 account = line.Id_Acc;
    const qint64 fee = line.Fee;
    // Marked before the sale is sent, because the answer can arrive during send, and the handler
    // accepts only a line marked as sent whose answer is still 0.
    if (CardTerminalPayment::callsTerminal(binding.IDPosType)) {
        line.sentToTerminal = true;
        line.terminalFee = fee;
        line.terminalAnswer = 0;
    }
    // When the sale could not be sent, the marks stay and the answer remains 0, so the line does
    // not count as paid.
    const CardTerminalPayment::Answer answer =
        m_terminal->send(binding, fee, [this, account, fee](const TTransactionResult &result) {
            PosTolmoTransactionResult(account, fee, result);
        });
    // A synchronous terminal has answered; kind 2 answers through its handler
    // (which may already have run).
    if (answer.sent && !answer.waits)
        for (SettlementLine &l : lines)
            if (l.sentToTerminal && l.Id_Acc == account && l.terminalFee == fee)
                l.terminalAnswer = answer.PcPosResultIntCode;
    Label_ResultmessagePcPos->setText(binding.IDPosType == 3 ? QString() : answer.message);
}

// The Tolmo terminal's answer: the response box, the message line, and the
// card line it was asked for paid when the sale went through.
void TForm_PaymentInstallment::PosTolmoTransactionResult(qint64 account, qint64 fee, const TTransactionResult &result)
{
    const QString description = Response->PosTolmoTransactionResult(result);
    Label_ResultmessagePcPos->setText(CardTerminalResponseBox::messageOf(description));
    // Only a line still waiting for this account and amount takes the answer. If a line was sent
    // for 500 and then again for 700, a late answer for 500 meets the amount 700 and changes
    // nothing.
    for (SettlementLine &l : m_model.MemTable_4Work_InBank)
        if (l.sentToTerminal && l.Id_Acc == account && l.terminalFee == fee && l.terminalAnswer == 0)
            l.terminalAnswer = result.saleCompleted() ? CardTerminalPayment::kPaid : CardTerminalPayment::kNotPaid;
}

// ------------------------------------------------------------------ save

bool TForm_PaymentInstallment::Bit_SavePayClick()
{
    Label_ResultmessagePcPos->clear();
    // Hidden grids are stored as well, and storeGrid itself passes over the cheque grid not in
    // use.
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        storeGrid(*g);
    // A plan row that cannot be stored stops the save before a data context is opened.
    if (!storeInstallments()) {
        tell(SettlementLineRules::badRowMessage());
        return false;
    }
    // The percentage is not a column of the plan, so the table's store does not carry it over.
    m_model.Ed_InstallmentProfitCent = Ed_InstallmentProfitCent->text();
    // Without a context maker or the date service there is no save and no message, and the dialog
    // stays open.
    if (!m_services.contextMaker || !m_services.dates)
        return false;
    std::unique_ptr<DocumentEngineContext> ctx = m_services.contextMaker();
    if (!ctx)
        return false;
    // A copy, so that the setting read for this invoice kind does not stay in the services.
    SettlementSave::Hooks hooks = m_services.hooks;
    if (m_services.saveDoc4Work)
        hooks.SaveDoc4Work = m_services.saveDoc4Work(m_model.invoiceKind());
    SettlementSave save(*ctx, *m_services.dates, hooks);
    const SettlementSave::Outcome outcome = save.save(m_model);
    // Taken from the save object before it goes, whatever the outcome.
    m_level = save.level();
    // Both have to agree, because PRO_ShowPayment hands the flag, not the outcome, to its caller.
    const bool saved =
        outcome == SettlementSave::Outcome::Saved && m_model.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm;
    if (saved) {
        // Hides the grids before accept ends the modal loop, so none is left open for the next
        // showing.
        closeGrids();
        accept();
        return true;
    }
    // Stopped or rolled back: the lines are as they were before F5.
    for (MeansGrid *g : {&m_bank, &m_other, &m_chequeIn, &m_chequeOut})
        showLines(*g);
    showInstallments();
    PRO_CalculateFee();
    return false;
}

void TForm_PaymentInstallment::closeEvent(QCloseEvent *event)
{
    // QDialog's handler calls reject on a visible dialog, and that closes the grids again. The
    // second call finds none visible and does nothing.
    closeGrids();
    QDialog::closeEvent(event);
}

void TForm_PaymentInstallment::reject()
{
    closeGrids();
    QDialog::reject();
}

void TForm_PaymentInstallment::done(int result)
{
    // accept and reject both end here, so the terminal opened by prepare is closed on either way
    // out.
    m_terminal->close();
    QDialog::done(result);
}

// ------------------------------------------------------------------ installments

void TForm_PaymentInstallment::showInstallments()
{
    // Text typed in the four edits is replaced by the model's values, so a caller that wants to
    // keep it has to copy it into the model first.
    SettlementLineTable::show(m_installmentTable, m_model.MemTable4_Installment);
    Edit_InstallmentFee->setText(m_model.Edit_InstallmentFee);
    Ed_InstallmentCount->setText(m_model.Ed_InstallmentCount);
    Ed_InstallmentProfitCent->setText(m_model.Ed_InstallmentProfitCent);
    MaskEdit_Installment->setText(m_model.MaskEdit_Installment);
}

bool TForm_PaymentInstallment::storeInstallments()
{
    return SettlementLineTable::store(m_installmentTable, m_model.MemTable4_Installment);
}

void TForm_PaymentInstallment::Bit_InstallmentWorkClick()
{
    storeInstallments();
    // The plan is worked out from the model's texts, not from the edits. Copying them also lets
    // showInstallments put the same values back below.
    m_model.Edit_InstallmentFee = Edit_InstallmentFee->text();
    m_model.Ed_InstallmentCount = Ed_InstallmentCount->text();
    m_model.Ed_InstallmentProfitCent = Ed_InstallmentProfitCent->text();
    m_model.MaskEdit_Installment = MaskEdit_Installment->text();
    InstallmentPlan plan(*m_services.dates);
    // Only an explicit yes lets the plan go on where it asks. Without a question prompt the answer
    // is no.
    plan.Bit_InstallmentWorkClick(m_model, [this](const QString &question) {
        return m_services.prompts.question
               && m_services.prompts.question(question, u"اخطار"_s, u"خیر"_s, u"بله"_s, mtError, 0) == mrOk;
    });
    showInstallments();
    PRO_CalculateFee();
}

bool TForm_PaymentInstallment::installmentKey(QKeyEvent *e)
{
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Left to the other handlers, so that Ctrl+P still reaches the form from this page.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // The edits and the grid both send their keys here, so the focused widget decides which rules
    // apply.
    QWidget *focus = QApplication::focusWidget();
    if (focus == Edit_InstallmentFee) {
        if (enter) {
            Ed_InstallmentProfitCent->setFocus();
            return true;
        }
        if (key == Qt::Key_Space) {
            // Space fills in what remains of the invoice, as plain digits. The edit groups them
            // when it is left.
            Edit_InstallmentFee->setText(QString::number(m_model.PaymentWorkStuffDetails.Fee_Remain4Payment));
            return true;
        }
        if (key == Qt::Key_Plus) {
            // Same rule as in the payment page's amount edits: three zeros while the text has at
            // most ten characters.
            if (Edit_InstallmentFee->text().size() <= 10)
                Edit_InstallmentFee->setText(Edit_InstallmentFee->text() + u"000"_s);
            return true;
        }
        return isTyping(e) && !isDigitOrBackspace(e);
    }
    if (focus == Ed_InstallmentCount || focus == Ed_InstallmentProfitCent) {
        // The order is amount, monthly profit, count, first due date, and Up goes the same way
        // back.
        QWidget *next = focus == Ed_InstallmentProfitCent ? Ed_InstallmentCount : MaskEdit_Installment;
        QWidget *prior = focus == Ed_InstallmentProfitCent ? Edit_InstallmentFee : Ed_InstallmentProfitCent;
        if (enter || key == Qt::Key_Down) {
            next->setFocus();
            return true;
        }
        if (key == Qt::Key_Up) {
            prior->setFocus();
            return true;
        }
        if (focus == Ed_InstallmentCount)
            return isTyping(e) && !isDigitOrBackspace(e);
        // The profit may have a fraction, so both separators pass. The count above takes whole
        // numbers only.
        return isTyping(e) && !(isDigitOrBackspace(e) || e->text() == u"."_s || e->text() == u"/"_s);
    }
    if (focus == MaskEdit_Installment) {
        // Enter goes on to the plan only with an accepted date, but it is consumed either way.
        // Other keys belong to the date edit.
        if (enter && dateOk(MaskEdit_Installment->text())) {
            DBGridEh_Installment->setFocus();
            DBGridEh_Installment->setCurrentField(u"WorkDate"_s);
        }
        return enter;
    }
    if (focus != DBGridEh_Installment)
        return false;

    QList<SettlementLine> &rows = m_model.MemTable4_Installment;
    const int r = m_installmentTable.RecNo() - 1;
    const bool navigation = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Escape || key == Qt::Key_Tab;
    // A row already moved on asks before a key that could change it, Enter included. Without a
    // yes, or without a question prompt, the key is swallowed.
    if (!navigation && r >= 0 && r < rows.size() && InstallmentPlan::isMovedOn(rows.at(r))) {
        const QString text = u"این ردیف پاس شده است"_s + u"\r\r"_s + u"آیا ویرایش انجام شود"_s;
        if (!m_services.prompts.question
            || m_services.prompts.question(text, u"اخطار"_s, u"خیر"_s, u"بله"_s, mtError, 0) != mrOk)
            return true;
    }
    const QString field = DBGridEh_Installment->currentFieldName();
    if (enter || key == Qt::Key_Down) {
        // Stored first, because the amount test below reads the model's row and not the grid.
        if (!storeInstallments()) {
            tell(SettlementLineRules::badRowMessage());
            return true;
        }
        if (key == Qt::Key_Down || field == u"Explanation"_s) {
            if (r + 1 < rows.size()) {
                m_installmentTable.setRecNo(r + 2);
                DBGridEh_Installment->setCurrentField(u"WorkDate"_s);
            }
        } else if (field == u"WorkDate"_s) {
            // A refused date keeps the cursor in its column.
            if (dateOk(m_installmentTable.value(u"WorkDate"_s).toString()))
                DBGridEh_Installment->setCurrentField(kFee);
        } else if (field == kFee) {
            // An amount of 0 or less keeps the cursor on it and leaves the totals as they were.
            if (r >= 0 && r < rows.size() && rows.at(r).Fee <= 0)
                return true;
            DBGridEh_Installment->setCurrentField(u"Explanation"_s);
        }
        PRO_CalculateFee();
        return true;
    }
    switch (key) {
    case Qt::Key_Insert: return true;
    case Qt::Key_F8:
        // The plan keeps at least one row. If the grid cannot be stored, nothing is removed.
        if (rows.size() > 1 && storeInstallments()) {
            m_model.removeLine(rows, r);
            showInstallments();
            PRO_CalculateFee();
        }
        return true;
    case Qt::Key_Plus:
        // Same limit as in the other grids. The store comes first so that the amount multiplied is
        // the one shown.
        if (field == kFee && storeInstallments() && r >= 0 && r < rows.size() && rows.at(r).Fee <= 999999999) {
            rows[r].Fee *= 1000;
            showInstallments();
        }
        return true;
    default: break;
    }
    if (field == kFee)
        return isTyping(e) && !isDigitOrBackspace(e);
    return false;
}

void TForm_PaymentInstallment::exportInstallments()
{
    if (!m_services.exportGrid)
        return;
    // Brings the model up to date with the grid. The export itself is given the grid, not the
    // model.
    storeInstallments();
    const TPaymentWorkStuffDetails &h = m_model.PaymentWorkStuffDetails;
    // The headings name the account first, and then the invoice by kind, number and date.
    m_services.exportGrid(DBGridEh_Installment, u"PaymentInstallment"_s, u"حساب: "_s + Label_AccCaption->text(),
                          SettlementKinds::invoiceCaption(m_model.invoiceKind()) + u": "_s
                              + QString::number(h.Id4_WorkStuff) + u" -تاریخ: "_s + m_model.DocDate4_WorkStuff);
}

// ------------------------------------------------------------------ helpers

void TForm_PaymentInstallment::tell(const QString &text)
{
    // Without a message prompt the text is dropped and the caller goes on as if it had been shown.
    if (m_services.prompts.message)
        m_services.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool TForm_PaymentInstallment::dateOk(const QString &date, bool warnBeforeToday)
{
    // Without the date service each date is accepted. The service can show messages of its own, so
    // a false here needs no further one from the caller.
    return !m_services.dates
           || m_services.dates->PRO_Ts_Tarikh(QString(), date, warnBeforeToday, false, false, true, false);
}
