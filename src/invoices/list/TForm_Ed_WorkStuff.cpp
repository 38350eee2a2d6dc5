/*
 * Adds to the shared document list what is particular to invoices: the kind radios, the columns,
 * the prints and the rules that depend on the user's rights. The constructor builds the widgets
 * without reading data; setUp then picks the sale kind and runs the first search. FactorType is
 * the state the methods share: chooseKind sets it to the kind, or to 0 when the user lacks the
 * report right, and the search, the stepping, the export names and the profit columns read it. The
 * kind's settings must be read before a search, because afterSearch formats the unit price from
 * them.
 */
#include "invoices/list/TForm_Ed_WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/DBGridEh.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSaleKind = 6;
constexpr int kBuyKind = 7;
constexpr int kReportRight = 4;
constexpr int kAllRights = 6;
// The value of a setting that is switched on, also handed to printInvoice as the balance flag,
// where 10 is the switched-off counterpart.
constexpr int kOn = 11;
// These must match the FieldName of the profit columns in listColumns; setColumnsVisible skips a
// name that no column has, so a misspelt one would leave its column on show.
const QStringList kProfitFields{u"ProfitLosses_AVG_Cent"_s, u"ProfitLosses_AVG_Fee"_s, u"ProfitLosses_LastBuy_Cent"_s,
                                u"ProfitLosses_LastBuy_Fee"_s};

using Footer = GridColumn::Footer;

// The field names are keys as well: afterSearch looks up Fee, showProfitColumns the four profit
// fields, and the selection sums go under StuffDesc and the five columns with Footer::Sum. A name
// changed here has to change there too.
QList<GridColumn> listColumns()
{
    const auto column = [](const QString &field, const QString &title, int width, Footer footer = Footer::None,
                           const QString &format = QString()) {
        return WorkStuffListBase::listColumn(field, title, width, footer, format);
    };
    GridColumn tick = column(u"id"_s, QString(), 24);
    tick.Checkbox = true;
    const QString invoice = u"فاکتور|"_s;
    const QString goods = u"کالا یا خدمات|"_s;
    return {tick,
            column(u"DecisiveNum"_s, invoice + u"ش.قطعی"_s, 55),
            column(u"Id_WokInput"_s, invoice + u"شناسه"_s, 55),
            column(u"DocDate"_s, invoice + u"تاريخ"_s, 75),
            column(u"WorkDate"_s, invoice + u"سررسید"_s, 75),
            column(u"PaperNum"_s, invoice + u"حواله"_s, 60),
            column(u"ID_Doc"_s, invoice + u"ش.سند"_s, 55),
            column(u"StoreName"_s, goods + u"انبار"_s, 90),
            column(u"shakhesStuff"_s, goods + u"شاخص"_s, 60),
            column(u"StuffDesc"_s, goods + u"شرح"_s, 180),
            column(u"Serial"_s, goods + u"سریال"_s, 70),
            column(u"ValueUnit02"_s, u"واحد کل|مقدار"_s, 60, Footer::Sum),
            column(u"NameUnit02"_s, u"واحد کل|نام"_s, 55),
            column(u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 60, Footer::Sum),
            column(u"NameUnit01"_s, u"واحد جزء|نام"_s, 55),
            column(u"Fee"_s, u"بهاي واحد"_s, 90, Footer::None, u"###,"_s),
            column(u"Row_Discount02"_s, u"تخفیف|%"_s, 45, Footer::None, u"##.##"_s),
            column(u"Row_Discount01"_s, u"تخفیف|مبلغ"_s, 75, Footer::None, u"###,"_s),
            column(u"Row_Tax02"_s, u"مالیات|%"_s, 45, Footer::None, u"##.##"_s),
            column(u"Row_Tax01"_s, u"مالیات|مبلغ"_s, 75, Footer::None, u"###,"_s),
            column(u"Row_Toll02"_s, u"عوارض %"_s, 45),
            column(u"FinalFeeRow"_s, u"بهاي کل"_s, 100, Footer::Sum, u"###,"_s),
            column(u"ProfitLosses_AVG_Cent"_s, u"سود و زیان|میانگین خرید|درصد"_s, 50, Footer::None, u"##.##"_s),
            column(u"ProfitLosses_AVG_Fee"_s, u"سود و زیان|میانگین خرید|بها"_s, 90, Footer::Sum, u"###,"_s),
            column(u"ProfitLosses_LastBuy_Cent"_s, u"سود و زیان|آخرین خرید|درصد"_s, 50, Footer::None, u"##.##"_s),
            column(u"ProfitLosses_LastBuy_Fee"_s, u"سود و زیان|آخرین خرید|بها"_s, 90, Footer::Sum, u"###,"_s),
            column(u"CodeCostCentral"_s, u"مرکز هزینه|شماره"_s, 60),
            column(u"NameCostCentral"_s, u"مرکز هزینه|نام"_s, 100),
            column(u"CodeProjectCentral"_s, u"پروژه|شماره"_s, 60),
            column(u"NameProjectCentral"_s, u"پروژه|نام"_s, 100),
            column(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 110),
            column(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 110)};
}

} // namespace

