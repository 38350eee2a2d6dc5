/*
 * Shows voucher rows for a date range and runs commands on the current row from buttons, menu
 * items and keys, which lead to the same methods. Showing the form presets the dates and restores
 * the layout with loading held back; Bit_ViewClick later empties the list and reads it anew once
 * CanShow_Report is kReady. Ticks in the grid feed the second footer line through fillTickedSums.
 * Voucher printing, editing and the account report go out through callbacks in m_s, and one that
 * is not set is skipped.
 */
#include "printing/VoucherRowListForm.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/TickedFooterSums.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIdField = u"Id_MnDoc"_s;
// fillTickedSums matches these fields to the texts of TickedFooterSums by position, so the order
// here decides which sum lands in which column.
const QStringList kSumFields{u"RialBed"_s, u"RialBes"_s};
constexpr qint16 kShowPreview = 11;

} // namespace

VoucherRowListForm::VoucherRowListForm(PrintListServices services, const QList<GridColumn> &columns,
                                       QWidget *parent)
    : PrintListForm(std::move(services), parent)
{
    setWindowTitle(u"گزارش و چاپ سند ها"_s);
    resize(1000, 600);
    buildUi(columns);
}

// Call it before the form is shown: setUp restores and closeEvent saves under these keys, and a
// change in between would save the layout under a key it was not read from.
void VoucherRowListForm::setSettingsKeys(quint32 formNUpMenu, int layoutOption)
{
    m_formKey = formNUpMenu;
    m_layoutOption = layoutOption;
}

// ------------------------------------------------------------------ build

void VoucherRowListForm::buildUi(const QList<GridColumn> &columns)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    QWidget *filter = buildDateFilter([this] { Bit_ViewClick(); });
    filter->setFixedHeight(75);
    box->addWidget(filter);
    box->addWidget(buildCommands());
    // The grid has to exist before addMenus, which reaches it through grid().
    DBGridEh *g = makeGrid(u"DBGrid_Main"_s, columns);
    connect(g->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedSums(); });
    box->addWidget(g, 1);
    addMenus();
}

