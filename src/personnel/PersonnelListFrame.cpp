/*
 * Runs a list form from show to close over one data set, one memory table and one grid. A derived
 * form calls buildFrame first, then adds its buttons and menu items. A show configures the data
 * set from the catalogue, loads the rows through Bit_ViewClick and restores the saved layout; a
 * close saves the layout and empties the table. The derived form steers this through virtual
 * methods that give parameters, titles, its own keys and leave to load. Without an environment
 * nothing is loaded, restored or saved.
 */
#include "personnel/PersonnelListFrame.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDefaultWidth = 900;
constexpr int kDefaultHeight = 520;

} // namespace

PersonnelListFrame::PersonnelListFrame(PersonnelServices services, Keys keys, const QString &caption,
                                       QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_keys(keys)
{
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);
    resize(kDefaultWidth, kDefaultHeight);
    m_rows.setObjectName(u"MemTable4_Work"_s);
    m_rows.setDataSet(&m_dataSet);
}

PersonnelListFrame::~PersonnelListFrame() = default;

void PersonnelListFrame::buildFrame(const QList<GridColumn> &columns)
{
    m_columns = columns;
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Button"_s);
    panel->setFixedHeight(50);
    m_buttons = new QHBoxLayout(panel);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    box->addWidget(panel);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    m_grid->setGridColumns(columns);
    // This policy makes the grid's own actions its context menu, which is why addMenuItem has only
    // to add an action to the grid.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    box->addWidget(m_grid, 1);
    // The spare controls of the form family sit on a panel that never shows.
    m_spare = new QWidget(this);
    m_spare->setObjectName(u"Panel_Free"_s);
    m_spare->hide();
}

QPushButton *PersonnelListFrame::addButton(const QString &name, const QString &caption, std::function<void()> run,
                                           bool shown)
{
    // Needs buildFrame to have run, since both possible parents are made there. A button not shown
    // gets the hidden panel as parent and no place in the layout, but still exists under its
    // object name. An empty run leaves it unconnected.
    auto *button = new QPushButton(caption, shown ? m_buttons->parentWidget() : m_spare);
    button->setObjectName(name);
    if (run)
        connect(button, &QPushButton::clicked, this, std::move(run));
    if (shown)
        m_buttons->addWidget(button);
    return button;
}

void PersonnelListFrame::addMenuItem(const QString &name, const QString &caption, std::function<void()> run)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(run));
    m_grid->addAction(action);
}

void PersonnelListFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; it
    // must not reload the list or undo the user's layout changes.
    if (event->spontaneous())
        return;
    // The data set has to be configured before Bit_ViewClick opens the table on it.
    if (m_services.env)
        DataSetCatalogue(*m_services.env).configure(m_keys.dataSetCode, m_dataSet);
    Bit_ViewClick();
    restoreSettings();
}

void PersonnelListFrame::closeEvent(QCloseEvent *event)
{
    // The layout is saved first, while the grid still has its rows. The closed table is opened
    // again by the next show.
    saveSettings();
    m_grid->clearSelectedRows();
    m_rows.Close();
    QWidget::closeEvent(event);
}

void PersonnelListFrame::restoreSettings()
{
    if (m_services.env)
        FormSettings(*m_services.env, m_keys.sizeKey, m_keys.layoutTopic).restore(this, m_grid);
}

void PersonnelListFrame::saveSettings()
{
    if (m_services.env)
        FormSettings(*m_services.env, m_keys.sizeKey, m_keys.layoutTopic).save(this, m_grid);
}

void PersonnelListFrame::Bit_ViewClick()
{
    // A refusal comes before anything is touched, so the rows already listed stay.
    if (!mayShow() || !m_services.env)
        return;
    m_rows.clearFilter();
    m_rows.Close();
    // The parameters are set between the close and the open, so each load takes the form's present
    // values, such as the employee chosen at that moment.
    setParameters(m_dataSet.Parameters());
    try {
        m_rows.Open();
    } catch (const std::exception &e) {
        // A failed load leaves the table closed, not half filled. The error is reported in either
        // case; listErrorShown only decides how. The steps below run after a failure too.
        m_rows.Close();
        m_services.env->reportError(&e, listErrorShown(), u"Reading the list failed"_s, objectName());
    }
    m_grid->setFooterVisible(false);
    // Filters set in the grid would hide rows of the new list, so they go as well as the table's
    // own filter cleared above.
    m_grid->dataModel()->clearFilters();
    m_rows.First();
}

bool PersonnelListFrame::hasRows() const
{
    return CurrentRow::present(m_rows);
}

qint64 PersonnelListFrame::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

void PersonnelListFrame::Bit_PrintClick()
{
    if (!hasRows() || !m_services.printGrid || !m_services.prompts)
        return;
    const QString title =
        reportTitle() + u"\r"_s + u"تاریخ گزارش : "_s + (m_services.env ? m_services.env->details().Tarikh_Main : QString());
    const bool print = m_services.prompts->ask(u"گزارش چاپ شود یا یک پیش نمایش، نشان داده شود"_s, u"ادامه"_s,
                                               u"چاپ"_s, u"پیش نمایش"_s, mtConfirmation, true);
    // The answer is turned round because printGrid takes a preview flag: choosing the printer
    // passes false. The call itself prints or previews, and false from either brings the error
    // box.
    if (!m_services.printGrid(m_grid, title, !print))
        m_services.prompts->tell(u"خطا در فراخوانی چاپگر"_s, u"خطا"_s, u"بازگشت"_s, mtError);
}

void PersonnelListFrame::N_ExportClick()
{
    if (hasRows() && m_services.exportGrid)
        m_services.exportGrid(this, m_grid, sheetName(),
                              u"تاریخ: "_s + (m_services.env ? m_services.env->details().Tarikh_Main : QString()));
}

void PersonnelListFrame::N_SearchColClick()
{
    if (hasRows())
        GridColumnSearch::run(m_grid, this);
}

void PersonnelListFrame::keyPressEvent(QKeyEvent *event)
{
    // Only Shift, Ctrl and Alt are tested, so a key from the numeric keypad, which carries a
    // modifier of its own, still counts as plain.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The form's own commands come before Esc and F5, so a form can have these keys shut or save
    // an open panel instead of closing the form or reloading the list.
    if (commandKey(event->key()))
        return;
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: Bit_ViewClick(); return;
    default: QWidget::keyPressEvent(event);
    }
}
