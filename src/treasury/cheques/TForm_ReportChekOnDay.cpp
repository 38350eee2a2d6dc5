/*
 * Shows two grids that cannot be edited, received cheques above paid ones, for one range of due
 * dates. Each show resets both dates and runs Bit_ShowCheckClick, which checks the dates, creates
 * the data sets when needed and lets fill copy each side's rows into the member table its grid is
 * bound to. Both sides share one query routine and differ in document kind, rights column and data
 * set. Closing saves the grid layouts and closes the data sets without deleting them, so the same
 * form can be shown again.
 */
#include "treasury/cheques/TForm_ReportChekOnDay.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/records/HubRecords.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// Catalogue codes of the two data sets, used in configureDataSets; they are not the layout keys of
// the header.
constexpr int kReceivedCode = 30;
constexpr int kPaidCode = 20;
constexpr quint16 kReportRight = 4;
const QString kReceivedRights = u"StrChechInp"_s;
const QString kPaidRights = u"StrCheckOut"_s;

GridColumn column(const char *field, const QString &title, int width)
{
    GridColumn c = GridColumn::of(field, title, width, true);
    // Only the amount gets a display format and a summed footer; the other columns, cheque number
    // included, have no total.
    if (c.FieldName == u"Fee"_s) {
        c.DisplayFormat = u"###,"_s;
        c.FooterKind = GridColumn::Footer::Sum;
    }
    return c;
}

// For received cheques Mn_Name is the payer and Lv01_AccDesc the bank on
// the cheque; for paid ones Mn_Name is the company's bank account and
// Lv01_Name the payee, under the same "دریافت از" title.
QList<GridColumn> columnsOf(bool received)
{
    // The two grids have the same column titles except this one, whose part before the bar tells
    // received from paid cheques.
    const QString due = (received ? u"چک دریافتی|"_s : u"چک پرداختی|"_s) + u"سررسید"_s;
    if (received)
        return {column("WorkDate", due, 80), column("ChekNumber", u"شماره چک"_s, 90),
                column("Lv01_AccDesc", u"نام بانک"_s, 110), column("Mn_Name", u"دریافت از"_s, 150),
                column("Fee", u"مبلغ"_s, 110)};
    return {column("WorkDate", due, 80), column("ChekNumber", u"شماره چک"_s, 90),
            column("Mn_Name", u"نام بانک"_s, 110), column("Lv01_Name", u"دریافت از"_s, 150),
            column("Fee", u"مبلغ"_s, 110)};
}

} // namespace

TForm_ReportChekOnDay::TForm_ReportChekOnDay(HubEnvironment &env, HubRecords &records, RightsSource &rights,
                                             QWidget *parent)
    : QWidget(parent), m_env(env), m_records(records), m_rights(rights)
{
    setObjectName(className());
    setWindowTitle(u"چک های روز"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(600, 620);
}

TForm_ReportChekOnDay::~TForm_ReportChekOnDay() = default;

void TForm_ReportChekOnDay::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *dates = new QWidget(this);
    dates->setObjectName(u"Panel_Date"_s);
    auto *row = new QHBoxLayout(dates);
    row->setContentsMargins(0, 0, 0, 0);
    Mask_CheckStart = dateEdit("Mask_CheckStart", dates);
    Mask_CheckEnd = dateEdit("Mask_CheckEnd", dates);
    Bit_ShowCheck = button("Bit_ShowCheck", u"نمایش F5"_s, dates);
    Bit_Close = button("Bit_Close", u"بستن Esc"_s, dates);
    row->addWidget(label("Label_CheckStart", u"سررسيد"_s, dates));
    row->addWidget(Mask_CheckStart);
    row->addWidget(label("Label_CheckEnd", u"تا"_s, dates));
    row->addWidget(Mask_CheckEnd);
    row->addWidget(Bit_ShowCheck);
    row->addStretch(1);
    row->addWidget(Bit_Close);
    layout->addWidget(dates);
    connect(Bit_ShowCheck, &QPushButton::clicked, this, &TForm_ReportChekOnDay::Bit_ShowCheckClick);
    connect(Bit_Close, &QPushButton::clicked, this, &QWidget::close);

    DBGridEh_Inp = chequeGrid("DBGridEh_Inp", &m_inpTable, true);
    DBGridEh_Out = chequeGrid("DBGridEh_Out", &m_outTable, false);
    layout->addWidget(DBGridEh_Inp, 1);
    layout->addWidget(DBGridEh_Out, 1);
}

