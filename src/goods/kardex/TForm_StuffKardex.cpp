/*
 * Shows the kardex of one goods item or one store over a date range, in two grids that share
 * MemTable_Kardex. On first show setUp takes the passed values; a choice, passed or picked, ends
 * in Ed_IDStuff, whose text change runs Bit_ShowClick. That clears the old rows, asks
 * reportAllowed, has loadRows call the procedure and fills the footers from the last row.
 * CanShow_Report and TS4_CanReSize hold 22 while the report and the sizing must wait and 11 once
 * they may run. The row commands pass the current row to callbacks in m_services, which may be
 * unset.
 */
#include "goods/kardex/TForm_StuffKardex.h"

#include "database/vocabulary/KardexCall.h"
#include "goods/kardex/KardexGridColumns.h"
#include "goods/kardex/KardexRunningValues.h"
#include "hub/HubEnvironment.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// With this value in Employer2_Ts4UseTafsili, useGoods and openPicker take the New variants of the
// goods lookup and the goods picker.
constexpr int kDetailAccountMode = 11;
constexpr int kReportRight = 4;
constexpr int kPanelHeight = 195;
constexpr int kMinWidth = 1005;
constexpr int kKindOfDefaults = 6;

const QStringList kCostTypes{u"بهای فاکتور"_s, u"تخفیف فاکتور"_s, u"تخفیف و مالیات فاکتور"_s,
                             u"تخفیف و اضافات با کسورات فاکتور"_s, u"تخفیف، مالیات و اضافات با کسورات"_s};

