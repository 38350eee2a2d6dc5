/*
 * Queries purchases, sales, returns and profit per goods item for a date range and shows them in a
 * grid that can be ticked, printed and exported. Runs go through Bit_F5Click(), which reads the
 * dates, the goods choice and the price basis straight from the controls. The hidden Ed_IdStuff
 * holds the chosen goods id, and a change of its text starts a run, so picking goods needs no call
 * of its own. CanShow_Report holds queries back while prepare() fills the controls. eventFilter()
 * adds the keyboard handling and reruns the report when a date was changed.
 */
#include "reports/goods/TForm_ReportStuff_ProfitLoss.h"

#include "hub/HubEnvironment.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/common/ReportColumns.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceDateEdits.h"
#include "reports/goods/TickedTotals.h"
#include "reports/goods/InvoiceHeaderReportRules.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAnyKind = 0;
constexpr int kSale = 6;
constexpr int kKardex = 6070;
constexpr int kLayoutTopic = 12;
constexpr int kFormNUpMenu = 4080100;
const QSize kLeast(1005, 550);
const QSize kDesigned(1100, 620);

using ReportColumns::of;
using ReportControls::namedEdit;

// Holds the same five fields that columns() gives a Sum footer, so the ticked totals and the
// overall totals cover the same columns. A column added to one belongs in the other too. The
// percentage is in neither, since percentages of single items do not add up to that of the whole.
const QStringList &summedFields()
{
    static const QStringList fields{u"SumFee_Buy"_s, u"SumFee_Sale"_s, u"SumFee_ReBuy"_s, u"SumFee_ReSale"_s,
                                    u"ProfitLoss_Fee"_s};
    return fields;
}

QList<GridColumn> columns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c{of(u"shakhes"_s, u"کالا|شاخص"_s, 70, F::Count),
                        of(u"name"_s, u"کالا|نام"_s, 200),
                        of(u"SumFee_Buy"_s, u"جمع خرید"_s, 110, F::Sum),
                        of(u"SumFee_Sale"_s, u"جمع فروش"_s, 110, F::Sum),
                        of(u"SumFee_ReBuy"_s, u"جمع برگشت ازخرید"_s, 110, F::Sum),
                        of(u"SumFee_ReSale"_s, u"جمع برگشت ازفروش"_s, 110, F::Sum),
                        of(u"ProfitLoss_Cent"_s, u"سود فروش|درصد"_s, 70),
                        of(u"ProfitLoss_Fee"_s, u"سود فروش|بها"_s, 110, F::Sum)};
    // Index 6 is ProfitLoss_Cent, counted from 0 in the list above; inserting a column before it
    // shifts the index.
    c[6].DisplayFormat = u"##.##"_s;
    return c;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Backspace, Delete, digits, letters, the numeric pad and F3 open the
// goods picker.
bool opensPicker(const QKeyEvent *key)
{
    const int k = key->key();
    // Trimming keeps Space, Tab and Enter out: their text is only white space, so they are handled
    // as usual and Tab still moves the focus.
    return k == Qt::Key_Backspace || k == Qt::Key_F3 || (k >= Qt::Key_Delete && k <= 300)
           || !key->text().trimmed().isEmpty();
}

} // namespace

// The base class is built before m_s, so it reads services.list.report while services is still
// whole; the move into m_s comes after.
TForm_ReportStuff_ProfitLoss::TForm_ReportStuff_ProfitLoss(GoodsProfitServices services, QWidget *parent)
    : ReportForm(services.list.report, Design{kFormNUpMenu, kLayoutTopic, kDesigned, kLeast}, parent),
      m_s(std::move(services))
{
    setObjectName(u"Form_ReportStuff_ProfitLoss"_s);
    setWindowTitle(u"سود و زیان یک کالا"_s);
    buildUi();
}

