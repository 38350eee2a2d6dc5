/*
 * Lists received and paid cheques for a range of due dates, or brings in the report bar when
 * neither list is ticked. A click on the button or a check box runs Bit_ShowCheckClick, which
 * checks the dates and the rights and then calls showList for both lists. showList gets the data
 * sets on demand, and fillCheques queries one through DueChequeQuery and loads the rows into the
 * memory table behind its grid. The data sets are kept and reused with new parameters. The slider
 * moves last.
 */
#include "frame/panels/DueChequePanel.h"

#include "frame/panels/DueChequeQuery.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kListHeight = 180;
constexpr int kReceivedCode = 30;
constexpr int kPaidCode = 20;
constexpr quint16 kReportRight = 4;

// Field names are plain Latin text, while the titles are Persian and must be read as UTF-8.
GridColumn column(const char *field, const char *title, int width, bool amount = false)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = QString::fromUtf8(title);
    c.Width = width;
    c.ReadOnly = true;
    if (amount)
        c.DisplayFormat = QStringLiteral("###,");
    return c;
}

QList<GridColumn> receivedColumns()
{
    return {column("WorkDate", "سررسید", 75), column("ChekNumber", "شماره چک", 80),
            column("Lv01_AccDesc", "شرح", 120), column("Mn_Name", "حساب", 110),
            column("Fee", "مبلغ", 90, true)};
}

QList<GridColumn> paidColumns()
{
    return {column("WorkDate", "سررسید", 75), column("ChekNumber", "شماره چک", 80),
            column("Mn_Name", "حساب", 110), column("Lv01_Name", "طرف حساب", 120),
            column("Fee", "مبلغ", 90, true)};
}

// The type is tested before the cast, because an event filter receives events of other kinds too,
// which are no QKeyEvent.
bool isEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The environment and the rights source are kept as references, so both must outlive the panel.
DueChequePanel::DueChequePanel(HubEnvironment &env, RightsSource &rights, QWidget *parent)
    : QWidget(parent), m_env(env), m_rights(rights)
{
    setObjectName(QStringLiteral("DueChequePanels"));
    buildUi();
}

void DueChequePanel::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    // The frame has to exist before dateEdit is called, which makes the edits its children.
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel_ShowChek"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(m_panel);
    m_start = dateEdit(QStringLiteral("Mask_CheckStart"));
    m_end = dateEdit(QStringLiteral("Mask_CheckEnd"));
    m_show = new QPushButton(QStringLiteral("نمایش"), m_panel);
    m_show->setObjectName(QStringLiteral("Bit_ShowCheck"));
    m_inpCheck = new QCheckBox(QStringLiteral("چک دريافتي"), m_panel);
    m_inpCheck->setObjectName(QStringLiteral("CheckBox_InpCheck"));
    m_outCheck = new QCheckBox(QStringLiteral("چک پرداختي"), m_panel);
    m_outCheck->setObjectName(QStringLiteral("CheckBox_OutCheck"));
    grid->addWidget(new QLabel(QStringLiteral("سررسيد"), m_panel), 0, 0);
    grid->addWidget(m_start, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("تا"), m_panel), 0, 2);
    grid->addWidget(m_end, 0, 3);
    grid->addWidget(m_inpCheck, 1, 0, 1, 2);
    grid->addWidget(m_outCheck, 1, 2);
    grid->addWidget(m_show, 1, 3);
    layout->addWidget(m_panel);

    // The button and both check boxes share one slot, so a tick takes effect at once and both
    // lists are worked out again. The casts give the braced list a single element type.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(m_show), static_cast<QAbstractButton *>(m_inpCheck),
                               static_cast<QAbstractButton *>(m_outCheck)})
        connect(b, &QAbstractButton::clicked, this, &DueChequePanel::Bit_ShowCheckClick);

    // The tables are made before the grids, because chequeGrid binds a table to its grid.
    m_inpTable = new MemoryTable(this);
    m_inpTable->setObjectName(QStringLiteral("DTSource4_RepInpCheck"));
    m_outTable = new MemoryTable(this);
    m_outTable->setObjectName(QStringLiteral("DTSource4_RepOutCheck"));
    m_inpGrid = chequeGrid(QStringLiteral("DBGridEh_InpCheck"), m_inpTable, receivedColumns());
    m_outGrid = chequeGrid(QStringLiteral("DBGridEh_OutCheck"), m_outTable, paidColumns());
    layout->addWidget(m_inpGrid);
    layout->addWidget(m_outGrid);
    // The stretch takes the free height, so the panel stays at the top while the lists are hidden.
    layout->addStretch();
}

QLineEdit *DueChequePanel::dateEdit(const QString &name)
{
    auto *edit = new QLineEdit(m_panel);
    edit->setObjectName(name);
    // With a mask, text() leaves out the blanks but keeps the separators, so an edit without
    // digits gives "//" and not an empty string.
    edit->setInputMask(QStringLiteral("9999/99/99;_"));
    edit->setMaxLength(10);
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->installEventFilter(this);
    return edit;
}