// A running quantity as text: at most four decimals, no trailing zeros.
QString quantityText(double value)
{
    // 12.5 becomes "12.5000" and is cut to "12.5"; 10 becomes "10.0000", then "10.", then "10".
    // The fixed four decimals guarantee a point, so the loop stops there and cannot eat the zeros
    // of the whole part.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

qint64 numberIn(const QLineEdit *edit)
{
    // Empty or unreadable text counts as 0, which callers such as setUp take as nothing passed.
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QLineEdit *hiddenEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLineEdit *dateEdit(const char *name, QWidget *parent)
{
    auto *edit = hiddenEdit(name, parent);
    // The slashes belong to the mask, so an empty field still reads as "//" and not as an empty
    // text. That is why useObjectPassed judges a date by its length.
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setFixedWidth(95);
    return edit;
}

// A cell of a goods row whose stock fell below zero: white on fuchsia.
GridRowLook negativeStock(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    // A table without either field keeps the plain look. The colour needs both a 1 in
    // ID4_StuffService and a remaining quantity below zero.
    const int service = table.fieldIndex(u"ID4_StuffService"_s);
    const int remain = table.fieldIndex(u"RemainUnit01"_s);
    if (service < 0 || remain < 0)
        return look;
    if (MemoryTable::wholeNumberOf(table.valueAt(pos, service)) == 1
        && MemoryTable::realNumberOf(table.valueAt(pos, remain)) < 0) {
        look.text = Qt::white;
        look.background = QColor(Qt::magenta);
        look.selectedText = Qt::white;
        look.selectedBackground = QColor(Qt::magenta).darker(130);
    }
    return look;
}

} // namespace

TForm_StuffKardex::TForm_StuffKardex(KardexFormServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_StuffKardex"_s);
    setWindowTitle(u"گزارش کاردکس کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window);
    // Closing deletes the window, so it has to be created with new, and a pointer kept to it is
    // dead after close.
    setAttribute(Qt::WA_DeleteOnClose);
    buildUi();
    resize(kMinWidth + 100, kPanelHeight + 420);
}

TForm_StuffKardex::~TForm_StuffKardex() = default;

// ------------------------------------------------------------------ layout

void TForm_StuffKardex::buildUi()
{
    // The order matters: Panel_Work is the parent used by buildChoice and buildOptions, and
    // addMenus hangs its actions on both grids and on the name fields, so those must exist by
    // then.
    auto *box = new QVBoxLayout(this);
    box->addWidget(buildPassedValues());
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QHBoxLayout(Panel_Work);
    work->addWidget(buildChoice(), 2);
    work->addWidget(buildOptions(), 3);
    Panel_Work->setFixedHeight(kPanelHeight);
    box->addWidget(Panel_Work);
    DBGridEh_Count = buildGrid("DBGridEh_Count");
    DBGridEh_Price = buildGrid("DBGridEh_Price");
    box->addWidget(DBGridEh_Count, 1);
    box->addWidget(DBGridEh_Price, 1);
    box->addWidget(buildButtons());
    addMenus();
}

QWidget *TForm_StuffKardex::buildPassedValues()
{
    // These hidden fields carry the object id, the form number and the two dates into the window.
    // They are read once, at the first show, so they have to be filled before it.
    Panel_Values = new QWidget(this);
    Panel_Values->setObjectName(u"Panel_Values"_s);
    auto *row = new QHBoxLayout(Panel_Values);
    for (QLineEdit **edit : {&Ed_IDObject, &Ed_IDInput_4Form, &MaskEdit1, &MaskEdit2})
        *edit = new QLineEdit(Panel_Values);
    Ed_IDObject->setObjectName(u"Ed_IDObject"_s);
    Ed_IDInput_4Form->setObjectName(u"Ed_IDInput_4Form"_s);
    MaskEdit1->setObjectName(u"MaskEdit1"_s);
    MaskEdit2->setObjectName(u"MaskEdit2"_s);
    for (QLineEdit *edit : {Ed_IDObject, Ed_IDInput_4Form, MaskEdit1, MaskEdit2})
        row->addWidget(edit);
    Panel_Values->hide();
    return Panel_Values;
}

QWidget *TForm_StuffKardex::buildChoice()
{
    auto *panel = new QGroupBox(Panel_Work);
    auto *grid = new QVBoxLayout(panel);
    auto *line = new QHBoxLayout;
    Label3 = new QLabel(u"کالا"_s, panel);
    Label3->setObjectName(u"Label3"_s);
    Ed_Name = hiddenEdit("Ed_Name", panel);
    Ed_Name->setReadOnly(true);
    Ed_ShkahesStuff = hiddenEdit("Ed_ShkahesStuff", panel);
    Ed_ShkahesStuff->setReadOnly(true);
    Ed_ShkahesStuff->setFixedWidth(90);
    Ed_IDStuff = hiddenEdit("Ed_IDStuff", panel);
    Ed_IDStuff->hide();
    // The name and code fields are read-only; their clicks and keys go through eventFilter, which
    // opens the picker instead of editing the text.
    for (QLineEdit *edit : {Ed_Name, Ed_ShkahesStuff})
        edit->installEventFilter(this);
    // This connection is the trigger of the report: writing an id into the hidden field loads its
    // rows. Qt sends textChanged only if the text differs, so writing the same id again does
    // nothing unless the field was cleared in between.
    connect(Ed_IDStuff, &QLineEdit::textChanged, this, [this] { Bit_ShowClick(); });
    line->addWidget(Label3);
    line->addWidget(Ed_ShkahesStuff);
    line->addWidget(Ed_Name, 1);
    grid->addLayout(line);

    auto *dates = new QHBoxLayout;
    MaskEdit_01 = dateEdit("MaskEdit_01", panel);
    MaskEdit_02 = dateEdit("MaskEdit_02", panel);
    for (QLineEdit *edit : {MaskEdit_01, MaskEdit_02})
        edit->installEventFilter(this);
    dates->addWidget(new QLabel(u"از تاریخ"_s, panel));
    dates->addWidget(MaskEdit_01);
    dates->addWidget(new QLabel(u"تا تاریخ"_s, panel));
    dates->addWidget(MaskEdit_02);
    dates->addStretch(1);
    grid->addLayout(dates);

    RzCheck_RemainDate = new QCheckBox(u"نمایش مانده پیش از تاریخ"_s, panel);
    RzCheck_RemainDate->setObjectName(u"RzCheck_RemainDate"_s);
    // A range that starts after the first movements opens on the balance
    // they leave.
    RzCheck_RemainDate->setChecked(true);
    // clicked comes from the user and not from setChecked, so the default above does not start a
    // report.
    connect(RzCheck_RemainDate, &QCheckBox::clicked, this, [this] { Bit_ShowClick(); });
    // Has no connection: the state is read when openPicker builds its request, so ticking it
    // leaves the report on screen as it is.
    RzCheck_ShowNoActive = new QCheckBox(u"نمایش کالاهای غیرفعال"_s, panel);
    RzCheck_ShowNoActive->setObjectName(u"RzCheck_ShowNoActive"_s);
    grid->addWidget(RzCheck_RemainDate);
    grid->addWidget(RzCheck_ShowNoActive);

    RzGroup_Details = new QGroupBox(panel);
    RzGroup_Details->setObjectName(u"RzGroup_Details"_s);
    auto *details = new QHBoxLayout(RzGroup_Details);
    // The label is taken by reference because the lambda stores the new widget in the member;
    // clearChoice and fillDetails write to it later.
    const auto detail = [this, details](QLabel *&label, const char *name, const QString &caption) {
        details->addWidget(new QLabel(caption, RzGroup_Details));
        label = new QLabel(u"---"_s, RzGroup_Details);
        label->setObjectName(QString::fromLatin1(name));
        details->addWidget(label);
    };
    detail(Label_BarCode, "Label_BarCode", u"بارکد:"_s);
    detail(Label_UnitName01, "Label_UnitName01", u"واحد جزء:"_s);
    detail(Label_UnitName02, "Label_UnitName02", u"واحد کل:"_s);
    detail(Label_RecpectUnit, "Label_RecpectUnit", u"نسبت:"_s);
    grid->addWidget(RzGroup_Details);
    return panel;
}

QWidget *TForm_StuffKardex::buildOptions()
{
    auto *panel = new QWidget(Panel_Work);
    auto *row = new QHBoxLayout(panel);
    RzGroup_Kind = new QGroupBox(u"نوع کاردکس"_s, panel);
    RzGroup_Kind->setObjectName(u"RzGroup_Kind"_s);
    auto *kind = new QVBoxLayout(RzGroup_Kind);
    Radio_Count = new QRadioButton(u"تعدادی"_s, RzGroup_Kind);
    Radio_Count->setObjectName(u"Radio_Count"_s);
    Radio_Price = new QRadioButton(u"ریالی"_s, RzGroup_Kind);
    Radio_Price->setObjectName(u"Radio_Price"_s);
    kind->addWidget(Radio_Count);
    kind->addWidget(Radio_Price);
    // Must stay ahead of the connect below. The change sends toggled, and showGrid would then use
    // the grids before buildUi has created them.
    Radio_Count->setChecked(true);
    // Both grids show the same table, so switching the kind changes which one is visible and does
    // not read the report again.
    const auto showGrid = [this] {
        DBGridEh_Count->setVisible(Radio_Count->isChecked());
        DBGridEh_Price->setVisible(!Radio_Count->isChecked());
    };
    connect(Radio_Count, &QRadioButton::toggled, this, showGrid);

    RzGroup_TypeFee = new QGroupBox(u"نمایش بهای میانگین با تاثیر"_s, panel);
    RzGroup_TypeFee->setObjectName(u"RzGroup_TypeFee"_s);
    auto *fees = new QVBoxLayout(RzGroup_TypeFee);
    m_typeFee = new QButtonGroup(RzGroup_TypeFee);
    for (int i = 0; i < kCostTypes.size(); ++i) {
        auto *radio = new QRadioButton(kCostTypes.at(i), RzGroup_TypeFee);
        radio->setObjectName(u"Radio_TypeFee%1"_s.arg(i + 1));
        // The ids run from 1 to 5, one above the index in kCostTypes. costType sends the id to the
        // procedure, and costTypeCaption takes 1 off again to find the text.
        m_typeFee->addButton(radio, i + 1);
        fees->addWidget(radio);
    }
    m_typeFee->button(1)->setChecked(true);
    // idClicked answers to the user's click alone, so setUp can preset a radio without running the
    // report.
    connect(m_typeFee, &QButtonGroup::idClicked, this, [this] { Bit_ShowClick(); });
    row->addWidget(RzGroup_Kind);
    row->addWidget(RzGroup_TypeFee, 1);
    return panel;
}

QWidget *TForm_StuffKardex::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    CommandRow::add(row, panel, {{"Bit_Show", u"نمایش گزارش F5"_s, [this] { Bit_ShowClick(); }},
                                 {"Bit_Edit", u"ویرایش F2"_s, [this] { Bit_EditClick(); }},
                                 {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(false); }},
                                 {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); }}});
    Bit_F10 = CommandRow::add(row, panel, {"Bit_F10", u"چاپ عملیات F10"_s, [this] { printRowDocument(false); }});
    CommandRow::add(row, panel, {"Bit_Close", u"بستن Esc"_s, [this] { close(); }});
    row->addStretch(1);
    return panel;
}

