/*
 * Lists single invoice rows for a date range, filtered by invoice kind, goods, account and
 * marketer, with totals of all rows and of the ticked ones. Bit_F5Click() gathers the filters from
 * the controls, checks the user's rights on the ticked kinds and opens the query; the menu and key
 * handlers then work on the current row. In the filters a visible name edit opens a picker, while
 * the ids go into a hidden edit. FactorType keeps the kind result of the last run and is handed to
 * the next account picker.
 */
#include "reports/goods/TForm_ReportWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/common/ReportColumns.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceDateEdits.h"
#include "reports/goods/InvoiceFilterGroup.h"
#include "reports/goods/InvoiceHiddenEdits.h"
#include "reports/goods/InvoiceListRules.h"
#include "reports/goods/InvoiceRowRules.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kSale = 6;
constexpr int kAnyKind = 0;
constexpr int kKardex = 6070;
constexpr int kTurnover = 255;
constexpr int kBarcodeLabels = 67224;
constexpr int kLabelsTakePairs = -6661;
constexpr int kLayoutTopic = 6;
constexpr int kAnyAccounts = 2;
constexpr int kPostingAccounts = 0;
constexpr int kCustomProcedure = 12;
constexpr int kPeriodChoice = 1;
const QSize kLeast(980, 600);
const QSize kDesigned(1300, 680);
// Kept as one constant because the column, its footer marks and applyPriceFormat() must name the
// same field.
const QString kPriceField = u"Fee"_s;

using ReportColumns::of;
using ReportControls::namedBox;
using ReportControls::namedEdit;