DBGridEh *TForm_ReportChekOnDay::chequeGrid(const char *name, MemoryTable *table, bool received)
{
    auto *grid = new DBGridEh(this);
    grid->setObjectName(QString::fromLatin1(name));
    // The grid is bound once to a member table. fill closes and reloads that same object, so the
    // grid needs no new binding after a query.
    grid->setTable(table);
    grid->setGridColumns(columnsOf(received));
    grid->setFooterVisible(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

void TForm_ReportChekOnDay::setDefaultRange()
{
    const QString day = m_env.details().todayWithinPeriod();
    Mask_CheckStart->setText(day);
    Mask_CheckEnd->setText(day);
}

void TForm_ReportChekOnDay::configureDataSets()
{
    // Each data set is created on the first valid query and reused afterwards, so calling this
    // before every query is cheap. It has to run before fill, which leaves a side empty when its
    // set is null.
    DataSetCatalogue catalogue(m_env);
    if (!DataSP_4Rep_InpCheck)
        DataSP_4Rep_InpCheck = catalogue.create(this, kReceivedCode);
    if (!DataSP_4Rep_OutCheck)
        DataSP_4Rep_OutCheck = catalogue.create(this, kPaidCode);
}

// Valid day and month, inside the fiscal period; the date's message is shown.
bool TForm_ReportChekOnDay::datesAreValid()
{
    TForm_Pro &pro = m_env.pro();
    // The second date is not checked when the first one fails, so one click reports one date at
    // most.
    return pro.PRO_Ts_Tarikh(QString(), Mask_CheckStart->text(), false, false, false, true, true)
        && pro.PRO_Ts_Tarikh(QString(), Mask_CheckEnd->text(), false, false, false, true, true);
}

bool TForm_ReportChekOnDay::mayReport(const QString &rightsColumn) const
{
    // Only the answer 1 grants the report; any other value counts as no right.
    return m_rights.PRO_GetStatusOneCol_OfTableK(int(m_env.details().UserID), rightsColumn, kReportRight) == 1;
}

void TForm_ReportChekOnDay::fill(DataSet *set, MemoryTable &table, int documentKind, const QString &rightsColumn)
{
    // Closing comes before the rights test, so a side that is refused ends up empty instead of
    // keeping earlier rows.
    table.Close();
    if (!set || !mayReport(rightsColumn))
        return;
    // Both sides ask for the status WithCashBox, and documentKind alone separates received from
    // paid cheques here. The call reports nothing back, so Active() tells whether there are rows
    // to load.
    m_records.cheques.PRO_ConfigViewDataSP_4RepCheck(*set, 0, 0, QString(), QString(), Mask_CheckStart->text(),
                                                     Mask_CheckEnd->text(), ChequeCodes::WithCashBox, documentKind,
                                                     0, 0, 0, 0);
    if (set->Active())
        table.load(*set);
}

// After an invalid date the lists keep the rows of the last valid query.
void TForm_ReportChekOnDay::Bit_ShowCheckClick()
{
    // The grids stay hidden while their tables are refilled and are shown again on both paths,
    // also when a date was refused.
    DBGridEh_Inp->hide();
    DBGridEh_Out->hide();
    if (datesAreValid()) {
        configureDataSets();
        fill(DataSP_4Rep_InpCheck, m_inpTable, ChequeCodes::kReceivedKind, kReceivedRights);
        fill(DataSP_4Rep_OutCheck, m_outTable, ChequeCodes::kPaidKind, kPaidRights);
    }
    DBGridEh_Inp->show();
    DBGridEh_Out->show();
}

void TForm_ReportChekOnDay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Going on would overwrite the dates the user typed and query again.
    if (event->spontaneous())
        return;
    setDefaultRange();
    Bit_ShowCheckClick();
    FormSettings(m_env, kFormCode, kReceivedLayout).restore(this, DBGridEh_Inp);
    FormSettings(m_env, kFormCode, kPaidLayout).restore(this, DBGridEh_Out);
    Mask_CheckStart->setFocus();
}

void TForm_ReportChekOnDay::closeEvent(QCloseEvent *event)
{
    FormSettings(m_env, kFormCode, kReceivedLayout).save(this, DBGridEh_Inp);
    FormSettings(m_env, kFormCode, kPaidLayout).save(this, DBGridEh_Out);
    for (DBGridEh *grid : {DBGridEh_Inp, DBGridEh_Out}) {
        grid->clearSelection();
        grid->dataModel()->clearFooterTexts();
    }
    // The sets are still null if no valid query has run, because only Bit_ShowCheckClick creates
    // them.
    for (DataSet *set : {DataSP_4Rep_InpCheck, DataSP_4Rep_OutCheck})
        if (set)
            set->Close();
    m_inpTable.Close();
    m_outTable.Close();
    QWidget::closeEvent(event);
}

void TForm_ReportChekOnDay::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is accepted beside no modifier; combinations such as Shift+F5 go to the
    // base class. The keys click the buttons, so key and mouse take the same path.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Escape) {
            Bit_Close->click();
            return;
        }
        if (event->key() == Qt::Key_F5) {
            Bit_ShowCheck->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