DBGridEh *TForm_StuffKardex::buildGrid(const char *name)
{
    auto *grid = new DBGridEh(this);
    grid->setObjectName(QString::fromLatin1(name));
    // One table behind both grids means one current row and one filter, so a command finds the
    // same row whichever grid is visible.
    grid->setTable(&MemTable_Kardex);
    grid->setFooterVisible(true);
    grid->setFilterRowVisible(true);
    grid->setSearchPanelVisible(true);
    // A Qt view does not own its delegate; the grid is passed as the parent so that the two are
    // deleted together.
    grid->setItemDelegate(new GridRowDelegate(&negativeStock, grid));
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { printRowDocument(false); });
    connect(grid->dataModel(), &DataGridModel::ticksChanged, this, [this, grid] { fillTickedFooter(grid); });
    return grid;
}

void TForm_StuffKardex::addMenus()
{
    // Each action goes on both grids, so the context menu is the same in either kind. The action
    // is returned so that applyMode can hide the entries that belong to one mode.
    const auto action = [this](const QString &text, std::function<void()> run) {
        auto *a = new QAction(text, this);
        connect(a, &QAction::triggered, this, std::move(run));
        for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price})
            grid->addAction(a);
        return a;
    };
    action(u"ویرایش عملیات F2"_s, [this] { Bit_EditClick(); });
    action(u"چاپ عملیات F10"_s, [this] { printRowDocument(false); });
    action(u"چاپ رسید/حواله انبار"_s, [this] { printRowDocument(true); });
    action(u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(false); });
    action(u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    m_rowKardexAction = action(u"کاردکس کالا Ctrl+F5"_s, [this] { rowKardex(); });
    action(u"ویرایش کالا"_s, [this] { editRowGoods(); });
    action(u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    action(u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    m_editGoodsAction = new QAction(u"ویرایش کالا"_s, this);
    // Edits the goods chosen at the top of the form, whereas editRowGoods takes the goods of the
    // current row. The callback is tested when the action runs, not when the menu is built.
    connect(m_editGoodsAction, &QAction::triggered, this, [this] {
        if (!Ed_IDStuff->text().trimmed().isEmpty() && m_services.editGoods)
            m_services.editGoods(quint32(numberIn(Ed_IDStuff)));
    });
    for (QLineEdit *edit : {Ed_Name, Ed_ShkahesStuff}) {
        edit->setContextMenuPolicy(Qt::ActionsContextMenu);
        edit->addAction(m_editGoodsAction);
    }
}

// ------------------------------------------------------------------ show

void TForm_StuffKardex::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Together with m_setUp this keeps the setup to the first real show; running it again would
    // wipe the user's choice and dates.
    if (m_setUp || event->spontaneous())
        return;
    m_setUp = true;
    setUp();
}

void TForm_StuffKardex::setUp()
{
    Panel_Values->hide();
    // Holds back reports and the minimum size while the fields are being filled, since writing an
    // id would otherwise start a query on half-prepared fields. useObjectPassed lifts the report's
    // block early for its own load.
    CanShow_Report = 22;
    TS4_CanReSize = 22;
    bool ok = false;
    FormNUpMenu = Ed_IDInput_4Form->text().trimmed().toInt(&ok);
    // An empty or unreadable number and kGoodsCode all end as kGoodsKardex, so these openings
    // share one set of saved grid settings.
    if (!ok || FormNUpMenu == kGoodsCode)
        FormNUpMenu = kGoodsKardex;
    applyMode();
    clearChoice();
    const int type = m_services.records ? m_services.records->goods.Setting4_Stuff.ID_TypeFee : 1;
    // The stored type is pressed into the range of the radio ids: 0 picks the first and 9 the
    // fifth. Without records the first is taken.
    if (QAbstractButton *radio = m_typeFee->button(qBound(1, type, 5)))
        radio->setChecked(true);
    Radio_Count->setChecked(true);
    DBGridEh_Price->hide();
    DBGridEh_Count->show();

    const qint64 object = numberIn(Ed_IDObject);
    if (object > 0)
        useObjectPassed(object);
    // A name shorter than two characters means that no object was passed or found. The form then
    // starts empty, with default dates and the focus on the name field, where a key opens the
    // picker.
    if (Ed_Name->text().trimmed().size() < 2) {
        MaskEdit_01->setText(defaultStart(0));
        MaskEdit_02->setText(defaultEnd(0));
        Ed_Name->setFocus();
    }
    // Runs after applyMode, because the settings are restored onto the columns set there. The
    // store mode leaves out the value grid, which it does not show.
    if (m_services.env) {
        FormSettings(*m_services.env, quint32(FormNUpMenu), FormNUpMenu).restore(this, DBGridEh_Count);
        if (!storeKardex())
            FormSettings(*m_services.env, quint32(FormNUpMenu), FormNUpMenu).restore(this, DBGridEh_Price);
    }
    Bit_F10->hide();
    CanShow_Report = 11;
    TS4_CanReSize = 11;
}

// The goods mode shows the kind, cost and details boxes and the goods-edit
// menu; the store mode hides them and offers the row's goods kardex.
void TForm_StuffKardex::applyMode()
{
    const bool goods = !storeKardex();
    for (QWidget *w : {static_cast<QWidget *>(RzGroup_Kind), static_cast<QWidget *>(RzCheck_ShowNoActive),
                       static_cast<QWidget *>(RzGroup_TypeFee), static_cast<QWidget *>(RzGroup_Details)})
        w->setVisible(goods);
    Label3->setText(goods ? u"کالا"_s : u"انبار"_s);
    m_editGoodsAction->setVisible(goods);
    m_rowKardexAction->setVisible(!goods);
    // Decimals need both the callback and a nonzero answer from it; without the callback the
    // columns are built for whole numbers.
    const bool real = m_services.realNumber && m_services.realNumber() != 0;
    DBGridEh_Count->setGridColumns(KardexGridColumns::countColumns(!goods, real));
    DBGridEh_Price->setGridColumns(KardexGridColumns::priceColumns(real));
}

void TForm_StuffKardex::useObjectPassed(qint64 id)
{
    // Goes through the masked fields before the length test: a full date such as 1400/01/01 has
    // ten characters, and anything shorter is replaced by a default. Each end is judged alone, so
    // one passed date can stand beside one default.
    MaskEdit_01->setText(MaskEdit1->text());
    MaskEdit_02->setText(MaskEdit2->text());
    if (MaskEdit_01->text().trimmed().size() < 10)
        MaskEdit_01->setText(defaultStart(kKindOfDefaults));
    if (MaskEdit_02->text().trimmed().size() < 10)
        MaskEdit_02->setText(defaultEnd(kKindOfDefaults));
    // Has to come before useStore and useGoods. Both run the report at once, and reportAllowed
    // would refuse it while setUp still holds 22.
    CanShow_Report = 11;
    if (storeKardex()) {
        // The store tree passes its row id; the store's key is looked up by
        // it, and an id no store row has is taken as the key itself.
        int key = int(id);
        // A failed read is reported but does not stop the opening: key still holds the passed id
        // and the store is tried under that.
        if (m_services.env) {
            try {
                const DataSet store = m_services.env->connection().call(
                    u"AV_ReportStore"_s, {{u"@ID_In"_s, id}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
                if (!store.IsEmpty())
                    key = store.value(u"KeyNum"_s).toInt();
            } catch (const std::exception &e) {
                m_services.env->reportError(&e, false, u"Reading the store of the kardex failed"_s, objectName());
            }
        }
        useStore(key);
    } else {
        useGoods(quint32(id));
    }
    visibleGrid()->setFocus();
}

QString TForm_StuffKardex::defaultStart(int kind) const
{
    if (!m_services.env)
        return QString();
    // Without the callback the count is 0, which gives the latest document date itself. A count of
    // 30 passes -30 to PRO_Date_IncDec, and a negative count asks for the start of the year
    // instead.
    const qint16 days = m_services.reportDays ? m_services.reportDays().first : 0;
    if (days < 0)
        return m_services.env->details().Date4_StartThisYears;
    const QString latest = HubLookups(*m_services.env).PRO_GetMinMax_DocDate(kind, 2, 0);
    return m_services.env->pro().PRO_Date_IncDec(latest, -days);
}

QString TForm_StuffKardex::defaultEnd(int kind) const
{
    if (!m_services.env)
        return QString();
    const qint16 days = m_services.reportDays ? m_services.reportDays().second : 0;
    HubLookups lookups(*m_services.env);
    // A count below 1 takes the latest date for kind 0, whatever kind was asked for; from 1
    // upwards the given kind is used and the days are taken off, so 3 passes -3.
    if (days < 1)
        return lookups.PRO_GetMinMax_DocDate(0, 2, 0);
    return m_services.env->pro().PRO_Date_IncDec(lookups.PRO_GetMinMax_DocDate(kind, 2, 0), -days);
}

void TForm_StuffKardex::clearChoice()
{
    // Emptying the id must not run the report, so its signals are held back. The silent clear also
    // means that writing the same id afterwards counts as a change and loads the rows again.
    const QSignalBlocker quiet(Ed_IDStuff);
    Ed_IDStuff->clear();
    Ed_Name->clear();
    Ed_ShkahesStuff->clear();
    for (QLabel *label : {Label_BarCode, Label_UnitName01, Label_UnitName02, Label_RecpectUnit})
        label->setText(u"---"_s);
}

// ------------------------------------------------------------------ choice

void TForm_StuffKardex::useGoods(quint32 id)
{
    if (!m_services.records || id == 0)
        return;
    GoodsRecords &goods = m_services.records->goods;
    // The lookup leaves its result in the shared goods record and returns nothing used here, so
    // the code below reads Main1Stuff, the same record openPicker reads after a pick.
    const bool twin = m_services.env && m_services.env->details().Employer2_Ts4UseTafsili == kDetailAccountMode;
    if (twin)
        goods.PRO_Get_1Stuff_Of_MainStuffNew(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), QString());
    else
        goods.PRO_Get_1Stuff_Of_MainStuff(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 0);
    // An id of 0 in the record means that the goods were not found. Leaving before clearChoice
    // keeps the present choice and its rows.
    if (goods.Main1Stuff.IDStuff == 0)
        return;
    clearChoice();
    fillDetails();
    Ed_IDStuff->setText(QString::number(goods.Main1Stuff.IDStuff));   // runs the show
}

void TForm_StuffKardex::fillDetails()
{
    // Copies from the shared record, so the caller must have tested m_services.records and filled
    // Main1Stuff and Details1Stuff first. The id is left to the caller, because writing it starts
    // the report.
    const GoodsRecords &goods = m_services.records->goods;
    Ed_Name->setText(goods.Main1Stuff.Nm4Stuff);
    Ed_ShkahesStuff->setText(QString::number(goods.Main1Stuff.ShakhesStuff));
    Label_BarCode->setText(goods.Details1Stuff.Barcode);
    Label_UnitName01->setText(goods.Details1Stuff.NameUnit01);
    Label_UnitName02->setText(goods.Details1Stuff.NameUnit02);
    Label_RecpectUnit->setText(QString::number(goods.Details1Stuff.RespectUnit));
}

void TForm_StuffKardex::useStore(int keyNum)
{
    QString name;
    if (m_services.records) {
        m_services.records->stores.PRO_Get_1Store_Of_MainStore(keyNum);
        name = m_services.records->stores.Main1Store.Name;
    }
    // Without records the name stays empty, but the kardex can still be read by its key.
    Ed_Name->setText(name);
    Ed_ShkahesStuff->setText(QString::number(keyNum));
    Ed_IDStuff->setText(QString::number(keyNum));
    // Called outright because choosing the same store again leaves the id text unchanged and sends
    // no signal.
    Bit_ShowClick();
}

void TForm_StuffKardex::openPicker(const QString &keyText)
{
    if (!m_services.pickers || !m_services.env)
        return;
    // The picker's outcome comes back through this shared flag and the records, not as a return
    // value. Without the flag a pick cannot be recognised and the form stays as it was.
    bool *flag = m_services.selectFlag;
    if (storeKardex()) {
        // The picker is placed by screen coordinates, hence the mapping from the form's own.
        const QPoint at = mapToGlobal(Ed_Name->geometry().bottomLeft());
        m_services.pickers->PRO_View_Store(at.x(), at.y(), 0, keyText);
        if (flag && *flag && m_services.records)
            useStore(m_services.records->stores.Main1Store.KeyNum);
        return;
    }
    // Lowered first, so that a true left by an earlier pick is not taken for a choice when this
    // picker is closed without one.
    if (flag)
        *flag = false;
    StuffPickerShow request;
    request.Left_In = 10;
    request.Top_In = 50;
    request.SubStuff_4View = 1;
    request.RemainStuff_4View = 2;
    request.keyText = keyText;
    if (m_services.env->details().Employer2_Ts4UseTafsili == kDetailAccountMode) {
        request.StartLv_4View = 2;
        request.VisableRow_4View = 1;
        m_services.pickers->PRO_Views_StuffNew(request);
    } else {
        // A ticked box sends 0 and an unticked one 1; the branch above sends 1 regardless of the
        // box.
        request.VisableRow_4View = RzCheck_ShowNoActive->isChecked() ? 0 : 1;
        m_services.pickers->PRO_Views_Stuff(request);
    }
    if (flag && *flag && m_services.records) {
        // Clear, fill, then write the id: the labels are ready before the id starts the report,
        // and the clear makes even the same goods load afresh.
        clearChoice();
        fillDetails();
        Ed_IDStuff->setText(QString::number(m_services.records->goods.Main1Stuff.IDStuff));
    }
}

// ------------------------------------------------------------------ report

bool TForm_StuffKardex::reportAllowed() const
{
    // Calls made during setUp end here, before the id or the user's right is looked at.
    if (CanShow_Report != 11)
        return false;
    const QString id = Ed_IDStuff->text().trimmed();
    if (id.isEmpty() || id == u"0"_s)
        return false;
    // Without a rights source or an environment there is nothing to ask and the report is allowed.
    // Otherwise the answer must be exactly 1.
    if (!m_services.rights || !m_services.env)
        return true;
    return m_services.rights->PRO_GetStatusOneCol_OfTableK(m_services.env->details().UserID, u"StrWorkStuff"_s,
                                                           kReportRight)
        == 1;
}

void TForm_StuffKardex::Bit_ShowClick()
{
    // Everything old goes first, ahead of the permission test, so a refused, failed or empty
    // report leaves blank grids and not the rows and sums of the previous choice.
    for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price}) {
        grid->clearSelectedRows();
        grid->dataModel()->clearTickedFooterTexts();
        grid->dataModel()->clearFooterTexts();
    }
    MemTable_Kardex.clearFilter();
    MemTable_Kardex.Close();
    if (!reportAllowed())
        return;
    loadRows();
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty())
        return;
    // The cursor must stand on the last row before fillFooters, which reads the remaining quantity
    // and value from the current row. On another row the footer would show a balance from the
    // middle of the range.
    MemTable_Kardex.Last();
    fillFooters();
    for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price})
        fillTickedFooter(grid);
}

