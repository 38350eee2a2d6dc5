/*
 * Runs the modal dialog that settles a document through cash and bank rows, cheques, other
 * accounts and an installment plan. The model holds the rows while the grids edit memory tables
 * copied from it, so a handler stores the table into the model, changes the model, shows the table
 * again and then computes the totals. prepare builds a fresh model and loads it before the dialog
 * is shown, and F5 hands that model to GroupPaymentSave. One flag of the model,
 * TS4_NotGoToSaveWork_EnableAllKey, has to be set for keys, saving and closing to work.
 */
#include "treasury/settlement/group/TForm_PaymentGroupAllInpOut.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/TMain1Acc.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/StoredTextsPanel.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementBalance.h"
#include "treasury/settlement/SettlementGridParts.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/group/GroupRowCardPayment.h"
#include "treasury/settlement/terminal/CardTerminalPayment.h"
#include "treasury/settlement/terminal/CardTerminalResponseBox.h"
#include "treasury/settlement/SettlementLineTable.h"
#include "treasury/settlement/group/GroupPaymentLoader.h"
#include "treasury/settlement/group/GroupPaymentSave.h"
#include "treasury/settlement/group/GroupPaymentTable.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;
using namespace SettlementGridParts;

namespace {

const QString kFee = u"Fee"_s;
const QString kExplanation = u"Explanation"_s;
constexpr int kReceivedChequeKind = 3;

// The columns a line grid's cursor walks on Enter, in order.
QStringList walkOf(bool received, bool paid)
{
    // The walk has to name the grid's own fields, since enterInLines looks the current field up in
    // it and nextLine starts a new line at its first entry.
    if (received || paid)
        return chequeWalk(received);
    return {u"AccDesc"_s, u"NameTafsili"_s, kFee, kExplanation};
}

// Cells drawn white on a colour by a rule of the row's status.
GridRowDelegate::Rule statusLook(const std::function<QColor(qint64 status)> &colourOf, const QString &onlyField = {})
{
    // Both arguments are captured by value because the delegate keeps the rule long after this
    // call returns. An empty onlyField colours the whole row; otherwise the other cells get the
    // default look.
    return [colourOf, onlyField](const MemoryTable &t, int pos, const QString &field) {
        GridRowLook look;
        if (!onlyField.isEmpty() && field != onlyField)
            return look;
        // colourOf answers an invalid QColor for a status without a colour of its own, and the
        // cell then keeps its normal look.
        const QColor c = colourOf(GridRowDelegate::number(t, pos, u"Id_Status"_s));
        if (c.isValid()) {
            look.text = Qt::white;
            look.background = c;
        }
        return look;
    };
}

} // namespace

TForm_PaymentGroupAllInpOut::TForm_PaymentGroupAllInpOut(AccountHub &hub, PaymentGroupServices services,
                                                         QWidget *parent)
    : QDialog(parent), m_hub(hub), m_services(std::move(services))
{
    // Created here in the body because it takes its terminals from m_services, which has to be
    // filled first.
    m_terminal = std::make_unique<CardTerminalPayment>(m_services.terminals, terminalLog());
    setObjectName(className());
    setWindowTitle(u"عملیات یکپارچه"_s);
    // Stays on top with only the system menu; modal as exec() shows it.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    buildUi();
}

TForm_PaymentGroupAllInpOut::~TForm_PaymentGroupAllInpOut()
{
    // The grids go after the model; their focus changes and the commits of
    // a cell editor still open are not followed.
    disconnect(qApp, nullptr, this, nullptr);
    for (LineGrid *g : {&m_group, &m_chequeIn, &m_chequeOut, &m_other, &m_plan})
        if (g->grid && g->grid->itemDelegate())
            g->grid->itemDelegate()->disconnect(this);
}

// ------------------------------------------------------------------ layout

void TForm_PaymentGroupAllInpOut::buildUi()
{
    auto *root = new QVBoxLayout(this);
    PageControl_Top = new QTabWidget(this);
    PageControl_Top->setObjectName(u"PageControl_Top"_s);
    TabSheet_Details = buildHeaderPage();
    TabSheet_SelInstallment = new QWidget(this);
    TabSheet_SelInstallment->setObjectName(u"TabSheet_SelInstallment"_s);
    auto *selected = new QVBoxLayout(TabSheet_SelInstallment);
    DBGrid_ReportInstallment =
        makeGrid("DBGrid_ReportInstallment", TabSheet_SelInstallment, &m_selectedTable,
                 {GridColumn::of("WorkDate", u"قسط|سررسيد"_s, 90, true),
                  GridColumn::of("AccDesc", u"قسط|طرف حساب"_s, 200, true), [] {
                      GridColumn c = amountColumn(130);
                      c.Title = u"قسط|مبلغ"_s;
                      c.ReadOnly = true;
                      c.FooterKind = GridColumn::Footer::None;
                      return c;
                  }(),
                  GridColumn::of("Str_Status", u"وضعيت پایانی|نوع"_s, 100, true),
                  GridColumn::of("DateLastWork", u"وضعيت پایانی|تاریخ"_s, 90, true),
                  GridColumn::of("Explanation", u"توضيح"_s, 260, true)});
    DBGrid_ReportInstallment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_ReportInstallment->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Colours the Str_Status cell alone: status 1 gives magenta, 4 gives green, and another status
    // leaves it plain.
    DBGrid_ReportInstallment->setItemDelegate(new GridRowDelegate(
        statusLook([](qint64 s) { return s == 1 ? QColor(Qt::magenta) : s == 4 ? QColor(Qt::green) : QColor(); },
                   u"Str_Status"_s),
        DBGrid_ReportInstallment));
    selected->addWidget(DBGrid_ReportInstallment);
    PageControl_Top->addTab(TabSheet_Details, u"جزئیات عملیات ورودی"_s);
    PageControl_Top->addTab(TabSheet_SelInstallment, u"قسط انتخاب شده"_s);
    PageControl_Top->setMaximumHeight(170);
    root->addWidget(PageControl_Top);
    root->addWidget(buildPaymentBox(), 1);
    root->addWidget(buildHiddenPanel());

    Panel_Buttons = new QWidget(this);
    Panel_Buttons->setObjectName(u"Panel_Buttons"_s);
    auto *buttons = new QHBoxLayout(Panel_Buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    Bit_SavePay = button("Bit_SavePay", u"ذخیره F5"_s, Panel_Buttons);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_Buttons);
    buttons->addWidget(Bit_SavePay);
    buttons->addWidget(Bit_Cancel);
    buttons->addStretch(1);
    root->addWidget(Panel_Buttons);

    connect(Bit_SavePay, &QPushButton::clicked, this, [this] { Bit_SavePayClick(); });
    // The button closes the dialog only when the hand-over sets this flag. Esc does not ask for
    // it: keyPressEvent calls reject directly.
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] {
        if (m_model.handOver.TS4Payment_OnWorkStuff_OrOtherWay)
            reject();
    });
    connect(Bit_CashConfig, &QPushButton::clicked, this, [this] { Bit_CashConfigClick(); });
    resize(1180, 700);
}

// The labels start with placeholders that choosePages, showHeader and showFigures replace later.
// The telephone and the address are the exception: prepare puts their dashes back at the start of
// a showing.
QWidget *TForm_PaymentGroupAllInpOut::buildHeaderPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet_Details"_s);
    auto *grid = new QGridLayout(page);
    Label_WorkCaption = label("Label_WorkCaption", u"-"_s, page);
    Label_AccName = label("Label_AccName", QString(), page);
    Label_TafsiliCode = label("Label_TafsiliCode", QString(), page);
    Label_TafsiliName = label("Label_TafsiliName", QString(), page);
    Label_DescTafsili = label("Label_DescTafsili", QString(), page);
    Label_Tel = label("Label_Tel", u"---"_s, page);
    Label_Address = label("Label_Address", u"---"_s, page);
    Label_IdWork = label("Label_IdWork", QString(), page);
    Label_PaperNum = label("Label_PaperNum", QString(), page);
    Label_DateWork = label("Label_DateWork", QString(), page);
    Label_FeeFinal = label("Label_FeeFinal", u"0"_s, page);
    Label_FeePaid = label("Label_FeePaid", u"0"_s, page);
    Label_AlphaFeePaid = label("Label_AlphaFeePaid", u"صفر"_s, page);
    grid->addWidget(Label_WorkCaption, 0, 0);
    grid->addWidget(label("", u"شناسه :"_s, page), 0, 1);
    grid->addWidget(Label_IdWork, 0, 2);
    grid->addWidget(label("", u"شماره حواله :"_s, page), 0, 3);
    grid->addWidget(Label_PaperNum, 0, 4);
    grid->addWidget(label("", u"تاریخ :"_s, page), 0, 5);
    grid->addWidget(Label_DateWork, 0, 6);
    grid->addWidget(label("", u"حساب"_s, page), 1, 0);
    grid->addWidget(Label_AccName, 1, 1, 1, 2);
    grid->addWidget(label("", u"تفصیل"_s, page), 1, 3);
    grid->addWidget(Label_TafsiliCode, 1, 4);
    grid->addWidget(Label_TafsiliName, 1, 5, 1, 2);
    grid->addWidget(Label_DescTafsili, 2, 0, 1, 3);
    grid->addWidget(Label_Tel, 2, 3);
    grid->addWidget(Label_Address, 2, 4, 1, 3);
    grid->addWidget(label("", u"مبلغ :"_s, page), 3, 0);
    grid->addWidget(Label_FeeFinal, 3, 1, 1, 2);
    grid->addWidget(label("", u"جمع پرداختی :"_s, page), 3, 3);
    grid->addWidget(Label_FeePaid, 3, 4);
    grid->addWidget(Label_AlphaFeePaid, 3, 5, 1, 2);
    return page;
}