QList<GridColumn> rowColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> columns{of(u"WorkName"_s, u"فاکتور|نوع"_s, 70),
                              of(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
                              of(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, F::Count),
                              of(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
                              of(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
                              of(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 60),
                              of(u"NameAcc"_s, u"طرف حساب"_s, 160),
                              of(u"StuffDesc"_s, u"کالا یا خدمات|شرح"_s, 180),
                              of(u"Serial"_s, u"کالا یا خدمات|سریال"_s, 80),
                              of(u"ValueUnit02"_s, u"واحد کل|مقدار"_s, 70, F::Sum),
                              of(u"NameUnit02"_s, u"واحد کل|واحد"_s, 60),
                              of(u"ValueUnit01"_s, u"واحد جز|مقدار"_s, 70, F::Sum),
                              of(kPriceField, u"واحد جز|بهاي کالا"_s, 90),
                              of(u"NameUnit01"_s, u"واحد جز|واحد"_s, 60),
                              of(u"FinalFeeRow"_s, u"واحد جز|جمع"_s, 110, F::Sum),
                              of(u"CarNumber"_s, u"پ.خودرو"_s, 70),
                              of(u"transferee"_s, u"تحويل گيرنده"_s, 90),
                              of(u"Mn_Explanation"_s, u"توضيح"_s, 150),
                              of(u"NameSaller"_s, u"بازاریاب"_s, 110),
                              of(u"NameDriverCar"_s, u"راننده"_s, 100),
                              of(u"NameDistribution"_s, u"پخش کننده"_s, 100),
                              of(u"UNameCreateUser"_s, u"کاربر ثبت کننده"_s, 100),
                              of(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 120),
                              of(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 120)};
    // These formats are set by position, counted from 0: 9 is ValueUnit02, 11 is ValueUnit01 and
    // 12 is the price. Inserting or moving a column above them means adjusting the indexes, or the
    // formats land on other columns.
    columns[9].DisplayFormat.clear();
    columns[11].DisplayFormat = u".####"_s;
    columns[12].DisplayFormat = u"###,"_s;
    return columns;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Order matters here: the base reads services.list.report first, and only then is services moved
// into m_s.
TForm_ReportWorkStuff::TForm_ReportWorkStuff(InvoiceRowsServices services, QWidget *parent)
    : ReportForm(services.list.report, Design{kDataSetCode, kLayoutTopic, kDesigned, kLeast}, parent),
      m_s(std::move(services))
{
    setObjectName(u"Form_ReportWorkStuff"_s);
    setWindowTitle(u"ریزگردش فاکتور ها"_s);
    buildUi();
}

TForm_ReportWorkStuff::~TForm_ReportWorkStuff() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportWorkStuff::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    // Must come before the filter groups: they are given the pointers Ed_IdStuff, Ed_IdAcc and
    // Ed_SallerID, which are set only here. The hidden panel also becomes the first item of the
    // layout.
    reportLayout()->addWidget(buildHidden());
    row->addWidget(buildDates(Panel_Work));
    row->addWidget(buildKinds(Panel_Work));
    auto *filters = new QVBoxLayout;
    const auto filter = [this, filters](const QString &title, const InvoiceFilterGroup::Names &names,
                                        const QString &chosen, QLineEdit *id) {
        const InvoiceFilterGroup g = InvoiceFilterGroup::make(Panel_Work, this, title, names, chosen, id);
        filters->addWidget(g.box);
        return g;
    };
    m_goods = filter(u"از يک گروه کالا يا يک کالا"_s, {"Radio_AllStuff", "Radio_SelStuff", "Ed_NameStuff"},
                     u"کالاي خاص"_s, Ed_IdStuff);
    m_accounts = filter(u"طرف یا گروه حساب"_s, {"Radio_AllAcc", "Radio_SelAcc", "Ed_Name"}, u"حساب خاص"_s, Ed_IdAcc);
    m_marketers = filter(u"همکار / بازاریاب"_s, {"Radio_AllSaller", "Radio_SelSaller", "Ed_Saller"}, u"حساب خاص"_s,
                         Ed_SallerID);
    // The groups' widgets are copied into the form's own fields because eventFilter(),
    // radioEnter() and filtersChosen() compare or use them under these names.
    Radio_AllStuff = m_goods.all;
    Radio_SelStuff = m_goods.chosen;
    Ed_NameStuff = m_goods.name;
    Radio_AllAcc = m_accounts.all;
    Radio_SelAcc = m_accounts.chosen;
    Ed_Name = m_accounts.name;
    Radio_AllSaller = m_marketers.all;
    Radio_SelSaller = m_marketers.chosen;
    Ed_Saller = m_marketers.name;
    row->addLayout(filters, 1);
    auto *tools = new QLabel(u"ابزار=راست کلیک"_s, Panel_Work);
    tools->setObjectName(u"Label_Tools"_s);
    row->addWidget(tools);
    reportLayout()->addWidget(Panel_Work);
    DBGrid_Work = addReportGrid("DBGrid_Work", rowColumns(), ReportFooters::none());
    reportLayout()->addWidget(DBGrid_Work, 1);
    reportLayout()->addWidget(buildButtons());
    buildMenu();
    // Lets eventFilter() see the grid's keys, for Ctrl+F2 and for Up on the first row.
    DBGrid_Work->installEventFilter(this);
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionSums(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { Bit_F10Click(); });
    // Ctrl+F2 is not in this list: eventFilter() handles it, and only while the grid has the
    // focus.
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { Bit_F2Click(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { Bit_F10Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { N_KardexStuffClick(); });
    addKey(Qt::Key_F6, Qt::ControlModifier, [this] { N_ReportAccClick(); });
}

QWidget *TForm_ReportWorkStuff::buildHidden()
{
    const InvoiceHiddenEdits h = InvoiceHiddenEdits::make(this);
    Panel1 = h.panel;
    Ed_IdAcc = h.Ed_IdAcc;
    Ed_SallerID = h.Ed_SallerID;
    Ed_IdStuff = h.Ed_IdStuff;
    Ed_Free = h.Ed_Free;
    Ed_ShakhStuff = h.Ed_ShakhStuff;
    Ed_Shakh = h.Ed_Shakh;
    Label_ViewAccFee = h.Label_ViewAccFee;
    // Focus in one of these id edits checks the "chosen" radio of its group, which happens in
    // eventFilter().
    for (QLineEdit *edit : {Ed_IdAcc, Ed_IdStuff})
        edit->installEventFilter(this);
    return Panel1;
}

QWidget *TForm_ReportWorkStuff::buildDates(QWidget *parent)
{
    const InvoiceDateEdits dates =
        InvoiceDateEdits::make(parent, this, QString(), {"MaskDate01", "MaskDate02"}, u"از تاريخ"_s);
    MaskDate01 = dates.from;
    MaskDate02 = dates.to;
    return dates.box;
}

QWidget *TForm_ReportWorkStuff::buildKinds(QWidget *parent)
{
    auto *group = new QGroupBox(u"نوع فاکتور"_s, parent);
    group->setObjectName(u"Group_Kinds"_s);
    auto *grid = new QGridLayout(group);
    int i = 0;
    // The boxes come from the kinds table, so a kind added there gets its box without a change
    // here. The kind number travels as a property of the box, and tickedKinds() reads it back.
    for (const InvoiceRowRules::Kind &k : InvoiceRowRules::kinds()) {
        QCheckBox *box = namedBox(k.box, k.caption, group);
        box->setProperty("kind", k.kind);
        // The list must not stay empty, since dateKey() and radioEnter() take its first element.
        m_kindBoxes << box;
        // Fills two columns row by row: the fifth box, with i = 4, goes to row 2, column 0.
        grid->addWidget(box, i / 2, i % 2);
        ++i;
    }
    return group;
}

QWidget *TForm_ReportWorkStuff::buildButtons()
{
    QWidget *panel = buttonPanel({{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                  {"Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); }},
                                  {"Bit_F2", u"ويرايش فاکتور F2"_s, [this] { Bit_F2Click(); }},
                                  {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
                                  // Reached by keys and menu items only.
                                  {"Bit_F10", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); }},
                                  {"Bit_F4", u"جستجوي ستوني F4"_s, [this] { searchColumn(); }}});
    // The names must match the ones given above, because the found button is used without a null
    // test.
    for (const char *name : {"Bit_F10", "Bit_F4"})
        panel->findChild<QPushButton *>(QString::fromLatin1(name))->hide();
    return panel;
}

void TForm_ReportWorkStuff::buildMenu()
{
    using ReportCommands::separator;
    // The invoice, goods and account entries read the current row through rowWhole(), not the
    // ticked rows, and do nothing when it gives 0. They can thus stay enabled on an empty list.
    PopupMenu_Stuff = ReportCommands::menu(
        this, "PopupMenu_Stuff",
        {{"N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_F11Click(); }},
         separator(),
         {"N_EditStuff", u"ویرایش کالا"_s, [this] { N_EditStuffClick(); }},
         {"N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); }},
         {"N_EditFactore", u"ویرایش فاکتور F2"_s, [this] { Bit_F2Click(); }},
         {"N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { N_KardexStuffClick(); }},
         {"N2", u"چاپ رسید/حواله انبار"_s, [this] { N2Click(); }},
         {"N_BarCodeStuffPrint", u"چاپ بارکد کالا"_s, [this] { N_BarCodeStuffPrintClick(); }},
         separator(),
         {"N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { N_EditAccClick(); }},
         {"N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { N_ReportAccClick(); }},
         separator(),
         {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); }},
         {"N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); }},
         {"N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Work->selectAllRows(); }},
         {"N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Work->clearSelectedRows(); }}});
    ReportCommands::popUpOn(DBGrid_Work, PopupMenu_Stuff);
}

// ------------------------------------------------------------------ show

// The list opens empty: the show of the first showing runs before the form
// is ready and queries nothing.
void TForm_ReportWorkStuff::prepare()
{
    Panel1->hide();
    const InvoiceListSettings days = m_s.list.settings ? m_s.list.settings() : InvoiceListSettings{};
    MaskDate01->setText(defaultStart(days.startDays, kSale));
    // The end date is asked for any kind when endDays is 0 or less and for sales otherwise: 0
    // passes kAnyKind, 3 passes kSale. The start date uses kSale in both cases.
    MaskDate02->setText(defaultEnd(days.endDays, days.endDays <= 0 ? kAnyKind : kSale));
    for (QCheckBox *box : std::as_const(m_kindBoxes))
        box->setChecked(false);
    // click() emits clicked even if the radio is already checked, so handlers listening for it run
    // at each showing; setChecked() would not emit it.
    for (QRadioButton *radio : {Radio_AllStuff, Radio_AllAcc, Radio_AllSaller})
        radio->click();
    MaskDate01->setFocus();
    // Even without a query this call closes the last result and resets FactorType, the grid
    // filters, the footers and the price format.
    Bit_F5Click();
}

void TForm_ReportWorkStuff::finish()
{
    DBGrid_Work->clearSelectedRows();
}

// ------------------------------------------------------------------ run

QList<int> TForm_ReportWorkStuff::tickedKinds() const
{
    QList<int> out;
    for (const QCheckBox *box : m_kindBoxes)
        if (box->isChecked())
            out << box->property("kind").toInt();
    return out;
}

int TForm_ReportWorkStuff::marketerPickerKind() const
{
    // Passes on both the kind of the last run and the present ticks, so boxes ticked since that
    // run count as well.
    return InvoiceRowRules::marketerKindOf(FactorType, tickedKinds());
}

void TForm_ReportWorkStuff::applyPriceFormat()
{
    // Works on a copy of the columns and hands it back only when the format differs, so
    // setGridColumns() is not called on each run for an unchanged setting.
    QList<GridColumn> columns = DBGrid_Work->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == kPriceField) {
            const QString format = InvoiceRowRules::priceFormatOf(m_s.realNumber ? m_s.realNumber() : 0,
                                                                  c.DisplayFormat);
            if (format == c.DisplayFormat)
                return;
            c.DisplayFormat = format;
            DBGrid_Work->setGridColumns(columns);
            return;
        }
}

// Each missing choice says so and takes the focus; all are checked.
bool TForm_ReportWorkStuff::filtersChosen()
{
    const struct
    {
        QRadioButton *chosen;
        QLineEdit *id;
        QLineEdit *name;
        QString missing;
    } checks[] = {{Radio_SelStuff, Ed_IdStuff, Ed_NameStuff, u"کالا را مشخص نمایید"_s},
                  {Radio_SelAcc, Ed_IdAcc, Ed_Name, u"حساب را مشخص نمایید"_s},
                  {Radio_SelSaller, Ed_SallerID, Ed_Saller, u"بازاریاب را مشخص نمایید"_s}};
    bool chosen = true;
    // The loop does not stop at the first gap. With goods and marketer both missing, the user gets
    // two messages and the focus ends in Ed_Saller, the later of the two. A filter whose "chosen"
    // radio is off is passed over.
    for (const auto &c : checks) {
        if (!c.chosen->isChecked() || !c.id->text().trimmed().isEmpty())
            continue;
        if (m_s.list.tell)
            m_s.list.tell(c.missing, u"خطا"_s, u"بازگشت"_s);
        c.name->setFocus();
        chosen = false;
    }
    return chosen;
}

void TForm_ReportWorkStuff::Bit_F5Click()
{
    // Reset first, so a run that stops early does not leave the kind of an earlier one for the
    // pickers.
    FactorType = 0;
    closeReport();
    DataGridModel *model = DBGrid_Work->dataModel();
    // Filters set for the last result would otherwise go on hiding rows of the new one.
    model->clearFilters();
    for (const QString &field : {u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s, kPriceField})
        model->setFooterTextOf(field, u"----"_s);
    model->setFooterTextOf(u"StuffDesc"_s, u"جمع"_s);
    applyPriceFormat();
    if (TS4_CanView != 11 || !env())
        return;
    // The answer is kept and not acted on yet: FactorType must still be set from the ticks when a
    // filter is incomplete, because the account pickers that complete it read FactorType.
    const bool chosen = filtersChosen();
    const InvoiceListRules::KindList kinds =
        InvoiceListRules::kindListOf(tickedKinds(), false, [this](int kind) {
            // A kind number that the table does not know counts as not permitted, and the null
            // test keeps its rightsColumn from being read.
            const InvoiceRowRules::Kind *k = InvoiceRowRules::kindOf(kind);
            return k && mayReport(k->rightsColumn, kReportRight);
        });
    FactorType = kinds.factorType;
    if (!chosen || kinds.text.isEmpty())
        return;
    // The procedure takes more criteria than this form offers. Those without a control go out as 0
    // or an empty text; what varies is the dates, the kinds, the three id filters and the year.
    const ProcParams params{{u"@IdMain"_s, 0},
                            {u"@Id_Acc"_s, m_accounts.sentIds()},
                            {u"@Id_Stuff"_s, m_goods.sentIds()},
                            {u"@DocDate01"_s, MaskDate01->text()},
                            {u"@DocDate02"_s, MaskDate02->text()},
                            {u"@WorkDate01"_s, QString()},
                            {u"@WorkDate02"_s, QString()},
                            {u"@WorkNum"_s, 0},
                            {u"@DocNum"_s, 0},
                            {u"@PaperNum"_s, QString()},
                            {u"@RowDesc"_s, QString()},
                            {u"@RowFee"_s, qint64(0)},
                            {u"@IDSaller"_s, m_marketers.sentIds()},
                            {u"@IDInput_Str"_s, kinds.text},
                            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
    openReport(u"AV_ReportWorkStuff4Grouping"_s, params);
}

void TForm_ReportWorkStuff::fillSelectionSums()
{
    DataGridModel *model = DBGrid_Work->dataModel();
    // Cleared first, so that removing the last tick leaves no old totals in the footer.
    model->clearTickedFooterTexts();
    const QList<int> recNos = DBGrid_Work->selectedRecNos();
    if (recNos.isEmpty() || !reportTable().Active())
        return;
    // Record numbers start at 1 and table positions at 0: ticked records 1 and 4 become positions
    // 0 and 3.
    QList<int> positions;
    for (int recNo : recNos)
        positions << recNo - 1;
    try {
        // Summing comes before the footer texts are written. If it throws, the footer stays
        // cleared and shows no partial totals.
        const InvoiceRowRules::Sums sums = InvoiceRowRules::sumsOf(reportTable(), positions, tickedKinds());
        for (const QString &field : {u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s, kPriceField})
            model->setTickedFooterTextOf(field, u"----"_s);
        model->setTickedFooterTextOf(u"StuffDesc"_s, u"جمع انتخاب ها"_s);
        model->setTickedFooterTextOf(u"Id_WokInput"_s, QString::number(sums.count));
        // 15 significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 shows as
        // 0.3, not as 0.30000000000000004.
        model->setTickedFooterTextOf(u"ValueUnit02"_s, QString::number(sums.unit02, 'g', 15));
        model->setTickedFooterTextOf(u"ValueUnit01"_s, QString::number(sums.unit01, 'g', 15));
        model->setTickedFooterTextOf(u"FinalFeeRow"_s,
                                     TextNumberProcedures::PRO_Bakhsh_Text(QString::number(sums.total)));
    } catch (const AmountOutOfRange &e) {
        reportError(e, true, u"The selected rows' total leaves the 64-bit range"_s);
    }
}

qint64 TForm_ReportWorkStuff::rowWhole(const QString &field) const
{
    // Gives 0 both for an empty table and for a field the result does not have, so callers need
    // only test for a value above 0.
    if (!hasRows() || !reportTable().hasField(field))
        return 0;
    return MemoryTable::wholeNumberOf(reportTable().value(field));
}

// ------------------------------------------------------------------ the current row

void TForm_ReportWorkStuff::Bit_F2Click()
{
    // editDocument takes the kind first and the invoice id second; printInvoice in Bit_F10Click()
    // takes them the other way round.
    if (hasRows() && rowWhole(u"IdMain"_s) > 0 && m_s.list.editDocument)
        m_s.list.editDocument(int(rowWhole(u"ID_Input"_s)), quint32(rowWhole(u"IdMain"_s)));
}

void TForm_ReportWorkStuff::Bit_F10Click()
{
    if (hasRows() && rowWhole(u"IdMain"_s) > 0 && m_s.list.printInvoice)
        m_s.list.printInvoice(quint32(rowWhole(u"IdMain"_s)), int(rowWhole(u"ID_Input"_s)));
}

void TForm_ReportWorkStuff::N2Click()
{
    if (rowWhole(u"IdMain"_s) > 0 && m_s.list.printStorePaper)
        m_s.list.printStorePaper(quint32(rowWhole(u"IdMain"_s)));
}

void TForm_ReportWorkStuff::route(int form, const QString &caption, qint64 object, bool withDates)
{
    if (!services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = form;
    request.FormCaption = caption;
    request.IDObject_4Work = int(object);
    // The kardex gets the period of the list. The account report is opened without one, and the
    // request then keeps its own default dates.
    if (withDates) {
        request.StartDate_4Work = MaskDate01->text();
        request.EndDate_4Work = MaskDate02->text();
    }
    services().route(request);
}

void TForm_ReportWorkStuff::N_KardexStuffClick()
{
    if (const qint64 goods = rowWhole(u"Id_Stuff"_s); goods > 0)
        route(kKardex, u"کاردکس کالا"_s, goods, true);
}

void TForm_ReportWorkStuff::N_ReportAccClick()
{
    if (const qint64 account = rowWhole(u"Id_Acc"_s); account >= 1)
        route(kTurnover, u"گزارش حساب"_s, account, false);
}

void TForm_ReportWorkStuff::N_EditAccClick()
{
    if (const qint64 account = rowWhole(u"Id_Acc"_s); account > 0 && m_s.list.editAccount)
        m_s.list.editAccount(quint32(account));
}

void TForm_ReportWorkStuff::N_EditStuffClick()
{
    if (const qint64 goods = rowWhole(u"Id_Stuff"_s); goods > 0 && m_s.editGoods)
        m_s.editGoods(quint32(goods));
}

void TForm_ReportWorkStuff::N_BarCodeStuffPrintClick()
{
    const qint64 goods = rowWhole(u"Id_Stuff"_s);
    if (goods <= 0 || !services().route)
        return;
    // Built here and not by route(), because the goods id goes along as text, together with the
    // names of an edit and a button, and not as IDObject_4Work.
    FormRequest request = FormRequest::fromList(kBarcodeLabels, QString(), 0, kLabelsTakePairs, u"Ed_IdStuff"_s,
                                                QString::number(goods), u"BitBtn4Work2OtherForm"_s);
    request.SenderObj = this;
    services().route(request);
}

void TForm_ReportWorkStuff::searchColumn()
{
    if (hasRows() && DBGrid_Work->searchPanel())
        DBGrid_Work->searchPanel()->setFocus();
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportWorkStuff::printTitle() const
{
    // The parts are read from the controls as they stand at printing time; the last run keeps no
    // copy of its filters.
    InvoiceRowRules::TitleParts p;
    p.caption = windowTitle();
    p.ticked = tickedKinds();
    p.from = MaskDate01->text();
    p.to = MaskDate02->text();
    p.goodsName = m_goods.shownName();
    p.accountName = m_accounts.shownName();
    p.marketerName = m_marketers.shownName();
    // Without env() there is no programme date, and today's date in the solar calendar takes its
    // place.
    p.today = env() ? env()->details().Tarikh_Main : SolarCalendar::format(SolarCalendar::today());
    return InvoiceRowRules::printTitleOf(p);
}

void TForm_ReportWorkStuff::Bit_F11Click()
{
    if (!hasRows() || !m_s.list.ask || !m_s.list.ask(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    if (m_s.list.printGrid && !m_s.list.printGrid(DBGrid_Work, printTitle()) && m_s.list.tell)
        m_s.list.tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                      u"بازگشت"_s);
}

QString TForm_ReportWorkStuff::N_ExportEhGrid2ExcelClick()
{
    return exportGrid(DBGrid_Work, u"RowWorkStuff"_s, InvoiceRowRules::exportHeadingOf(tickedKinds()),
                      u"از تاریخ : "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text());
}

// ------------------------------------------------------------------ pickers and keys

void TForm_ReportWorkStuff::pickGoods(const QString &keyText)
{
    if (!m_s.pickGoods)
        return;
    const GoodsPick pick = m_s.pickGoods(keyText);
    if (pick.single && !pick.ids.isEmpty()) {
        Ed_NameStuff->setText(pick.names.value(0));
        Ed_IdStuff->setText(QString::number(pick.ids.first()));
        return;
    }
    // Other picks are turned into one text of ids and a group name. If no ids come out, the former
    // choice stays in both edits.
    const InvoiceRowRules::GroupPick group = InvoiceRowRules::groupPickOf(pick.ids, pick.names);
    if (group.ids.isEmpty())
        return;
    Ed_IdStuff->setText(group.ids);
    Ed_NameStuff->setText(group.name);
}

// The picker writes a single choice itself; a group choice names its first
// account after "گروه: ".
void TForm_ReportWorkStuff::pickAccount(bool marketer, int key, const QString &keyText)
{
    HeaderLookupTarget t;
    // One method serves both filters; the target edits, the kind code and the account range
    // differ. Ed_Shakh, Ed_Free and the label are given to both pickers, so their content is not
    // tied to one filter.
    t.Ed_IdAcc = marketer ? Ed_SallerID : Ed_IdAcc;
    t.Ed_Name = marketer ? Ed_Saller : Ed_Name;
    t.Ed_Shak = Ed_Shakh;
    t.Edt_DescAcc = Ed_Free;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = MaskDate01;
    t.NextObj = t.Ed_Name;
    t.kindCode = marketer ? marketerPickerKind() : FactorType;
    showAccountPicker(t, marketer ? kPostingAccounts : kAnyAccounts, key, keyText, kCustomProcedure, true,
                      kPeriodChoice);
    // Has to follow the picker, since it takes over a group chosen there. The conditional yields
    // the member itself and no copy, so the form's own filter group is the one updated.
    if (services().accounts)
        (marketer ? m_marketers : m_accounts).takeGroupPick(*services().accounts);
}

bool TForm_ReportWorkStuff::dateKey(QLineEdit *edit, int key)
{
    // In the first edit Enter and Down go on to the second; in the second Enter and Up go on to
    // the first kind box. Other keys return false and are left to the edit.
    const bool forward = isEnter(key) || (edit == MaskDate01 ? key == Qt::Key_Down : key == Qt::Key_Up);
    if (!forward)
        return false;
    // A failed check keeps the focus here, but the key is used up. Without env() the date passes
    // unchecked.
    if (env() && !env()->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
        return true;
    // The cast gives both branches one type, as a line edit pointer and a check box pointer have
    // no common one by themselves.
    QWidget *next = edit == MaskDate01 ? static_cast<QWidget *>(MaskDate02) : m_kindBoxes.first();
    next->setFocus();
    return true;
}

// Enter on a filter's radio button moves on to the next control.
bool TForm_ReportWorkStuff::radioEnter(QObject *watched)
{
    QWidget *next = nullptr;
    if (watched == Radio_AllStuff)
        next = Radio_AllAcc;
    else if (watched == Radio_SelStuff)
        next = Ed_NameStuff;
    else if (watched == Radio_AllAcc)
        next = m_kindBoxes.first();
    else if (watched == Radio_SelAcc)
        next = Ed_Name;
    else if (watched == Radio_SelSaller)
        next = Ed_Saller;
    // A radio with no onward step above gives false, and the key then goes on to the radio itself.
    if (!next)
        return false;
    next->setFocus();
    return true;
}

bool TForm_ReportWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    const bool nameEdit = watched == Ed_NameStuff || watched == Ed_Name || watched == Ed_Saller;
    if (event->type() == QEvent::FocusIn) {
        // setChecked() is used and not click(), so a mere change of focus emits no clicked. The
        // event is not consumed, and the edit still gets its own focus handling.
        if (watched == Ed_NameStuff || watched == Ed_IdStuff)
            Radio_SelStuff->setChecked(true);
        else if (watched == Ed_Name || watched == Ed_IdAcc)
            Radio_SelAcc->setChecked(true);
    }
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The mask drops KeypadModifier, so digits of the numeric pad open the pickers like the
    // others.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    if (nameEdit && mods == Qt::NoModifier
        && (k == Qt::Key_Backspace || !key->text().trimmed().isEmpty() || (k >= Qt::Key_Delete && k <= 300))) {
        // The key press is used up here, so its character does not also reach the name edit; the
        // picker gets it as keyText.
        if (watched == Ed_NameStuff)
            pickGoods(key->text().trimmed());
        else
            pickAccount(watched == Ed_Saller, k, key->text().trimmed());
        return true;
    }
    // For the date edits dateKey() has the last word: its false goes straight back to Qt, and the
    // base class filter is not asked.
    if ((watched == MaskDate01 || watched == MaskDate02) && mods == Qt::NoModifier)
        return dateKey(static_cast<QLineEdit *>(watched), k);
    if (qobject_cast<QRadioButton *>(watched) && isEnter(k))
        return radioEnter(watched);
    if (watched == DBGrid_Work && mods == Qt::ControlModifier && k == Qt::Key_F2) {
        N_EditAccClick();
        return true;
    }
    // From the first record Up has no row to go to, so it leads back to the filters. A record
    // number below 1 counts too.
    if (watched == DBGrid_Work && mods == Qt::NoModifier && k == Qt::Key_Up && reportTable().RecNo() <= 1) {
        MaskDate01->setFocus();
        return true;
    }
    return ReportForm::eventFilter(watched, event);
}
