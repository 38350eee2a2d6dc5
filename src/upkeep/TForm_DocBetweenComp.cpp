#include "upkeep/TForm_DocBetweenComp.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/TickedFooterSums.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyCopyFrame.h"
#include "upkeep/VoucherListSteps.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIdField = u"Id_MnDoc"_s;
const QStringList kSumFields{u"RialBed"_s, u"RialBes"_s};
constexpr int kAccountReport = 255;
constexpr quint32 kFormCode = 1140100;
constexpr int kLayoutOption = 1140000;

GridColumn column(const QString &field, const QString &title, int width, GridColumn::Footer footer = {},
                  const QString &format = {})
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

QList<GridColumn> columns()
{
    GridColumn tick = column(u"RowID"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            column(kIdField, u"شناسه"_s, 60, GridColumn::Footer::Count),
            column(u"DocDate"_s, u"تاريخ"_s, 80),
            column(u"NameAcc"_s, u"حساب"_s, 200),
            column(u"RowDesc"_s, u"شرح"_s, 300),
            column(u"RialBed"_s, u"مبلغ|بدهکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            column(u"RialBes"_s, u"مبلغ|بستانکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s)};
}

QLineEdit *dateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaximumWidth(110);
    return edit;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TForm_DocBetweenComp::TForm_DocBetweenComp(Services services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_s(std::move(services)), m_target(m_s.env->pro())
{
    setObjectName(className());
    setWindowTitle(u"جابجایی سند ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    m_target.companyConnection = &m_s.env->connection();
    resize(1000, 640);
    buildUi();
}

// ------------------------------------------------------------------ build

void TForm_DocBetweenComp::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(buildFilter());
    m_frame = new CompanyCopyFrame(m_target, [this] { return referenceDate(); }, this);
    box->addWidget(m_frame);
    auto *note = new QLabel(u"* همه ردیف سندهای انتخابی در یک سند به تاریخ مشخص شده در شرکت دوم ثبت میشود *"_s, this);
    note->setObjectName(u"Label_Note"_s);
    box->addWidget(note);
    box->addWidget(buildCommands());
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_rows);
    DBGrid_Main->setFooterVisible(true);
    DBGrid_Main->setGridColumns(columns());
    DBGrid_Main->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(DBGrid_Main->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedSums(); });
    DBGrid_Main->installEventFilter(this);
    box->addWidget(DBGrid_Main, 1);
    addMenus();
}

QWidget *TForm_DocBetweenComp::buildFilter()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(u"Panel_Filter"_s);
    auto *row = new QHBoxLayout(panel);
    RB_Date = new QRadioButton(u"تاريخ"_s, panel);
    RB_Date->setObjectName(u"RB_Date"_s);
    RB_ID = new QRadioButton(u"شناسه"_s, panel);
    RB_ID->setObjectName(u"RB_ID"_s);
    Mask_Date01 = dateEdit(u"Mask_Date01"_s, panel);
    Ed_ID = new QLineEdit(panel);
    Ed_ID->setObjectName(u"Ed_ID"_s);
    Ed_ID->setMaxLength(7);
    Ed_ID->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_ID));
    Ed_ID->setMaximumWidth(90);
    QPushButton *view = button(u"Bit_View"_s, u"نمايش F5"_s, panel);
    connect(view, &QPushButton::clicked, this, [this] { Bit_ViewClick(); });
    RzCheckBox_DateWork = new QCheckBox(u"تاریخ جدید برای ثبت سند"_s, panel);
    RzCheckBox_DateWork->setObjectName(u"RzCheckBox_DateWork"_s);
    connect(RzCheckBox_DateWork, &QCheckBox::toggled, this, [this] { newDateTicked(); });
    MaskEdit_DateWork = dateEdit(u"MaskEdit_DateWork"_s, panel);
    for (QWidget *w : std::initializer_list<QWidget *>{RB_Date, Mask_Date01, RB_ID, Ed_ID, view})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(RzCheckBox_DateWork);
    row->addWidget(MaskEdit_DateWork);
    for (QLineEdit *edit : {Mask_Date01, Ed_ID, MaskEdit_DateWork})
        edit->installEventFilter(this);
    return panel;
}

QWidget *TForm_DocBetweenComp::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    const QList<std::pair<QPushButton *, std::function<void()>>> buttons{
        {button(u"Bit_Work"_s, u"انجام جابجایی "_s, panel), [this] { Bit_WorkClick(); }},
        {button(u"Bit_Print"_s, u"چاپ سندسادهF11"_s, panel), [this] { printSimple(); }},
        {button(u"Bit_PrintMulti"_s, u"چاپ سند مرکب"_s, panel), [this] { printCompound(); }},
    };
    for (const auto &[b, run] : buttons) {
        connect(b, &QPushButton::clicked, this, run);
        row->addWidget(b);
    }
    row->addStretch(1);
    QPushButton *exit = button(u"Bit_Exit"_s, u"بستن Esc"_s, panel);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(exit);
    return panel;
}