QWidget *TForm_PaymentGroupAllInpOut::buildPaymentBox()
{
    GroupBox_Payment = new QGroupBox(this);
    GroupBox_Payment->setObjectName(u"GroupBox_Payment"_s);
    auto *box = new QVBoxLayout(GroupBox_Payment);
    auto *head = new QHBoxLayout;
    Ed_WorkPaper = edit("Ed_WorkPaper", GroupBox_Payment, 20);
    MaskEdit_WorkDate = dateEdit("MaskEdit_WorkDate", GroupBox_Payment);
    Ed_WorkExplan = edit("Ed_WorkExplan", GroupBox_Payment, 250);
    // Lets eventFilter see the keys before the field does, which is how anything but digits is
    // kept out of the paper number.
    Ed_WorkPaper->installEventFilter(this);
    head->addWidget(label("", u"شماره :"_s, GroupBox_Payment));
    head->addWidget(Ed_WorkPaper);
    head->addWidget(label("", u"تاریخ :"_s, GroupBox_Payment));
    head->addWidget(MaskEdit_WorkDate);
    head->addWidget(label("", u"توضیح :"_s, GroupBox_Payment));
    head->addWidget(Ed_WorkExplan, 1);
    box->addLayout(head);

    PageControl_Payment = new QTabWidget(GroupBox_Payment);
    PageControl_Payment->setObjectName(u"PageControl_Payment"_s);
    TabSheet_CashBank = buildGroupPage();
    // Takes the page and the label by reference so that it fills the dialog's members, and returns
    // the page's layout so that the caller can add the grid below the label.
    const auto linePage = [this](const char *name, QWidget *&page, QLabel *&alpha, const char *alphaName) {
        page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(name));
        auto *l = new QVBoxLayout(page);
        alpha = label(alphaName, u"صفر"_s, page);
        l->addWidget(alpha);
        return l;
    };
    QVBoxLayout *in = linePage("TabSheet_InpCheck", TabSheet_InpCheck, Label_AlphaInpCheck, "Label_AlphaInpCheck");
    m_chequeIn = {Lines::ReceivedCheques,
                  makeGrid("DBGrid_InpCheck", TabSheet_InpCheck, &m_chequeInTable,
                           {GridColumn::of("WorkDate", u"سررسید"_s, 90), hiddenColumn("Shakhes"),
                            GridColumn::of("AccDesc", u"نام بانک"_s, 160), GridColumn::of("ChekNumber", u"شماره چک"_s, 110),
                            GridColumn::of("ChekAccNumber", u"شماره حساب"_s, 130), amountColumn(130),
                            GridColumn::of("Explanation", u"توضیح"_s, 240)}),
                  &m_chequeInTable};
    in->addWidget(m_chequeIn.grid, 1);
    // The panel is a child of the page but in no layout, so it takes no room from the grid;
    // openBankNames opens it for the bank name field.
    Panel_TmpDescBank = new StoredTextsPanel(true, TabSheet_InpCheck);
    Panel_TmpDescBank->setObjectName(u"Panel_TmpDescBank"_s);
    DBGrid_TmpDescBank = Panel_TmpDescBank->grid();
    DBGrid_TmpDescBank->setObjectName(u"DBGrid_TmpDescBank"_s);
    // Mouse events of an item view arrive at its viewport, so the filter for the double click on a
    // bank name sits there and not on the grid.
    DBGrid_TmpDescBank->viewport()->installEventFilter(this);
    QVBoxLayout *out = linePage("TabSheet_OutCheck", TabSheet_OutCheck, Label_AlphaOutCheck, "Label_AlphaOutCheck");
    m_chequeOut = {Lines::PaidCheques,
                   makeGrid("DBGrid_CheckOut", TabSheet_OutCheck, &m_chequeOutTable,
                            {GridColumn::of("WorkDate", u"سررسيد"_s, 90),
                             GridColumn::of("ShakhesAcc_Main", u"بانک چک|حساب"_s, 90, true),
                             GridColumn::of("AccDesc_Main", u"بانک چک|تفصیل"_s, 180, true),
                             GridColumn::of("ChekNumber", u"شماره چک"_s, 110, true), amountColumn(130),
                             GridColumn::of("Explanation", u"توضيح"_s, 240)}),
                   &m_chequeOutTable};
    out->addWidget(m_chequeOut.grid, 1);
    QVBoxLayout *other = linePage("TabSheet_Other", TabSheet_Other, Label_AlphaOther, "Label_AlphaOther");
    m_other = {Lines::Other,
               makeGrid("DBGrid_Other", TabSheet_Other, &m_otherTable,
                        {GridColumn::of("AccDesc", u"حساب"_s, 200, true),
                         GridColumn::of("NameTafsili", u"تفصیل"_s, 200, true), amountColumn(130),
                         GridColumn::of("Explanation", u"توضیح"_s, 260)}),
               &m_otherTable};
    other->addWidget(m_other.grid, 1);
    TabSheet_Installment = buildPlanPage();
    // Paid cheques locked once passed (4), received ones once moved on (>1).
    m_chequeIn.grid->setItemDelegate(new GridRowDelegate(
        statusLook([](qint64 s) { return s > 1 ? QColor(Qt::magenta) : QColor(); }), m_chequeIn.grid));
    m_chequeOut.grid->setItemDelegate(new GridRowDelegate(
        statusLook([](qint64 s) { return s == 4 ? QColor(Qt::magenta) : QColor(); }), m_chequeOut.grid));

    PageControl_Payment->addTab(TabSheet_CashBank, u"نقد / بانک"_s);
    PageControl_Payment->addTab(TabSheet_InpCheck, u"چک     "_s);
    PageControl_Payment->addTab(TabSheet_OutCheck, u"چک     "_s);
    PageControl_Payment->addTab(TabSheet_Other, u"حساب دیگر     "_s);
    PageControl_Payment->addTab(TabSheet_Installment, u"شرایط اقساط     "_s);
    box->addWidget(PageControl_Payment, 1);
    // Has to come after the delegates are set: followEnterAfterEdit connects to the delegate a
    // grid has at that moment, and one installed later would not be followed.
    for (LineGrid *g : {&m_group, &m_chequeIn, &m_chequeOut, &m_other, &m_plan})
        followEnterAfterEdit(*g);
    // A payment grid left computes the totals again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Both widgets must belong to this window, so focus that goes to a picker or to another
        // program, or comes back from one, does not start a calculation.
        if (!old || !now || old->window() != this || now->window() != this)
            return;
        // A cell editor is a descendant of its grid, so moving between a grid and its own editor
        // does not count as leaving it. The plan grid is not in this list.
        for (LineGrid *g : {&m_group, &m_chequeIn, &m_chequeOut, &m_other})
            if (g->grid && (old == g->grid || g->grid->isAncestorOf(old)) && now != g->grid && !g->grid->isAncestorOf(now))
                PRO_CalculateFee();
    });
    return GroupBox_Payment;
}

QWidget *TForm_PaymentGroupAllInpOut::buildGroupPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet_CashBank"_s);
    auto *box = new QVBoxLayout(page);
    Label_AlphaGroup = label("Label_AlphaGroup", u"صفر"_s, page);
    box->addWidget(Label_AlphaGroup);
    GridColumn first = GridColumn::of("NameAcc", u"نقد / بانک|حساب"_s, 200, true);
    first.FooterKind = GridColumn::Footer::Count;
    QList<GridColumn> columns{first, GridColumn::of("NameTafsili", u"نقد / بانک|تفصیل"_s, 160, true),
                              amountColumn(140), GridColumn::of("Explanation", u"توضیح"_s, 220)};
    // GroupPaymentTable builds its fields from the same column list, so an action column added
    // there appears in the table and in the grid together.
    for (const GroupActionCells::Column &c : GroupActionCells::columns())
        columns << GridColumn::of(c.field.toLatin1().constData(), c.title, 95, true);
    // Gives the table the group row's fields before makeGrid sees it. makeGrid fills an inactive
    // table with the settlement line's fields, which are not the ones these columns need.
    GroupPaymentTable::show(m_groupTable, {});
    m_group = {Lines::Group, makeGrid("DBGrid_AccAuto2PaymentGroup", page, &m_groupTable, columns), &m_groupTable};
    // Rows sized to fill the grid leave its scroll bar on the edge of being
    // needed; shown always, it cannot come and go with every layout pass.
    m_group.grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Rows paid by their terminal white on lime, refused ones white on fuchsia.
    m_group.grid->setItemDelegate(new GridRowDelegate(
        [](const MemoryTable &t, int pos, const QString &field) {
            GridRowLook look;
            // Only the amount and the explanation show the terminal's result; the names and the
            // action cells stay plain.
            if (field != kFee && field != kExplanation)
                return look;
            // The code is read from the table, not from the model, so a code changed in the model
            // shows its colour only after the table has been shown again.
            if (const auto c = GroupActionCells::coloursOf(int(GridRowDelegate::number(t, pos, u"PcPosResultIntCode"_s)))) {
                look.text = c->text;
                look.background = c->background;
            }
            return look;
        },
        m_group.grid));
    connect(m_group.grid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { groupCellClicked(index); });
    box->addWidget(m_group.grid, 1);
    Label_ResultmessagePcPos = label("Label_ResultmessagePcPos", u"-"_s, page);
    box->addWidget(Label_ResultmessagePcPos);
    Response = new CardTerminalResponseBox(page);
    Response->hide();
    box->addWidget(Response);
    return page;
}

