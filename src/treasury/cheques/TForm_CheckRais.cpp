/*
 * Gathers invoices on one side and cheques on the other, each side with a base date and a
 * resulting final date and amount that can be printed or exported. A real showing starts a new
 * calculation, takes over rows handed in through the hub's pickers and restores both grid layouts;
 * closing saves the layouts. pick() turns the account and the ticked date range into a filter,
 * runs the matching hub picker and adds the rows to their side. The hub pickers answer through
 * shared state: a raised flag means one choice, otherwise the ticked ids are in the hub's buffer.
 */
#include "treasury/cheques/TForm_CheckRais.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/ServicePrompts.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

TForm_CheckRais::TForm_CheckRais(AccountHub &hub, HubRecords *records, HubPickers *pickers, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers)
{
    setObjectName(u"Form_CheckRais"_s);
    setWindowTitle(u"تاریخ راس"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    setMinimumSize(950, 700);
    resize(1000, 700);
}

TForm_CheckRais::~TForm_CheckRais() = default;

void TForm_CheckRais::buildUi()
{
    TForm_Pro &pro = m_hub.environment().pro();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildAccount());
    layout->addWidget(buildFilters());

    m_inp = new RasSide(RasSide::invoices(), pro, this);
    m_out = new RasSide(RasSide::cheques(), pro, this);
    auto *sides = new QHBoxLayout;
    sides->setSpacing(5);
    // Right to left: the invoices box comes first, on the right.
    sides->addWidget(m_inp->box());
    sides->addWidget(m_out->box());
    layout->addLayout(sides, 1);
    // Needs both sides to exist already, because the menu entries take their captions from the
    // sides' pick buttons.
    buildMenu(*m_inp, Picker::Sale, Picker::Buy);
    buildMenu(*m_out, Picker::ReceivedCheque, Picker::PaidCheque);
    for (RasSide *side : {m_inp, m_out}) {
        connect(side, &RasSide::refused, this, &TForm_CheckRais::refuse);
        connect(side->printButton(), &QPushButton::clicked, this, [this, side] { printSide(*side, false); });
    }

    auto *buttons = new QHBoxLayout;
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, this);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, this);
    buttons->addWidget(Bit_DesignPrint);
    buttons->addStretch();
    buttons->addWidget(Bit_Exit);
    layout->addLayout(buttons);
    // The design is opened with the cheque side's rows; unlike printing, it also works while the
    // grid is empty.
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printSide(*m_out, true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
}

QWidget *TForm_CheckRais::buildAccount()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    CheckBox_Acc = new QCheckBox(u"حساب"_s, panel);
    CheckBox_Acc->setObjectName(u"CheckBox_Acc"_s);
    Ed_Shakh = edit("Ed_Shakh", panel, 7);
    Ed_Name = edit("Ed_Name", panel, 40);
    Ed_IDACC = edit("Ed_IDACC", panel);
    // Holds the account id that the pickers filter by; the user sees only the index and the name.
    Ed_IDACC->hide();
    row->addWidget(CheckBox_Acc);
    row->addWidget(label("Label_Shakh", u"شاخص"_s, panel));
    row->addWidget(Ed_Shakh);
    row->addWidget(label("Label_Name", u"نام"_s, panel));
    row->addWidget(Ed_Name, 1);
    // Each key except Tab and Backtab is caught by the filter and opens the account picker, so
    // nothing is typed into these edits directly.
    for (QLineEdit *e : {Ed_Shakh, Ed_Name})
        e->installEventFilter(this);
    // Only unticking acts here. That lets pickAccount tick the box without losing the account
    // already shown.
    connect(CheckBox_Acc, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            clearAccount();
    });
    return panel;
}

QWidget *TForm_CheckRais::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    RzCheck_FactorDate = new QCheckBox(u"تاریخ فاکتورها"_s, panel);
    RzCheck_FactorDate->setObjectName(u"RzCheck_FactorDate"_s);
    MaskEditFactore01 = dateEdit("MaskEditFactore01", panel);
    MaskEditFactore02 = dateEdit("MaskEditFactore02", panel);
    RzCheck_CheckDate = new QCheckBox(u"آخرین عملیات چک"_s, panel);
    RzCheck_CheckDate->setObjectName(u"RzCheck_CheckDate"_s);
    MaskEditCheck01 = dateEdit("MaskEditCheck01", panel);
    MaskEditCheck02 = dateEdit("MaskEditCheck02", panel);
    for (QWidget *w : std::initializer_list<QWidget *>{RzCheck_FactorDate, MaskEditFactore01, MaskEditFactore02,
                                                        RzCheck_CheckDate, MaskEditCheck01, MaskEditCheck02})
        row->addWidget(w);
    row->addStretch();
    return panel;
}