void TForm_DocBetweenComp::addMenus()
{
    const QList<std::tuple<QString, QString, std::function<void()>>> items{
        {u"N_EditDoc"_s, u"ویرایش سند F2"_s, [this] { editVoucher(); }},
        {u"N_PrintOneDoc"_s, u"چاپ ساده این سند"_s, [this] { printSimple(); }},
        {u"N_PrintOneDocMulti"_s, u"چاپ مرکب این سند"_s, [this] { printCompound(); }},
        {u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { accountReport(); }},
        {u"N_SelectAll"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Main->selectAllRows(); }},
        {u"N_UnSelectAll"_s, u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Main->clearSelectedRows(); }},
    };
    for (const auto &[name, text, run] : items) {
        auto *action = new QAction(text, DBGrid_Main);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        DBGrid_Main->addAction(action);
    }
}

// ------------------------------------------------------------------ show

void TForm_DocBetweenComp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        setUp();
}

void TForm_DocBetweenComp::setUp()
{
    const QString today = m_s.env->details().todayWithinPeriod();
    RB_Date->setChecked(true);
    Mask_Date01->setText(today);
    MaskEdit_DateWork->setText(today);
    Ed_ID->clear();
    {
        const QSignalBlocker quiet(RzCheckBox_DateWork);
        RzCheckBox_DateWork->setChecked(false);
    }
    m_rows.Close();
    clearTickedSums();
    m_frame->start();
    FormSettings(*m_s.env, kFormCode, kLayoutOption).restore(this, DBGrid_Main);
}

void TForm_DocBetweenComp::closeEvent(QCloseEvent *event)
{
    clearTickedSums();
    FormSettings(*m_s.env, kFormCode, kLayoutOption).save(this, DBGrid_Main);
    m_rows.Close();
    m_s.env->pro().Connection4_LocalWork.close();
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------------ list

void TForm_DocBetweenComp::Bit_ViewClick()
{
    clearTickedSums();
    DBGrid_Main->dataModel()->clearFilters();
    m_rows.Close();
    m_listedDate.clear();
    int id = 0;
    QString date;
    if (RB_ID->isChecked()) {
        bool ok = false;
        id = Ed_ID->text().trimmed().toInt(&ok);
        if (!ok)
            return;
    } else {
        date = Mask_Date01->text();
        if (!m_s.env->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true)) {
            Mask_Date01->setText(m_s.env->details().todayWithinPeriod());
            tellError(u"تاریخ را بررسی نمایید"_s);
            Mask_Date01->setFocus();
            return;
        }
    }
    try {
        m_rows.load(m_s.env->connection().call(u"AV_ViewRowMainDoc"_s,
                                               {{u"@IdMain"_s, id},
                                                {u"@Decisive_Num"_s, 0},
                                                {u"@DocDate01"_s, date},
                                                {u"@RowDesc"_s, QString()},
                                                {u"@FeeBed"_s, 0},
                                                {u"@FeeBes"_s, 0},
                                                {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}}));
        m_listedDate = date;
    } catch (const std::exception &e) {
        m_rows.Close();
        m_s.env->reportError(&e, false, u"Can Not View Rows"_s, u"Bit_ViewClick"_s);
    }
}

void TForm_DocBetweenComp::clearTickedSums()
{
    DBGrid_Main->dataModel()->clearTickedFooterTexts();
}

void TForm_DocBetweenComp::fillTickedSums()
{
    DataGridModel *model = DBGrid_Main->dataModel();
    QVector<int> positions;
    for (int recNo : model->tickedRecNos())
        positions << recNo - 1;
    const TickedFooterSums::Texts texts = TickedFooterSums::of(m_rows, positions, kSumFields);
    model->setTickedFooterTextOf(kIdField, texts.count);
    for (qsizetype i = 0; i < kSumFields.size(); ++i)
        model->setTickedFooterTextOf(kSumFields.at(i), texts.sums.at(i));
}

// ------------------------------------------------------------------ dates

QString TForm_DocBetweenComp::referenceDate() const
{
    return RzCheckBox_DateWork->isChecked() ? MaskEdit_DateWork->text() : Mask_Date01->text();
}