// The four inputs above the plan grid are plain text fields. Bit_InstallmentWorkClick copies them
// into the model, and showAll writes the model's texts back.
QWidget *TForm_PaymentGroupAllInpOut::buildPlanPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet_Installment"_s);
    auto *box = new QVBoxLayout(page);
    auto *inputs = new QHBoxLayout;
    Edit_InstallmentFee = edit("Edit_InstallmentFee", page, 18);
    Ed_InstallmentCount = edit("Ed_InstallmentCount", page, 3);
    Ed_InstallmentProfitCent = edit("Ed_InstallmentProfitCent", page, 6);
    MaskEdit_Installment = dateEdit("MaskEdit_Installment", page);
    Bit_InstallmentWork = button("Bit_InstallmentWork", u"تقسیط"_s, page);
    inputs->addWidget(label("", u"مبلغ :"_s, page));
    inputs->addWidget(Edit_InstallmentFee);
    inputs->addWidget(label("", u"تعداد اقساط"_s, page));
    inputs->addWidget(Ed_InstallmentCount);
    inputs->addWidget(label("", u"اولین سررسید"_s, page));
    inputs->addWidget(MaskEdit_Installment);
    inputs->addWidget(label("", u"سود ماهانه(%)"_s, page));
    inputs->addWidget(Ed_InstallmentProfitCent);
    inputs->addWidget(Bit_InstallmentWork);
    inputs->addStretch(1);
    box->addLayout(inputs);
    GridColumn due = GridColumn::of("WorkDate", u"سررسید"_s, 100);
    due.FooterKind = GridColumn::Footer::Count;
    m_plan = {Lines::Plan,
              makeGrid("DBGridEh_Installment", page, &m_planTable,
                       {due, amountColumn(150), GridColumn::of("Explanation", u"توضیح"_s, 260),
                        GridColumn::of("Str_Status", u"وضعیت|نوع"_s, 100, true),
                        GridColumn::of("DateLastWork", u"وضعیت|تاریخ"_s, 100, true)}),
              &m_planTable};
    // Status 2 and above is coloured here, while lineLocked asks InstallmentPlan::isMovedOn for
    // the lock; the two tests are separate.
    m_plan.grid->setItemDelegate(
        new GridRowDelegate(statusLook([](qint64 s) { return s >= 2 ? QColor(Qt::magenta) : QColor(); }), m_plan.grid));
    auto *exportAction = new QAction(u"خروجی اکسل"_s, m_plan.grid);
    exportAction->setObjectName(u"Menu_ExportExcel"_s);
    m_plan.grid->addAction(exportAction);
    // With this policy Qt builds the context menu from the grid's own actions, so the export needs
    // no menu object.
    m_plan.grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(exportAction, &QAction::triggered, this, [this] { exportInstallments(); });
    connect(Bit_InstallmentWork, &QPushButton::clicked, this, [this] { Bit_InstallmentWorkClick(); });
    box->addWidget(m_plan.grid, 1);
    return page;
}

// The remaining amount, the balances and the idle button: kept hidden.
QWidget *TForm_PaymentGroupAllInpOut::buildHiddenPanel()
{
    Panel_Hidden = new QWidget(this);
    Panel_Hidden->setObjectName(u"Panel_Hidden"_s);
    auto *row = new QHBoxLayout(Panel_Hidden);
    Label_FeeRemain = label("Label_FeeRemain", u"0"_s, Panel_Hidden);
    Label_AlphaFeeRemain = label("Label_AlphaFeeRemain", u"صفر"_s, Panel_Hidden);
    Label_RemainAcc = label("Label_RemainAcc", u"0"_s, Panel_Hidden);
    Label_AlphaRemainAcc = label("Label_AlphaRemainAcc", u"صفر"_s, Panel_Hidden);
    Label_RemainAccFinal = label("Label_RemainAccFinal", u"0"_s, Panel_Hidden);
    Label_AlphaRemainAccFinal = label("Label_AlphaRemainAccFinal", u"صفر"_s, Panel_Hidden);
    // prepare loads the document's means by calling click() on this button. That works on a hidden
    // button but does nothing on a disabled one, so the button has to stay enabled.
    Bit_CashConfig = button("Bit_CashConfig", QString(), Panel_Hidden);
    Bit_AddnullRow_4Chec = button("Bit_AddnullRow_4Chec", QString(), Panel_Hidden);
    Bit_AddNullRow_4Other = button("Bit_AddNullRow_4Other", QString(), Panel_Hidden);
    Bit_AddNullRow_4Installment = button("Bit_AddNullRow_4Installment", QString(), Panel_Hidden);
    // The terminal's own button has no action here; its caption is only reset.
    Bit_PcPos = button("Bit_PcPos", GroupRowCardPayment::buttonCaption(), Panel_Hidden);
    for (QWidget *w : std::initializer_list<QWidget *>{Label_FeeRemain, Label_AlphaFeeRemain, Label_RemainAcc,
                                                       Label_AlphaRemainAcc, Label_RemainAccFinal,
                                                       Label_AlphaRemainAccFinal, Bit_CashConfig, Bit_AddnullRow_4Chec,
                                                       Bit_AddNullRow_4Other, Bit_AddNullRow_4Installment, Bit_PcPos})
        row->addWidget(w);
    // chequeGrid() is called at the click and not when the connection is made, so the grid follows
    // the mode of the current showing.
    connect(Bit_AddnullRow_4Chec, &QPushButton::clicked, this, [this] { addEmptyLine(chequeGrid()); });
    connect(Bit_AddNullRow_4Other, &QPushButton::clicked, this, [this] { addEmptyLine(m_other); });
    connect(Bit_AddNullRow_4Installment, &QPushButton::clicked, this, [this] { addEmptyLine(m_plan); });
    Panel_Hidden->hide();
    return Panel_Hidden;
}

DBGridEh *TForm_PaymentGroupAllInpOut::makeGrid(const char *name, QWidget *parent, MemoryTable *table,
                                                const QList<GridColumn> &columns)
{
    auto *g = new DBGridEh(parent);
    g->setObjectName(QString::fromLatin1(name));
    // A table that is already active keeps its fields; this is how the group table, shown before
    // the call, stays as it is. The other tables get the settlement line's fields and no rows.
    if (!table->Active())
        SettlementLineTable::show(*table, {});
    g->setTable(table);
    g->setGridColumns(columns);
    g->setFooterVisible(true);
    // Keys arrive at the grid and mouse clicks at its viewport, so eventFilter has to be installed
    // on both.
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    return g;
}

// Enter that ends a cell's edit takes the grid's own step to the next cell;
// the dialog's Enter runs instead, from the cell that was edited.
void TForm_PaymentGroupAllInpOut::followEnterAfterEdit(LineGrid &g)
{
    QAbstractItemDelegate *delegate = g.grid->itemDelegate();
    // The delegate signals commitData before closeEditor, so the edited cell is noted while the
    // grid still stands on it. The lambdas keep a reference to g, which therefore has to be one of
    // the dialog's members and not a local copy.
    connect(delegate, &QAbstractItemDelegate::commitData, this,
            [this, &g](QWidget *) { m_editedCell = {g.grid->currentFieldName(), g.table->RecNo()}; });
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this, &g](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // SubmitModelCache is the hint Qt's delegate gives for Enter. Tab, Esc and a lost
                // focus close the editor with other hints and keep the grid's own behaviour.
                if (hint != QAbstractItemDelegate::SubmitModelCache || m_editedCell.first.isEmpty())
                    return;
                // Empties the noted cell as it is taken, so one commit runs the dialog's Enter at
                // most once.
                const auto cell = std::exchange(m_editedCell, {});
                // Waits for the next turn of the event loop, when the view has finished closing
                // the editor and made its own step; moving the cursor here at once would be undone
                // by that step.
                QTimer::singleShot(0, this, [this, &g, cell] {
                    // The grid may have been hidden or its rows reloaded in the meantime. Records
                    // count from 1, so with three records 1 to 3 are accepted, and 0 or 4 is
                    // dropped.
                    if (!g.grid->isVisible() || cell.second < 1 || cell.second > g.table->RecordCount())
                        return;
                    // Goes back to the edited cell first, because both Enter handlers work from
                    // the grid's current record and field.
                    g.table->setRecNo(cell.second);
                    g.grid->setCurrentField(cell.first);
                    if (g.lines == Lines::Group)
                        enterInGroup();
                    else
                        enterInLines(g);
                });
            });
}