// The pickers of a side again, and its export: the grid's context menu.
void TForm_CheckRais::buildMenu(RasSide &side, Picker first, Picker second)
{
    QMenu *menu = side.menu();
    // The window is the context object of each connection, so the captured pointer is not used
    // after the window is gone.
    const auto add = [&](const QString &text, auto act) { connect(menu->addAction(text), &QAction::triggered, this, act); };
    add(side.pickButton(1)->text(), [this, first] { pick(first); });
    add(side.pickButton(2)->text(), [this, second] { pick(second); });
    add(u"خروجی اکسل"_s, [this, &side] { exportSide(side); });
    connect(side.pickButton(1), &QPushButton::clicked, this, [this, first] { pick(first); });
    connect(side.pickButton(2), &QPushButton::clicked, this, [this, second] { pick(second); });
}

QString TForm_CheckRais::today() const
{
    return m_hub.environment().details().Tarikh_Main;
}

void TForm_CheckRais::newCalculation()
{
    setWindowTitle(u"راس گیری براساس فاکتور ها و چک ها"_s);
    clearAccount();
    TForm_Pro &pro = m_hub.environment().pro();
    // Read once, so both base dates and all the ranges start from the same day.
    const QString now = today();
    for (RasSide *side : {m_inp, m_out}) {
        side->reopen();
        side->setBaseDate(now);
    }
    // With today in month 5, the invoice range starts in month 4 and ends today, while the cheque
    // range runs from month 4 to month 6.
    MaskEditFactore01->setText(pro.PRO_Date_IncMonth(now, -1));
    MaskEditFactore02->setText(now);
    MaskEditCheck01->setText(pro.PRO_Date_IncMonth(now, -1));
    MaskEditCheck02->setText(pro.PRO_Date_IncMonth(now, 1));
    RzCheck_FactorDate->setChecked(true);
    RzCheck_CheckDate->setChecked(true);
    Bit_Exit->setEnabled(true);
}

void TForm_CheckRais::clearAccount()
{
    Ed_IDACC->clear();
    Ed_Shakh->clear();
    Ed_Name->clear();
}

void TForm_CheckRais::takeHandedRows(MemoryTable &handed)
{
    // Nothing is taken from a closed or empty table, or when the current row has no positive fee;
    // the table is then left as it is.
    if (!handed.Active() || handed.IsEmpty() || MemoryTable::wholeNumberOf(handed.value(u"Fee"_s)) <= 0)
        return;
    // Cannot stay null: the table has at least one row here. It ends as the side of the last row,
    // which gets the focus.
    RasSide *last = nullptr;
    for (handed.First(); !handed.Eof(); handed.Next()) {
        // Id_Acc works here as a side mark: 1 puts the row among the invoices, any other value
        // among the cheques.
        last = MemoryTable::wholeNumberOf(handed.value(u"Id_Acc"_s)) == 1 ? m_inp : m_out;
        last->addAmount(MemoryTable::wholeNumberOf(handed.value(u"Free4_IntCol02"_s)),
                        handed.value(u"WorkDate"_s).toString(), MemoryTable::wholeNumberOf(handed.value(u"Fee"_s)));
    }
    // Taken once: opening the form again starts from an empty calculation.
    handed.Close();
    last->grid()->setFocus();
    last->recalculate();
}

RasSide &TForm_CheckRais::sideOf(Picker which)
{
    return which == Picker::Sale || which == Picker::Buy ? *m_inp : *m_out;
}

void TForm_CheckRais::pick(Picker which)
{
    const bool invoices = &sideOf(which) == m_inp;
    const QCheckBox *box = invoices ? RzCheck_FactorDate : RzCheck_CheckDate;
    PickFilter filter;
    // Raised to 0 before the cast, since -1 as a quint32 would become account 4294967295.
    filter.account = quint32(qMax<qint64>(0, numberIn(Ed_IDACC)));
    // With the box unticked, the filter's dates stay as PickFilter creates them.
    if (box->isChecked()) {
        filter.from = (invoices ? MaskEditFactore01 : MaskEditCheck01)->text();
        filter.to = (invoices ? MaskEditFactore02 : MaskEditCheck02)->text();
    }
    RasSide &side = sideOf(which);
    const bool sale = which == Picker::Sale || which == Picker::Buy;
    // When m_pickRows is set it replaces both hub pickers; the rows it returns are added in the
    // same way.
    const QList<RasSide::Pick> picked = m_pickRows ? m_pickRows(which, filter)
                                        : sale     ? pickInvoices(which, filter)
                                                   : pickCheques(which, filter);
    for (const RasSide::Pick &row : picked)
        side.addPick(row);
    side.grid()->setFocus();
    side.grid()->setCurrentField(u"Fee"_s);
}