bool TForm_DocBetweenComp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::FocusIn) {
        (edit == Ed_ID ? RB_ID : RB_Date)->setChecked(true);
        DateInMasEdit = edit->text();
    } else if (edit && event->type() == QEvent::FocusOut && edit->text() != DateInMasEdit) {
        dateLeft(edit);
    } else if (edit && edit != MaskEdit_DateWork && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Bit_ViewClick();
            return true;
        }
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && key->modifiers() == Qt::NoModifier) {
            step(edit, key->key() == Qt::Key_PageUp);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_DocBetweenComp::step(QLineEdit *edit, bool up)
{
    (edit == Ed_ID ? RB_ID : RB_Date)->setChecked(true);
    VoucherListSteps steps(m_s.env->connection(), int(m_s.env->details().YearsID));
    const QString before = edit->text();
    try {
        edit->setText(edit == Ed_ID ? QString::number(steps.stepId(before.trimmed().toLongLong(), up))
                                    : steps.stepDate(before, up));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, false, u"Can Not Step"_s, u"PgUpPgDn"_s);
        return;
    }
    if (edit->text() != before)
        Bit_ViewClick();
}

// A changed view date closes the list; a changed new date, while it counts,
// may choose another period of the target.
void TForm_DocBetweenComp::dateLeft(QLineEdit *edit)
{
    if (edit == Mask_Date01)
        m_rows.Close();
    else if (edit == MaskEdit_DateWork && RzCheckBox_DateWork->isChecked())
        m_frame->untest();
}

void TForm_DocBetweenComp::newDateTicked()
{
    if (RzCheckBox_DateWork->isChecked() && MaskEdit_DateWork->text() != Mask_Date01->text())
        m_frame->untest();
}

// ------------------------------------------------------------------ copy

bool TForm_DocBetweenComp::Bit_WorkClick()
{
    if (!m_rows.Active())
        return false;
    QList<int> ticked = DBGrid_Main->dataModel()->tickedRecNos();
    std::sort(ticked.begin(), ticked.end());
    CompanyCopyRun::Copy copy;
    copy.selectedRows = int(ticked.size());
    copy.firstFailure = u"Er01_خطا در جابجایی سند ها -- 1 -- "_s;
    copy.procedure = u"AU_DocBetweenComp"_s;
    QString rowIds;
    for (int recNo : ticked) {
        m_rows.setRecNo(recNo);
        rowIds += m_rows.FieldByName(u"RowID"_s).AsString() + u", "_s;
    }
    if (!ticked.isEmpty()) {
        copy.params.set(u"@IDMn4First"_s, m_rows.FieldByName(kIdField).AsLargeInt());
        copy.date = RzCheckBox_DateWork->isChecked() ? MaskEdit_DateWork->text()
                                                      : m_rows.FieldByName(u"DocDate"_s).AsString();
    }
    copy.params.set(u"@IDRowDoc4Insert"_s, rowIds + u"0 "_s);
    CompanyCopyRun::Services s = m_s.copy;
    s.target = &m_s.env->pro().Connection4_LocalWork;
    return CompanyCopyRun(m_target, s).run(copy);
}

// ------------------------------------------------------------------ commands

bool TForm_DocBetweenComp::hasRows() const
{
    return m_rows.Active() && !m_rows.IsEmpty();
}

qint64 TForm_DocBetweenComp::currentWhole(const QString &field) const
{
    return hasRows() ? MemoryTable::wholeNumberOf(m_rows.value(field)) : 0;
}

void TForm_DocBetweenComp::tellError(const QString &text) const
{
    m_target.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_DocBetweenComp::editVoucher()
{
    if (!hasRows()) {
        tellError(u"سند را مشخص نمایید"_s);
        return;
    }
    if (m_s.editDocument)
        m_s.editDocument(int(currentWhole(u"InpUnit_Code"_s)), currentWhole(u"Id_InpUnit"_s),
                         currentWhole(kIdField), currentWhole(u"RowID"_s));
}

void TForm_DocBetweenComp::accountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_s.route)
        m_s.route(kAccountReport, u"گزارش حساب"_s, account);
}

void TForm_DocBetweenComp::printSimple()
{
    if (hasRows() && m_s.printVoucher)
        m_s.printVoucher(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)));
}

void TForm_DocBetweenComp::printCompound()
{
    if (hasRows() && m_s.printVoucherMulti)
        m_s.printVoucherMulti(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)));
}

// The grid's Ctrl keys: mark or unmark every row, edit the row's voucher,
// open its account's report. Answers whether the key was one of them.
bool TForm_DocBetweenComp::gridKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_A: DBGrid_Main->selectAllRows(); return true;
    case Qt::Key_D: DBGrid_Main->clearSelectedRows(); return true;
    case Qt::Key_F2: editVoucher(); return true;
    case Qt::Key_F5:
    case Qt::Key_F6: accountReport(); return true;
    default: return false;
    }
}

void TForm_DocBetweenComp::keyPressEvent(QKeyEvent *event)
{
    if (gridKey(event))
        return;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F11: printSimple(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