// ------------------------------------------------------------------ show

bool TForm_PaymentGroupAllInpOut::PRO_ShowPayment(const TPaymentGroupHandOver &handOver)
{
    // exec blocks until the dialog closes. The answer is read from the hand-over's flag and not
    // from exec's result; prepare clears the flag, so leaving without a save answers false.
    prepare(handOver);
    exec();
    return m_model.handOver.TS4_SaveWork_OnThisForm;
}

void TForm_PaymentGroupAllInpOut::prepare(const TPaymentGroupHandOver &handOver)
{
    // Done before the model is replaced, so the bank names panel does not stay on a line of the
    // previous showing.
    Panel_TmpDescBank->leave();
    // Only the kinds of a mode the mode table does not list outlive a showing.
    const GroupPaymentMode previous = m_model.kinds;
    m_model = GroupPaymentModel{};
    m_model.kinds = previous;
    m_model.handOver = handOver;
    // The copy taken from the caller may carry the flag of an earlier save; it is cleared because
    // PRO_ShowPayment returns it.
    m_model.handOver.TS4_SaveWork_OnThisForm = false;
    m_model.today = m_hub.environment().details().Tarikh_Main;
    m_level = 0;

    // Steps 1 and 2: the size kept under the form's code, the pages, the
    // hidden panel, the read-only header with the counterpart's telephone and
    // address cleared, the terminal's line.
    FormSettings(m_hub.environment(), kFormNUpMenu, kFormNUpMenu).restore(this, nullptr);
    Panel_Hidden->hide();
    Panel_TmpDescBank->hide();
    // Disabling the page makes the whole header read-only without touching its labels one by one.
    TabSheet_Details->setEnabled(false);
    Label_Tel->setText(u"---"_s);
    Label_Address->setText(u"---"_s);
    PageControl_Top->setCurrentWidget(TabSheet_Details);
    PageControl_Payment->setCurrentWidget(TabSheet_CashBank);
    Label_ResultmessagePcPos->setText(u"-"_s);
    Bit_PcPos->setText(GroupRowCardPayment::buttonCaption());
    // Steps 3 to 5: the hand-over's values, the kinds, the pages and tabs.
    if (m_services.dates)
        m_model.startShowing(*m_services.dates);
    // Reads the kinds, so it comes after startShowing. Without the date service startShowing is
    // skipped and the pages follow the kinds kept from before.
    choosePages();
    // Steps 6 to 9: the header and the counterpart's balance.
    showHeader();
    // Step 10: the document's means and the totals.
    Bit_CashConfig->click();
    // Outside installment mode choosePages has hidden the selected installments tab, so the
    // details page is the one to bring forward.
    PageControl_Top->setCurrentWidget(m_model.kinds.isInstallment() ? TabSheet_SelInstallment : TabSheet_Details);
    // Step 11: the group grid's rows and the cursor on the first amount.
    applyRowHeight();
    m_group.grid->setFocus();
    if (m_groupTable.RecordCount() > 0) {
        // Records count from 1, so this is the first row. An empty list skips the step and leaves
        // the cursor alone.
        m_groupTable.setRecNo(1);
        m_group.grid->setCurrentField(kFee);
    }
    // done closes the terminal again, which ties its connection to one showing of the dialog.
    m_terminal->open(this);
}

void TForm_PaymentGroupAllInpOut::choosePages()
{
    const GroupPaymentMode &k = m_model.kinds;
    const bool installment = k.isInstallment();
    PageControl_Top->setTabVisible(PageControl_Top->indexOf(TabSheet_SelInstallment), installment);
    // The two cheque pages exclude each other: paysCheques() shows the paid one and hides the
    // received one, or the reverse. chequeGrid follows the same test, so the visible grid is the
    // one that is stored.
    PageControl_Payment->setTabVisible(PageControl_Payment->indexOf(TabSheet_InpCheck), !k.paysCheques());
    PageControl_Payment->setTabVisible(PageControl_Payment->indexOf(TabSheet_OutCheck), k.paysCheques());
    PageControl_Payment->setTabVisible(PageControl_Payment->indexOf(TabSheet_Installment), k.hasPlan());
    GroupBox_Payment->setTitle(k.groupCaption);
    // An invoice's or a group mode's payment takes the paper, date and
    // explanation it was given; the other modes let the user write them.
    for (QLineEdit *e : {Ed_WorkPaper, MaskEdit_WorkDate, Ed_WorkExplan})
        e->setReadOnly(k.isInvoice() || k.isGroup());
    // A mode without a title of its own falls back to the dialog's general title; the header's
    // caption takes the same text.
    const QString title = k.title.isEmpty() ? u"عملیات یکپارچه"_s : k.title;
    setWindowTitle(title);
    Label_WorkCaption->setText(title);
}

void TForm_PaymentGroupAllInpOut::showHeader()
{
    const TPaymentGroupHandOver &h = m_model.handOver;
    Label_AccName->setText(h.InpOut_NameAcc4_GroupTafsili);
    // A detail code of 0 or less stands for none and is shown as an empty text instead of a
    // number.
    Label_TafsiliCode->setText(h.InpOut_ShakhTafsili > 0 ? QString::number(h.InpOut_ShakhTafsili) : QString());
    Label_TafsiliName->setText(h.InpOut_NameAcc4_Tafsili);
    Label_DescTafsili->setText(h.InpOut_DescTafsili);
    Label_IdWork->setText(QString::number(h.InpOut_Id4_WorkStuff));
    Label_PaperNum->setText(h.InpOut_PaperNumber);
    Label_DateWork->setText(m_model.headerDate);
    Label_FeeFinal->setText(DisplayFormat::groupThousands(h.InpOut_Fee_Final));
    Ed_WorkPaper->setText(m_model.Ed_WorkPaper);
    MaskEdit_WorkDate->setText(m_model.MaskEdit_WorkDate);
    Ed_WorkExplan->setText(m_model.Ed_WorkExplan);
    Label_RemainAcc->setText(SettlementBalance::text(m_model.Fee4FinalRemain4Acc));
    Label_AlphaRemainAcc->setText(amountWords(m_model.Fee4FinalRemain4Acc));
}

// Bit_CashConfig: the group list and the document's means, as stored.
void TForm_PaymentGroupAllInpOut::Bit_CashConfigClick()
{
    // Without a connection the load is skipped, but the grids and totals are still refreshed, so
    // the dialog opens on the model as prepare left it. The context lives to the end of this block
    // and so outlasts the loader that uses its caller.
    if (std::unique_ptr<DocumentEngineContext> ctx = context()) {
        const TAppDetail &d = m_hub.environment().details();
        GroupPaymentLoader(ctx->caller, m_services.prompts, {d.UserID, d.YearsID, m_services.accAuto}).load(m_model);
    }
    showAll();
    PRO_CalculateFee();
}

// Copies from the model to the screen only. Whatever was typed in a grid and not yet stored is
// overwritten, so a handler that must keep it stores the grid beforehand.
void TForm_PaymentGroupAllInpOut::showAll()
{
    GroupPaymentTable::show(m_groupTable, m_model.paymentGroup);
    for (LineGrid *g : {&m_chequeIn, &m_chequeOut, &m_other, &m_plan})
        showLines(*g);
    SettlementLineTable::show(m_selectedTable, m_model.selectedInstallments);
    Edit_InstallmentFee->setText(m_model.Edit_InstallmentFee);
    Ed_InstallmentCount->setText(m_model.Ed_InstallmentCount);
    Ed_InstallmentProfitCent->setText(m_model.Ed_InstallmentProfitCent);
    MaskEdit_Installment->setText(m_model.MaskEdit_Installment);
}

void TForm_PaymentGroupAllInpOut::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The grid has its height once the dialog is laid out.
    applyRowHeight();
}

void TForm_PaymentGroupAllInpOut::applyRowHeight()
{
    m_group.grid->setRowHeightValue(GroupLinePicks::groupRowHeight(m_group.grid->height(), m_groupTable.RecordCount()));
}

// ------------------------------------------------------------------ totals

qint64 TForm_PaymentGroupAllInpOut::PRO_CalculateFee()
{
    // The result is deliberately not used: a row whose value cannot be stored does not stop the
    // calculation, which then runs on the values the model already had. Handlers that must refuse
    // such a row call storeGrid or storeAll themselves and show a message.
    storeAll();
    // The model's method of the same name does the arithmetic; this one adds the reading of the
    // grids before it and the labels after it.
    const qint64 remain = m_model.PRO_CalculateFee();
    showFigures();
    return remain;
}