QWidget *VoucherRowListForm::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    panel->setFixedHeight(50);
    auto *row = new QHBoxLayout(panel);
    addButton(row, u"Bit_PrintOneDoc"_s, u"چاپ یک سندساده"_s, [this] { printSimple(); });
    addButton(row, u"Bit_PrintOneDocMulti"_s, u"چاپ یک سند مرکب"_s, [this] { printCompound(); });
    addButton(row, u"Bit_F10"_s, u"چاپ گزارش F10"_s, [this] { printReport(); });
    row->addStretch(1);
    addButton(row, u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void VoucherRowListForm::addMenus()
{
    addMenu(u"N_PrintOneDoc"_s, u"چاپ ساده این سند"_s, [this] { printSimple(); });
    addMenu(u"N_PrintOneDocMulti"_s, u"چاپ مرکب این سند"_s, [this] { printCompound(); });
    addMenu(u"N_EditDoc"_s, u"ویرایش سند F2"_s, [this] { editVoucher(); });
    addMenu(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { accountReport(); });
    addMenu(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    addMenu(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    addMenu(u"N_DelDoc"_s, u"پاک کردن سند F8"_s, [] {});
    // constLast takes whichever action the grid holds last, so this line has to follow the last
    // addMenu call directly; an item added in between would be hidden instead.
    grid()->actions().constLast()->setVisible(false);
}

// ------------------------------------------------------------------ show

void VoucherRowListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window; it
    // must not reset the dates and clear the list.
    if (!event->spontaneous())
        setUp();
}

// The list stays empty until the user asks for it.
void VoucherRowListForm::setUp()
{
    // Anything but kReady makes Bit_ViewClick stop after clearing, so the call below empties the
    // list without reading the database. Without an environment the state stays kShowing and
    // Bit_ViewClick loads no rows later either.
    CanShow_Report = kShowing;
    m_run.reset();
    if (!m_s.env)
        return;
    presetDates(m_s.voucherDays);
    Bit_ViewClick();
    FormSettings(*m_s.env, m_formKey, m_layoutOption).restore(this, grid());
    CanShow_Report = kReady;
}

void VoucherRowListForm::closeEvent(QCloseEvent *event)
{
    if (m_s.env)
        FormSettings(*m_s.env, m_formKey, m_layoutOption).save(this, grid());
    m_rows.Close();
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------------ rows

// A reload while a group print runs would pull the list from under it: it
// is refused whole.
void VoucherRowListForm::Bit_ViewClick()
{
    if (m_run.running())
        return;
    // Old rows, filters and sums go before the dates are tested, so a refused date leaves an empty
    // list rather than rows of another range.
    grid()->dataModel()->clearFilters();
    m_rows.Close();
    clearTickedSums();
    if (CanShow_Report != kReady || !m_s.env)
        return;
    const QString first = MaskDate01->text();
    const QString second = MaskDate02->text();
    if (!datesPass(first, second))
        return;
    // The lambda holds the two local dates by reference, so load has to run it before this method
    // returns.
    load(
        [&] {
            return m_s.env->connection().call(u"AV_ViewMainRowDoc_All"_s,
                                              {{u"@DocDate01"_s, first},
                                               {u"@DocDate02"_s, second},
                                               {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
        },
        true);
}

void VoucherRowListForm::clearTickedSums()
{
    DataGridModel *model = grid()->dataModel();
    model->setTickedFooterTextOf(kIdField, QString());
    for (const QString &field : kSumFields)
        model->setTickedFooterTextOf(field, QString());
}

void VoucherRowListForm::fillTickedSums()
{
    DataGridModel *model = grid()->dataModel();
    QVector<int> positions;
    // Record numbers count from 1 and row positions from 0: ticked records 1 and 4 become
    // positions 0 and 3.
    for (int recNo : model->tickedRecNos())
        positions << recNo - 1;
    const TickedFooterSums::Texts texts = TickedFooterSums::of(m_rows, positions, kSumFields);
    model->setTickedFooterTextOf(kIdField, texts.count);
    for (qsizetype i = 0; i < kSumFields.size(); ++i)
        model->setTickedFooterTextOf(kSumFields.at(i), texts.sums.at(i));
}

// ------------------------------------------------------------------ commands

void VoucherRowListForm::printSimple()
{
    if (hasRows() && m_s.printVoucher)
        m_s.printVoucher(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)), kShowPreview);
}

void VoucherRowListForm::printCompound()
{
    if (hasRows() && m_s.printVoucherMulti)
        m_s.printVoucherMulti(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)), kShowPreview, false,
                              QString());
}

void VoucherRowListForm::printReport()
{
    printVoucherReport();
}

void VoucherRowListForm::editVoucher()
{
    // Unlike the two voucher print commands, which do nothing without rows, editing tells the user
    // to name a voucher.
    if (!hasRows()) {
        tellError(u"سند را مشخص نمایید"_s);
        return;
    }
    if (m_s.editDocument)
        m_s.editDocument(int(currentWhole(u"InpUnit_Code"_s)), currentWhole(u"Id_InpUnit"_s), currentWhole(kIdField),
                         currentWhole(u"RowID"_s));
}

void VoucherRowListForm::accountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    // An account id of 0 or less means there is no account to report on, so nothing opens.
    if (account >= 1 && m_s.route)
        m_s.route(kAccountReport, u"گزارش حساب"_s, account);
}

QString VoucherRowListForm::exportGrid()
{
    return exportSheet(u"WorkRowDoc_"_s, u" از تاریخ: "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text(),
                       QString());
}

// ------------------------------------------------------------------ keys

void VoucherRowListForm::keyPressEvent(QKeyEvent *event)
{
    // Masking to Shift, Ctrl and Alt ignores the keypad flag, and the equality refuses
    // Ctrl+Shift+F5.
    const bool ctrl = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                      == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_F5) {
        accountReport();
        return;
    }
    if (plainKey(event)) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F11: printSimple(); return;
        case Qt::Key_F10: printReport(); return;
        case Qt::Key_F2: editVoucher(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    PrintListForm::keyPressEvent(event);
}