TForm_Ed_WorkStuff::TForm_Ed_WorkStuff(WorkStuffListServices services, QWidget *parent)
    : WorkStuffListBase(std::move(services), className(), parent)
{
    setWindowTitle(u"ویرایش فاکتور"_s);
    setMinimumSize(900, 590);
    resize(1100, 650);
    buildUi();
}

TForm_Ed_WorkStuff::~TForm_Ed_WorkStuff() = default;

// ------------------------------------------------------------------ build

void TForm_Ed_WorkStuff::buildUi()
{
    Layout layout;
    layout.kinds = buildKinds();
    layout.reviewHint = u"مرور فاکتور ها = Page Up , Page Down"_s;
    // An entry holds the caption, the object name of the value label and the field that showDetail
    // puts into it.
    layout.detailFirst = {{u"حساب :"_s, u"DBT_NameAcc"_s, u"NameAcc"_s},
                          {u"همکار / بازاریاب :"_s, u"DBT_NameSaller"_s, u"NameSaller"_s},
                          {u"سند :"_s, u"DBT_IDDoc"_s, u"ID_Doc"_s},
                          {u"کاربر:"_s, u"DBT_UNameCreateUser"_s, u"UNameCreateUser"_s}};
    layout.detailSecond = {{u"توضيح :"_s, u"DBT_MnExplan"_s, u"Mn_Explanation"_s},
                           {u"دريافت کننده :"_s, u"DBT_Trans"_s, u"transferee"_s},
                           {u"ش.پ خودرو :"_s, u"DBT_CarNum"_s, u"CarNumber"_s}};
    layout.gridName = u"DBGrid_WorkStuff"_s;
    layout.columns = listColumns();
    layout.buttons = viewEditDeleteButtons();
    layout.buttons << Command{u"Bit_Print"_s, u"چاپ فاکتور F11"_s, [this] { Bit_PrintClick(); }}
                   << Command{u"Bit_PrintDoc"_s, u"سند حسابداری"_s, [this] { Bit_PrintDocClick(); }}
                   << Command{u"Bit_SearchCol"_s, u"جستجوي درون ستوني F4"_s, [this] { columnSearch(); }};
    layout.copyButton = u"Bit_Copy2WorkStuff"_s;
    layout.copyMenu = u"PopupMenu4CopyWorkStuff"_s;
    layout.menu = {{u"N_EditFactore"_s, u"ویرایش فاکتور F2"_s, [this] { Bit_EditClick(); }},
                   {u"N_PrintFactore"_s, u"چاپ فاکتور F11"_s, [this] { Bit_PrintClick(); }},
                   {u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); }},
                   copyEntry(u"N_Copy2WorkStuff"_s),
                   {u"N_PrintStorePaper"_s, u"چاپ رسید/حواله انبار"_s, [this] { printStorePaper(); }}};
    layout.menu << rowLookupEntries()
                << Command{u"N_PrintBarCode"_s, u"چاپ بارکد کالا"_s, [this] { printBarcode(); }} << exportEntry();
    buildLayout(layout);
}