void TForm_PaymentGroupAllInpOut::showFigures()
{
    const GroupPaymentModel &m = m_model;
    const qint64 due = m.handOver.InpOut_Fee_Final;
    const qint64 paid = m.grandTotal();
    Label_AlphaGroup->setText(amountWords(m.SumFee4PaymentGroup));
    Label_AlphaInpCheck->setText(amountWords(m.SumFee4Check));
    // Both cheque labels take the same sum, since the model keeps one cheque list and only one of
    // the two pages is visible.
    Label_AlphaOutCheck->setText(amountWords(m.SumFee4Check));
    Label_AlphaOther->setText(amountWords(m.SumFee4Other));
    Label_FeePaid->setText(DisplayFormat::groupThousands(paid));
    Label_AlphaFeePaid->setText(amountWords(paid));
    // With 1,000,000 due and 700,000 paid the model's remaining amount is shown; once 1,000,000 or
    // more is paid, the labels read zero whatever the model holds.
    const bool unsettled = paid < due;
    Label_FeeRemain->setText(unsettled ? DisplayFormat::groupThousands(m.Fee_Remain4Payment) : u"0"_s);
    Label_AlphaFeeRemain->setText(unsettled ? amountWords(m.Fee_Remain4Payment) : u"صفر"_s);
    Label_RemainAccFinal->setText(SettlementBalance::text(m.FeeFinalRemainAcc4FinalPayment));
    Label_AlphaRemainAccFinal->setText(amountWords(m.FeeFinalRemainAcc4FinalPayment));
    // Leaves the field alone while the user is typing in it; otherwise a calculation would replace
    // a half-typed amount.
    if (!Edit_InstallmentFee->hasFocus())
        Edit_InstallmentFee->setText(m.Edit_InstallmentFee);
}

// ------------------------------------------------------------------ lines

TForm_PaymentGroupAllInpOut::LineGrid *TForm_PaymentGroupAllInpOut::gridOf(const QObject *watched)
{
    // Matches a grid or its viewport and answers null for another widget, which eventFilter takes
    // as a sign to leave the event to QDialog.
    for (LineGrid *g : {&m_group, &m_chequeIn, &m_chequeOut, &m_other, &m_plan})
        if (g->grid && (watched == g->grid || watched == g->grid->viewport()))
            return g;
    return nullptr;
}

TForm_PaymentGroupAllInpOut::LineGrid &TForm_PaymentGroupAllInpOut::chequeGrid()
{
    return m_model.kinds.paysCheques() ? m_chequeOut : m_chequeIn;
}

QList<SettlementLine> &TForm_PaymentGroupAllInpOut::linesOf(const LineGrid &g)
{
    // Received and paid cheques share one list in the model. The group grid has no settlement
    // lines and would end up with the cheques too, so callers deal with Lines::Group before they
    // come here.
    switch (g.lines) {
    case Lines::Other: return m_model.others;
    case Lines::Plan: return m_model.plan;
    default: return m_model.cheques;
    }
}

void TForm_PaymentGroupAllInpOut::showLines(LineGrid &g)
{
    // The cheque grid that the mode does not use is shown empty, as it would otherwise repeat the
    // lines of the other one. The test compares addresses, so g has to be the dialog's own member.
    if (g.lines == Lines::Group)
        GroupPaymentTable::show(*g.table, m_model.paymentGroup);
    else if ((g.lines == Lines::ReceivedCheques || g.lines == Lines::PaidCheques) && &g != &chequeGrid())
        SettlementLineTable::show(*g.table, {});
    else
        SettlementLineTable::show(*g.table, linesOf(g));
}

bool TForm_PaymentGroupAllInpOut::storeGrid(LineGrid &g)
{
    if (g.lines == Lines::Group)
        return GroupPaymentTable::store(*g.table, m_model.paymentGroup);
    // The unused cheque grid counts as stored without being read. Its table is empty, and storing
    // it would put that empty table against the cheque list the other grid is editing.
    if ((g.lines == Lines::ReceivedCheques || g.lines == Lines::PaidCheques) && &g != &chequeGrid())
        return true;
    return SettlementLineTable::store(*g.table, linesOf(g));
}

bool TForm_PaymentGroupAllInpOut::storeAll()
{
    bool stored = true;
    // storeGrid stands to the left of && so that it runs for all five grids even after one has
    // failed; the other way round, the first failure would leave the later grids unstored.
    for (LineGrid *g : {&m_group, &m_chequeIn, &m_chequeOut, &m_other, &m_plan})
        stored = storeGrid(*g) && stored;
    return stored;
}

int TForm_PaymentGroupAllInpOut::row(const LineGrid &g) const
{
    // The table counts records from 1 and the model's lists from 0, so record 1 is row 0. A RecNo
    // of 0 gives -1, which the r < 0 tests in the handlers turn away.
    return g.table->RecNo() - 1;
}

void TForm_PaymentGroupAllInpOut::moveTo(LineGrid &g, int r, const QString &field)
{
    // Reloads the table from the model first, so the record and the field are set on the new
    // contents. Typed values that were not stored are lost here.
    showLines(g);
    // Row 2 becomes record 3. A row out of range, such as -1 for an empty list, leaves the record
    // as it is and only moves the focus and the field.
    if (r >= 0 && r < g.table->RecordCount())
        g.table->setRecNo(r + 1);
    g.grid->setFocus();
    g.grid->setCurrentField(field);
}

// ------------------------------------------------------------------ keys

void TForm_PaymentGroupAllInpOut::keyPressEvent(QKeyEvent *event)
{
    // While the flag is false the key is accepted and dropped, Esc and F5 included, so the dialog
    // can be neither closed nor saved from the keyboard.
    if (!m_model.TS4_NotGoToSaveWork_EnableAllKey) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F5: Bit_SavePayClick(); return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

bool TForm_PaymentGroupAllInpOut::eventFilter(QObject *watched, QEvent *event)
{
    // Asked first because the bank names grid is not one of the five that gridOf knows, and its
    // double click would otherwise pass to QDialog.
    if (bankNamesDoubleClick(watched, event))
        return true;
    if (watched == Ed_WorkPaper && event->type() == QEvent::KeyPress) {
        // The paper number takes digits only.
        auto *e = static_cast<QKeyEvent *>(event);
        // True swallows the key. Keys that type nothing, such as the arrows, are let through by
        // isTyping, and digits and Backspace by the second test.
        return isTyping(e) && !isDigitOrBackspace(e);
    }
    LineGrid *g = gridOf(watched);
    if (!g)
        return QDialog::eventFilter(watched, event);
    // A double click in the group list is left to the grid; there the action cells answer to a
    // single click through groupCellClicked.
    if (event->type() == QEvent::MouseButtonDblClick && watched == g->grid->viewport() && g->lines != Lines::Group)
        return lineDoubleClick(*g);
    // Of the grid's other events, only key presses sent to the grid itself are taken. Those of an
    // open cell editor go to the editor, and followEnterAfterEdit picks up its Enter.
    if (event->type() != QEvent::KeyPress || watched != g->grid)
        return QDialog::eventFilter(watched, event);
    auto *e = static_cast<QKeyEvent *>(event);
    // Esc and F5 in a grid act on the form.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F5) {
        // Called directly because the grid would handle Esc and F5 by itself and the dialog might
        // not get to see them.
        keyPressEvent(e);
        return true;
    }
    return g->lines == Lines::Group ? groupKey(e) : lineKey(*g, e);
}

// ------------------------------------------------------------------ group list

bool TForm_PaymentGroupAllInpOut::groupKey(QKeyEvent *e)
{
    // A true answer swallows the key and a false one leaves it to the grid.
    const QString field = m_group.grid->currentFieldName();
    const int r = row(m_group);
    if (e->modifiers() & Qt::AltModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterInGroup(); return true;
    case Qt::Key_Down: nextGroupRow(); return true;
    // Swallowed because the rows of this list come from the loader and the user cannot add one.
    case Qt::Key_Insert: return true;
    case Qt::Key_Space:
        // On the name columns a space is a letter of the search; on the remaining columns the grid
        // keeps it.
        if (field != kFee)
            return (field == u"NameAcc"_s || field == u"NameTafsili"_s) && typeAheadInNames(e);
        // Space fills the amount, and Ctrl+Space passes true for the second way of filling it.
        // Nothing changes when the table cannot be stored or fillAmount refuses the row.
        if (storeGrid(m_group) && m_model.fillAmount(r, e->modifiers() & Qt::ControlModifier)) {
            // Replaces the result a terminal may have left on the row, since the amount is now
            // another one. It is set before moveTo, which copies the code into the table where the
            // colour rule reads it.
            m_model.paymentGroup[r].PcPosResultIntCode = GroupActionCells::kSetByHand;
            moveTo(m_group, r, kFee);
            PRO_CalculateFee();
        }
        return true;
    default: break;
    }
    if (field == u"NameAcc"_s || field == u"NameTafsili"_s)
        return typeAheadInNames(e);
    if (field != kFee || !isTyping(e))
        return false;
    const QChar key = e->text().isEmpty() ? QChar() : e->text().at(0);
    if (key == u'+' || key == u'-') {
        if (storeGrid(m_group) && r >= 0 && r < m_model.paymentGroup.size()) {
            GroupPaymentRow &target = m_model.paymentGroup[r];
            // amountKey answers no value when the key does not apply, and the amount then stays as
            // it was.
            target.Fee = GroupLinePicks::amountKey(key, target.Fee).value_or(target.Fee);
            moveTo(m_group, r, kFee);
            PRO_CalculateFee();
        }
        return true;
    }
    // The amount accepts digits, Backspace and the point; another typed character is swallowed
    // here before it can open the cell's editor.
    return !(isDigitOrBackspace(e) || key == u'.');
}

