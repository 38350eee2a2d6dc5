/*
 * Shows a list of invoices for a date range, narrowed by ticked kinds, an account and a marketer;
 * a second mode adds sending sale invoices to the tax system and reading its answers. The
 * constructor just builds widgets, and prepare() then settles the mode, resets the filters, makes
 * a first run and calls applyMode(). Bit_F5Click() turns the widgets into procedure parameters and
 * opens the report table, from which the edit, print, account and tax actions take the focused or
 * ticked rows. Keys picked in the account picker travel through hidden edits, while names stand in
 * visible ones. The tax session is opened on first use and shares the end date with MaskDate02 in
 * both directions.
 */
#include "reports/goods/TForm_ReportMainWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/EntryHeaderControls.h"
#include "hub/lookups/TaxListEntry.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportColumns.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceListRules.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with Employer2_Ts4UseTafsili in both Bit_F5Click() and params(): the procedure name and
// its parameter names have to switch together.
constexpr int kUseDetailAccounts = 11;
// Rights levels given to mayReport(): listing a kind, fetching answers and showing them ask for
// kReportRight, sending asks for kEditRight.
constexpr int kReportRight = 4;
constexpr int kEditRight = 2;
// The answer of showDatePayment that brings the WorkDate column back; it is unrelated to
// kUseDetailAccounts, though both are 11.
constexpr int kShowDueDate = 11;
constexpr int kSale = 6;
constexpr int kBuy = 7;
constexpr int kTurnover = 255;
// Replaces the start days of the settings in tax mode, see setDefaultDates().
constexpr int kTaxDays = 21;
// choose() passes this for the party, whose box accepts an account or a group, and
// kPostingAccounts for the marketer.
constexpr int kAnyAccounts = 2;
constexpr int kPostingAccounts = 0;
constexpr int kCustomProcedure = 12;
// Combo positions count from 0 while the captions count from 1, so the item captioned 7 sits at
// index 6 and the one captioned 4 at index 3. Reordering the lists in buildTaxChoices() means
// changing these too.
constexpr int kExportPattern = 6;      // "7- صادرات"
constexpr int kReturnSubject = 3;      // "4- برگشت"
const QSize kLeast(980, 600);
const QSize kDesigned(1300, 680);
const QString kSaleRights = u"StrSaleStuff"_s;

using ReportColumns::of;

// Both titles belong to the one FeePure column: listColumns() starts with this one and applyMode()
// puts in the other for tax mode.
const QString kPayableTitle = u"قابل پرداخت       (خالص فاکتور)"_s;
const QString kTaxPayableTitle = u"قابل پرداخت       (سامانه مودیان)"_s;