void TForm_StuffKardex::loadRows()
{
    if (!m_services.env)
        return;
    const TAppDetail &app = m_services.env->details();
    const int fromFirst = RzCheck_RemainDate->isChecked() ? KardexCall::kWithBalance : KardexCall::kWithoutBalance;
    try {
        if (storeKardex()) {
            // The store rows are loaded as they come. They cover various goods, so one running
            // average over them would mean nothing, and fillFooters skips the remaining columns
            // for the same reason.
            MemTable_Kardex.load(m_services.env->connection().call(
                u"AV_KardexStore"_s, {{u"@Id_Store"_s, numberIn(Ed_IDStuff)},
                                      {u"@DocDate01"_s, MaskEdit_01->text()},
                                      {u"@DocDate02"_s, MaskEdit_02->text()},
                                      {u"@WorkNum"_s, KardexCall::kQuantities},
                                      {u"@ShowFromFirst"_s, fromFirst},
                                      {u"@YearsID_In"_s, int(app.YearsID)},
                                      {u"@IDWorkUn_In"_s, KardexCall::kIDWorkUn}}));
        } else {
            const DataSet rows = m_services.env->connection().call(
                u"AV_KardexStuff"_s,
                {{u"@Id_Stuff"_s, numberIn(Ed_IDStuff)},
                 {u"@DocDate01"_s, MaskEdit_01->text()},
                 {u"@DocDate02"_s, MaskEdit_02->text()},
                 {u"@WorkNum"_s, Radio_Count->isChecked() ? KardexCall::kQuantities : KardexCall::kValues},
                 {u"@ShowFromFirst"_s, fromFirst},
                 {u"@ID4_TypeFee"_s, costType()},
                 {u"@YearsID_In"_s, int(app.YearsID)},
                 {u"@IDWorkUn_In"_s, KardexCall::kIDWorkUn}});
            // The running figures are worked out here, on the full result in its own order, and
            // stored as plain columns. A filter set later in the grid hides rows without changing
            // the balances of those still shown.
            MemTable_Kardex.load(KardexRunningValues::withFigures(rows));
        }
    } catch (const std::exception &e) {
        // Leaves the table inactive, which is how Bit_ShowClick learns of the failure and skips
        // the footers.
        MemTable_Kardex.Close();
        m_services.env->reportError(&e, false, u"Reading the kardex failed"_s, objectName());
    }
}