// Letters typed on a name column go to the grid's type-ahead: the cursor
// moves to the next row whose name in that column starts with what was typed
// lately.
bool TForm_PaymentGroupAllInpOut::typeAheadInNames(QKeyEvent *e)
{
    const QString text = e->text();
    // Backspace and other control characters are not printable and go back to the grid, as do
    // combinations with Ctrl or Alt.
    if (text.isEmpty() || !text.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    m_group.grid->keyboardSearch(text);
    return true;
}

void TForm_PaymentGroupAllInpOut::enterInGroup()
{
    // Enter moves on only from a table that could be stored, so a bad value keeps the cursor where
    // it is and the message names the problem.
    if (!storeGrid(m_group)) {
        tell(SettlementLineRules::badRowMessage());
        return;
    }
    PRO_CalculateFee();
    const QString field = m_group.grid->currentFieldName();
    const QString value = m_groupTable.RecordCount() > 0 ? m_groupTable.value(field).toString().trimmed() : QString();
    // A 0 counts as empty. Enter on an amount of 0 therefore stays on the amount, while on 500 it
    // goes to the explanation.
    const bool filled = !value.isEmpty() && value != u"0"_s;
    // The action cells stand to the right of the explanation. Enter on one of them goes to the
    // next row, whatever its text is.
    const bool afterExplanation = m_group.grid->columnOf(field) > m_group.grid->columnOf(kExplanation);
    if (afterExplanation)
        nextGroupRow();
    else if (filled && (field == u"NameAcc"_s || field == u"NameTafsili"_s))
        m_group.grid->setCurrentField(kFee);
    else if (filled && field == kFee)
        m_group.grid->setCurrentField(kExplanation);
    else if (filled)
        nextGroupRow();
}

void TForm_PaymentGroupAllInpOut::nextGroupRow()
{
    if (!storeGrid(m_group)) {
        tell(SettlementLineRules::badRowMessage());
        return;
    }
    const int r = row(m_group);
    // The last row is the limit: with four rows and r = 3 the smaller of 4 and 3 is 3, so the
    // cursor stays. An empty list gives -1, which moveTo ignores.
    moveTo(m_group, qMin(r + 1, int(m_model.paymentGroup.size()) - 1), kFee);
    PRO_CalculateFee();
}

void TForm_PaymentGroupAllInpOut::groupCellClicked(const QModelIndex &index)
{
    const int r = index.row();
    // The clicked column is compared with the place where each action field stands in the grid, so
    // no column number is fixed here. A click on another column finds no match and does nothing.
    for (const GroupActionCells::Column &c : GroupActionCells::columns())
        if (m_group.grid->columnOf(c.field) == index.column())
            actOnGroupRow(r, c.cell);
}

// A click on an action cell of a row with an account: the cursor goes to
// the row's amount, the totals are worked out and the cell acts.
void TForm_PaymentGroupAllInpOut::actOnGroupRow(int r, GroupActionCells::Cell cell)
{
    if (r < 0 || r >= m_model.paymentGroup.size() || m_model.paymentGroup.at(r).Id_Acc <= 0)
        return;
    // The handler runs from a Qt signal, and an exception must not travel through the event loop;
    // it is caught here and passed to the error report if there is one.
    try {
        // Stores the typed amounts before the cell acts, so that the action works on what the user
        // sees in the row.
        PRO_CalculateFee();
        if (cell == GroupActionCells::Cell::PcPos)
            sendToTerminal(r);
        else
            m_model.applyAction(r, cell);
        // moveTo has to come before the calculation. PRO_CalculateFee stores the tables into the
        // model, so with the old amount still in the table it would overwrite the one the action
        // has just set. The other handlers that change the model keep the same order.
        moveTo(m_group, r, kFee);
        PRO_CalculateFee();
    } catch (const std::exception &e) {
        if (m_services.prompts.reportError)
            m_services.prompts.reportError(&e, false, u"A group row's action failed"_s,
                                           u"DBGrid_AccAuto2PaymentGroupCellClick"_s);
    }
}

// The row's amount to the card terminal bound to its account; its answer
// stays on the row (100 paid, 666 not paid).
void TForm_PaymentGroupAllInpOut::sendToTerminal(int r)
{
    // The connection and the payment object live for this call only. The answer may come later, so
    // its callback uses the dialog's members and neither of these two.
    const std::unique_ptr<DocumentEngineContext> ctx = context();
    if (!ctx)
        return;
    GroupRowCardPayment payment(*m_terminal, ctx->caller, terminalLog());
    const QString message = payment.pay(m_model, r, [this, dialog = QPointer<TForm_PaymentGroupAllInpOut>(this)](
                                                        const TTransactionResult &result) {
        // The kind-2 terminal answers after the click; the dialog may be gone.
        if (!dialog)
            return;
        Label_ResultmessagePcPos->setText(CardTerminalResponseBox::messageOf(Response->PosTolmoTransactionResult(result)));
        // The answer has changed the row's code in the model, so the table is shown again before
        // PRO_CalculateFee stores the tables and refreshes the labels.
        GroupPaymentTable::show(m_groupTable, m_model.paymentGroup);
        PRO_CalculateFee();
    }, [this](const QString &connecting) {
        // The call blocks: the line is drawn before it starts.
        Label_ResultmessagePcPos->setText(connecting);
        // repaint draws at once, whereas update would wait for an event loop that the sale is
        // about to hold up.
        Label_ResultmessagePcPos->repaint();
    });
    Label_ResultmessagePcPos->setText(message);
    Bit_PcPos->setText(GroupRowCardPayment::buttonCaption());
}

CardTerminalPayment::ErrorLog TForm_PaymentGroupAllInpOut::terminalLog()
{
    // The report function is looked up when an error occurs and not when the log is made, so an
    // absent one simply drops the message.
    return [this](const std::exception *error, const QString &english) {
        if (m_services.prompts.reportError)
            m_services.prompts.reportError(error, false, english, u"DBGrid_AccAuto2PaymentGroupCellClick"_s);
    };
}

// ------------------------------------------------------------------ cheque, other and plan lines

bool TForm_PaymentGroupAllInpOut::lineLocked(const LineGrid &g, int r)
{
    const QList<SettlementLine> &lines = linesOf(g);
    // A row that does not exist is not locked; the callers make their own range test before they
    // touch a line.
    if (r < 0 || r >= lines.size())
        return false;
    const int status = lines.at(r).Id_Status;
    switch (g.lines) {
    case Lines::PaidCheques: return status == 4;
    // A received cheque with status 1 can still be edited, and from 2 on it cannot. A paid one is
    // locked at exactly 4.
    case Lines::ReceivedCheques: return status > 1;
    case Lines::Plan: return InstallmentPlan::isMovedOn(lines.at(r));
    default: return false;
    }
}

bool TForm_PaymentGroupAllInpOut::lineKey(LineGrid &g, QKeyEvent *e)
{
    const QString field = g.grid->currentFieldName();
    const bool paid = g.lines == Lines::PaidCheques;
    const bool received = g.lines == Lines::ReceivedCheques;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int r = row(g);
    const QList<SettlementLine> &lines = linesOf(g);
    // A locked line refuses typing, deleting and filling, but Enter and Down are still let through
    // so that the cursor can pass over it.
    if (lineLocked(g, r)
        && (isTyping(e) || e->key() == Qt::Key_F8 || e->key() == Qt::Key_Space || e->key() == Qt::Key_Plus))
        return true;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterInLines(g); return true;
    case Qt::Key_Down:
        if (!storeGrid(g)) {
            tell(SettlementLineRules::badRowMessage());
            return true;
        }
        nextLine(g);
        return true;
    // Swallowed so that the grid adds no record of its own; new lines come from nextLine, which
    // first checks that the current one is complete.
    case Qt::Key_Insert: return true;
    case Qt::Key_F8: deleteLine(g); return true;
    case Qt::Key_F1:
        // F1 opens the bank names on the bank name of a received cheque; elsewhere it is swallowed
        // without effect.
        if (received && field == u"AccDesc"_s)
            openBankNames();
        return true;
    case Qt::Key_Space:
        // In the other columns a space is ordinary text, and the plan's amounts have no filling by
        // Space, so both are left to the grid.
        if (field != kFee || g.lines == Lines::Plan)
            return false;
        fillLine(g, ctrl);
        return true;
    case Qt::Key_Plus:
        if (field == kFee && storeGrid(g) && r >= 0 && r < lines.size()) {
            SettlementLine &line = linesOf(g)[r];
            // A key that amountKey does not apply leaves the amount unchanged. The line is then
            // shown before the totals are computed, as the calculation reads the table back.
            line.Fee = GroupLinePicks::amountKey(u'+', line.Fee).value_or(line.Fee);
            moveTo(g, r, kFee);
            PRO_CalculateFee();
        }
        return true;
    default: break;
    }
    if (!isTyping(e))
        return false;
    // Backspace and Delete open a picker with an empty search text; a letter opens it with that
    // letter already typed.
    const bool erasing = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    // Both name columns are read-only and can be filled only through the pickers, so typing in
    // them opens the matching one.
    if (g.lines == Lines::Other && (field == u"AccDesc"_s || field == u"NameTafsili"_s)) {
        if (field == u"AccDesc"_s)
            PRO_ShowAcc(g, erasing ? QString() : e->text());
        else
            PRO_ShowMainTafsili(g, erasing ? QString() : e->text());
        return true;
    }
    // The bank's code column opens the account picker on any typed key, but its name column does
    // so only for an erasing key on a name that is still empty. value(r) gives a default line when
    // r is out of range.
    if (paid && (field == u"ShakhesAcc_Main"_s
                 || (field == u"AccDesc_Main"_s && erasing && lines.value(r).AccDesc_Main.isEmpty()))) {
        PRO_ShowAcc(g, erasing ? QString() : e->text());
        return true;
    }
    return refusesTypedKey(field, received, e);
}

