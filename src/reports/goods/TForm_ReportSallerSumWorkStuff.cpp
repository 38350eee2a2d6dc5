/*
 * Builds a filter panel and a grid, then fills the grid from the procedure
 * AV_ReportSallerSumWorkStuff. The checked invoice kind passes through a rights check into
 * FactorType, where 0 means no kind may be reported; runs and pickers both work it out again
 * before using it. A run goes on only when the number or date range and both party choices hold.
 * prepare() sets the defaults and makes the first run, and later runs come from the button, F5 or
 * a change in either name edit. Focus and keys in the edits are steered by eventFilter, which
 * checks the matching radio and opens the account picker.
 */
#include "reports/goods/TForm_ReportSallerSumWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/EntryHeaderControls.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/MarketerTotalsRules.h"
#include "reports/goods/PaymentListKinds.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// One row for each invoice kind, tying a radio to the code the query takes, the right it needs and
// the words used in print and export.
struct TForm_ReportSallerSumWorkStuff::Kind
{
    // Object name of the radio. prepare() finds two of the radios by these names and uses the
    // result unchecked, so a renamed entry must be renamed there too.
    const char *radio;
    QString caption;
    // Sent as @IDInput_In and handed to the account picker, once workOutKind has admitted it.
    int kind;
    QString rightsColumn;
    QString printText;
    QString exportWord;
};

