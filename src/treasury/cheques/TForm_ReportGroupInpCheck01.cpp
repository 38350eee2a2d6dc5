#include "treasury/cheques/TForm_ReportGroupInpCheck01.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/ServicePrompts.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ReceivedChequeReportTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

constexpr int kReady = 11;
constexpr int kShowing = 22;
constexpr int kFilterHeight = 230;

GridColumn column(const char *field, const QString &title, int width, GridColumn::Footer footer = GridColumn::Footer::None,
                  bool amount = false)
{
    GridColumn c = GridColumn::of(field, title, width, true);
    c.FooterKind = footer;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

QList<GridColumn> lineColumns()
{
    using Footer = GridColumn::Footer;
    GridColumn tick = column("IdAcc", QString(), 24);
    tick.Checkbox = true;
    return {tick,
            column("ShakhesAcc", u"دریافتی از|شاخص"_s, 70),
            column("NameAcc", u"دریافتی از|نام"_s, 200),
            column("CodeAcc", u"دریافتی از|کد"_s, 90),
            column("CommericalType_Str", u"ماهیت"_s, 70),
            column("RecCount", u"تعداد"_s, 50, Footer::Sum),
            column("SumFee", u"مبلغ|جمع"_s, 120, Footer::Sum, true),
            column("MinFee", u"مبلغ|کمترین"_s, 110, Footer::None, true),
            column("MaxFee", u"مبلغ|بیشترین"_s, 110, Footer::None, true),
            column("MinWorkDate", u"سررسید|کمترین"_s, 80),
            column("MaxWorkDate", u"سررسید|بیشترین"_s, 80)};
}

QRadioButton *radio(const char *name, const QString &caption, QWidget *parent)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm_ReportGroupInpCheck01::TForm_ReportGroupInpCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                                         QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro()))
{
    setObjectName(className());
    setWindowTitle(u"نمايش همه چک هاي دريافتي با وضعيت"_s);
    setLayoutDirection(Qt::RightToLeft);
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    buildUi();
    setMinimumSize(980 + 25, 500 + 105);
    resize(1005, 605);
}

TForm_ReportGroupInpCheck01::~TForm_ReportGroupInpCheck01() = default;

// ------------------------------------------------------------------ build

void TForm_ReportGroupInpCheck01::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *filters = new QWidget(this);
    filters->setObjectName(u"Panel_Work"_s);
    filters->setMaximumHeight(kFilterHeight);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildStatus());
    row->addWidget(buildDates());
    auto *right = new QVBoxLayout;
    right->addWidget(buildPayer());
    right->addWidget(buildTypes());
    row->addLayout(right, 1);
    layout->addWidget(filters);
    buildGrid();
    layout->addWidget(DBGrid_View, 1);
    layout->addWidget(buildButtons());
    ChequeAccountTools::Controls payer;
    payer.id = Ed_IdAcc;
    payer.index = Ed_Shakh;
    payer.name = Ed_Name;
    payer.description = Ed_Free;
    payer.balance = Label_ViewAccFee;
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; }, payer, this);
    buildGridMenu();
}