void TForm_PaymentGroupAllInpOut::enterInLines(LineGrid &g)
{
    // Stored first because the steps below read the model as well as the table, and a picker shows
    // the table again from the model.
    if (!storeGrid(g)) {
        tell(SettlementLineRules::badRowMessage());
        return;
    }
    const bool paid = g.lines == Lines::PaidCheques;
    const bool received = g.lines == Lines::ReceivedCheques;
    const QString field = g.grid->currentFieldName();
    const QString value = g.table->RecordCount() > 0 ? g.table->value(field).toString().trimmed() : QString();
    const bool filled = !value.isEmpty() && value != u"0"_s;
    const int r = row(g);
    // The explanation is the last column, so Enter leaves the line from there even when it is
    // empty.
    if (field == kExplanation) {
        nextLine(g);
        return;
    }
    if (g.lines == Lines::Plan) {
        // Plan lines go from due date to amount to explanation, and an empty cell does not hold
        // the cursor.
        g.grid->setCurrentField(field == u"WorkDate"_s ? kFee : kExplanation);
        return;
    }
    if (g.lines == Lines::Other) {
        // An empty account or detail account opens its picker. A filled account leads to the
        // detail account if it takes one and to the amount otherwise, and an amount of 0 keeps the
        // cursor.
        if (!filled && field == u"AccDesc"_s)
            PRO_ShowAcc(g, QString());
        else if (!filled && field == u"NameTafsili"_s)
            PRO_ShowMainTafsili(g, QString());
        else if (field == u"AccDesc"_s)
            g.grid->setCurrentField(GroupLinePicks::detailPickerOpens(m_model.others.value(r)) ? u"NameTafsili"_s
                                                                                                : kFee);
        else if (field == u"NameTafsili"_s)
            g.grid->setCurrentField(kFee);
        else if (filled && field == kFee)
            g.grid->setCurrentField(kExplanation);
        return;
    }
    // An empty cheque cell is not passed: the bank columns open their list or picker, and the
    // others simply keep the cursor.
    if (!filled) {
        if (received && field == u"AccDesc"_s)
            openBankNames();
        else if (paid && (field == u"ShakhesAcc_Main"_s || field == u"AccDesc_Main"_s))
            PRO_ShowAcc(g, QString());
        return;
    }
    // A due date that the date procedure refuses keeps the cursor on the cell. Without the date
    // service the check is left out and Enter goes on.
    if (field == u"WorkDate"_s && m_services.dates
        && !m_services.dates->PRO_Ts_Tarikh(QString(), value, false, false, false, true, false))
        return;
    const QStringList walk = walkOf(received, paid);
    const qsizetype at = walk.indexOf(field);
    // A paid cheque needs its bank before its number, so Enter on the date opens the account
    // picker while the line has no bank account.
    if (paid && field == u"WorkDate"_s && m_model.cheques.value(r).IDAcc_Main == 0)
        PRO_ShowAcc(g, QString());
    else if (at >= 0 && at + 1 < walk.size())
        g.grid->setCurrentField(walk.at(at + 1));
}

bool TForm_PaymentGroupAllInpOut::lineComplete(const LineGrid &g, int r)
{
    // Plan lines are not checked, so Down can always start a further one.
    if (g.lines == Lines::Plan)
        return true;
    const QList<SettlementLine> &lines = linesOf(g);
    // A missing line counts as complete. This lets Down on an empty grid, where r is -1, go on to
    // create the first line.
    if (r < 0 || r >= lines.size())
        return true;
    const SettlementLineRules::Table table = g.lines == Lines::PaidCheques       ? SettlementLineRules::Table::PaidCheques
                                             : g.lines == Lines::ReceivedCheques ? SettlementLineRules::Table::ReceivedCheques
                                                                                 : SettlementLineRules::Table::Other;
    if (SettlementLineRules::isComplete(table, lines.at(r)))
        return true;
    tell(SettlementLineRules::incompleteMessage(table));
    return false;
}

// Down, or Enter on the last column: the next line, a new one after the last
// once the line is complete.
void TForm_PaymentGroupAllInpOut::nextLine(LineGrid &g)
{
    const int r = row(g);
    const QString first = g.lines == Lines::Plan ? u"WorkDate"_s
                                                 : walkOf(g.lines == Lines::ReceivedCheques, g.lines == Lines::PaidCheques).first();
    // The cursor stays on an incomplete line, for which lineComplete has already shown the
    // message; the totals are still brought up to date.
    if (!lineComplete(g, r)) {
        PRO_CalculateFee();
        return;
    }
    // With three lines and r = 2, 3 >= 3 adds a fourth; with r = 1 the cursor just moves to the
    // line that is there.
    if (r + 1 >= linesOf(g).size())
        addEmptyLine(g);
    // The size is read again after the adding. Where the mode takes no new line the list has not
    // grown, and the minimum keeps the cursor on the last one.
    moveTo(g, qMin(r + 1, int(linesOf(g).size()) - 1), first);
    PRO_CalculateFee();
}

// Bit_AddnullRow_4Chec and its siblings: one empty line after the last, as
// the mode's new-line rules make it (none where the mode takes none).
void TForm_PaymentGroupAllInpOut::addEmptyLine(LineGrid &g)
{
    // Typed values go into the model first, because showLines below reloads the table from it.
    storeGrid(g);
    switch (g.lines) {
    case Lines::Other: m_model.addEmptyOther(); break;
    case Lines::Plan: m_model.addEmptyPlanRow(); break;
    case Lines::ReceivedCheques:
    case Lines::PaidCheques: m_model.addEmptyCheque(); break;
    case Lines::Group: return;
    }
    showLines(g);
}

void TForm_PaymentGroupAllInpOut::fillLine(LineGrid &g, bool settleAccount)
{
    const int r = row(g);
    if (!storeGrid(g) || r < 0 || r >= linesOf(g).size())
        return;
    // fillFee receives the line's amount by reference and writes the new one straight into the
    // model. settleAccount is true for Ctrl+Space and false for Space and a double click.
    m_model.fillFee(linesOf(g)[r].Fee, settleAccount);
    moveTo(g, r, kFee);
    PRO_CalculateFee();
}

void TForm_PaymentGroupAllInpOut::deleteLine(LineGrid &g)
{
    const int r = row(g);
    QList<SettlementLine> &lines = linesOf(g);
    if (!storeGrid(g) || r < 0 || r >= lines.size())
        return;
    // The last paid cheque cannot be removed; in the other grids the last line goes and
    // addEmptyLinesIfNone follows.
    if (g.lines == Lines::PaidCheques && lines.size() <= 1)
        return;
    m_model.removeLine(lines, r);
    if (lines.isEmpty())
        m_model.addEmptyLinesIfNone();
    // The cursor takes the line that moved up. Deleting row 2 of three leaves two lines, so the
    // smaller of 2 and 1 puts it on row 1.
    moveTo(g, qMin(r, int(lines.size()) - 1), g.grid->currentFieldName());
    PRO_CalculateFee();
}

bool TForm_PaymentGroupAllInpOut::lineDoubleClick(LineGrid &g)
{
    const QString field = g.grid->currentFieldName();
    // True keeps the double click from the grid, so no editor opens over the amount just filled.
    // Plan amounts are not filled this way.
    if (field == kFee && g.lines != Lines::Plan) {
        fillLine(g, false);
        return true;
    }
    if (g.lines == Lines::Other && field == u"AccDesc"_s) {
        PRO_ShowAcc(g, QString());
        return true;
    }
    if (g.lines == Lines::Other && field == u"NameTafsili"_s) {
        PRO_ShowMainTafsili(g, QString());
        return true;
    }
    // On a paid cheque the code column chooses the bank account and the name column its detail
    // account.
    if (g.lines == Lines::PaidCheques && field == u"ShakhesAcc_Main"_s) {
        PRO_ShowAcc(g, QString());
        return true;
    }
    if (g.lines == Lines::PaidCheques && field == u"AccDesc_Main"_s) {
        PRO_ShowMainTafsili(g, QString());
        return true;
    }
    return false;
}