// The hub's cheque picker: received cheques held by the account, paid
// cheques written to it, in any status, by the date of their last
// operation. A single choice or the ticked cheques, each read by its row.
QList<RasSide::Pick> TForm_CheckRais::pickCheques(Picker which, const PickFilter &filter)
{
    if (!m_pickers || !m_records || which == Picker::Sale || which == Picker::Buy)
        return {};
    const bool received = which == Picker::ReceivedCheque;
    // The account filters through a different argument for each kind. Account 12 goes in as the
    // holder for received cheques, with 0 further on; for paid cheques the holder is 0 and 12 goes
    // into the later argument.
    const quint32 holder = received ? filter.account : 0;
    const QPoint at = mapToGlobal(QPoint(0, 0));
    // Lowered first, so that a flag left raised by an earlier picker is not read as a single
    // choice.
    m_hub.SelectNewRow_From_ViewForms = false;
    // A window partly off the screen has negative coordinates, and -8 as a quint16 would be 65528,
    // so both are raised to 0.
    m_pickers->cheques.PRO_Views_ChekLv01(quint16(qMax(0, at.x())), quint16(qMax(0, at.y())), received ? 3 : 2, 0, 0,
                                          holder, holder, QString(), QString(), QString(), QString(),
                                          received ? 0 : int(filter.account), filter.from, filter.to, 0, 0, 0);
    // The ids are copied out before the reads start, so the loop does not depend on the hub's
    // buffer any more.
    const QList<qint64> ids = pickedIds(qint64(m_records->documents.MainAndRow_ChekLv01.ID_Row));
    QList<RasSide::Pick> picks;
    HubEnvironment &env = m_hub.environment();
    for (const qint64 id : std::as_const(ids)) {
        try {
            // The row id is sent as a list ended by a comma: 57 becomes "57,".
            const DataSet cheque = env.connection().call(
                u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0}, {u"@InpUnitCode"_s, 0}, {u"@IdInpUnit"_s, 0},
                                         {u"@IDRow_4Sel"_s, QString::number(id) + u","_s},
                                         {u"@YearsID_In"_s, int(env.details().YearsID)}});
            // An id that brings back no row is skipped without a message.
            if (!cheque.IsEmpty())
                picks.append({id, cheque.value(u"WorkDate"_s).toString(), cheque.value(u"Fee"_s).toLongLong(),
                              cheque.value(u"ChekNumber"_s).toString()});
        } catch (const std::exception &e) {
            // A failed read is reported for that cheque only; the loop goes on with the next id.
            env.reportError(&e, true, u"Reading the picked cheque failed"_s, u"PRO_Get_1MainRowChek"_s);
        }
    }
    return picks;
}

// With the flag raised the result is just the given id. With it down, the hub's buffer is read
// from position 1 to the first id that is not positive: 41, 57, 0, 9 from there gives 41 and 57,
// and a 0 at position 1 gives an empty list.
QList<qint64> TForm_CheckRais::pickedIds(qint64 single) const
{
    QList<qint64> ids;
    if (m_hub.SelectNewRow_From_ViewForms) {
        ids << single;
    } else {
        const auto &buffer = m_hub.IDArray_4SelecedRow;
        for (std::size_t i = 1; i < buffer.size() && buffer[i] > 0; ++i)
            ids << buffer[i];
    }
    return ids;
}

// The hub's goods-document picker over the sales (6) or purchases (7) of
// the account in the invoice-date range: each picked invoice gives its
// header id, date and net amount, read by its id.
QList<RasSide::Pick> TForm_CheckRais::pickInvoices(Picker which, const PickFilter &filter)
{
    if (!m_pickers || !m_records)
        return {};
    m_pickers->PRO_ShowGrid_4WorkStuff(0, int(filter.account), filter.from, filter.to, QString(), QString(), 0,
                                       which == Picker::Sale ? u"6"_s : u"7"_s);
    // A reference to the shared record, so it follows each invoice read in the loop below.
    const auto &invoice = m_records->documents.Main1WorkStuff;
    // For a single choice the record is used as the picker left it, without another read.
    if (m_hub.SelectNewRow_From_ViewForms)
        return {{qint64(invoice.IdMain), invoice.DocDate, invoice.FeePure, QString()}};
    QList<RasSide::Pick> picks;
    // The flag is down here, so the 0 is not used and the ids come from the buffer. The list is
    // complete before the loop starts to change the flag.
    for (const qint64 id : pickedIds(0)) {
        // Lowered before each read, because the raised flag is the sign that this invoice was
        // found; one left from the previous id would add a row for a failed read.
        m_hub.SelectNewRow_From_ViewForms = false;
        m_records->documents.PRO_WorkStuffInPayment_2Variant(nullptr, quint32(id));
        if (m_hub.SelectNewRow_From_ViewForms)
            picks.append({id, invoice.DocDate, invoice.FeePure, QString()});
    }
    // The last read may have left the flag raised, and other code would take that for a picker's
    // choice.
    m_hub.SelectNewRow_From_ViewForms = false;
    return picks;
}