// First footer: the row count (the kind column's own), "جمع" under the
// account, the in and out sums (their own), and in the goods kardex the
// last row's remaining quantity and value.
void TForm_StuffKardex::fillFooters()
{
    for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price})
        grid->dataModel()->setFooterTextOf(QString::fromLatin1(KardexGridColumns::kAccountField), u"جمع"_s);
    if (storeKardex())
        return;
    const QString remain = quantityText(MemoryTable::realNumberOf(MemTable_Kardex.value(u"RemainUnit01"_s)));
    const QString value = DisplayFormat::groupThousands(MemoryTable::wholeNumberOf(
        MemTable_Kardex.value(u"RemainRowFee"_s)));
    for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price})
        grid->dataModel()->setFooterTextOf(u"RemainUnit01"_s, remain);
    DBGridEh_Price->dataModel()->setFooterTextOf(u"RemainRowFee"_s, value);
}

// Second footer: the sums of the ticked rows (the model's own for the in
// and out columns and the count), and the differences under the remaining
// columns; empty when nothing is ticked.
void TForm_StuffKardex::fillTickedFooter(DBGridEh *grid)
{
    DataGridModel *model = grid->dataModel();
    // The model's signals are held back while its texts change, so the calls cannot come back here
    // through ticksChanged. The views hear nothing either, and each way out therefore asks for a
    // repaint itself.
    const QSignalBlocker quiet(model);
    model->clearTickedFooterTexts();
    const bool none = model->tickedCount() == 0;
    const auto sumOf = [model](const QString &field) {
        return model->tickedFooterValue(model->columnOf(field));
    };
    // With no ticks an empty text is set over each column that has a footer, so that the model's
    // own sums do not appear as zeros.
    for (const GridColumn &c : model->columns()) {
        if (none && c.FooterKind != GridColumn::Footer::None)
            model->setTickedFooterTextOf(c.FieldName, QString());
    }
    if (none || storeKardex()) {
        grid->viewport()->update();
        return;
    }
    // The difference of the ticked rows alone, not a stock level: ticking a row with 10 in and one
    // with 4 out shows 6, whatever the balance beside them.
    const double quantity = sumOf(u"InpUnit01"_s).toDouble() - sumOf(u"OutUnit01"_s).toDouble();
    model->setTickedFooterTextOf(u"RemainUnit01"_s, quantityText(quantity));
    if (grid == DBGridEh_Price) {
        const qint64 value = sumOf(u"InpRowFee"_s).toLongLong() - sumOf(u"OutRowFee"_s).toLongLong();
        model->setTickedFooterTextOf(u"RemainRowFee"_s, DisplayFormat::groupThousands(value));
    }
    grid->update();
}