// The account picker beside the grid: a paid cheque takes the account as
// its bank with the bank's free leaf of its position, other lines take it
// as their account.
void TForm_PaymentGroupAllInpOut::PRO_ShowAcc(LineGrid &g, const QString &keyText)
{
    const int r = row(g);
    // Tested before the picker opens, so a locked line or a row that cannot be stored never gets
    // that far.
    if (!storeGrid(g) || r < 0 || r >= linesOf(g).size() || lineLocked(g, r))
        return;
    AccountHub::PickRequest request;
    const QPoint at = g.grid->mapToGlobal(QPoint(0, 0));
    request.left = at.x();
    request.top = at.y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // Leaving the picker without a choice changes neither the line nor the cursor.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    // The picker leaves its choice in the hub's record, so it is copied into an account of its own
    // before the line is changed.
    const TMain1Acc &acc = m_hub.record().Main1Acc;
    const GroupLinePicks::Account account{qint64(acc.IdAcc), qint64(acc.ShakhesAcc), acc.Nm4Acc, int(acc.Ts4Tafsili)};
    SettlementLine &line = linesOf(g)[r];
    if (g.lines == Lines::PaidCheques) {
        // Choosing the bank of a paid cheque reads the database. Without a connection the line
        // keeps its old bank, and the cursor still goes to the cheque number.
        std::unique_ptr<DocumentEngineContext> ctx = context();
        if (ctx)
            GroupLinePicks::choosePaidChequeBank(ctx->caller, m_services.prompts, line, r, account);
        moveTo(g, r, u"ChekNumber"_s);
        return;
    }
    const bool detail = GroupLinePicks::chooseAccount(line, account);
    // An account that takes detail accounts sends the cursor to that column next, the others
    // straight to the amount.
    moveTo(g, r, detail ? u"NameTafsili"_s : kFee);
}

// The detail-account picker of a line whose account takes detail accounts;
// when it does not open the cursor goes to the amount.
void TForm_PaymentGroupAllInpOut::PRO_ShowMainTafsili(LineGrid &g, const QString &keyText)
{
    const int r = row(g);
    if (!storeGrid(g) || r < 0 || r >= linesOf(g).size() || lineLocked(g, r))
        return;
    SettlementLine &line = linesOf(g)[r];
    if (!GroupLinePicks::detailPickerOpens(line) || !m_services.pickDetail) {
        moveTo(g, r, kFee);
        return;
    }
    const std::optional<GroupLinePicks::Detail> chosen =
        m_services.pickDetail(g.grid->mapToGlobal(QPoint(0, 0)), line.Id_Acc, keyText);
    // No value means the picker was left without a choice; the line is unchanged and the cursor
    // goes to the amount all the same.
    if (chosen) {
        if (g.lines == Lines::PaidCheques) {
            if (std::unique_ptr<DocumentEngineContext> ctx = context())
                GroupLinePicks::choosePaidChequeDetail(ctx->caller, m_services.prompts, line, r, *chosen);
        } else {
            GroupLinePicks::chooseDetail(line, *chosen);
        }
    }
    moveTo(g, r, kFee);
}

// The user's bank names beside the received cheques; the chosen one goes
// into the line's bank name.
void TForm_PaymentGroupAllInpOut::openBankNames()
{
    if (!storeGrid(m_chequeIn))
        return;
    // Kept in a member because the panel stays open after this method returns and goes on using
    // the connection it was given.
    m_presetContext = context();
    if (!m_presetContext)
        return;
    StoredTextsPanel::Target target;
    target.grid = m_chequeIn.grid;
    target.rows = &m_chequeInTable;
    target.field = u"AccDesc"_s;
    target.kind = kReceivedChequeKind;
    Panel_TmpDescBank->open(*m_presetContext, target, 0);
}

// A double click on a preset bank name chooses it, as Enter on it does.
bool TForm_PaymentGroupAllInpOut::bankNamesDoubleClick(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick || !DBGrid_TmpDescBank
        || watched != DBGrid_TmpDescBank->viewport())
        return false;
    // Sends a Return key to the grid, so the mouse and the keyboard share the panel's own way of
    // choosing.
    ControlKeys::pressKey(DBGrid_TmpDescBank, Qt::Key_Return, Qt::NoModifier);
    return true;
}

// ------------------------------------------------------------------ plan

void TForm_PaymentGroupAllInpOut::Bit_InstallmentWorkClick()
{
    if (!m_model.kinds.hasPlan() || !m_services.dates)
        return;
    // Edits in the plan grid go into the model first, so buildPlan starts from the lines the user
    // sees.
    storeGrid(m_plan);
    m_model.Edit_InstallmentFee = Edit_InstallmentFee->text();
    m_model.Ed_InstallmentCount = Ed_InstallmentCount->text();
    m_model.Ed_InstallmentProfitCent = Ed_InstallmentProfitCent->text();
    m_model.MaskEdit_Installment = MaskEdit_Installment->text();
    const auto confirm = [this](const QString &question) {
        // Without a question function the answer counts as no, so nothing that needs a
        // confirmation happens unasked.
        return m_services.prompts.question
               && m_services.prompts.question(question, u"هشدار"_s, u"خیر"_s, u"بله"_s, mtWarning, 0) == mrOk;
    };
    // When no plan is built the method ends before showAll, and the grids stay as they are.
    if (!m_model.buildPlan(*m_services.dates, confirm))
        return;
    showAll();
    PRO_CalculateFee();
}

void TForm_PaymentGroupAllInpOut::exportInstallments()
{
    if (!m_services.exportGrid)
        return;
    const TPaymentGroupHandOver &h = m_model.handOver;
    m_services.exportGrid(m_plan.grid, u"PaymentInstallment"_s, u"حساب: "_s + h.InpOut_NameAcc4_Tafsili,
                          Label_WorkCaption->text() + u": "_s + QString::number(h.InpOut_Id4_WorkStuff)
                              + u" -تاریخ: "_s + m_model.headerDate);
}

// ------------------------------------------------------------------ save and close

bool TForm_PaymentGroupAllInpOut::Bit_SavePayClick()
{
    // The same flag guards keyPressEvent and reject; testing it here as well covers the save
    // button, which does not pass through the keys.
    if (!m_model.TS4_NotGoToSaveWork_EnableAllKey)
        return false;
    Label_ResultmessagePcPos->setText(QString());
    // One value that cannot be stored stops the save before a connection is opened, because the
    // model would not match the screen.
    if (!storeAll()) {
        tell(SettlementLineRules::badRowMessage());
        return false;
    }
    m_model.MaskEdit_WorkDate = MaskEdit_WorkDate->text();
    m_model.Ed_WorkPaper = Ed_WorkPaper->text();
    m_model.Ed_WorkExplan = Ed_WorkExplan->text();
    // The profit percent is the one plan input read again here. The amount, the count and the
    // first due date are taken over only when the plan is built.
    m_model.Ed_InstallmentProfitCent = Ed_InstallmentProfitCent->text();
    // Declared before the save object, which holds a reference to it, and so destroyed after it.
    std::unique_ptr<DocumentEngineContext> ctx = context();
    if (!ctx || !m_services.dates)
        return false;
    GroupPaymentSave::Hooks hooks;
    hooks.SaveDoc4Work = m_services.saveDoc4Work ? m_services.saveDoc4Work(m_model.kinds.mode) : 0;
    hooks.stageHook = m_services.stageHook;
    GroupPaymentSave save(*ctx, *m_services.dates, hooks);
    const GroupPaymentSave::Outcome outcome = save.save(m_model);
    // Read after failures too, so the level shows how far the save got.
    m_level = save.level();
    // Both the outcome and the hand-over's flag are needed, since the flag is what PRO_ShowPayment
    // returns to its caller.
    if (outcome == GroupPaymentSave::Outcome::Saved && m_model.handOver.TS4_SaveWork_OnThisForm) {
        Panel_TmpDescBank->leave();
        accept();
        return true;
    }
    // Stopped or rolled back: the lines are as they were before F5.
    showAll();
    // Comes after showAll, so the calculation reads tables that already match the model.
    PRO_CalculateFee();
    return false;
}

void TForm_PaymentGroupAllInpOut::closeEvent(QCloseEvent *event)
{
    Panel_TmpDescBank->leave();
    // QDialog answers a close event by calling reject. If reject returns early because the flag is
    // false, the dialog is still visible and Qt ignores the close.
    QDialog::closeEvent(event);
}

void TForm_PaymentGroupAllInpOut::done(int result)
{
    // accept and reject both end in done, so the size is saved and the terminal closed on either
    // way out. The size goes under the same keys from which prepare restores it.
    FormSettings(m_hub.environment(), kFormNUpMenu, kFormNUpMenu).save(this, nullptr);
    m_terminal->close();
    DBGrid_ReportInstallment->clearSelection();
    QDialog::done(result);
}

void TForm_PaymentGroupAllInpOut::reject()
{
    // Returning without calling QDialog::reject keeps the dialog open; this covers Esc, the cancel
    // button and the window's close button.
    if (!m_model.TS4_NotGoToSaveWork_EnableAllKey)
        return;
    Panel_TmpDescBank->leave();
    QDialog::reject();
}

void TForm_PaymentGroupAllInpOut::tell(const QString &text)
{
    // Without a message function the text is dropped, and the caller still stops as it would after
    // showing it.
    if (m_services.prompts.message)
        m_services.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

std::unique_ptr<DocumentEngineContext> TForm_PaymentGroupAllInpOut::context()
{
    // Null means either that there is no maker or that it threw, which has been reported by then;
    // callers have to test for it. Each successful call hands over a new context that the caller
    // owns.
    if (!m_services.contextMaker)
        return nullptr;
    try {
        return m_services.contextMaker();
    } catch (const std::exception &e) {
        if (m_services.prompts.reportError)
            m_services.prompts.reportError(&e, false, u"Opening the payment's connection failed"_s, objectName());
        return nullptr;
    }
}
