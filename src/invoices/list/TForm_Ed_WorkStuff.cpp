#include "invoices/list/TForm_Ed_WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSaleKind = 6;
constexpr int kBuyKind = 7;
constexpr int kReportRight = 4;
constexpr int kAllRights = 6;
constexpr int kOn = 11;
const QStringList kProfitFields{u"ProfitLosses_AVG_Cent"_s, u"ProfitLosses_AVG_Fee"_s, u"ProfitLosses_LastBuy_Cent"_s,
                                u"ProfitLosses_LastBuy_Fee"_s};

using Footer = GridColumn::Footer;

GridColumn column(const QString &field, const QString &title, int width, Footer footer = Footer::None,
                  const QString &format = QString())
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    c.ReadOnly = true;
    return c;
}

QList<GridColumn> listColumns()
{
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

QLineEdit *keyEdit(const QString &name, int maxLength, bool digits, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    if (digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

} // namespace

TForm_Ed_WorkStuff::TForm_Ed_WorkStuff(WorkStuffListServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(className());
    setWindowTitle(u"ویرایش فاکتور"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(900, 590);
    resize(1100, 650);
    buildUi();
}

TForm_Ed_WorkStuff::~TForm_Ed_WorkStuff() = default;

// ------------------------------------------------------------------ build

void TForm_Ed_WorkStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *work = new QWidget(this);
    work->setObjectName(u"Panel_Work"_s);
    auto *top = new QHBoxLayout(work);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(buildKinds());
    top->addWidget(buildSearch(), 1);
    box->addWidget(work);
    box->addWidget(buildDetail());

    DBGrid_WorkStuff = new DBGridEh(this);
    DBGrid_WorkStuff->setObjectName(u"DBGrid_WorkStuff"_s);
    DBGrid_WorkStuff->setTable(&DataSP_AV_ReportWorkStuff);
    DBGrid_WorkStuff->setFooterVisible(true);
    DBGrid_WorkStuff->setFilterRowVisible(true);
    DBGrid_WorkStuff->setSearchPanelVisible(true);
    DBGrid_WorkStuff->setGridColumns(listColumns());
    DBGrid_WorkStuff->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(DBGrid_WorkStuff, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintClick(); });
    connect(DBGrid_WorkStuff->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionSums(); });
    connect(DBGrid_WorkStuff->dataModel(), &DataGridModel::currentRecordChanged, this, [this] { showDetail(); });
    box->addWidget(DBGrid_WorkStuff, 1);
    box->addWidget(buildButtons());
    addMenus();
}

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

QWidget *TForm_Ed_WorkStuff::buildSearch()
{
    auto *group = new QGroupBox(u"  جستجو بر اساس    "_s, this);
    group->setObjectName(u"RzGroup_Search"_s);
    auto *grid = new QVBoxLayout(group);
    Ed_FactorID = keyEdit(u"Ed_FactorID"_s, 10, true, group);
    Ed_DocNum = keyEdit(u"Ed_DocNum"_s, 10, true, group);
    Ed_PaperNum = keyEdit(u"Ed_PaperNum"_s, 10, true, group);
    MaskDate = keyEdit(u"MaskDate"_s, 10, false, group);
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Ed_RowDesc = keyEdit(u"Ed_RowDesc"_s, 100, false, group);
    Ed_RowFee = keyEdit(u"Ed_RowFee"_s, 12, true, group);
    const struct
    {
        QString caption;
        QString name;
        SearchType type;
        QLineEdit *edit;
    } keys[] = {{u"شناسه"_s, u"Radio_SFactorID"_s, SearchType::Id, Ed_FactorID},
                {u"ش. سند"_s, u"Radio_SDocNum"_s, SearchType::DocNum, Ed_DocNum},
                {u"ش. حواله"_s, u"Radio_SPaperNum"_s, SearchType::PaperNum, Ed_PaperNum},
                {u"تاريخ"_s, u"Radio_SDate"_s, SearchType::Date, MaskDate},
                {u"شرح رديف کالا"_s, u"Radio_SRowDesc"_s, SearchType::RowDesc, Ed_RowDesc},
                {u"مبلغ "_s, u"Radio_SRowFee"_s, SearchType::RowFee, Ed_RowFee}};
    for (const auto &key : keys) {
        auto *line = new QHBoxLayout;
        auto *radio = new QRadioButton(key.caption, group);
        radio->setObjectName(key.name);
        const SearchType type = key.type;
        connect(radio, &QRadioButton::clicked, this, [this, type] { chooseSearch(type); });
        line->addWidget(radio);
        line->addWidget(key.edit, 1);
        grid->addLayout(line);
        key.edit->installEventFilter(this);
        m_searchRadios << radio;
    }
    Label_ReviewDoc = new QLabel(u"مرور فاکتور ها = Page Up , Page Down"_s, group);
    Label_ReviewDoc->setObjectName(u"Label_ReviewDoc"_s);
    grid->addWidget(Label_ReviewDoc);
    return group;
}