DBGridEh *DueChequePanel::chequeGrid(const QString &name, MemoryTable *table, const QList<GridColumn> &columns)
{
    auto *grid = new DBGridEh(this);
    grid->setObjectName(name);
    grid->setTable(table);
    grid->setGridColumns(columns);
    grid->setFixedHeight(kListHeight);
    grid->hide();
    return grid;
}

// Mask_CheckStartKeyDown and Mask_CheckEndKeyDown.
bool DueChequePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Enter leads through the form: from the start date to the end date, and from there to the
    // show button.
    if (isEnter(event) && watched == m_start) {
        m_end->setFocus();
        return true;
    }
    if (isEnter(event) && watched == m_end) {
        // click() sends the same signal as the mouse, so the list is built along one path.
        m_show->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DueChequePanel::PRO_Setting4ReportChek()
{
    const TAppDetail &app = m_env.details();
    const QString date = app.todayWithinPeriod();
    // Both ends get the same date, so the range starts out as a single day.
    m_start->setText(date);
    m_end->setText(date);
}

bool DueChequePanel::configureDataSets()
{
    DataSetCatalogue catalogue(m_env);
    // A set that could not be created stays null and is asked for again at the next call. One that
    // exists is kept, so repeated calls are cheap.
    if (!m_inpSet)
        m_inpSet = catalogue.create(this, kReceivedCode);
    if (!m_outSet)
        m_outSet = catalogue.create(this, kPaidCode);
    return m_inpSet && m_outSet;
}

// Returns 0 both for no rows and for a failure. After a failed query or without a data set the
// table is closed, so rows of an earlier range do not stay in the grid.
int DueChequePanel::fillCheques(bool input, int documentKind)
{
    DataSet *set = input ? m_inpSet : m_outSet;
    MemoryTable *table = input ? m_inpTable : m_outTable;
    if (!set) {
        table->Close();
        return 0;
    }
    const int rows = DueChequeQuery(m_env).open(*set, documentKind, m_start->text(), m_end->text());
    // DueChequeQuery closes the set on failure, so an active set means that the query ran, even
    // with no rows.
    if (set->Active())
        table->load(*set);
    else
        table->Close();
    return rows;
}

bool DueChequePanel::datesAreValid()
{
    TForm_Pro &pro = m_env.pro();
    // The end date is not checked when the start date has already failed.
    return pro.PRO_Ts_Tarikh(QString(), m_start->text(), false, false, false, true, false)
        && pro.PRO_Ts_Tarikh(QString(), m_end->text(), false, false, false, true, false);
}

bool DueChequePanel::mayReport(const QString &rightsColumn) const
{
    // A status of 1 grants the report, and any other value refuses it.
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, rightsColumn, kReportRight) == 1;
}

void DueChequePanel::showList(bool input, bool wanted)
{
    DBGridEh *grid = input ? m_inpGrid : m_outGrid;
    if (!wanted) {
        grid->hide();
        return;
    }
    // The result is not needed: one list can work while the other set is absent, and fillCheques
    // copes with a null set.
    configureDataSets();
    fillCheques(input, input ? DueChequeQuery::ReceivedCheques : DueChequeQuery::PaidCheques);
    grid->show();
}

void DueChequePanel::Bit_ShowCheckClick()
{
    // With an invalid date the lists and the report bar stay as they were.
    if (!datesAreValid())
        return;
    // The right is looked up only for a ticked box, and a ticked list without the right is hidden
    // like an unticked one.
    showList(true, m_inpCheck->isChecked() && mayReport(QStringLiteral("StrChechInp")));
    showList(false, m_outCheck->isChecked() && mayReport(QStringLiteral("StrCheckOut")));
    // The bar follows the check boxes alone, whatever the rights and row counts were.
    if (m_inpCheck->isChecked() || m_outCheck->isChecked())
        m_slider.collapse();
    else
        PRO_ShowPanelReport();
}

void DueChequePanel::PRO_ShowPanelReport()
{
    // Tested again because this method is public and can be called without a click.
    if (m_inpCheck->isChecked() || m_outCheck->isChecked()) {
        m_slider.collapse();
        return;
    }
    m_slider.slideIn(reportBarTop());
}

// The bar sits below the panel when the panel shows, else at the top.
int DueChequePanel::reportBarTop() const
{
    QWidget *bar = m_slider.bar();
    // A width of 1 or less counts as a closed panel, even if the widget is formally visible.
    if (!bar || !m_panel->isVisible() || m_panel->width() <= 1)
        return 0;
    // The way through global coordinates works even if panel and bar have different parents. A
    // panel bottom at global 300 in a host whose top is at 100 gives 200.
    const QPoint bottom = m_panel->mapToGlobal(QPoint(0, m_panel->height()));
    QWidget *host = bar->parentWidget();
    // A bar without a parent is a window of its own, so its position is already global.
    return host ? host->mapFromGlobal(bottom).y() : bottom.y();
}