int TForm_StuffKardex::costType() const
{
    // checkedId is -1 when no radio is checked, and that becomes 1.
    return qMax(1, m_typeFee->checkedId());
}

QString TForm_StuffKardex::costTypeCaption() const
{
    return kCostTypes.value(costType() - 1);
}

QString TForm_StuffKardex::dateText() const
{
    return u"تاریخ:  "_s + MaskEdit_01->text() + u"  تا  "_s + MaskEdit_02->text();
}

DBGridEh *TForm_StuffKardex::visibleGrid() const
{
    // The store mode has no value kind, so its quantity grid counts as visible whatever the hidden
    // radio says.
    return storeKardex() || Radio_Count->isChecked() ? DBGridEh_Count : DBGridEh_Price;
}

quint32 TForm_StuffKardex::currentWhole(const QString &field) const
{
    // Answers 0 for a closed or empty table, a missing field or a negative number, so callers need
    // one test for "no id". The clamp also keeps -5 from wrapping to a huge unsigned value.
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty() || !MemTable_Kardex.hasField(field))
        return 0;
    return quint32(qMax<qint64>(0, MemoryTable::wholeNumberOf(MemTable_Kardex.value(field))));
}

// ------------------------------------------------------------------ commands

void TForm_StuffKardex::Bit_PrintClick(bool design)
{
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty() || !m_services.printKardex)
        return;
    Ed_Name->setText(Ed_Name->text().trimmed());
    if (storeKardex()) {
        // The number before design tells the kinds of print apart: 0 for a store, 1 for quantities
        // and 2 for values. The cost type caption goes along for goods alone and is empty here.
        m_services.printKardex(MemTable_Kardex, Ed_Name->text() + u"- کد:  "_s + Ed_ShkahesStuff->text(), dateText(),
                               QString(), 0, design);
        return;
    }
    m_services.printKardex(MemTable_Kardex, Ed_Name->text() + u"- شاخص:  "_s + Ed_ShkahesStuff->text(), dateText(),
                           costTypeCaption(), Radio_Count->isChecked() ? 1 : 2, design);
}