QWidget *TForm_Ed_WorkStuff::buildDetail()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Detail"_s);
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    auto *first = new QHBoxLayout;
    auto *second = new QHBoxLayout;
    box->addLayout(first);
    box->addLayout(second);
    const auto pair = [panel](QHBoxLayout *row, const QString &caption, const QString &name) {
        row->addWidget(new QLabel(caption, panel));
        auto *value = new QLabel(panel);
        value->setObjectName(name);
        row->addWidget(value, 1);
        return value;
    };
    DBT_NameAcc = pair(first, u"حساب :"_s, u"DBT_NameAcc"_s);
    DBT_NameSaller = pair(first, u"همکار / بازاریاب :"_s, u"DBT_NameSaller"_s);
    DBT_IDDoc = pair(first, u"سند :"_s, u"DBT_IDDoc"_s);
    DBT_UNameCreateUser = pair(first, u"کاربر:"_s, u"DBT_UNameCreateUser"_s);
    DBT_MnExplan = pair(second, u"توضيح :"_s, u"DBT_MnExplan"_s);
    DBT_Trans = pair(second, u"دريافت کننده :"_s, u"DBT_Trans"_s);
    DBT_CarNum = pair(second, u"ش.پ خودرو :"_s, u"DBT_CarNum"_s);
    return panel;
}