TForm_ReportStuff_ProfitLoss::~TForm_ReportStuff_ProfitLoss() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportStuff_ProfitLoss::buildUi()
{
    reportLayout()->addWidget(buildHidden());
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    const InvoiceDateEdits dates =
        InvoiceDateEdits::make(panel, this, QString(), {"MaskDate01", "MaskDate02"}, u"از تاريخ"_s);
    MaskDate01 = dates.from;
    MaskDate02 = dates.to;
    row->addWidget(dates.box);
    row->addWidget(buildGoods(panel), 1);
    row->addWidget(buildBasis(panel));
    reportLayout()->addWidget(panel);
    // The grid has to exist before its model's signal is connected and before buildMenu() attaches
    // the popup to it.
    DBGrid_Work = addReportGrid("DBGrid_Work", columns(), ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    reportLayout()->addWidget(buttonPanel({{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                           {"Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); }},
                                           {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }}}));
    buildMenu();
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionTotals(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { N_KardexStuffClick(); });
}

// The counterparty and marketer groups of the shared design take no part
// in this report; only their edits are kept, hidden.
QWidget *TForm_ReportStuff_ProfitLoss::buildHidden()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(Panel1);
    Ed_IdStuff = namedEdit("Ed_IdStuff", Panel1);
    row->addWidget(Ed_IdStuff);
    for (const char *name : {"Ed_ShakhStuff", "Ed_IdAcc", "Ed_SallerID", "Ed_Shakh", "Ed_Free"})
        row->addWidget(namedEdit(name, Panel1));
    // textChanged also fires for setText() and clear(), so writing an id from code runs the
    // report. It does not fire when the text stays the same, which the handler of Radio_AllStuff
    // allows for.
    connect(Ed_IdStuff, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
    Panel1->hide();
    return Panel1;
}

QWidget *TForm_ReportStuff_ProfitLoss::buildGoods(QWidget *parent)
{
    auto *box = new QGroupBox(u"  از يک گروه کالا يا يک کالا    "_s, parent);
    auto *row = new QHBoxLayout(box);
    Radio_AllStuff = new QRadioButton(u"همه"_s, box);
    Radio_AllStuff->setObjectName(u"Radio_AllStuff"_s);
    Radio_SelStuff = new QRadioButton(u"کالاي خاص"_s, box);
    Radio_SelStuff->setObjectName(u"Radio_SelStuff"_s);
    Ed_NameStuff = namedEdit("Ed_NameStuff", box);
    Ed_NameStuff->setReadOnly(true);
    // setText() obeys this limit as well: a longer goods name is cut to 40 characters here, and so
    // in the export heading that reads it.
    Ed_NameStuff->setMaxLength(40);
    Ed_NameStuff->installEventFilter(this);
    row->addWidget(Radio_AllStuff);
    row->addWidget(Radio_SelStuff);
    row->addWidget(Ed_NameStuff, 1);
    // Runs the report once per click. With an id present, say 57, clear() changes the text and
    // textChanged starts the run; with the edit already empty nothing would fire, so the run is
    // called directly. setChecked() does not emit clicked, so prepare() can select this radio
    // without a call.
    connect(Radio_AllStuff, &QRadioButton::clicked, this, [this] {
        Ed_NameStuff->clear();
        if (Ed_IdStuff->text().isEmpty())
            Bit_F5Click();
        else
            Ed_IdStuff->clear();
    });
    return box;
}

QWidget *TForm_ReportStuff_ProfitLoss::buildBasis(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نمایش بهای کالا با تاثیر    "_s, parent);
    auto *column = new QVBoxLayout(box);
    // The order of the radios is part of the query: priceBasis() sends the position plus one, so
    // the third, discount with tax, goes out as 3. Moving an entry changes the number the
    // procedure gets for it.
    const struct
    {
        const char *name;
        QString caption;
    } radios[] = {{"Radio_FeeOnly", u"بهای فاکتور"_s},
                  {"Radio_DisCount", u"تخفیف فاکتور"_s},
                  {"Radio_DisCountTax", u"تخفیف و مالیات فاکتور"_s},
                  {"Radio_DisCountMinusPluss", u"تخفیف و اضافات با کسورات فاکتور"_s},
                  {"Radio_DisCountTaxMinusPluss", u"تخفیف، مالیات و اضافات با کسورات"_s}};
    for (const auto &r : radios) {
        auto *radio = new QRadioButton(r.caption, box);
        radio->setObjectName(QString::fromLatin1(r.name));
        connect(radio, &QRadioButton::clicked, this, [this] { Bit_F5Click(); });
        column->addWidget(radio);
        m_basisRadios << radio;
    }
    m_basisRadios.first()->setChecked(true);
    return box;
}

void TForm_ReportStuff_ProfitLoss::buildMenu()
{
    PopupMenu_Stuff = ReportCommands::menu(
        this, "PopupMenu_Stuff",
        {{"N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_F11Click(); }},
         {"N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { N_KardexStuffClick(); }},
         ReportCommands::separator(),
         {"N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); }},
         {"N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); }},
         {"N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); }},
         {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); }}});
    ReportCommands::popUpOn(DBGrid_Work, PopupMenu_Stuff);
}

// ------------------------------------------------------------------ show

void TForm_ReportStuff_ProfitLoss::prepare()
{
    // Keeps Bit_F5Click() from querying while the controls below are only half filled.
    CanShow_Report = 0;
    Panel1->hide();
    const InvoiceListSettings days = m_s.list.settings ? m_s.list.settings() : InvoiceListSettings{};
    MaskDate01->setText(defaultStart(days.startDays, kAnyKind));
    MaskDate02->setText(defaultEnd(days.endDays, kAnyKind));
    {
        // Blocks textChanged of Ed_IdStuff, so clearing an old id does not call Bit_F5Click(). The
        // blocker ends with this scope, and later picks are heard again.
        const QSignalBlocker quiet(Ed_IdStuff);
        Ed_NameStuff->clear();
        Ed_IdStuff->clear();
        Radio_AllStuff->setChecked(true);
    }
    const int basis = m_s.priceBasis ? m_s.priceBasis() : 0;
    // Values 1 to 5 are shifted to a 0-based index: 3 checks the radio at position 2. Any other
    // number, including the 0 used without a callback, leaves the current radio checked.
    if (basis >= 1 && basis <= m_basisRadios.size())
        m_basisRadios.at(basis - 1)->setChecked(true);
    MaskDate01->setFocus();
    // CanShow_Report is still 0, so this call only closes an earlier result; the form opens with
    // an empty grid and the first query waits for the user.
    Bit_F5Click();
    CanShow_Report = 1;
}

void TForm_ReportStuff_ProfitLoss::finish()
{
    DBGrid_Work->clearSelectedRows();
}

int TForm_ReportStuff_ProfitLoss::priceBasis() const
{
    // Position 0 gives 1 and position 4 gives 5, the range prepare() accepts. The 1 after the loop
    // covers the case of no checked radio.
    for (qsizetype i = 0; i < m_basisRadios.size(); ++i)
        if (m_basisRadios.at(i)->isChecked())
            return int(i) + 1;
    return 1;
}

// ------------------------------------------------------------------ run

void TForm_ReportStuff_ProfitLoss::Bit_F5Click()
{
    // Closed before the checks, so a run that stops early leaves an empty grid and not the rows of
    // the previous filter.
    closeReport();
    if (CanShow_Report == 0 || !env())
        return;
    // 0 stands for all goods; a chosen item replaces it with its id.
    qint64 goods = 0;
    if (!Radio_AllStuff->isChecked()) {
        // The chosen-item radio can be on with no item picked, because focus in Ed_NameStuff
        // already checks it. The run then stops with a message and puts the focus where a key
        // press opens the picker.
        if (Ed_IdStuff->text().trimmed().isEmpty()) {
            if (m_s.list.tell)
                m_s.list.tell(u"کالا را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s);
            Ed_NameStuff->setFocus();
            return;
        }
        goods = Ed_IdStuff->text().trimmed().toLongLong();
    }
    openReport(u"AV_ReportStuff_ProfitLoss"_s, {{u"@IDStuff_In"_s, goods},
                                                 {u"@IdMain_In"_s, 0},
                                                 {u"@DocDate01"_s, MaskDate01->text()},
                                                 {u"@DocDate02"_s, MaskDate02->text()},
                                                 {u"@IDInput_Int"_s, kSale},
                                                 {u"@ID4_TypeFee"_s, priceBasis()},
                                                 {u"@YearsID_In"_s, qint64(env()->details().YearsID)}});
}

void TForm_ReportStuff_ProfitLoss::fillSelectionTotals()
{
    // Called on each change of the ticks. Adding many large amounts can leave the 64-bit range;
    // the exception is reported here, so it does not travel out through the signal handler.
    try {
        TickedTotals::fill(DBGrid_Work, reportTable(), u"shakhes"_s, summedFields());
    } catch (const AmountOutOfRange &e) {
        reportError(e, true, u"The selected goods' totals leave the 64-bit range"_s);
    }
}

void TForm_ReportStuff_ProfitLoss::N_KardexStuffClick()
{
    if (!reportTable().Active() || !hasRows() || !services().route)
        return;
    // Taken from the current row, not from the ticked ones. An id of 0 or less opens nothing.
    const qint64 goods = MemoryTable::wholeNumberOf(reportTable().value(u"Id_Stuff"_s));
    if (goods <= 0)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kKardex;
    request.FormCaption = u"کاردکس کالا"_s;
    request.IDObject_4Work = int(goods);
    request.StartDate_4Work = MaskDate01->text();
    request.EndDate_4Work = MaskDate02->text();
    services().route(request);
}

void TForm_ReportStuff_ProfitLoss::searchColumn()
{
    if (hasRows() && DBGrid_Work->searchPanel())
        DBGrid_Work->searchPanel()->setFocus();
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportStuff_ProfitLoss::printTitle() const
{
    const QChar cr(13);
    return u"گزارش گردش سود یا زیان کالا"_s + cr + cr + u"از تاریخ  "_s + MaskDate01->text() + u"  تا  "_s
           + MaskDate02->text() + cr + cr + u"تاریخ برنامه : "_s + (env() ? env()->details().Tarikh_Main : QString());
}

void TForm_ReportStuff_ProfitLoss::Bit_F11Click()
{
    if (!hasRows() || !m_s.list.ask || !m_s.list.ask(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    // The chain stops at the first false part: the message appears only if printing was tried,
    // returned false and there is a tell callback.
    if (m_s.list.printGrid && !m_s.list.printGrid(DBGrid_Work, printTitle()) && m_s.list.tell)
        m_s.list.tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                      u"بازگشت"_s);
}

QString TForm_ReportStuff_ProfitLoss::N_ExportEhGrid2ExcelClick()
{
    return exportGrid(DBGrid_Work, u"ProfitLoss4Stuff"_s, u"کالا : "_s + Ed_NameStuff->text(),
                      u"از تاریخ : "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text());
}

// ------------------------------------------------------------------ picker and keys

void TForm_ReportStuff_ProfitLoss::pickGoods(const QString &keyText)
{
    if (!m_s.pickGoods)
        return;
    const GoodsPick pick = m_s.pickGoods(keyText);
    // Only a single item is taken; a group or an empty pick leaves the previous choice as it was.
    if (!pick.single || pick.ids.isEmpty())
        return;
    // The name goes in before the id, because setting the id starts the run at once. Picking the
    // same id again changes no text and so starts none.
    Ed_NameStuff->setText(pick.names.value(0));
    Ed_IdStuff->setText(QString::number(pick.ids.first()));
}

bool TForm_ReportStuff_ProfitLoss::dateKey(QLineEdit *edit, int key)
{
    // Enter and Down jump to the other date edit, from either one. A date that fails the check
    // keeps the focus, yet the key still counts as handled.
    if (!isEnter(key) && key != Qt::Key_Down)
        return false;
    // Moving the focus sends FocusOut to this edit, and that is where a changed date starts the
    // run; no call is needed here.
    if (!env() || env()->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
        (edit == MaskDate01 ? MaskDate02 : MaskDate01)->setFocus();
    return true;
}

bool TForm_ReportStuff_ProfitLoss::eventFilter(QObject *watched, QEvent *event)
{
    const bool dateEdit = watched == MaskDate01 || watched == MaskDate02;
    // One field serves both edits, since the edit losing the focus gets its FocusOut before the
    // other gets FocusIn. Leaving a date as it was found starts no run.
    if (dateEdit && event->type() == QEvent::FocusIn)
        DateInMask = static_cast<QLineEdit *>(watched)->text();
    if (dateEdit && event->type() == QEvent::FocusOut && static_cast<QLineEdit *>(watched)->text() != DateInMask)
        Bit_F5Click();
    if (watched == Ed_NameStuff && event->type() == QEvent::FocusIn)
        Radio_SelStuff->setChecked(true);
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Other modifier bits are masked out, so digits of the numeric pad, which carry
    // KeypadModifier, count as unmodified.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (watched == Ed_NameStuff && mods == Qt::NoModifier && opensPicker(key)) {
        pickGoods(key->text().trimmed());
        return true;
    }
    if (dateEdit && mods == Qt::NoModifier && dateKey(static_cast<QLineEdit *>(watched), key->key()))
        return true;
    return ReportForm::eventFilter(watched, event);
}