void TForm_CheckRais::printSide(RasSide &side, bool design)
{
    // Without a print handler nothing happens. Closed or empty rows stop a print but not the
    // design.
    if (!m_print || (!design && (!side.rows().Active() || side.rows().IsEmpty())))
        return;
    m_print(side.rows(), side.baseDate(), side.finalDate(), side.finalFee(), Ed_Name->text(), design);
}

QString TForm_CheckRais::exportSide(RasSide &side)
{
    HubEnvironment &env = m_hub.environment();
    const GridExportContext context{env.sqlDetails().IDUnit_Co, env.details().NameComany, today(),
                                    env.details().Folder4Export};
    GridExporter exporter(context, this);
    // A set chooser replaces the exporter's own file choice and is given only the suggested name.
    if (m_exportChooser)
        exporter.setFileChooser(
            [this](const QString &suggested, const QString &, const QString &) { return m_exportChooser(suggested); });
    QString line1 = u"حساب: "_s + Ed_Name->text();
    // The index is added to the heading only when an account is chosen.
    if (numberIn(Ed_IDACC) > 0)
        line1 += u" -شاخص: "_s + Ed_Shakh->text();
    const QString line2 = u"تاریخ پایه: "_s + side.baseDate();
    try {
        return exporter.exportFormattedXlsx(*side.grid()->dataModel(), side.grid()->dataModel()->columns(),
                                            side.names().sheetName, line1, line2, true);
    } catch (const GridExportError &e) {
        // The failure is reported here, and the caller gets an empty string in place of the
        // exporter's result.
        env.reportError(&e, true, u"Exporting the due-date rows failed"_s, objectName());
        return {};
    }
}

void TForm_CheckRais::pickAccount(const QString &keyText)
{
    CheckBox_Acc->setChecked(true);
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // Leaving the picker without a choice keeps the account shown before.
    if (!m_hub.SelectNewRow_From_ViewForms)
        return;
    const auto &acc = m_hub.record().Main1Acc;
    Ed_IDACC->setText(QString::number(acc.IdAcc));
    Ed_Shakh->setText(QString::number(acc.ShakhesAcc));
    Ed_Name->setText(acc.Nm4Acc);
    m_inp->box()->setFocus();
}

void TForm_CheckRais::refuse(const QString &message)
{
    ServicePrompts prompts = ServicePrompts::of(m_hub.environment().pro());
    // The message callback may be unset; the refusal then passes silently.
    if (prompts.message)
        prompts.message(message, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_CheckRais::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored; starting anew there would wipe the user's rows.
    if (event->spontaneous())
        return;
    newCalculation();
    // Has to follow newCalculation, which reopens both sides; rows added earlier would not belong
    // to the new calculation.
    if (m_pickers)
        takeHandedRows(m_pickers->dueDates.MemTable4_WorkRaisSelect);
    // The two grids share the form code and differ in the layout code, which must match the one
    // used when saving in closeEvent.
    FormSettings(m_hub.environment(), kFormNUpMenu, kInvoiceLayout).restore(this, m_inp->grid());
    FormSettings(m_hub.environment(), kFormNUpMenu, kChequeLayout).restore(this, m_out->grid());
}

void TForm_CheckRais::closeEvent(QCloseEvent *event)
{
    FormSettings(m_hub.environment(), kFormNUpMenu, kInvoiceLayout).save(this, m_inp->grid());
    FormSettings(m_hub.environment(), kFormNUpMenu, kChequeLayout).save(this, m_out->grid());
    QWidget::closeEvent(event);
}

bool TForm_CheckRais::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Ed_Shakh || watched == Ed_Name) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab pass through, so the keyboard can still leave the edit.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        // Typing 7 opens the picker with "7"; a key without text, such as F3, opens it with an
        // empty search.
        pickAccount(key->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