QWidget *TForm_Ed_WorkStuff::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Buttons"_s);
    auto *row = new QHBoxLayout(panel);
    const auto add = [this, panel, row](const QString &name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
        return b;
    };
    add(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    add(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    add(u"Bit_Del"_s, u"پاک F8"_s, [this] { Bit_DelClick(); });
    add(u"Bit_Print"_s, u"چاپ فاکتور F11"_s, [this] { Bit_PrintClick(); });
    add(u"Bit_PrintDoc"_s, u"سند حسابداری"_s, [this] { Bit_PrintDocClick(); });
    add(u"Bit_SearchCol"_s, u"جستجوي درون ستوني F4"_s, [this] { columnSearch(); });
    m_copyMenu = new QMenu(this);
    m_copyMenu->setObjectName(u"PopupMenu4CopyWorkStuff"_s);
    add(u"Bit_Copy2WorkStuff"_s, u"رونوشت (کپی) در عملیات دیگر"_s, [this] { m_copyMenu->popup(QCursor::pos()); });
    row->addStretch(1);
    add(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TForm_Ed_WorkStuff::addMenus()
{
    const auto action = [this](const QString &name, const QString &text, std::function<void()> run) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
        DBGrid_WorkStuff->addAction(a);
        return a;
    };
    action(u"N_EditFactore"_s, u"ویرایش فاکتور F2"_s, [this] { Bit_EditClick(); });
    action(u"N_PrintFactore"_s, u"چاپ فاکتور F11"_s, [this] { Bit_PrintClick(); });
    action(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    action(u"N_Copy2WorkStuff"_s, u"رونوشت (کپی) در عملیات دیگر"_s, {})->setMenu(m_copyMenu);
    action(u"N_PrintStorePaper"_s, u"چاپ رسید/حواله انبار"_s, [this] { printStorePaper(); });
    action(u"N_EditStuff"_s, u"ویرایش کالا"_s, [this] { editGoods(); });
    action(u"N_KardexStuff"_s, u"کاردکس کالا Ctrl+F5"_s, [this] { rowKardex(); });
    action(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F6"_s, [this] { rowAccountReport(); });
    action(u"N_PrintBarCode"_s, u"چاپ بارکد کالا"_s, [this] { printBarcode(); });
    action(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
}

// ------------------------------------------------------------------ show

void TForm_Ed_WorkStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        setUp();
}

// Every showing starts on the newest sale invoice, by its number.
void TForm_Ed_WorkStuff::setUp()
{
    CanShow_Report = false;
    if (!m_services.env)
        return;
    m_kindRadios.at(1)->setChecked(true);
    m_kindRadios.at(0)->setChecked(true);
    chooseKind(kSaleKind);
    m_searchRadios.at(0)->setChecked(true);
    chooseSearch(SearchType::Id);
    CanShow_Report = true;
    if (Ed_FactorID->text().trimmed() != u"0"_s)
        Bit_ViewClick();
    clearSelectionSums();
    settings().restore(this, DBGrid_WorkStuff);
    showProfitColumns();
    if (m_services.fillCopyMenu && m_copyMenu->isEmpty())
        m_services.fillCopyMenu(m_copyMenu, &m_copySource);
}

FormSettings TForm_Ed_WorkStuff::settings() const
{
    return FormSettings(*m_services.env, kFormNUpMenu, kLayoutTopic);
}

void TForm_Ed_WorkStuff::closeEvent(QCloseEvent *event)
{
    if (m_services.env)
        settings().save(this, DBGrid_WorkStuff);
    DBGrid_WorkStuff->dataModel()->clearTicks();
    DataSP_AV_ReportWorkStuff.Close();
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------------ kind and key

void TForm_Ed_WorkStuff::chooseKind(int kind)
{
    CheckBox_PrintPayment4Booth->hide();
    const WorkStuffListRules::Kind *k = WorkStuffListRules::kindOf(kind);
    const int user = int(m_services.env->details().UserID);
    FactorType = k && m_services.rights
                         && m_services.rights->PRO_GetStatusOneCol_OfTableK(user, k->rightsColumn, kReportRight) == 1
                     ? kind
                     : 0;
    try {
        DocumentListStepping step(m_services.env->connection(), kind, int(m_services.env->details().YearsID));
        MaskDate->setText(step.highest(DocumentListStepping::Box::Date));
        Ed_FactorID->setText(step.highest(DocumentListStepping::Box::DocumentNumber, true));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the newest invoice failed"_s, objectName());
    }
    readKindSettings();
    Bit_ViewClick();
    showProfitColumns();
}

// The user's settings of the kind decide the balance and booth ticks and
// the unit price's format.
void TForm_Ed_WorkStuff::readKindSettings()
{
    const int kind = FactorType ? FactorType : kSaleKind;
    m_kindSettings = m_services.settings ? m_services.settings(kind, int(m_services.env->details().UserID))
                                         : TSettingWorkStuff{};
    const bool remain = m_kindSettings.ShowRemainAcc == kOn;
    CheckBox_ShowRemainAcc->setVisible(remain);
    CheckBox_ShowRemainAcc->setChecked(remain);
    CheckBox_PrintPayment4Booth->setVisible(FactorType == kSaleKind && m_kindSettings.PrintPayment4Booth == kOn);
}

bool TForm_Ed_WorkStuff::allUserManagerRights() const
{
    return m_services.rights
           && m_services.rights->PRO_GetStatusOneCol_OfTableK(int(m_services.env->details().UserID),
                                                              u"StrUserManeger"_s, kAllRights) == 1;
}

void TForm_Ed_WorkStuff::showProfitColumns()
{
    setColumnsVisible(kProfitFields, WorkStuffListRules::profitShown(FactorType, allUserManagerRights()));
}

void TForm_Ed_WorkStuff::setColumnsVisible(const QStringList &fields, bool visible)
{
    QList<GridColumn> columns = DBGrid_WorkStuff->gridColumns();
    bool changed = false;
    for (GridColumn &c : columns)
        if (fields.contains(c.FieldName) && c.Visible != visible) {
            c.Visible = visible;
            changed = true;
        }
    if (changed)
        DBGrid_WorkStuff->setGridColumns(columns);
}

void TForm_Ed_WorkStuff::setColumnFormat(const QString &field, const QString &format)
{
    QList<GridColumn> columns = DBGrid_WorkStuff->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == field && c.DisplayFormat != format) {
            c.DisplayFormat = format;
            DBGrid_WorkStuff->setGridColumns(columns);
            return;
        }
}

void TForm_Ed_WorkStuff::chooseSearch(SearchType type)
{
    SearchType_ = type;
    m_searchRadios.at(int(type) - 1)->setChecked(true);
    Label_ReviewDoc->setVisible(type != SearchType::RowDesc && type != SearchType::RowFee);
}

QLineEdit *TForm_Ed_WorkStuff::editOf(SearchType type) const
{
    const QLineEdit *edits[] = {Ed_FactorID, Ed_DocNum, Ed_PaperNum, MaskDate, Ed_RowDesc, Ed_RowFee};
    return const_cast<QLineEdit *>(edits[int(type) - 1]);
}

QString TForm_Ed_WorkStuff::keyText(SearchType type) const
{
    // A date not typed in full counts as none.
    if (type == SearchType::Date)
        return MaskDate->text().trimmed().size() == 10 ? MaskDate->text().trimmed() : QString();
    return editOf(type)->text();
}

DocumentListStepping TForm_Ed_WorkStuff::stepping() const
{
    DocumentListStepping step(m_services.env->connection(), FactorType, int(m_services.env->details().YearsID));
    step.setFillFromEveryPeriod(true);
    return step;
}

// ------------------------------------------------------------------ rows

void TForm_Ed_WorkStuff::Bit_ViewClick()
{
    clearSelectionSums();
    DataSP_AV_ReportWorkStuff.Close();
    showDetail();
    if (FactorType == 0 || !CanShow_Report || !m_services.env)
        return;
    const QString key = keyText(SearchType_);
    const WorkStuffListRules::KeyCheck check = WorkStuffListRules::checkKey(SearchType_, key);
    if (!check.run) {
        if (!check.message.isEmpty())
            tell(check.message);
        return;
    }
    loadRows(WorkStuffListRules::searchParams(SearchType_, key, FactorType, int(m_services.env->details().YearsID)));
    setColumnFormat(u"Fee"_s, WorkStuffListRules::feeFormat(m_kindSettings.RealNumber,
                                                           DBGrid_WorkStuff->gridColumns().value(
                                                               DBGrid_WorkStuff->columnOf(u"Fee"_s)).DisplayFormat));
}

void TForm_Ed_WorkStuff::loadRows(const ProcParams &params)
{
    try {
        DataSP_AV_ReportWorkStuff.load(m_services.env->connection().call(u"AV_ReportWorkStuff"_s, params));
        WorkStuffPriceList::computeRows(DataSP_AV_ReportWorkStuff);
    } catch (const std::exception &e) {
        DataSP_AV_ReportWorkStuff.Close();
        m_services.env->reportError(&e, true, u"Reading the invoices failed"_s, objectName());
    }
    DBGrid_WorkStuff->dataModel()->clearFilters();
    DataSP_AV_ReportWorkStuff.First();
    showDetail();
}

void TForm_Ed_WorkStuff::showDetail()
{
    const bool any = hasRows();
    const auto text = [this, any](const QString &field) {
        return any ? DataSP_AV_ReportWorkStuff.value(field).toString() : QString();
    };
    DBT_NameAcc->setText(text(u"NameAcc"_s));
    DBT_NameSaller->setText(text(u"NameSaller"_s));
    DBT_IDDoc->setText(text(u"ID_Doc"_s));
    DBT_MnExplan->setText(text(u"Mn_Explanation"_s));
    DBT_Trans->setText(text(u"transferee"_s));
    DBT_CarNum->setText(text(u"CarNumber"_s));
    DBT_UNameCreateUser->setText(text(u"UNameCreateUser"_s));
    m_copySource = DataSet({u"IdMain"_s, u"ID_Input"_s}, {{currentWhole(u"IdMain"_s), currentWhole(u"ID_Input"_s)}});
    m_copySource.First();
}

bool TForm_Ed_WorkStuff::hasRows() const
{
    return DataSP_AV_ReportWorkStuff.Active() && !DataSP_AV_ReportWorkStuff.IsEmpty()
           && DataSP_AV_ReportWorkStuff.RecNo() > 0;
}

qint64 TForm_Ed_WorkStuff::currentWhole(const QString &field) const
{
    return hasRows() ? MemoryTable::wholeNumberOf(DataSP_AV_ReportWorkStuff.value(field)) : 0;
}

// ------------------------------------------------------------------ sums

void TForm_Ed_WorkStuff::clearSelectionSums()
{
    DBGrid_WorkStuff->dataModel()->clearTickedFooterTexts();
    DBGrid_WorkStuff->viewport()->update();
}

void TForm_Ed_WorkStuff::fillSelectionSums()
{
    clearSelectionSums();
    QVector<int> positions;
    for (int recNo : DBGrid_WorkStuff->dataModel()->tickedRecNos())
        positions << recNo - 1;
    if (positions.isEmpty())
        return;
    const WorkStuffListRules::SelectionSums sums =
        WorkStuffListRules::selectionSums(DataSP_AV_ReportWorkStuff, positions);
    DataGridModel *model = DBGrid_WorkStuff->dataModel();
    model->setTickedFooterTextOf(u"StuffDesc"_s, u"جمع انتخاب ها"_s);
    model->setTickedFooterTextOf(u"ValueUnit02"_s, sums.valueUnit02);
    model->setTickedFooterTextOf(u"ValueUnit01"_s, sums.valueUnit01);
    model->setTickedFooterTextOf(u"FinalFeeRow"_s, sums.finalFee);
    model->setTickedFooterTextOf(u"ProfitLosses_AVG_Fee"_s, sums.profitAverage);
    model->setTickedFooterTextOf(u"ProfitLosses_LastBuy_Fee"_s, sums.profitLastBuy);
    DBGrid_WorkStuff->viewport()->update();
}

// ------------------------------------------------------------------ commands

void TForm_Ed_WorkStuff::Bit_EditClick()
{
    const qint64 idMain = currentWhole(u"IdMain"_s);
    const int kind = int(currentWhole(u"ID_Input"_s));
    if (idMain < 1 || kind == kSettlementKind || !m_services.editDocument)
        return;
    m_services.editDocument(kind, quint32(idMain), quint32(currentWhole(u"id"_s)));
}

void TForm_Ed_WorkStuff::tell(const QString &text) const
{
    if (m_services.prompts)
        m_services.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The delete hands on the goods of every row of the invoice, read again
// for its id, so that the hub recomputes their stock.
void TForm_Ed_WorkStuff::Bit_DelClick()
{
    const qint64 idMain = currentWhole(u"IdMain"_s);
    if (idMain < 1 || currentWhole(u"Id_WokInput"_s) == 0)
        return;
    const int kind = int(currentWhole(u"ID_Input"_s));
    QString goods;
    try {
        goods = WorkStuffListRules::goodsListOf(m_services.env->connection().call(
            u"AV_ReportWorkStuff"_s, WorkStuffListRules::invoiceParams(idMain, int(m_services.env->details().YearsID))));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the invoice failed"_s, objectName());
        return;
    }
    if (m_services.deleteDocument)
        m_services.deleteDocument(kind, quint32(idMain), goods);
    Ed_FactorID->setText(QString::number(currentWhole(u"Id_WokInput"_s)));
    Bit_ViewClick();
}

void TForm_Ed_WorkStuff::Bit_PrintClick()
{
    if (!hasRows())
        return;
    const quint32 idMain = quint32(currentWhole(u"IdMain"_s));
    if (m_services.printInvoice)
        m_services.printInvoice(idMain, FactorType, CheckBox_ShowRemainAcc->isChecked() ? kOn : 10);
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
    if (hasRows() && m_services.printStorePaper)
        m_services.printStorePaper(quint32(currentWhole(u"IdMain"_s)), int(currentWhole(u"ID_Input"_s)));
}

void TForm_Ed_WorkStuff::columnSearch()
{
    if (!hasRows())
        return;
    const DataGridModel &model = *DBGrid_WorkStuff->dataModel();
    int column = DBGrid_WorkStuff->columnOf(DBGrid_WorkStuff->currentFieldName());
    if (column < 0 || model.column(column).Checkbox)
        column = model.columnOf(u"Id_WokInput"_s);
    ColumnSearchBox::search(DBGrid_WorkStuff->dataModel(), DataSP_AV_ReportWorkStuff.RecordCount(),
                            model.column(column).FieldName, model.column(column).Title, this);
}

void TForm_Ed_WorkStuff::editGoods()
{
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods > 0 && m_services.editGoods)
        m_services.editGoods(quint32(goods));
}

void TForm_Ed_WorkStuff::rowKardex()
{
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.route)
        m_services.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

void TForm_Ed_WorkStuff::rowAccountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_services.route)
        m_services.route(kAccountReportCode, u"گزارش حساب"_s, quint32(account));
}

void TForm_Ed_WorkStuff::printBarcode()
{
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.printBarcode)
        m_services.printBarcode(quint32(goods));
}

QString TForm_Ed_WorkStuff::N_ExportEhGrid2ExcelClick()
{
    if (!hasRows() || !m_services.env)
        return {};
    const TAppDetail &app = m_services.env->details();
    GridExporter exporter({m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                           app.Folder4Export},
                          this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    QList<GridColumn> columns;
    for (const GridColumn &c : DBGrid_WorkStuff->dataModel()->columns())
        if (!c.Checkbox && c.Visible)
            columns << c;
    const WorkStuffListRules::ExportNames names = WorkStuffListRules::exportNames(FactorType);
    try {
        return exporter.exportFormattedXlsx(*DBGrid_WorkStuff->dataModel(), columns, names.sheet, names.detail,
                                            QString(), true);
    } catch (const GridExportError &e) {
        m_services.env->reportError(&e, true, u"Exporting the invoices failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

void TForm_Ed_WorkStuff::stepBox(QLineEdit *box, bool up)
{
    using Box = DocumentListStepping::Box;
    if (FactorType == 0)
        return;
    const Box which = box == Ed_DocNum     ? Box::VoucherNumber
                      : box == Ed_PaperNum ? Box::PaperNumber
                      : box == MaskDate    ? Box::Date
                                           : Box::DocumentNumber;
    const QString before = box->text().trimmed();
    std::optional<QString> next;
    try {
        const DocumentListStepping step = stepping();
        // An empty box first takes the highest value; only a value the
        // step itself changed searches.
        const QString from =
            step.step(which, DocumentListStepping::Direction::Highest, before).value_or(before);
        next = step.step(which, up ? DocumentListStepping::Direction::Up : DocumentListStepping::Direction::Down,
                         from);
        if (from != before)
            box->setText(from);
        if (next && *next != from) {
            box->setText(*next);
            Bit_ViewClick();
        }
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Stepping through the invoices failed"_s, objectName());
    }
}

bool TForm_Ed_WorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    const SearchType type = box == Ed_DocNum     ? SearchType::DocNum
                            : box == Ed_PaperNum ? SearchType::PaperNum
                            : box == MaskDate    ? SearchType::Date
                            : box == Ed_RowDesc  ? SearchType::RowDesc
                            : box == Ed_RowFee   ? SearchType::RowFee
                                                 : SearchType::Id;
    if (event->type() == QEvent::FocusIn)
        chooseSearch(type);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(watched, event);
        const bool steps = type != SearchType::RowDesc && type != SearchType::RowFee;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: chooseSearch(type); Bit_ViewClick(); return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (!steps)
                break;
            chooseSearch(type);
            stepBox(box, key->key() == Qt::Key_PageUp);
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Ed_WorkStuff::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F5) {
        rowKardex();
        return;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F6) {
        rowAccountReport();
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F8: Bit_DelClick(); return;
        case Qt::Key_F11: Bit_PrintClick(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