QWidget *TForm_ReportGroupInpCheck01::buildStatus()
{
    auto *group = new QGroupBox(u"  وضعیت چک ها    "_s, this);
    group->setObjectName(u"RzGroup_Status"_s);
    auto *box = new QVBoxLayout(group);
    const struct
    {
        const char *name;
        QString caption;
        int status;
    } statuses[] = {{"Radio_ViewAll", u"همه"_s, kEveryStatus},
                    {"Radio_ViewAvailable", u"نزد صندوق"_s, ChequeCodes::WithCashBox},
                    {"Radio_ViewWorked", u"در جريان وصول"_s, ChequeCodes::InCollection},
                    {"Radio_ViewSale", u"خرج شده"_s, ChequeCodes::Endorsed},
                    {"Radio_ViewCash", u"وصول"_s, ChequeCodes::Collected},
                    {"Radio_ViewReturn", u"برگشت شده"_s, ChequeCodes::Bounced},
                    {"Radio_ViewReturnAcc", u"برگشت به شخص"_s, ChequeCodes::ReturnedToPayer}};
    for (const auto &s : statuses) {
        QRadioButton *r = radio(s.name, s.caption, group);
        const int status = s.status;
        connect(r, &QRadioButton::clicked, this, [this, status] { chooseStatus(status); });
        r->installEventFilter(this);
        box->addWidget(r);
        m_statusRadios << r;
    }
    Radio_ViewAll = m_statusRadios.first();
    RzCheck_StatusInDateReport = new QCheckBox(u"آخرین وضعیت این دوره مالی"_s, group);
    RzCheck_StatusInDateReport->setObjectName(u"RzCheck_StatusInDateReport"_s);
    box->addWidget(RzCheck_StatusInDateReport);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildDates()
{
    auto *group = new QGroupBox(u"  بازه تاريخ    "_s, this);
    group->setObjectName(u"RzGroup_Date"_s);
    auto *grid = new QGridLayout(group);
    Radio_DateInp = radio("Radio_DateInp", u"تاريخ دريافت"_s, group);
    Radio_DateWork = radio("Radio_DateWork", u"تاريخ سر رسيد"_s, group);
    MaskDate_Inp01 = dateEdit("MaskDate_Inp01", group);
    MaskDate_Inp02 = dateEdit("MaskDate_Inp02", group);
    MaskDate_Work01 = dateEdit("MaskDate_Work01", group);
    MaskDate_Work02 = dateEdit("MaskDate_Work02", group);
    grid->addWidget(Radio_DateInp, 0, 0, 1, 2);
    grid->addWidget(MaskDate_Inp01, 1, 0);
    grid->addWidget(MaskDate_Inp02, 1, 1);
    grid->addWidget(Radio_DateWork, 2, 0, 1, 2);
    grid->addWidget(MaskDate_Work01, 3, 0);
    grid->addWidget(MaskDate_Work02, 3, 1);
    grid->setRowStretch(4, 1);
    Radio_DateInp->setChecked(true);
    for (QRadioButton *r : {Radio_DateInp, Radio_DateWork}) {
        connect(r, &QRadioButton::clicked, this, &TForm_ReportGroupInpCheck01::Bit_F5Click);
        r->installEventFilter(this);
    }
    for (QLineEdit *e : {MaskDate_Inp01, MaskDate_Inp02, MaskDate_Work01, MaskDate_Work02})
        e->installEventFilter(this);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildPayer()
{
    auto *group = new QGroupBox(u"  دريافتی از    "_s, this);
    group->setObjectName(u"RzGroup_Acc"_s);
    auto *row = new QHBoxLayout(group);
    Radio_AllAcc = radio("Radio_AllAcc", u"همه"_s, group);
    Radio_SelAcc = radio("Radio_SelAcc", u"حساب"_s, group);
    Ed_Name = edit("Ed_Name", group, 50);
    Ed_Name->setReadOnly(true);
    Ed_IdAcc = edit("Ed_IdAcc", group);
    Ed_Shakh = edit("Ed_Shakh", group);
    Ed_Free = edit("Ed_Free", group);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, group);
    for (QWidget *hidden : std::initializer_list<QWidget *>{Ed_IdAcc, Ed_Shakh, Ed_Free, Label_ViewAccFee})
        hidden->hide();
    row->addWidget(Radio_AllAcc);
    row->addWidget(Radio_SelAcc);
    row->addWidget(Ed_Name, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_AllAcc, Radio_SelAcc, Ed_Name})
        w->installEventFilter(this);
    connect(Radio_AllAcc, &QRadioButton::clicked, this, &TForm_ReportGroupInpCheck01::clearPayer);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildTypes()
{
    auto *group = new QGroupBox(u"    ماهیت چک  "_s, this);
    group->setObjectName(u"RzGroup_Commerical"_s);
    auto *row = new QHBoxLayout(group);
    RzRadio_AllCommerical = radio("RzRadio_AllCommerical", u"همه"_s, group);
    RzRadio_Commerical = radio("RzRadio_Commerical", u"تجاری"_s, group);
    RzRadio_NonCommerical = radio("RzRadio_NonCommerical", u"غیرتجاری"_s, group);
    RzRadio_Guarantee = radio("RzRadio_Guarantee", u"ضمانتی"_s, group);
    for (QRadioButton *r : {RzRadio_AllCommerical, RzRadio_Commerical, RzRadio_NonCommerical, RzRadio_Guarantee})
        row->addWidget(r);
    RzRadio_AllCommerical->setChecked(true);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_F5 = button("Bit_F5", u"نمايش F5"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    Bit_F4 = button("Bit_F4", u"جستجوي درون جدول F4"_s, panel);
    Bit_DesignPrint->hide();
    Bit_F4->hide();
    connect(Bit_F5, &QPushButton::clicked, this, &TForm_ReportGroupInpCheck01::Bit_F5Click);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printReport(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printReport(true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_F4, &QPushButton::clicked, this, &TForm_ReportGroupInpCheck01::columnSearch);
    for (QPushButton *b : {Bit_F5, Bit_Print, Bit_DesignPrint, Bit_F4})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(Bit_Exit);
    return panel;
}

void TForm_ReportGroupInpCheck01::buildGrid()
{
    DBGrid_View = new DBGridEh(this);
    DBGrid_View->setObjectName(u"DBGrid_View"_s);
    DBGrid_View->setTable(&m_table);
    DBGrid_View->setFooterVisible(true);
    DBGrid_View->setFilterRowVisible(true);
    DBGrid_View->setSearchPanelVisible(true);
    DBGrid_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_View->setGridColumns(lineColumns());
    DBGrid_View->installEventFilter(this);
    connect(DBGrid_View->dataModel(), &DataGridModel::ticksChanged, this,
            &TForm_ReportGroupInpCheck01::fillTickedTotal);
}

void TForm_ReportGroupInpCheck01::buildGridMenu()
{
    PopupMenu_Grid = m_account->menuFor(DBGrid_View, [this] { return lineAccount(); },
                                        {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s,
                                         u"N_Grid_ReportAcc"_s});
    const auto item = [this](const char *name, const QString &text, auto act) {
        QAction *a = PopupMenu_Grid->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, act);
    };
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N2", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

// ------------------------------------------------------------------ show

void TForm_ReportGroupInpCheck01::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_ReportGroupInpCheck01::FormShow()
{
    CanShow_Report = kShowing;
    if (!DataSP4_WorkThisForm)
        DataSP4_WorkThisForm = DataSetCatalogue(m_hub.environment()).create(this, kFormCode);
    Radio_ViewAll->setChecked(true);
    IdStatus_4ShowReport = kEveryStatus;
    Radio_AllAcc->setChecked(true);
    setDefaultDates();
    clearPayer();
    // In the last active period the current statuses are the period's own.
    const TAppDetail &app = m_hub.environment().details();
    RzCheck_StatusInDateReport->setChecked(false);
    const bool lastActive = app.YearsID == app.YearsID_LastActive;
    RzCheck_StatusInDateReport->setVisible(!lastActive);
    RzCheck_StatusInDateReport->setChecked(!lastActive);
    Radio_ViewAll->setFocus();
    Bit_F5Click();
    CanShow_Report = kReady;
    FormSettings(m_hub.environment(), kFormCode, kFormCode).restore(this, DBGrid_View);
}

void TForm_ReportGroupInpCheck01::setDefaultDates()
{
    HubEnvironment &env = m_hub.environment();
    const auto [startDays, endDays] = m_reportDays ? m_reportDays() : std::pair<qint16, qint16>{0, 0};
    const QString latest = HubLookups(env).PRO_GetMinMax_DocDate(0, 2, 0);
    TForm_Pro &pro = env.pro();
    const QString start = startDays <= 0 ? env.details().Date4_StartThisYears : pro.PRO_Date_IncDec(latest, -startDays);
    const QString end = endDays <= 0 ? latest : pro.PRO_Date_IncDec(latest, -endDays);
    MaskDate_Inp01->setText(start);
    MaskDate_Work01->setText(start);
    MaskDate_Inp02->setText(end);
    MaskDate_Work02->setText(end);
}

void TForm_ReportGroupInpCheck01::closeEvent(QCloseEvent *event)
{
    DBGrid_View->dataModel()->clearTicks();
    clearTickedTotal();
    FormSettings(m_hub.environment(), kFormCode, kFormCode).save(this, DBGrid_View);
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    m_table.Close();
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------------ payer

void TForm_ReportGroupInpCheck01::clearPayer()
{
    for (QLineEdit *e : {Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_Free})
        e->clear();
    Label_ViewAccFee->setText(u"0"_s);
}

void TForm_ReportGroupInpCheck01::pickPayer(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    if (m_hub.SelectNewRow_From_ViewForms)
        usePayer(m_hub.record().Main1Acc.IdAcc);
}

void TForm_ReportGroupInpCheck01::usePayer(quint32 accountId)
{
    Radio_SelAcc->setChecked(true);
    m_account->show(accountId);
    Ed_Name->setFocus();
}

bool TForm_ReportGroupInpCheck01::ensureContext()
{
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

// ------------------------------------------------------------------ report

bool TForm_ReportGroupInpCheck01::byReceipt() const
{
    return Radio_DateInp->isChecked();
}

QString TForm_ReportGroupInpCheck01::rangeFrom() const
{
    return (byReceipt() ? MaskDate_Inp01 : MaskDate_Work01)->text();
}

QString TForm_ReportGroupInpCheck01::rangeTo() const
{
    return (byReceipt() ? MaskDate_Inp02 : MaskDate_Work02)->text();
}

int TForm_ReportGroupInpCheck01::commercialType() const
{
    if (RzRadio_Commerical->isChecked())
        return ChequeCodes::Commercial;
    if (RzRadio_NonCommerical->isChecked())
        return ChequeCodes::NonCommercial;
    if (RzRadio_Guarantee->isChecked())
        return ChequeCodes::Guarantee;
    return 0;
}

void TForm_ReportGroupInpCheck01::chooseStatus(int status)
{
    IdStatus_4ShowReport = status;
    Bit_F5Click();
}

void TForm_ReportGroupInpCheck01::Bit_F5Click()
{
    clearTickedTotal();
    DBGrid_View->dataModel()->clearTicks();
    m_table.Close();
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    if (CanShow_Report != kReady || !DataSP4_WorkThisForm)
        return;
    if (Ed_IdAcc->text().trimmed().isEmpty())
        Ed_IdAcc->setText(u"0"_s);
    HubEnvironment &env = m_hub.environment();
    if (Radio_SelAcc->isChecked() && numberIn(Ed_IdAcc) == 0) {
        if (m_prompts.message)
            m_prompts.message(u"حساب را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    const bool receipt = byReceipt();
    ProcParams &p = DataSP4_WorkThisForm->Parameters();
    p.set(u"@Mn_IdAcc"_s, numberIn(Ed_IdAcc));
    p.set(u"@Row_IdAcc"_s, 0);
    p.set(u"@Mn_IdTafsili"_s, 0);
    p.set(u"@Row_IdTafsili"_s, 0);
    p.set(u"@DocDate01"_s, receipt ? rangeFrom() : QString());
    p.set(u"@DocDate02"_s, receipt ? rangeTo() : QString());
    p.set(u"@WorkDate01"_s, receipt ? QString() : rangeFrom());
    p.set(u"@WorkDate02"_s, receipt ? QString() : rangeTo());
    p.set(u"@IdStatus"_s, IdStatus_4ShowReport);
    p.set(u"@IDInput"_s, ChequeCodes::kReceivedKind);
    p.set(u"@InpUnit_Code_In"_s, 0);
    p.set(u"@Id_InpUnit_In"_s, 0);
    p.set(u"@YearsID_In"_s, RzCheck_StatusInDateReport->isChecked() ? int(env.details().YearsID) : 0);
    p.set(u"@CommericalType_In"_s, commercialType());
    try {
        DataSP4_WorkThisForm->Open();
        m_table.load(*DataSP4_WorkThisForm);
    } catch (const std::exception &e) {
        DataSP4_WorkThisForm->Close();
        if (m_prompts.reportError)
            m_prompts.reportError(&e, true, u"Reading the received cheques by status failed"_s, u"Bit_F5Click"_s);
    }
}

bool TForm_ReportGroupInpCheck01::hasLines() const
{
    return m_table.Active() && !m_table.IsEmpty();
}

quint32 TForm_ReportGroupInpCheck01::lineAccount() const
{
    if (!hasLines() || m_table.RecNo() < 1)
        return 0;
    return quint32(qMax<qint64>(0, MemoryTable::wholeNumberOf(m_table.value(u"IdAcc"_s))));
}

void TForm_ReportGroupInpCheck01::clearTickedTotal()
{
    DataGridModel *model = DBGrid_View->dataModel();
    model->clearTickedFooterTexts();
    model->setFooterTextOf(u"NameAcc"_s, u"جمع"_s);
    model->setTickedFooterTextOf(u"NameAcc"_s, u"جمع انتخاب ها"_s);
    // Only the amount is totalled over the ticked lines, and only while
    // lines are ticked.
    model->setTickedFooterTextOf(u"RecCount"_s, QString());
    model->setTickedFooterTextOf(u"SumFee"_s, QString());
    DBGrid_View->viewport()->update();
}

void TForm_ReportGroupInpCheck01::fillTickedTotal()
{
    clearTickedTotal();
    const QList<int> ticked = DBGrid_View->dataModel()->tickedRecNos();
    if (ticked.isEmpty() || !hasLines())
        return;
    const int column = m_table.fieldIndex(u"SumFee"_s);
    qint64 total = 0;
    for (int recNo : ticked)
        if (qAddOverflow(total, MemoryTable::wholeNumberOf(m_table.valueAt(recNo - 1, column)), &total))
            return;
    DBGrid_View->dataModel()->setTickedFooterTextOf(u"SumFee"_s,
                                                     TextNumberProcedures::PRO_Bakhsh_Text(QString::number(total)));
    DBGrid_View->viewport()->update();
}

void TForm_ReportGroupInpCheck01::printReport(bool design)
{
    if (!hasLines() || !m_print)
        return;
    m_print(m_table, ReceivedChequeReportTexts::printTitle(IdStatus_4ShowReport),
            ReceivedChequeReportTexts::printRange(byReceipt(), rangeFrom(), rangeTo()), design);
}

QString TForm_ReportGroupInpCheck01::N_ExportEhGrid2ExcelClick()
{
    if (!hasLines())
        return {};
    HubEnvironment &env = m_hub.environment();
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    QList<GridColumn> columns;
    for (const GridColumn &c : DBGrid_View->dataModel()->columns())
        if (!c.Checkbox && c.Visible)
            columns << c;
    const ReceivedChequeReportTexts::Export names =
        ReceivedChequeReportTexts::exportNames(IdStatus_4ShowReport, byReceipt(), rangeFrom(), rangeTo());
    try {
        return exporter.exportFormattedXlsx(*DBGrid_View->dataModel(), columns, names.sheetName,
                                            windowTitle() + u" -"_s + names.statusText, names.rangeLine, true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the received cheques by status failed"_s, objectName());
    }
    return {};
}

void TForm_ReportGroupInpCheck01::columnSearch()
{
    if (!hasLines())
        return;
    const DataGridModel &model = *DBGrid_View->dataModel();
    int c = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    if (c < 0 || model.column(c).Checkbox)
        c = model.columnOf(u"NameAcc"_s);
    ColumnSearchBox::search(DBGrid_View->dataModel(), m_table.RecordCount(), model.column(c).FieldName,
                            model.column(c).Title, this);
}

// ------------------------------------------------------------------ keys

// Enter checks the date and moves on: from the first edit of a pair to the
// second, from the second to the payer; Up moves back.
bool TForm_ReportGroupInpCheck01::dateKey(QLineEdit *edit, const QKeyEvent &key)
{
    const bool first = edit == MaskDate_Inp01 || edit == MaskDate_Work01;
    const bool receipt = edit == MaskDate_Inp01 || edit == MaskDate_Inp02;
    if (isEnter(key.key())) {
        if (m_hub.environment().pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, false, true, true))
            (first ? static_cast<QWidget *>(receipt ? MaskDate_Inp02 : MaskDate_Work02) : Radio_AllAcc)->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Up) {
        QWidget *back = first ? static_cast<QWidget *>(receipt ? Radio_DateInp : Radio_DateWork)
                              : (receipt ? MaskDate_Inp01 : MaskDate_Work01);
        back->setFocus();
        return true;
    }
    return false;
}

bool TForm_ReportGroupInpCheck01::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn) {
        if (edit == MaskDate_Inp01 || edit == MaskDate_Inp02)
            Radio_DateInp->setChecked(true);
        else if (edit == MaskDate_Work01 || edit == MaskDate_Work02)
            Radio_DateWork->setChecked(true);
        else if (edit == Ed_Name)
            Radio_SelAcc->setChecked(true);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_View)
        return m_account->ctrlKeyOn(*key, lineAccount()) || QWidget::eventFilter(watched, event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    if (edit == Ed_Name) {
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) {
            pickPayer(printable ? key->text() : QString());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (edit)
        return dateKey(edit, *key) || QWidget::eventFilter(watched, event);
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (!button)
        return QWidget::eventFilter(watched, event);
    if (isEnter(key->key())) {
        if (m_statusRadios.contains(button))
            (byReceipt() ? MaskDate_Inp01 : MaskDate_Work01)->setFocus();
        else if (button == Radio_DateInp || button == Radio_DateWork)
            (button == Radio_DateInp ? MaskDate_Inp01 : MaskDate_Work01)->setFocus();
        else if (button == Radio_SelAcc)
            Ed_Name->setFocus();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    if (key->key() == Qt::Key_Up && (button == Radio_AllAcc || button == Radio_SelAcc)) {
        Radio_DateWork->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_ReportGroupInpCheck01::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape: Bit_Exit->click(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_F5: Bit_F5->click(); return;
        case Qt::Key_F11: Bit_Print->click(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