// The radios keep the order of the rules' kinds, and setUp picks them by position. The group box
// as their parent makes them exclude one another without touching the search radios, which sit in
// a box of their own.
QWidget *TForm_Ed_WorkStuff::buildKinds()
{
    auto *group = new QGroupBox(u"  نوع عملیات    "_s, this);
    group->setObjectName(u"RzGroup_Kind"_s);
    auto *grid = new QVBoxLayout(group);
    for (const WorkStuffListRules::Kind &k : WorkStuffListRules::kinds()) {
        auto *radio = new QRadioButton(k.caption, group);
        radio->setObjectName(k.radioName);
        const int kind = k.kind;
        connect(radio, &QRadioButton::clicked, this, [this, kind] { chooseKind(kind); });
        grid->addWidget(radio);
        m_kindRadios << radio;
    }
    CheckBox_ShowRemainAcc = new QCheckBox(u"چاپ وضعیت حساب"_s, group);
    CheckBox_ShowRemainAcc->setObjectName(u"CheckBox_ShowRemainAcc"_s);
    CheckBox_PrintPayment4Booth = new QCheckBox(u"چاپ رسید غرفه"_s, group);
    CheckBox_PrintPayment4Booth->setObjectName(u"CheckBox_PrintPayment4Booth"_s);
    grid->addWidget(CheckBox_ShowRemainAcc);
    grid->addWidget(CheckBox_PrintPayment4Booth);
    return group;
}

// ------------------------------------------------------------------ show

// Every showing starts on the newest sale invoice, by its number.
void TForm_Ed_WorkStuff::setUp()
{
    // While this is false, Bit_ViewClick clears the list but loads nothing, so chooseKind below
    // can run without a search by the key type left from the last showing. Without a hub
    // environment it stays false.
    CanShow_Report = false;
    if (!m_services.env)
        return;
    // setChecked does not emit clicked, so these lines just move the mark, and the second one
    // wins; chooseKind sets the kind itself. The first radio has to be the sale kind for the mark
    // and FactorType to agree.
    m_kindRadios.at(1)->setChecked(true);
    m_kindRadios.at(0)->setChecked(true);
    chooseKind(kSaleKind);
    m_searchRadios.at(0)->setChecked(true);
    chooseSearch(SearchType::Id);
    CanShow_Report = true;
    if (Ed_FactorID->text().trimmed() != u"0"_s)
        Bit_ViewClick();
    clearSelectionSums();
    settings().restore(this, m_grid);
    // Comes after the restore so that the user's rights have the last word on the profit columns,
    // whatever the stored layout holds.
    showProfitColumns();
    fillCopyMenu();
}

// Needs the hub environment; setUp and closeEvent both test for it before they call this.
FormSettings TForm_Ed_WorkStuff::settings() const
{
    return FormSettings(*m_services.env, kFormNUpMenu, kLayoutTopic);
}

// ------------------------------------------------------------------ kind and key

void TForm_Ed_WorkStuff::chooseKind(int kind)
{
    CheckBox_PrintPayment4Booth->hide();
    const WorkStuffListRules::Kind *k = WorkStuffListRules::kindOf(kind);
    // An unknown kind, a missing rights source or an answer other than 1 gives 0. With 0 a search
    // stops once the old rows are cleared, and PgUp and PgDn do nothing.
    FactorType = k && m_services.rights
                         && m_services.rights->PRO_GetStatusOneCol_OfTableK(userId(), k->rightsColumn, kReportRight) == 1
                     ? kind
                     : 0;
    fillNewest(kind);
    // Must precede Bit_ViewClick: a search ends in afterSearch, which formats Fee by the
    // RealNumber read here.
    readKindSettings();
    Bit_ViewClick();
    showProfitColumns();
}