namespace {

using F = GridColumn::Footer;
using ReportControls::namedEdit;
using ReportControls::namedRadio;

constexpr int kReportRight = 4;
// TS4_CanView must equal this before Bit_ViewClick runs anything.
constexpr int kReady = 11;
constexpr int kAccountReport = 255;
constexpr int kCounterpartyLevel = 2;
constexpr int kMarketerLevel = 0;
constexpr int kCustomList = 12;
constexpr int kAnyKind = 0;

// Only the name column counts rows, and only the invoice count and the two amounts are summed. The
// highest, lowest and average rows per invoice have no footer, since adding them up over marketers
// would give no meaningful figure.
QList<GridColumn> columns()
{
    const QString rials = u"###,"_s;
    return {readOnlyColumn(u"WorkName"_s, u"فاکتور|نوع"_s, 90),
            readOnlyColumn(u"CodeAcc"_s, u"بازاریاب|کد"_s, 80),
            readOnlyColumn(u"nameacc"_s, u"بازاریاب|نام"_s, 160, {}, F::Count),
            readOnlyColumn(u"shakhes"_s, u"بازاریاب|شاخص"_s, 70),
            readOnlyColumn(u"CountMainWorkStuff"_s, u"فاکتورها|تعداد"_s, 70, rials, F::Sum),
            readOnlyColumn(u"SumFeePure"_s, u"فاکتورها|جمع قابل پرداخت"_s, 120, rials, F::Sum),
            readOnlyColumn(u"SumFeeSallerCent"_s, u"فاکتورها|جمع مبلغ بازاریاب"_s, 120, rials, F::Sum),
            readOnlyColumn(u"MaxRowWorkStuff"_s, u"تعداد ردیف در فاکتور|بیشترین"_s, 70, rials),
            readOnlyColumn(u"MinRowWorkStuff"_s, u"تعداد ردیف در فاکتور|کمترین"_s, 70, rials),
            readOnlyColumn(u"AVGRowWorkStuff"_s, u"تعداد ردیف در فاکتور|میانگین"_s, 70, rials)};
}

// Qt gives the main Enter key and the keypad one different codes, so both are tested.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The order here is the order of the radios, and checkedKind relies on it. The list is a static
// built on first use, so pointers into it stay valid after the call.
const QList<TForm_ReportSallerSumWorkStuff::Kind> &TForm_ReportSallerSumWorkStuff::kinds()
{
    static const QList<Kind> all{
        {"Radio_TSale", u"فروش"_s, 6, u"StrSaleStuff"_s, u" - فروش "_s, u"Sale"_s},
        {"Radio_TBuy", u"خريد"_s, 7, u"StrBuyStuff"_s, u" - خرید "_s, u"Buy"_s},
        {"Radio_TReSale", u"برگشت فروش"_s, 15, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s, u"ReSale"_s},
        {"Radio_TReBuy", u"برگشت خريد"_s, 16, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s, u"ReBuy"_s},
        {"Radio_TPreSale", u"پیش فاکتور فروش"_s, 62, u"StrPreSaleStuff"_s, u" - پیش فاکتور فروش"_s, u"PreSale"_s},
        {"Radio_TPreBuy", u"پیش فاکتور خرید"_s, 72, u"StrPreBuyStuff"_s, u" - پیش فاکتور خرید"_s, u"PreBuy"_s},
        {"Radio_TOrderSale", u"سفارش فروش"_s, 63, u"StrOrderSaleStuff"_s, QString(), u"OrderSale"_s},
        {"Radio_TOrderBuy", u"سفارش خرید"_s, 73, u"StrOrderBuyStuff"_s, QString(), u"OrderBuy"_s},
    };
    return all;
}

TForm_ReportSallerSumWorkStuff::TForm_ReportSallerSumWorkStuff(InvoiceWorkServices services, QWidget *parent)
    : InvoiceWorkForm(std::move(services), {kFormNUpMenu, kLayoutTopic, QSize(1100, 600), QSize(985, 450)}, parent)
{
    setObjectName(u"Form_ReportSallerSumWorkStuff"_s);
    setWindowTitle(u"مبلغ و تعداد فاکتور بازاریاب"_s);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(buildRange(panel));
    row->addWidget(buildKinds(panel));
    // The object names given here are looked up again in eventFilter, which checks Radio_SelAcc or
    // Radio_SelSaller when the matching name edit gets the focus.
    row->addWidget(buildParty(panel, u"  طرف یا گروه حساب    "_s, "Radio_AllAcc", "Radio_SelAcc", "Ed_Name",
                              "Ed_IdAcc", Radio_AllAcc, Ed_Name, Ed_IdAcc),
                   1);
    row->addWidget(buildParty(panel, u"  بازاریاب    "_s, "Radio_AllSaller", "Radio_SelSaller", "Ed_Saller",
                              "Ed_SallerID", Radio_AllSaller, Ed_Saller, Ed_SallerID),
                   1);
    reportLayout()->addWidget(panel);
    auto *buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(buttons);
    addButton(buttonRow, "Bit_View", u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    addButton(buttonRow, "Bit_PrintReport", u"چاپ گزارش F10"_s, [this] { Bit_PrintReportClick(); });
    addButton(buttonRow, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    buttonRow->addStretch(1);
    reportLayout()->addWidget(buttons);
    DBGrid_Work = addReportGrid("DBGrid_Work", columns(), ReportFooters::none());
    DBGrid_Work->installEventFilter(this);
    reportLayout()->addWidget(DBGrid_Work, 1);
    addMenuItem(DBGrid_Work, "N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_PrintReportClick(); });
    addMenuItem(DBGrid_Work, "N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(DBGrid_Work); });
    addMenuItem(DBGrid_Work, "N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editMarketer(); });
    addMenuItem(DBGrid_Work, "N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { marketerReport(); });
    addMenuItem(DBGrid_Work, "N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportSheet(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ViewClick(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { Bit_PrintReportClick(); });
}

TForm_ReportSallerSumWorkStuff::~TForm_ReportSallerSumWorkStuff() = default;

// ------------------------------------------------------------------ layout

QWidget *TForm_ReportSallerSumWorkStuff::buildRange(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نمایش بر اساس    "_s, parent);
    auto *grid = new QGridLayout(box);
    // Both radios sit in the same box, so Qt keeps them exclusive: checking one range unchecks the
    // other.
    Radio_SFactorNum = namedRadio("Radio_SFactorNum", u"ش. فاکتور"_s, box);
    Radio_SDate = namedRadio("Radio_SDate", u"تاريخ"_s, box);
    Ed_FactorNum01 = namedEdit("Ed_FactorNum01", box);
    Ed_FactorNum02 = namedEdit("Ed_FactorNum02", box);
    MaskDate_01 = namedEdit("MaskDate_01", box);
    MaskDate02 = namedEdit("MaskDate02", box);
    // Ten characters is the length of 2147483647, the validator's upper bound. Bit_ViewClick reads
    // the text as a 64-bit number, and an empty edit would read as 0.
    for (QLineEdit *number : {Ed_FactorNum01, Ed_FactorNum02}) {
        number->setMaxLength(10);
        number->setValidator(new QIntValidator(0, 2147483647, number));
    }
    // In a Qt mask 9 is a required digit and 0 an optional one, so only the last two places may be
    // left blank. The separators stay in the text: an unfilled edit gives "//" and not an empty
    // string.
    for (QLineEdit *date : {MaskDate_01, MaskDate02})
        date->setInputMask(u"9999/99/00;_"_s);
    for (QLineEdit *edit : {Ed_FactorNum01, Ed_FactorNum02, MaskDate_01, MaskDate02})
        edit->installEventFilter(this);
    grid->addWidget(Radio_SFactorNum, 0, 0);
    grid->addWidget(Ed_FactorNum01, 0, 1);
    grid->addWidget(Ed_FactorNum02, 0, 2);
    grid->addWidget(Radio_SDate, 1, 0);
    grid->addWidget(MaskDate_01, 1, 1);
    grid->addWidget(new QLabel(u"تا"_s, box), 1, 2);
    grid->addWidget(MaskDate02, 1, 3);
    return box;
}

QWidget *TForm_ReportSallerSumWorkStuff::buildKinds(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نوع فاکتور    "_s, parent);
    auto *grid = new QGridLayout(box);
    int at = 0;
    // Radio number i is appended for entry i of kinds(), the pairing checkedKind depends on. The
    // radios fill columns of four: the fifth has at = 4 and lands in row 0, column 1.
    for (const Kind &k : kinds()) {
        QRadioButton *radio = namedRadio(k.radio, k.caption, box);
        // A click only refreshes FactorType; the rows on screen stay until the next run.
        connect(radio, &QRadioButton::clicked, this, [this] { workOutKind(); });
        grid->addWidget(radio, at % 4, at / 4);
        m_kindRadios << radio;
        ++at;
    }
    return box;
}

QWidget *TForm_ReportSallerSumWorkStuff::buildParty(QWidget *parent, const QString &title, const char *all,
                                                     const char *chosen, const char *name, const char *id,
                                                     QRadioButton *&allRadio, QLineEdit *&nameEdit,
                                                     QLineEdit *&idEdit)
{
    auto *box = new QGroupBox(title, parent);
    auto *column = new QVBoxLayout(box);
    auto *radios = new QHBoxLayout;
    allRadio = namedRadio(all, u"همه"_s, box);
    allRadio->setChecked(true);
    QRadioButton *chosenRadio = namedRadio(chosen, u"حساب خاص"_s, box);
    radios->addWidget(allRadio);
    radios->addWidget(chosenRadio);
    column->addLayout(radios);
    nameEdit = namedEdit(name, box);
    // Nothing is typed into the edit itself: eventFilter takes the keys and passes them to the
    // picker.
    nameEdit->setReadOnly(true);
    column->addWidget(nameEdit);
    idEdit = namedEdit(id, box);
    // Carries the chosen ids out of sight. Bit_ViewClick sends its content as text, not as a
    // number.
    idEdit->hide();
    QLineEdit *names = nameEdit;
    QLineEdit *ids = idEdit;
    // Clearing a filled name fires textChanged and so starts a run before the id is cleared. That
    // run is not misled by the old id, because the radio for all is already checked and an empty
    // text is sent instead. If the name was empty already, no run starts.
    connect(allRadio, &QRadioButton::clicked, this, [names, ids] {
        names->clear();
        ids->clear();
    });
    // The run reads the id edit at the moment the name changes, so an id must be in place before
    // its name is written. Writing the same name again fires nothing.
    connect(nameEdit, &QLineEdit::textChanged, this, [this] { Bit_ViewClick(); });
    nameEdit->installEventFilter(this);
    chosenRadio->installEventFilter(this);
    return box;
}

// ------------------------------------------------------------------ show

void TForm_ReportSallerSumWorkStuff::prepare()
{
    Radio_SDate->setChecked(true);
    // invoiceDays is optional; without it the pair 1 and 0 goes to defaultStart and defaultEnd.
    const std::pair<qint16, qint16> days =
        work().invoiceDays ? work().invoiceDays() : std::pair<qint16, qint16>{1, 0};
    MaskDate_01->setText(defaultStart(days.first, kAnyKind));
    MaskDate02->setText(defaultEnd(days.second, kAnyKind));
    Ed_FactorNum01->setText(u"0"_s);
    Ed_FactorNum02->setText(u"0"_s);
    // click() is used rather than setChecked() because only a click emits the signal that runs
    // workOutKind. The last click wins, so the form opens on Radio_TSale.
    for (const char *radio : {"Radio_TBuy", "Radio_TSale"})
        findChild<QRadioButton *>(QString::fromLatin1(radio))->click();
    Radio_SDate->setChecked(true);
    Bit_ViewClick();
    // Focus goes to a kind radio, which leaves the range choice alone; focus on a number edit
    // would switch the report to the number range.
    m_kindRadios.first()->setFocus();
}

// ------------------------------------------------------------------ run

const TForm_ReportSallerSumWorkStuff::Kind *TForm_ReportSallerSumWorkStuff::checkedKind() const
{
    // Gives null when no radio is checked, so callers test the result. Rights play no part here.
    for (qsizetype i = 0; i < m_kindRadios.size(); ++i)
        if (m_kindRadios.at(i)->isChecked())
            return &kinds().at(i);
    return nullptr;
}

void TForm_ReportSallerSumWorkStuff::workOutKind()
{
    const Kind *k = checkedKind();
    // Both no kind and a refused right end as 0. With Radio_TSale checked, FactorType becomes 6 if
    // StrSaleStuff grants the right, otherwise 0.
    FactorType = k && mayReport(k->rightsColumn, kReportRight) ? k->kind : 0;
}

void TForm_ReportSallerSumWorkStuff::tell(const QString &message) const
{
    // Without prompts the message is dropped, while the caller's check still fails as before.
    if (AccountPrompts *p = prompts())
        p->tell(message, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool TForm_ReportSallerSumWorkStuff::rangeHolds() const
{
    MarketerTotalsRules::Check check;
    // Only the range whose radio is checked is tested; whatever stands in the other pair cannot
    // stop a run.
    if (Radio_SFactorNum->isChecked()) {
        check = MarketerTotalsRules::numberRange(Ed_FactorNum01->text(), Ed_FactorNum02->text());
    } else {
        // Each date is tested by itself before their order is compared, and the second is not
        // looked at when the first fails.
        if (!dateHolds(MaskDate_01->text()) || !dateHolds(MaskDate02->text()))
            return false;
        check = MarketerTotalsRules::dateOrder(MaskDate_01->text(), MaskDate02->text());
    }
    // The message and the verdict are separate: a check that holds may still carry a message, and
    // it is shown.
    if (!check.message.isEmpty())
        tell(check.message);
    return check.holds;
}

void TForm_ReportSallerSumWorkStuff::Bit_ViewClick()
{
    workOutKind();
    // These conditions end the run silently and leave the grid as it was.
    if (FactorType == 0 || TS4_CanView != kReady || !env())
        return;
    // The range and the parties are both judged before leaving, so a user with mistakes in both
    // hears of them in one go.
    const bool range = rangeHolds();
    const bool parties = MarketerTotalsRules::partyHolds(Radio_AllAcc->isChecked(), Ed_IdAcc->text())
                         && MarketerTotalsRules::partyHolds(Radio_AllSaller->isChecked(), Ed_SallerID->text());
    if (!parties)
        tell(MarketerTotalsRules::partyMessage());
    if (!range || !parties)
        return;
    // The old rows are dropped only after all checks have passed; a refused run leaves them on
    // screen.
    closeReport();
    const bool byNumber = Radio_SFactorNum->isChecked();
    // The number parameters are 0 unless the number range is chosen: numbers 100 to 200 send 100
    // and 200, a date range sends 0 and 0. The date texts are sent in both cases. An empty account
    // or marketer text goes out when the radio for all is checked, whatever the hidden edit holds.
    openReport(u"AV_ReportSallerSumWorkStuff"_s,
               {{u"@IdMain"_s, 0},
                {u"@IdAcc_In"_s, Radio_AllAcc->isChecked() ? QString() : Ed_IdAcc->text()},
                {u"@IdWorkInput_01"_s, byNumber ? Ed_FactorNum01->text().toLongLong() : 0},
                {u"@IdWorkInput_02"_s, byNumber ? Ed_FactorNum02->text().toLongLong() : 0},
                {u"@DocDate01"_s, MaskDate_01->text()},
                {u"@DocDate02"_s, MaskDate02->text()},
                {u"@WorkDate01"_s, QString()},
                {u"@WorkDate02"_s, QString()},
                {u"@IDSaller"_s, Radio_AllSaller->isChecked() ? QString() : Ed_SallerID->text()},
                {u"@Ts4Print_In"_s, 0},
                {u"@IdStatus_In"_s, 0},
                {u"@IDInput_In"_s, FactorType},
                {u"@YearsID_In"_s, qint64(env()->details().YearsID)}},
               false);
    DataGridModel *model = DBGrid_Work->dataModel();
    model->setFooterTextOf(u"WorkName"_s, u"----"_s);
    model->setFooterTextOf(u"CodeAcc"_s, u"----"_s);
}

// ------------------------------------------------------------------ commands

void TForm_ReportSallerSumWorkStuff::Bit_PrintReportClick()
{
    const Kind *k = checkedKind();
    const QString title = windowTitle() + u" از فاکتور  :  "_s + (k ? k->printText : QString()) + u"\r\n\r\n از تاریخ "_s
                          + MaskDate_01->text() + u" تا "_s + MaskDate02->text() + u"\r\n\r\n"_s
                          + (Radio_AllAcc->isChecked() ? u"با همه طرف حساب ها"_s
                                                       : u"با طرف حساب به نام  :  "_s + Ed_Name->text());
    printGridAsked(DBGrid_Work, title, false);
}

QString TForm_ReportSallerSumWorkStuff::exportSheet()
{
    // Names the file and heading after the checked kind and describes the range in use: with
    // Radio_TSale checked the name is AllWorkStuff_Sale.
    const Kind *k = checkedKind();
    const QString range = Radio_SFactorNum->isChecked()
                              ? u"از شماره: "_s + Ed_FactorNum01->text() + u" تا "_s + Ed_FactorNum02->text()
                              : u"از تاریخ: "_s + MaskDate_01->text() + u" تا "_s + MaskDate02->text();
    return exportGrid(DBGrid_Work, u"AllWorkStuff_"_s + (k ? k->exportWord : QString()),
                      u"فاکتور "_s + (k ? k->caption : QString()), range);
}

void TForm_ReportSallerSumWorkStuff::editMarketer()
{
    // IDSaller is not among the grid's columns; it is read from the current row of the report
    // table. An id of 0 or less opens nothing, nor does a missing editAccount.
    const qint64 marketer = CurrentRow::whole(reportTable(), u"IDSaller"_s);
    if (marketer > 0 && work().editAccount)
        work().editAccount(marketer);
}

void TForm_ReportSallerSumWorkStuff::marketerReport()
{
    openForm(kAccountReport, u"گزارش حساب"_s, CurrentRow::whole(reportTable(), u"IDSaller"_s), QString(), QString());
}

// ------------------------------------------------------------------ pickers and keys

void TForm_ReportSallerSumWorkStuff::pick(bool marketer, int key, const QString &keyText)
{
    // The kind is worked out afresh because it decides which accounts the picker is asked for.
    workOutKind();
    HeaderLookupTarget t;
    t.Ed_IdAcc = marketer ? Ed_SallerID : Ed_IdAcc;
    t.Ed_Name = marketer ? Ed_Saller : Ed_Name;
    t.PriorObj = MaskDate_01;
    t.NextObj = t.Ed_Name;
    // The marketers of the kind's side; none without an admitted kind.
    const int side = FactorType == 0 ? 0 : PaymentListKinds::marketerPickerKind(FactorType, 0);
    // With an admitted Radio_TSale the counterparty picker gets code 6 at level 2, while the
    // marketer picker gets what marketerPickerKind makes of 6, at level 0.
    t.kindCode = marketer ? side : FactorType;
    showAccountPicker(t, marketer ? kMarketerLevel : kCounterpartyLevel, key, keyText, kCustomList, true);
}

bool TForm_ReportSallerSumWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    const bool nameEdit = watched == Ed_Name || watched == Ed_Saller;
    // Entering an edit checks the radio it belongs to. setChecked() does not emit clicked, so
    // moving the focus neither clears a party nor starts a run. The event is not consumed and
    // still reaches the base class below.
    if (event->type() == QEvent::FocusIn) {
        if (nameEdit)
            findChild<QRadioButton *>(watched == Ed_Name ? u"Radio_SelAcc"_s : u"Radio_SelSaller"_s)->setChecked(true);
        else if (watched == Ed_FactorNum01 || watched == Ed_FactorNum02)
            Radio_SFactorNum->setChecked(true);
        else if (watched == MaskDate_01 || watched == MaskDate02)
            Radio_SDate->setChecked(true);
    }
    if (event->type() != QEvent::KeyPress)
        return InvoiceWorkForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int k = key->key();
    // Backspace and Delete are listed because their text is not printable. The printable test
    // admits letters whose key codes lie outside 0 to Z, such as Persian ones. Space, Tab and
    // Enter trim to nothing and pass on, so the focus can still leave the edit.
    if (nameEdit && (k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3 || (k >= Qt::Key_0 && k <= Qt::Key_Z)
                     || (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint()))) {
        pick(watched == Ed_Saller, k, key->text().trimmed());
        return true;
    }
    // Enter on the radio leads to the name edit, and the focus arriving there checks the radio.
    if (watched == findChild<QRadioButton *>(u"Radio_SelAcc"_s) && isEnter(k)) {
        Ed_Name->setFocus();
        return true;
    }
    if (watched == DBGrid_Work && k == Qt::Key_F4 && plainKey(key)) {
        searchColumn(DBGrid_Work);
        return true;
    }
    const bool rangeEdit = watched == Ed_FactorNum01 || watched == Ed_FactorNum02 || watched == MaskDate_01
                           || watched == MaskDate02;
    // Enter and Down go to the next widget in the focus chain, Up to the one before.
    if (rangeEdit && (isEnter(k) || k == Qt::Key_Down || k == Qt::Key_Up)) {
        focusNextPrevChild(k != Qt::Key_Up);
        return true;
    }
    return InvoiceWorkForm::eventFilter(watched, event);
}