void TForm_StuffKardex::Bit_EditClick()
{
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty())
        return;
    // The kind of the current row decides what opens, so the same command can lead to a goods
    // record, to a document or nowhere. The rows are not read again afterwards; F5 does that.
    const int kind = int(MemoryTable::wholeNumberOf(MemTable_Kardex.value(u"ID_Input"_s)));
    switch (KardexRowActions::editOf(kind)) {
    case KardexRowActions::Edit::Goods:
        if (m_services.editGoods)
            m_services.editGoods(currentWhole(u"Id_Stuff"_s));
        break;
    case KardexRowActions::Edit::Document:
        if (m_services.editDocument)
            m_services.editDocument(kind, currentWhole(u"IdMain"_s), currentWhole(u"WorkRowid"_s));
        break;
    case KardexRowActions::Edit::Nothing:
        // Nothing opens for this row; the focus goes back to the grid so that the user can move on
        // with the keys.
        visibleGrid()->setFocus();
        break;
    }
}

void TForm_StuffKardex::printRowDocument(bool storePaper)
{
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty() || !m_services.printDocument)
        return;
    const int kind = int(MemoryTable::wholeNumberOf(MemTable_Kardex.value(u"ID_Input"_s)));
    // Needed beside the kind because printOf tells made goods from consumed materials by the
    // quantity in.
    const double in = MemoryTable::realNumberOf(MemTable_Kardex.value(u"InpUnit01"_s));
    const KardexRowActions::Print what = KardexRowActions::printOf(kind, in);
    // A row without a printable document, such as a kind-1 row, is passed over without a message.
    // storePaper does not alter this choice; it goes on to the callback.
    if (what != KardexRowActions::Print::None)
        m_services.printDocument(what, currentWhole(u"IdMain"_s), kind, storePaper);
}

void TForm_StuffKardex::accountReport()
{
    // Rows without an account give 0 and open nothing. The range on screen is handed on, so the
    // account report covers the same dates.
    const quint32 account = currentWhole(u"Id_Acc"_s);
    if (account > 0 && m_services.route)
        m_services.route(kAccountReport, u"گزارش حساب"_s, int(account), MaskEdit_01->text(), MaskEdit_02->text());
}

void TForm_StuffKardex::rowKardex()
{
    const quint32 goods = currentWhole(u"Id_Stuff"_s);
    // Routed with kGoodsCode, the number setUp turns into kGoodsKardex, together with the row's
    // goods and the same two dates.
    if (goods > 0 && m_services.route)
        m_services.route(kGoodsCode, u"کاردکس کالا"_s, int(goods), MaskEdit_01->text(), MaskEdit_02->text());
}

void TForm_StuffKardex::editRowGoods()
{
    const quint32 goods = currentWhole(u"Id_Stuff"_s);
    if (goods > 0 && m_services.editGoods)
        m_services.editGoods(goods);
}

void TForm_StuffKardex::columnSearch()
{
    if (MemTable_Kardex.Active() && !MemTable_Kardex.IsEmpty())
        GridColumnSearch::run(visibleGrid(), this, QString::fromLatin1(KardexGridColumns::kKindField));
}