// Field names here are also keys elsewhere: showDueDate() looks up WorkDate, applyMode() looks up
// FeePure, and bindGrid() and fillSelectionTotals() write footer texts by field name. Renaming a
// field here alone cuts those links without a compile error.
QList<GridColumn> listColumns()
{
    using F = GridColumn::Footer;
    return {of(u"WorkName"_s, u"فاکتور|نوع"_s, 70),
            of(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            of(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, F::Count),
            of(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
            of(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
            of(u"WorkDate"_s, u"فاکتور|سررسید"_s, 80),
            of(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 60),
            of(u"NameAcc"_s, u"طرف حساب"_s, 180),
            of(u"FeePure"_s, kPayableTitle, 110, F::Sum),
            of(u"SumFeeTrueRow"_s, u"جمع اولیه"_s, 100, F::Sum),
            of(u"SumFeeDisCount"_s, u"جمع تخفیف"_s, 90, F::Sum),
            of(u"SumFeeTax"_s, u"جمع مالیات"_s, 90, F::Sum),
            of(u"AllFeePluss"_s, u"جمع اضافات"_s, 90, F::Sum),
            of(u"AllFeeMinus"_s, u"جمع کسورات"_s, 90, F::Sum),
            of(u"FeeSallerCent"_s, u"مبلغ بازاریاب"_s, 90, F::Sum),
            of(u"CarNumber"_s, u"پ.خودرو"_s, 70),
            of(u"transferee"_s, u"تحويل گيرنده"_s, 90),
            of(u"Mn_Explanation"_s, u"توضيح"_s, 150),
            of(u"NameSaller"_s, u"بازاریاب"_s, 110),
            of(u"NameDriverCar"_s, u"راننده"_s, 100),
            of(u"NameDistribution"_s, u"پخش کننده"_s, 100),
            of(u"StrTaxReferenceStatus"_s, u"سامانه مودیان|وضعیت"_s, 90),
            of(u"TaxReferenceNumber"_s, u"سامانه مودیان|شناسه پیگیری"_s, 120),
            of(u"TaxId"_s, u"سامانه مودیان|شماره منحصر به فرد"_s, 160),
            of(u"TaxShortResult"_s, u"سامانه مودیان|شماره خطا"_s, 90),
            of(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 120),
            of(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 120)};
}

// Colours one cell for the delegate that applyMode() installs. The verdict comes from three values
// of the row (kind, reference status and short result), and fields outside the tax columns get an
// empty look, leaving them to the delegate's defaults.
GridRowLook taxLook(const MemoryTable &table, int pos, const QString &field)
{
    if (!InvoiceListRules::taxColoured(field))
        return {};
    // A table without this column gives a negative index; the short result then counts as empty
    // and the row is still classified by its kind and status.
    const int shortField = table.fieldIndex(u"TaxShortResult"_s);
    const QString shortResult = shortField < 0 ? QString() : table.valueAt(pos, shortField).toString();
    const InvoiceListRules::TaxLook look =
        InvoiceListRules::taxLookOf(int(GridRowDelegate::number(table, pos, u"ID_Input"_s)),
                                    int(GridRowDelegate::number(table, pos, u"TaxReferenceStatus"_s)), shortResult);
    GridRowLook out;
    // Black is the base for every verdict; Cancelling alone replaces it with red, on a grey
    // ground.
    out.text = Qt::black;
    switch (look) {
    case InvoiceListRules::TaxLook::Cancelling:
        out.text = Qt::red;
        out.background = QColor(0xE3, 0xE3, 0xE3);
        break;
    case InvoiceListRules::TaxLook::NotSentOrAccepted: out.background = Qt::white; break;
    case InvoiceListRules::TaxLook::CancelledOrCorrected: out.background = Qt::magenta; break;
    case InvoiceListRules::TaxLook::Answered: out.background = QColor(0xC0, 0xDC, 0xC0); break;
    case InvoiceListRules::TaxLook::Other: out.background = QColor(0xFF, 0xFF, 0xE1); break;
    }
    return out;
}

// Starts on the first item, so currentIndex() is 0 and not -1; taxChoices() adds 1 to it and needs
// a real position.
QComboBox *namedList(const char *name, const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

// Starts hidden and read-only. The parent given here owns the memo, so nothing has to delete it.
QPlainTextEdit *namedMemo(const char *name, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->hide();
    return memo;
}

// Takes the amount as a 64-bit integer and formats its decimal digits, so a large sum is not
// rounded through a floating type on the way.
QString amountText(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

using ReportControls::namedBox;
using ReportControls::namedEdit;

} // namespace

// C++ initialises the base before m_list, so services.report is read while the struct is still
// whole, and the rest is moved afterwards. No report is run here; that waits for prepare().
TForm_ReportMainWorkStuff::TForm_ReportMainWorkStuff(InvoiceListServices services, QWidget *parent)
    : ReportForm(services.report, Design{InvoiceListRules::kTurnoverMode, InvoiceListRules::kTurnoverMode, kDesigned,
                                         kLeast},
                 parent),
      m_list(std::move(services))
{
    setObjectName(u"Form_ReportMainWorkStuff"_s);
    setWindowTitle(u"گردش کلی فاکتورها"_s);
    buildUi();
}

TForm_ReportMainWorkStuff::~TForm_ReportMainWorkStuff() = default;

// Tells the tax mode from FormNUpMenu, which prepare() assigns, so the answer is not settled
// before that step. Callers ask anew instead of keeping a copy.
bool TForm_ReportMainWorkStuff::taxMode() const
{
    return FormNUpMenu == InvoiceListRules::kTaxMode;
}

// ------------------------------------------------------------------ layout

void TForm_ReportMainWorkStuff::buildUi()
{
    // Order matters in places: the grid has to exist before buildMenu() and the connections below
    // use it, and widgets join the layout from top to bottom. The click handlers made in
    // buildParties() name edits that buildCarriers() creates later, which works because they run
    // on a click, after both.
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    row->addWidget(buildDates(Panel_Work));
    row->addWidget(buildKinds(Panel_Work));
    row->addWidget(buildParties(Panel_Work), 1);
    row->addWidget(buildTaxChoices(Panel_Work));
    reportLayout()->addWidget(Panel_Work);
    reportLayout()->addWidget(buildCarriers());
    DBGrid_Work = addReportGrid("DBGrid_Work", listColumns(), ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    buildMemos();
    reportLayout()->addWidget(buildButtons());
    buildMenu();
    // Sends the grid's key presses through eventFilter(), where the Ctrl shortcuts shown in the
    // popup menu are handled.
    DBGrid_Work->installEventFilter(this);
    // Ticking or unticking rows recomputes the ticked footer from scratch instead of adding and
    // subtracting single rows.
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionTotals(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printInvoice(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printList(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { editInvoice(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { printInvoice(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
}

QWidget *TForm_ReportMainWorkStuff::buildDates(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    MaskDate01 = namedEdit("MaskDate01", box);
    MaskDate02 = namedEdit("MaskDate02", box);
    for (QLineEdit *edit : {MaskDate01, MaskDate02}) {
        // Eight digits and two slashes make ten characters, as in 1403/01/05. The underscore marks
        // an empty place on screen.
        edit->setInputMask(u"9999/99/99;_"_s);
        edit->setMaxLength(10);
        // Keeps the year on the left even when the window itself runs right to left.
        edit->setLayoutDirection(Qt::LeftToRight);
        // Enter and the arrow keys of both dates go through eventFilter() to dateKey().
        edit->installEventFilter(this);
    }
    Label9 = new QLabel(u"---"_s, box);
    Label9->setObjectName(u"Label9"_s);
    grid->addWidget(new QLabel(u"از تاریخ"_s, box), 0, 0);
    grid->addWidget(MaskDate01, 0, 1);
    grid->addWidget(new QLabel(u"تا تاریخ"_s, box), 1, 0);
    grid->addWidget(MaskDate02, 1, 1);
    grid->addWidget(Label9, 2, 0, 1, 2);
    return box;
}

QWidget *TForm_ReportMainWorkStuff::buildKinds(QWidget *parent)
{
    auto *group = new QGroupBox(u"  نوع فاکتور     "_s, parent);
    group->setObjectName(u"Group_Kinds"_s);
    auto *grid = new QGridLayout(group);
    // The boxes fill two columns: box 3, for instance, lands in row 3 / 2 = 1, column 3 % 2 = 1.
    int i = 0;
    for (const InvoiceListRules::Kind &k : InvoiceListRules::kinds()) {
        QCheckBox *box = namedBox(k.box, k.caption, group);
        // tickedKinds() reads this property back, so the box itself carries its kind number and no
        // second table is needed.
        box->setProperty("kind", k.kind);
        m_kindBoxes << box;
        grid->addWidget(box, i / 2, i % 2);
        ++i;
    }
    // These three pointers rest on the order of InvoiceListRules::kinds(): buy at 0, sale at 1,
    // sale return at 3. Reordering that list would make the due date, the tax mode and the send
    // check look at the wrong box.
    Check_TBuy = m_kindBoxes.at(0);
    Check_TSale = m_kindBoxes.at(1);
    Check_TReSale = m_kindBoxes.at(3);
    return group;
}

QWidget *TForm_ReportMainWorkStuff::buildParties(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    // Builds one choice of "all" or "a specific account" and writes its widgets into the members
    // passed by reference. Each pair of radios has its own group box as parent, and Qt makes
    // radios exclusive among siblings, so choosing a party does not undo the choice of marketer.
    const auto group = [box](const QString &caption, const char *all, const char *chosen, const char *name,
                             QRadioButton *&allRadio, QRadioButton *&chosenRadio, QLineEdit *&edit) {
        auto *g = new QGroupBox(caption, box);
        auto *row = new QHBoxLayout(g);
        allRadio = new QRadioButton(u"همه"_s, g);
        allRadio->setObjectName(QString::fromLatin1(all));
        chosenRadio = new QRadioButton(u"حساب خاص"_s, g);
        chosenRadio->setObjectName(QString::fromLatin1(chosen));
        edit = namedEdit(name, g);
        // The name is not typed directly: key presses and clicks on this edit open the account
        // picker through eventFilter(), and the matching key goes to a hidden edit.
        edit->setReadOnly(true);
        edit->setMaxLength(40);
        row->addWidget(allRadio);
        row->addWidget(chosenRadio);
        row->addWidget(edit, 1);
        return g;
    };
    column->addWidget(group(u"  طرف یا گروه حساب    "_s, "Radio_AllAcc", "Radio_SelAcc", "Ed_Name", Radio_AllAcc,
                            Radio_SelAcc, Ed_Name));
    // Kept as a member because applyMode() hides this group in tax mode, where the marketer is not
    // a filter.
    Group_Saller = static_cast<QGroupBox *>(group(u"  همکار / بازاریاب    "_s, "Radio_AllSaller", "Radio_SelSaller",
                                                  "Ed_Saller", Radio_AllSaller, Radio_SelSaller, Ed_Saller));
    Group_Saller->setObjectName(u"Group_Saller"_s);
    column->addWidget(Group_Saller);
    for (QLineEdit *edit : {Ed_Name, Ed_Saller})
        edit->installEventFilter(this);
    for (QRadioButton *radio : {Radio_SelAcc, Radio_SelSaller})
        radio->installEventFilter(this);
    // Clears the name and its hidden key together so that they cannot disagree. The clicked signal
    // answers the user and not setChecked(), so prepare() ticking this radio does not run it;
    // params() looks at the radio before it uses the key.
    connect(Radio_AllAcc, &QRadioButton::clicked, this, [this] {
        Ed_Name->clear();
        Ed_IdAcc->clear();
    });
    connect(Radio_AllSaller, &QRadioButton::clicked, this, [this] {
        Ed_Saller->clear();
        Ed_SallerID->clear();
    });
    return box;
}

QWidget *TForm_ReportMainWorkStuff::buildTaxChoices(QWidget *parent)
{
    Group_Movadian = new QGroupBox(u"  ویژگی های  صورتحساب  ها برای ارسال    "_s, parent);
    Group_Movadian->setObjectName(u"Group_Movadian"_s);
    auto *grid = new QGridLayout(Group_Movadian);
    // taxChoices() sends the position in these lists plus 1, which matches the number at the start
    // of each caption. Items must therefore keep their order, and a new one belongs at the end.
    RzCombo_Inty = namedList("RzCombo_Inty",
                             {u"1- اطلاعات کامل فروشنده، خریدار و کالا با ثبت در کارپوشه هردو طرف"_s,
                              u"2- اطلاعات فقط فروشنده و کالا، تسویه نقدی با ثبت کارپوشه فقط فروشنده"_s},
                             Group_Movadian);
    RzCombo_Inp = namedList("RzCombo_Inp",
                            {u"1- فروش"_s, u"2- فروش ارزی"_s, u"3- طلا و جواهر"_s, u"4- پیمانکار"_s, u"5- قبض خدمت"_s,
                             u"6- بلیط هواپیما"_s, u"7- صادرات"_s},
                            Group_Movadian);
    RzCombo_Ins = namedList("RzCombo_Ins", {u"1- اصلی"_s, u"2- اصلاحی"_s, u"3- ابطالی"_s, u"4- برگشت"_s}, Group_Movadian);
    RzCombo_Setm = namedList("RzCombo_Setm", {u"1- نقد"_s, u"2- نسیه"_s}, Group_Movadian);
    const QList<std::pair<QString, QComboBox *>> lists{
        {u"نوع"_s, RzCombo_Inty}, {u"الگو"_s, RzCombo_Inp}, {u"موضوع"_s, RzCombo_Ins}, {u"روش تسویه"_s, RzCombo_Setm}};
    for (int i = 0; i < lists.size(); ++i) {
        grid->addWidget(new QLabel(lists[i].first, Group_Movadian), i, 0);
        grid->addWidget(lists[i].second, i, 1);
    }
    // The activated signal comes from a choice by the user, not from code that sets the index.
    connect(RzCombo_Inp, &QComboBox::activated, this, [this] { applyPattern(); });
    connect(RzCombo_Inty, &QComboBox::activated, this, [this] { applyInvoiceType(); });
    // Stays hidden until applyMode() finds the tax mode.
    Group_Movadian->hide();
    return Group_Movadian;
}

// Holds the values that have no place on screen: the keys of the chosen account and marketer,
// which params() reads, and three more widgets that choose() must hand to the account picker. The
// panel is hidden as a whole, yet its edits keep working as storage.
QWidget *TForm_ReportMainWorkStuff::buildCarriers()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(Panel1);
    Ed_IdAcc = namedEdit("Ed_IdAcc", Panel1);
    Ed_SallerID = namedEdit("Ed_SallerID", Panel1);
    Ed_Shakh = namedEdit("Ed_Shakh", Panel1);
    Ed_Free = namedEdit("Ed_Free", Panel1);
    Label_ViewAccFee = new QLabel(Panel1);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_IdAcc, Ed_SallerID, Ed_Shakh, Ed_Free, Label_ViewAccFee})
        row->addWidget(w);
    Panel1->hide();
    return Panel1;
}

void TForm_ReportMainWorkStuff::buildMemos()
{
    Memo4TaxMovadian = namedMemo("Memo4TaxMovadian", this);
    Memo4_ErrorMainWork = namedMemo("Memo4_ErrorMainWork", this);
    Memo4_ErrorRowWork = namedMemo("Memo4_ErrorRowWork", this);
    Memo4_ResultReference = namedMemo("Memo4_ResultReference", this);
    Memo4_ShortResultReference = namedMemo("Memo4_ShortResultReference", this);
    // These three take a place in the layout and are watched, because eventFilter() hides them
    // again when they lose the focus.
    for (QPlainTextEdit *memo : {Memo4_ErrorMainWork, Memo4_ErrorRowWork, Memo4_ResultReference}) {
        memo->installEventFilter(this);
        reportLayout()->addWidget(memo);
    }
}

QWidget *TForm_ReportMainWorkStuff::buildButtons()
{
    QWidget *panel = buttonPanel(
        {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
         {"Bit_F2", u"ويرايش فاکتور F2"_s, [this] { editInvoice(); }},
         {"Bit_F11", u"چاپF11"_s, [this] { printList(); }},
         {"Bit_TPTax", u"ارسال به مودیان"_s, [this] { N_Send4TaxMovadionClick(); }},
         {"Bit_TPTaxGetResult", u"دریافت پاسخ ارسال"_s, [this] { N_GetResultREFERENCE4TaxMovadionClick(); }},
         {"Bit_TPTaxShowResult", u"نمایش پاسخ ارسال"_s, [this] { N_ShowResultREFERENCE4TaxMovadionClick(); }},
         {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
         // Reached by keys and menu items only.
         {"Bit_F10", QString(), [this] { printInvoice(); }},
         {"Bit_F4", QString(), [this] { searchColumn(); }}});
    // The order of the names counts: the three tax buttons enter m_taxButtons as 0 send, 1 fetch
    // and 2 show, and the click handlers and the menu address them by these numbers.
    for (const char *name : {"Bit_TPTax", "Bit_TPTaxGetResult", "Bit_TPTaxShowResult", "Bit_F10", "Bit_F4"}) {
        // Each name must be one given to buttonPanel() above, since the found button is used
        // directly.
        auto *button = panel->findChild<QPushButton *>(QString::fromLatin1(name));
        button->hide();
        if (QLatin1String(name).startsWith(QLatin1String("Bit_TP")))
            m_taxButtons << button;
    }
    return panel;
}

// Builds the grid's context menu. Shortcuts in the captions are just text; the keys themselves are
// bound in buildUi() and eventFilter().
void TForm_ReportMainWorkStuff::buildMenu()
{
    PopupMenu_Stuff = new QMenu(this);
    PopupMenu_Stuff->setObjectName(u"PopupMenu_Stuff"_s);
    const auto item = [this](const QString &name, const QString &text, std::function<void()> run) {
        QAction *a = PopupMenu_Stuff->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    item(u"N_PrintReport"_s, u"چاپ گزارش F11"_s, [this] { printList(); });
    item(u"N_EditFactore"_s, u"ویرایش فاکتور F2"_s, [this] { editInvoice(); });
    item(u"N_PrintFactore"_s, u"چاپ فاکتور F10"_s, [this] { printInvoice(); });
    item(u"N2"_s, u"چاپ رسید/حواله انبار"_s, [this] { printStorePaper(); });
    PopupMenu_Stuff->addSeparator();
    item(u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    item(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F6"_s, [this] { reportAccount(); });
    PopupMenu_Stuff->addSeparator();
    // The three tax actions are kept in local pointers so that the aboutToShow handler below can
    // enable or disable them.
    QAction *send = item(u"N_Send4TaxMovadion"_s, u"ارسال به سامانه مودیان"_s, [this] { N_Send4TaxMovadionClick(); });
    QAction *fetch = item(u"N_GetResultREFERENCE4TaxMovadion"_s, u"دریافت پاسخ از سامانه مودیان"_s,
                          [this] { N_GetResultREFERENCE4TaxMovadionClick(); });
    QAction *show = item(u"N_ShowResultREFERENCE4TaxMovadion"_s, u"شرح کامل پاسخ از سامانه مودیان"_s,
                         [this] { N_ShowResultREFERENCE4TaxMovadionClick(); });
    PopupMenu_Stuff->addSeparator();
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportList(); });
    item(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); });
    item(u"N_RaisSelected"_s, u"راس گیری انتخاب شده ها"_s, [this] { averageSelected(); });
    PopupMenu_Stuff->addSeparator();
    item(u"N_SelectAllRow"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); });
    item(u"N_DeselectAllRow"_s, u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); });
    // The states are worked out at each opening because mode, rights and ticks change after the
    // menu is built. The actions copy the state of the hidden or shown tax buttons, and sending
    // also needs the sale box ticked.
    connect(PopupMenu_Stuff, &QMenu::aboutToShow, this, [this, send, fetch, show] {
        const bool tax = taxMode() && m_taxButtons.first()->isEnabled();
        send->setEnabled(tax && Check_TSale->isChecked());
        fetch->setEnabled(taxMode() && m_taxButtons.at(1)->isEnabled());
        show->setEnabled(taxMode() && m_taxButtons.at(2)->isEnabled());
    });
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this grid, Qt reports the position in viewport coordinates, so the
    // viewport does the mapping; the grid's own mapping would shift the menu by the size of the
    // headers.
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Stuff->popup(DBGrid_Work->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ show

void TForm_ReportMainWorkStuff::prepare()
{
    // Brings the form to its starting state. The mode comes first because the dates, the kind list
    // and applyMode() all depend on taxMode().
    traceStep(1);
    for (QPlainTextEdit *memo :
         {Memo4TaxMovadian, Memo4_ErrorMainWork, Memo4_ErrorRowWork, Memo4_ResultReference, Memo4_ShortResultReference})
        memo->hide();
    Panel1->hide();
    traceStep(2);
    // The menu code is read from an edit found by its object name; if there is none, modeOf() gets
    // an empty string and decides the mode from that.
    const QLineEdit *code = findChild<QLineEdit *>(u"Ed_FormNUpMenu"_s);
    FormNUpMenu = InvoiceListRules::modeOf(code ? code->text() : QString());
    setFormNUpMenu(FormNUpMenu);
    traceStep(3);
    setLayoutTopic(taxMode() ? InvoiceListRules::kTaxMode : InvoiceListRules::kTurnoverMode);
    traceStep(4);
    // Must follow the mode, as tax mode takes its own span of days.
    setDefaultDates();
    traceStep(5);
    // Unticks the kinds before the run below, so that run starts from an empty choice whatever was
    // ticked before.
    for (QCheckBox *box : std::as_const(m_kindBoxes))
        box->setChecked(false);
    Radio_AllAcc->setChecked(true);
    Radio_AllSaller->setChecked(true);
    traceStep(6);
    // Runs before applyMode(), which ticks the sale box in tax mode; that tick therefore does not
    // start a query here, and the user asks for the list with F5.
    Bit_F5Click();
    traceStep(7);
    applyMode();
    traceStep(8);
    MaskDate01->setFocus();
    traceStep(9);
}

// Writes the step number with at least two digits: 1 becomes "RpMnWs: 01" and 15 becomes "RpMnWs:
// 15". prepare() uses 1 to 9 and Bit_F5Click() 11 to 15, so the last line in the trace shows how
// far the form got. Without an environment nothing is written.
void TForm_ReportMainWorkStuff::traceStep(int step) const
{
    if (env())
        env()->documentTrace().traceLine(u"RpMnWs: %1"_s.arg(step, 2, 10, QLatin1Char('0')));
}

// Fills both date boxes, or leaves them as they are when there is no environment. Tax mode passes
// kTaxDays and 0; the other mode takes its days from the settings callback, or from a default
// InvoiceListSettings if none was given.
void TForm_ReportMainWorkStuff::setDefaultDates()
{
    if (!env())
        return;
    if (taxMode()) {
        MaskDate01->setText(defaultStart(kTaxDays, kSale));
        MaskDate02->setText(defaultEnd(0, kSale));
        return;
    }
    const InvoiceListSettings days = m_list.settings ? m_list.settings() : InvoiceListSettings{};
    MaskDate01->setText(defaultStart(days.startDays, kSale));
    MaskDate02->setText(defaultEnd(days.endDays, kSale));
}

// Fits the widgets to the mode. Visibility is set for both modes; what follows the early return
// applies to tax mode alone.
void TForm_ReportMainWorkStuff::applyMode()
{
    const bool tax = taxMode();
    for (QPushButton *button : std::as_const(m_taxButtons))
        button->setVisible(tax);
    // The sale box is the one kind left visible in tax mode. A hidden box may still carry a tick,
    // which is why tickedKinds() repeats this test.
    for (QCheckBox *box : std::as_const(m_kindBoxes))
        box->setVisible(!tax || box == Check_TSale);
    Check_TSale->setEnabled(true);
    Check_TReSale->setEnabled(true);
    Group_Saller->setVisible(!tax);
    Group_Movadian->setVisible(tax);
    if (!tax)
        return;
    // Works on a copy of the column list, so the new title takes effect when the whole list is set
    // back.
    QList<GridColumn> columns = DBGrid_Work->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == QLatin1String("FeePure"))
            c.Title = kTaxPayableTitle;
    DBGrid_Work->setGridColumns(columns);
    Check_TSale->setChecked(true);
    // Qt's views do not take ownership of a delegate, hence the grid is passed as its parent as
    // well.
    DBGrid_Work->setItemDelegate(new GridRowDelegate(&taxLook, DBGrid_Work));
    // The tax actions need both a tax entry and its ready() answer; without them the three buttons
    // stay visible but disabled, and so do their menu items.
    const bool ready = m_list.tax && m_list.tax->ready();
    // Sending, cancelling and correcting change stored invoices; getting and
    // showing verdicts only read them.
    m_taxButtons.at(0)->setEnabled(ready && mayReport(kSaleRights, kEditRight));
    m_taxButtons.at(1)->setEnabled(ready && mayReport(kSaleRights, kReportRight));
    m_taxButtons.at(2)->setEnabled(ready && mayReport(kSaleRights, kReportRight));
    if (ready && m_list.tax->clearToken)
        m_list.tax->clearToken();
}

// Ticked rows are addressed by record number, so ticks carried over from an earlier result would
// point at different invoices.
void TForm_ReportMainWorkStuff::finish()
{
    DBGrid_Work->clearSelectedRows();
}

// ------------------------------------------------------------------ run

void TForm_ReportMainWorkStuff::bindGrid()
{
    // Bit_F5Click() calls this ahead of its checks, so the earlier report is closed and the column
    // filters are dropped even when the run ends early.
    closeReport();
    DBGrid_Work->dataModel()->clearFilters();
    // These four columns have no count or sum in listColumns(), so their footers get a fixed
    // filler.
    for (const QString &field : {u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s})
        DBGrid_Work->dataModel()->setFooterTextOf(field, u"----"_s);
}

void TForm_ReportMainWorkStuff::Bit_F5Click()
{
    // Runs the report in stages, each of which may end it: view right and environment, permitted
    // kinds, then the parties. Nothing is queried until the last stage.
    traceStep(11);
    Label9->setText(u"---"_s);
    // Reset first so that a run that ends early leaves no kind from the run before; choose()
    // passes this value on to the account picker.
    FactorType = 0;
    bindGrid();
    traceStep(12);
    // The test of env() also covers params() and the procedure choice below, which use the
    // environment without asking again.
    if (TS4_CanView != 11 || !env())
        return;
    traceStep(13);
    // Asked before the kinds are known, so a missing account or marketer is reported even when no
    // kind is ticked. The answer is applied further down.
    const bool chosen = partiesChosen();
    // The callback tells kindListOf() whether the user may report a kind, by finding that kind's
    // rights column; a kind that is not in the table counts as not permitted.
    const InvoiceListRules::KindList kinds = InvoiceListRules::kindListOf(
        tickedKinds(), taxMode(), [this](int kind) {
            for (const InvoiceListRules::Kind &k : InvoiceListRules::kinds())
                if (k.kind == kind)
                    return mayReport(k.rightsColumn, kReportRight);
            return false;
        });
    FactorType = unsigned(kinds.factorType);
    if (FactorType == 0)
        return;
    traceStep(14);
    showDueDate();
    // Opening the report takes a kind text of at least two characters and both parties settled;
    // the due date column has been adjusted by then in either case.
    if (kinds.text.size() <= 1 || !chosen)
        return;
    traceStep(15);
    // The procedure name and the parameter names built in params() depend on the same setting and
    // must stay in step.
    openReport(env()->details().Employer2_Ts4UseTafsili == kUseDetailAccounts ? u"AV_ReportMainWorkStuffNew"_s
                                                                              : u"AV_ReportMainWorkStuff"_s,
               params(kinds.text), false);
}

bool TForm_ReportMainWorkStuff::partiesChosen()
{
    // Both filters are checked without stopping at the first. If both keys are missing the user
    // gets two messages, and the focus ends on the marketer. Keys made of blanks count as missing,
    // and the marketer is skipped in tax mode because its group is hidden there.
    bool chosen = true;
    if (!Radio_AllAcc->isChecked() && Ed_IdAcc->text().trimmed().isEmpty()) {
        if (m_list.tell)
            m_list.tell(u"حساب را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s);
        Ed_Name->setFocus();
        chosen = false;
    }
    if (!taxMode() && !Radio_AllSaller->isChecked() && Ed_SallerID->text().trimmed().isEmpty()) {
        if (m_list.tell)
            m_list.tell(u"بازاریاب را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s);
        Ed_Saller->setFocus();
        chosen = false;
    }
    return chosen;
}

void TForm_ReportMainWorkStuff::showDueDate()
{
    // A negative index means the grid has no such column, and there is nothing to show or hide.
    const int due = DBGrid_Work->columnOf(u"WorkDate"_s);
    if (due < 0)
        return;
    // Sale wins when sale and buy are both ticked, so the setting is asked for kind 6. With
    // neither ticked the due date has no setting to follow and the column is hidden.
    const int kind = Check_TSale->isChecked() ? kSale : Check_TBuy->isChecked() ? kBuy : 0;
    if (kind == 0) {
        DBGrid_Work->setColumnHidden(due, true);
        return;
    }
    if (m_list.showDatePayment && m_list.showDatePayment(kind) == kShowDueDate)
        DBGrid_Work->setColumnHidden(due, false);
}

// Lists the kinds in the order of the boxes. In tax mode the sale box alone counts, so ticks left
// on boxes that applyMode() has hidden do not widen the query.
QList<int> TForm_ReportMainWorkStuff::tickedKinds() const
{
    QList<int> out;
    for (const QCheckBox *box : m_kindBoxes)
        if (box->isChecked() && (!taxMode() || box == Check_TSale))
            out << box->property("kind").toInt();
    return out;
}

// Builds the parameters for the procedure chosen in Bit_F5Click(). It uses env() unchecked, so the
// caller must have tested it. An "all" radio sends an empty string in place of the key, whatever
// the hidden edit still holds, and tax mode sends an empty marketer too.
ProcParams TForm_ReportMainWorkStuff::params(const QString &kinds) const
{
    const bool detail = env()->details().Employer2_Ts4UseTafsili == kUseDetailAccounts;
    // Tax mode shifts this value by kTaxPeriodOffset in the last parameter: a YearsID of 3 is sent
    // as 3 plus the offset, otherwise as 3.
    const int years = int(env()->details().YearsID);
    return {{u"@IdMain"_s, 0},
            {detail ? u"@IdTafsili_In"_s : u"@IdAcc_In"_s, Radio_AllAcc->isChecked() ? QString() : Ed_IdAcc->text()},
            {u"@DocDate01"_s, MaskDate01->text()},
            {u"@DocDate02"_s, MaskDate02->text()},
            {u"@WorkDate01"_s, QString()},
            {u"@WorkDate02"_s, QString()},
            {detail ? u"@IDTafsiliSaller_In"_s : u"@IDSaller"_s,
             Radio_AllSaller->isChecked() || taxMode() ? QString() : Ed_SallerID->text()},
            {u"@Ts4Print_In"_s, 0},
            {u"@IdStatus_In"_s, 0},
            {u"@IDInput_Str"_s, kinds},
            {u"@YearsID_In"_s, taxMode() ? years + InvoiceListRules::kTaxPeriodOffset : years}};
}

void TForm_ReportMainWorkStuff::fillSelectionTotals()
{
    DataGridModel *model = DBGrid_Work->dataModel();
    const QStringList &fields = InvoiceListRules::amountFields();
    const QList<int> recNos = DBGrid_Work->selectedRecNos();
    // With no ticks or no open table the ticked footers are removed, rather than shown as zeros.
    if (recNos.isEmpty() || !reportTable().Active()) {
        model->clearTickedFooterTexts();
        return;
    }
    // Record numbers count from 1 and table positions from 0, so ticked records 1 and 4 become
    // positions 0 and 3.
    QList<int> positions;
    for (int recNo : recNos)
        positions << recNo - 1;
    // Everything is added up before the first footer is written, so totals that leave the 64-bit
    // range end in the handler without a half-updated footer row.
    try {
        const InvoiceListRules::Totals totals = InvoiceListRules::totalsOf(
            reportTable(), positions, InvoiceListRules::mixesDirections(tickedKinds()));
        model->setTickedFooterTextOf(u"Id_WokInput"_s, QString::number(totals.count));
        // totals.sums runs parallel to amountFields(): sum i belongs to field i.
        for (qsizetype i = 0; i < fields.size(); ++i)
            model->setTickedFooterTextOf(fields[i], amountText(totals.sums[i]));
    } catch (const AmountOutOfRange &e) {
        reportError(e, true, u"The selected invoices' totals leave the 64-bit range"_s);
    }
}

// Gives the focused row as a position counted from 0, or -1 when the report has no rows.
int TForm_ReportMainWorkStuff::currentPos() const
{
    return hasRows() ? reportTable().RecNo() - 1 : -1;
}

// ------------------------------------------------------------------ the focused invoice

// Rows of the cancelling kinds have no editor of their own: the document
// opener would take them for vouchers, so F2 opens nothing for them.
void TForm_ReportMainWorkStuff::editInvoice()
{
    const int kind = int(rowWhole(u"ID_Input"_s));
    if (!hasRows() || !m_list.editDocument || kind == 666 || kind == 6661)
        return;
    // Kind comes first and key second here, while printInvoice takes the key first and the kind
    // second; both are whole numbers, so the compiler would accept a mix-up.
    m_list.editDocument(kind, quint32(rowWhole(u"IdMain"_s)));
}

void TForm_ReportMainWorkStuff::printInvoice()
{
    if (hasRows() && m_list.printInvoice)
        m_list.printInvoice(quint32(rowWhole(u"IdMain"_s)), int(rowWhole(u"ID_Input"_s)));
}

// Needs the key of the invoice alone, without its kind.
void TForm_ReportMainWorkStuff::printStorePaper()
{
    if (hasRows() && m_list.printStorePaper)
        m_list.printStorePaper(quint32(rowWhole(u"IdMain"_s)));
}

void TForm_ReportMainWorkStuff::editAccount()
{
    // A detail account takes precedence over the plain account of the same row. There is no
    // hasRows() test here: only a key above 0 opens an editor.
    const qint64 detail = rowWhole(u"IDTafsili"_s);
    const qint64 account = rowWhole(u"Id_Acc"_s);
    if (detail > 0) {
        // A result above 0 runs the report again so that the list is read afresh; editing a plain
        // account below does not.
        if (m_list.editDetailAccount && m_list.editDetailAccount(quint32(detail)) > 0)
            Bit_F5Click();
    } else if (account > 0 && m_list.editAccount) {
        m_list.editAccount(quint32(account));
    }
}

void TForm_ReportMainWorkStuff::reportAccount()
{
    const qint64 account = rowWhole(u"Id_Acc"_s);
    // Rows with a detail account are left out, as the request below carries a plain account key.
    if (rowWhole(u"IDTafsili"_s) > 0 || account <= 0 || !services().route)
        return;
    // Asks the router to open the account report over the same dates as this list, with this form
    // as the sender.
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    request.StartDate_4Work = MaskDate01->text();
    request.EndDate_4Work = MaskDate02->text();
    services().route(request);
}

void TForm_ReportMainWorkStuff::searchColumn()
{
    // Focus goes to the grid's search panel if there is one, and an empty list has nothing to
    // search.
    if (hasRows() && DBGrid_Work->searchPanel())
        DBGrid_Work->searchPanel()->setFocus();
}

void TForm_ReportMainWorkStuff::averageSelected()
{
    if (m_list.averageSelected)
        m_list.averageSelected(DBGrid_Work);
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportMainWorkStuff::printTitle() const
{
    // Collects what the boxes hold at the time of the call and leaves the wording to
    // InvoiceListRules. Kinds come through tickedKinds(), so in tax mode the title can name just
    // the sale kind.
    InvoiceListRules::TitleParts p;
    p.caption = windowTitle();
    p.ticked = tickedKinds();
    p.from = MaskDate01->text();
    p.to = MaskDate02->text();
    p.allAccounts = Radio_AllAcc->isChecked();
    p.accountName = Ed_Name->text();
    p.marketerName = Ed_Saller->text();
    p.today = SolarCalendar::format(SolarCalendar::today());
    return InvoiceListRules::printTitleOf(p);
}

void TForm_ReportMainWorkStuff::printList()
{
    // Printing needs the user's consent: without rows, without the ask callback or on a refusal
    // nothing is printed.
    if (!hasRows() || !m_list.ask || !m_list.ask(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    // The message appears when printGrid reports failure; a missing printGrid callback stays
    // silent.
    if (m_list.printGrid && !m_list.printGrid(DBGrid_Work, printTitle()) && m_list.tell)
        m_list.tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                    u"بازگشت"_s);
}

QString TForm_ReportMainWorkStuff::exportList()
{
    // Sheet name, heading and detail are derived from the ticked kinds and the two dates, and the
    // result of exportGrid() is passed back unchanged.
    const InvoiceListRules::ExportNames names =
        InvoiceListRules::exportNamesOf(tickedKinds(), MaskDate01->text(), MaskDate02->text());
    return exportGrid(DBGrid_Work, names.sheet, names.heading, names.detail);
}

// ------------------------------------------------------------------ tax actions

TaxListSession *TForm_ReportMainWorkStuff::taxSession()
{
    // Opens the session on the first tax action and keeps it for later ones. Returns null when it
    // cannot be opened, which the three click handlers test before they use m_tax.
    if (!m_tax && taxMode() && m_list.tax && m_list.tax->ready())
        // The actions refresh the list over the end date they moved forward.
        m_tax = m_list.tax->open(this, [this] {
            // m_tax is still empty while open() is running, so a refresh called from inside it
            // must not read the session.
            if (m_tax)
                MaskDate02->setText(m_tax->endDate());
            Bit_F5Click();
        });
    // Repeated for an already open session, so that it works with the end date now in the box and
    // not the one from its opening.
    if (m_tax)
        m_tax->setEndDate(MaskDate02->text());
    return m_tax.get();
}

TaxInvoiceChoices TForm_ReportMainWorkStuff::taxChoices() const
{
    // Turns positions into the numbers of the captions: the first item, at index 0, gives 1, and
    // the export pattern at index 6 gives 7.
    return {RzCombo_Inty->currentIndex() + 1, RzCombo_Inp->currentIndex() + 1, RzCombo_Ins->currentIndex() + 1,
            RzCombo_Setm->currentIndex() + 1};
}

QList<TaxListRow> TForm_ReportMainWorkStuff::selectedTaxRows() const
{
    // Takes the ticked rows, not the focused one, and lowers each record number by 1 to get its
    // table position. With no ticks the list is empty.
    QList<TaxListRow> rows;
    for (int recNo : DBGrid_Work->selectedRecNos())
        rows << InvoiceListRules::taxRowOf(reportTable(), recNo - 1);
    return rows;
}

void TForm_ReportMainWorkStuff::afterTaxAction()
{
    // Call this after taxSession() has returned a session, since m_tax is used without a test. It
    // copies the session's label and end date back to the form.
    Label9->setText(m_tax->label());
    MaskDate02->setText(m_tax->endDate());
}

void TForm_ReportMainWorkStuff::N_Send4TaxMovadionClick()
{
    // The menu reaches this method too, so the button's enabled state serves as the check of right
    // and readiness. It is tested first, and a user without the right opens no session.
    if (!m_taxButtons.at(0)->isEnabled() || !taxSession())
        return;
    // Clears the text of an earlier action, so it does not stand there while this one runs.
    Label9->setText(u"---"_s);
    m_tax->send(selectedTaxRows(), taxChoices(), Check_TSale->isChecked());
    afterTaxAction();
}

void TForm_ReportMainWorkStuff::N_GetResultREFERENCE4TaxMovadionClick()
{
    // Same path as sending, but guarded by button 1, which asks for the report right and not the
    // edit right.
    if (!m_taxButtons.at(1)->isEnabled() || !taxSession())
        return;
    Label9->setText(u"---"_s);
    m_tax->getResults(selectedTaxRows(), Check_TSale->isChecked());
    afterTaxAction();
}

void TForm_ReportMainWorkStuff::N_ShowResultREFERENCE4TaxMovadionClick()
{
    if (!m_taxButtons.at(2)->isEnabled() || !taxSession())
        return;
    // Unlike sending and fetching, this works on the focused row and ignores the ticks.
    Memo4_ResultReference->setPlainText(m_tax->showResult(InvoiceListRules::taxRowOf(reportTable(), currentPos())));
    Memo4_ResultReference->show();
    // The memo needs the focus because losing it is what makes eventFilter() hide it again.
    Memo4_ResultReference->setFocus();
}

// "7- صادرات" has no return subject.
void TForm_ReportMainWorkStuff::applyPattern()
{
    // Changes the text and keeps the item, so the positions that taxChoices() turns into numbers
    // stay the same. Any other pattern restores the caption.
    RzCombo_Ins->setItemText(kReturnSubject, RzCombo_Inp->currentIndex() == kExportPattern ? u"-"_s : u"4- برگشت"_s);
}

void TForm_ReportMainWorkStuff::applyInvoiceType()
{
    // Settlement goes back to its first item, cash, on either choice, and can be changed for the
    // first invoice type alone; the caption of the second type already says cash settlement.
    RzCombo_Setm->setCurrentIndex(0);
    RzCombo_Setm->setEnabled(RzCombo_Inty->currentIndex() == 0);
}

// ------------------------------------------------------------------ pickers and keys

void TForm_ReportMainWorkStuff::choose(bool marketer, int key, const QString &keyText)
{
    (marketer ? Radio_SelSaller : Radio_SelAcc)->setChecked(true);
    // Tells the picker which widgets to use: key and name go to the marketer's pair or the party's
    // pair, while the remaining carriers serve both.
    HeaderLookupTarget t;
    t.Ed_IdAcc = marketer ? Ed_SallerID : Ed_IdAcc;
    t.Ed_Name = marketer ? Ed_Saller : Ed_Name;
    t.Ed_Shak = Ed_Shakh;
    t.Edt_DescAcc = Ed_Free;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = MaskDate01;
    t.NextObj = marketer ? Ed_Saller : Ed_Name;
    // FactorType dates from the last run of Bit_F5Click() and is 0 if that run found no permitted
    // kind; for a marketer it is first mapped by marketerKindOf().
    t.kindCode = marketer ? InvoiceListRules::marketerKindOf(int(FactorType)) : int(FactorType);
    // The key and text that opened the picker are passed along; a mouse click arrives as Key_0
    // with an empty text.
    showAccountPicker(t, marketer ? kPostingAccounts : kAnyAccounts, key, keyText, kCustomProcedure, true, 1);
}

bool TForm_ReportMainWorkStuff::dateKey(QLineEdit *edit, int key)
{
    // Enter moves on from both dates, Down from the first and Up from the second. Other keys
    // return false, and the edit handles them as usual.
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter
                         || (edit == MaskDate01 ? key == Qt::Key_Down : key == Qt::Key_Up);
    if (!forward)
        return false;
    // A date that fails the check keeps the focus where it is, yet the key counts as handled.
    // Without an environment the check is skipped and the focus moves on.
    if (env() && !env()->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
        return true;
    (edit == MaskDate01 ? static_cast<QWidget *>(MaskDate02) : Radio_AllAcc)->setFocus();
    return true;
}

bool TForm_ReportMainWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    const bool picker = watched == Ed_Name || watched == Ed_Saller;
    // Entering a name edit already means a specific account, so its radio is ticked before a
    // picker is opened.
    if (picker && event->type() == QEvent::FocusIn)
        (watched == Ed_Name ? Radio_SelAcc : Radio_SelSaller)->setChecked(true);
    // The press is consumed, so the click opens the picker and does not place a cursor in the
    // edit.
    if (picker && event->type() == QEvent::MouseButtonPress) {
        choose(watched == Ed_Saller, Qt::Key_0, QString());
        return true;
    }
    if ((watched == Memo4_ErrorMainWork || watched == Memo4_ErrorRowWork || watched == Memo4_ResultReference)
        && event->type() == QEvent::FocusOut)
        static_cast<QWidget *>(watched)->hide();
    // From here on just key presses matter; other events go to the base class.
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keeps Shift, Ctrl and Alt and drops the rest. Qt marks digits from the numeric keypad with a
    // modifier of their own, which would otherwise make them fail the NoModifier tests below.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (picker && mods == Qt::NoModifier) {
        const int k = key->key();
        // Tab and Enter carry whitespace as text, which trims to nothing, so they pass through and
        // can leave the edit. A letter or digit opens the picker and becomes its first search
        // text.
        const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Delete || !key->text().trimmed().isEmpty();
        if (opens) {
            choose(watched == Ed_Saller, k, key->text().trimmed());
            return true;
        }
    }
    if ((watched == MaskDate01 || watched == MaskDate02) && mods == Qt::NoModifier)
        return dateKey(static_cast<QLineEdit *>(watched), key->key());
    // Enter on a "specific account" radio leads to its name edit, where the next key opens the
    // picker.
    if ((watched == Radio_SelAcc || watched == Radio_SelSaller)
        && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        (watched == Radio_SelAcc ? Ed_Name : Ed_Saller)->setFocus();
        return true;
    }
    // The modifiers must be Ctrl alone, so Ctrl+Shift+A is not taken as select all. Unlisted keys
    // go on to the base class.
    if (watched == DBGrid_Work && mods == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_F2: editAccount(); return true;
        case Qt::Key_F6: reportAccount(); return true;
        case Qt::Key_A: DBGrid_Work->selectAllRows(); return true;
        case Qt::Key_D: DBGrid_Work->clearSelectedRows(); return true;
        default: break;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