// The user's settings of the kind decide the balance and booth ticks and
// the unit price's format.
void TForm_Ed_WorkStuff::readKindSettings()
{
    // A refused kind borrows the sale settings, so m_kindSettings is replaced in either case and
    // keeps nothing of the kind chosen before.
    const int kind = FactorType ? FactorType : kSaleKind;
    m_kindSettings = m_services.settings ? m_services.settings(kind, userId()) : TSettingWorkStuff{};
    // At 11 the balance tick appears already ticked; another value, say 10, hides and clears it,
    // and Bit_PrintClick then passes 10.
    const bool remain = m_kindSettings.ShowRemainAcc == kOn;
    CheckBox_ShowRemainAcc->setVisible(remain);
    CheckBox_ShowRemainAcc->setChecked(remain);
    CheckBox_PrintPayment4Booth->setVisible(FactorType == kSaleKind && m_kindSettings.PrintPayment4Booth == kOn);
}

bool TForm_Ed_WorkStuff::allUserManagerRights() const
{
    return m_services.rights
           && m_services.rights->PRO_GetStatusOneCol_OfTableK(userId(), u"StrUserManeger"_s, kAllRights) == 1;
}

void TForm_Ed_WorkStuff::showProfitColumns()
{
    setColumnsVisible(kProfitFields, WorkStuffListRules::profitShown(FactorType, allUserManagerRights()));
}

// Built anew for each step, so it carries the present kind and period. fillNewest makes its own
// stepping without the flag set here, so a change here does not reach the values filled in when a
// kind is chosen.
DocumentListStepping TForm_Ed_WorkStuff::stepping() const
{
    DocumentListStepping step(m_services.env->connection(), FactorType, yearsId());
    step.setFillFromEveryPeriod(true);
    return step;
}

ProcParams TForm_Ed_WorkStuff::searchParams(SearchType type, const QString &key) const
{
    return WorkStuffListRules::searchParams(type, key, FactorType, yearsId());
}

WorkStuffListRules::KeyCheck TForm_Ed_WorkStuff::checkKey(SearchType type, const QString &key) const
{
    return WorkStuffListRules::checkKey(type, key);
}

WorkStuffListRules::ExportNames TForm_Ed_WorkStuff::exportNames() const
{
    return WorkStuffListRules::exportNames(FactorType);
}

// feeFormat receives the format the column has now, so the result of one search is the input of
// the next. An index out of range would give a default column here, since value() does not fail on
// it.
void TForm_Ed_WorkStuff::afterSearch()
{
    setColumnFormat(u"Fee"_s, WorkStuffListRules::feeFormat(m_kindSettings.RealNumber,
                                                           m_grid->gridColumns().value(
                                                               m_grid->columnOf(u"Fee"_s)).DisplayFormat));
}

// ------------------------------------------------------------------ prints

void TForm_Ed_WorkStuff::Bit_PrintClick()
{
    if (!hasRows())
        return;
    const quint32 idMain = quint32(currentWhole(u"IdMain"_s));
    if (m_services.printInvoice)
        m_services.printInvoice(idMain, FactorType, CheckBox_ShowRemainAcc->isChecked() ? kOn : 10);
    // The booth slips are a second print after the invoice; the kind's setting and the user's tick
    // must both be on.
    if (m_kindSettings.PrintPayment4Booth == kOn && CheckBox_PrintPayment4Booth->isEnabled()
        && CheckBox_PrintPayment4Booth->isChecked() && m_services.printBoothSlips)
        m_services.printBoothSlips(idMain);
}

void TForm_Ed_WorkStuff::Bit_PrintDocClick()
{
    if (hasRows() && m_services.printVoucher)
        m_services.printVoucher(quint32(currentWhole(u"ID_Doc"_s)));
}

void TForm_Ed_WorkStuff::printStorePaper()
{
    // The kind comes from the row's own ID_Input, not from FactorType.
    if (hasRows() && m_services.printStorePaper)
        m_services.printStorePaper(quint32(currentWhole(u"IdMain"_s)), int(currentWhole(u"ID_Input"_s)));
}

void TForm_Ed_WorkStuff::printBarcode()
{
    // The goods id itself is the guard here: below 1 nothing is printed, so hasRows need not be
    // asked.
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.printBarcode)
        m_services.printBarcode(quint32(goods));
}