QString TForm_StuffKardex::N_ExportEhGrid2ExcelClick()
{
    if (!MemTable_Kardex.Active() || MemTable_Kardex.IsEmpty() || !m_services.env)
        return {};
    const TAppDetail &app = m_services.env->details();
    const GridExportContext context{m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                                    app.Folder4Export};
    GridExporter exporter(context, this);
    // A chooser that has been set takes the place of the exporter's own way of asking for a file;
    // an empty one leaves the exporter as it is.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    const QString name = Ed_Name->text().trimmed(), code = Ed_ShkahesStuff->text().trimmed();
    const QString dates = u"از تاریخ : "_s + MaskEdit_01->text() + u"  تا  "_s + MaskEdit_02->text();
    DBGridEh *grid = storeKardex() ? DBGridEh_Count : visibleGrid();
    QList<GridColumn> columns;
    // The tick column serves the selection sums on screen and is left out of the sheet.
    for (const GridColumn &c : grid->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    try {
        // The code becomes part of the file name, so store 12 gives StoreKardex_Code12. Goods use
        // another prefix, and the title names the code differently.
        if (storeKardex())
            return exporter.exportFormattedXlsx(*grid->dataModel(), columns, u"StoreKardex_Code"_s + code,
                                                u"نام انبار: "_s + name + u" -کد: "_s + code, dates, true);
        return exporter.exportFormattedXlsx(*grid->dataModel(), columns, u"KardexStuff_Shakhes"_s + code,
                                            u"نام کالا: "_s + name + u" -شاخص: "_s + code, dates, true);
    } catch (const GridExportError &e) {
        // A failed export is reported and ends in an empty text, the same answer as for an empty
        // table. Exceptions of other types pass on to the caller.
        m_services.env->reportError(&e, true, u"Exporting the kardex failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

void TForm_StuffKardex::keyPressEvent(QKeyEvent *event)
{
    // Keeps just the three modifiers that matter, so flags such as the keypad's do not stop a
    // function key from matching.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F6) {
        accountReport();
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ShowClick(); return;
        case Qt::Key_F11: Bit_PrintClick(false); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F10: printRowDocument(false); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    // Keys not taken above go on to the base class, so normal handling and passing to the parent
    // still work.
    QWidget::keyPressEvent(event);
}

bool TForm_StuffKardex::dateKey(QLineEdit *edit, QKeyEvent *event)
{
    // False leaves the key to the date field, so digits and arrows edit as usual; true means that
    // it is used up here.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // A date the check rejects swallows Enter and keeps the focus in the field. Without an
    // environment there is no check and the focus moves on.
    if (m_services.env && !m_services.env->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
        return true;
    // Enter walks through the form: from the first date to the second, and from there to the name
    // with the picker opening at once, with no search text.
    if (edit == MaskEdit_01) {
        MaskEdit_02->setFocus();
    } else {
        Ed_Name->setFocus();
        openPicker(QString());
    }
    return true;
}

bool TForm_StuffKardex::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == MaskEdit_01 || watched == MaskEdit_02))
        DateInMask = static_cast<QLineEdit *>(watched)->text();
    if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Name || watched == Ed_ShkahesStuff)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openPicker(u"0"_s);
        // The press is not used up, so the field still gets its normal focus and cursor handling.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == MaskEdit_01 || watched == MaskEdit_02)
        return dateKey(static_cast<QLineEdit *>(watched), key);
    if (watched == Ed_Name || watched == Ed_ShkahesStuff) {
        // Combinations are left to the field, so that copying its text with Ctrl+C works and does
        // not open the picker.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        const int k = key->key();
        // The text test at the end catches what the key ranges miss, such as Persian letters,
        // whose key codes lie above Key_Z. Tab matches none of the conditions and still moves the
        // focus.
        const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F3
                           || (k >= Qt::Key_Delete && k <= Qt::Key_Delete) || (k >= Qt::Key_0 && k <= Qt::Key_Z)
                           || !key->text().trimmed().isEmpty();
        if (opens) {
            // The typed character is handed over as the first search text: pressing 5 passes "5".
            // Return passes an empty text, because trimming removes its carriage return.
            openPicker(key->text().trimmed());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------ size

void TForm_StuffKardex::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (TS4_CanReSize != 11)
        return;
    // The least size is 1005 by 545, cut down to what the screen offers: with 500 of usable height
    // it becomes 1005 by 500. Without the cut the window could not fit on a small screen.
    const QSize least(kMinWidth, kPanelHeight + 350);
    setMinimumSize(least.boundedTo(screen() ? screen()->availableSize() : least));
}

void TForm_StuffKardex::closeEvent(QCloseEvent *event)
{
    // Settings are saved only if setUp has run. A window closed before its first show has restored
    // nothing and would overwrite the stored layout with its bare state.
    if (m_services.env && m_setUp) {
        FormSettings(*m_services.env, quint32(FormNUpMenu), FormNUpMenu).save(this, DBGridEh_Count);
        if (!storeKardex())
            FormSettings(*m_services.env, quint32(FormNUpMenu), FormNUpMenu).save(this, DBGridEh_Price);
    }
    // Comes after the saving, which still needs the grids as the user left them. The selection and
    // footer texts go before the table is closed, so they do not outlive the rows they describe.
    for (DBGridEh *grid : {DBGridEh_Count, DBGridEh_Price}) {
        grid->clearSelectedRows();
        grid->dataModel()->clearFooterTexts();
        grid->dataModel()->clearTickedFooterTexts();
    }
    MemTable_Kardex.Close();
    // The base class accepts the event, and with WA_DeleteOnClose the form is then deleted.
    QWidget::closeEvent(event);
}
