/*
 * Builds the window of a sales report filtered by date and amount, and runs its shared commands,
 * while a derived class supplies the columns, extra boxes and query. build() has to come before
 * the other steps, because it creates the boxes and the grid they use. Showing the report hands
 * over to the derived runReport(), whereas the amount range only filters rows already loaded and
 * sends no new query. Buttons, keys and the context menu lead to the same methods, so each route
 * meets the same checks.
 */
#include "reports/goods/ClubReportForm.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/CommandRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/ClubReportRules.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize kDesigned(1000, 620);
const QSize kLeast(760, 400);

} // namespace

// The base class is constructed before the members, so services.report is read before services is
// moved into m_club.
ClubReportForm::ClubReportForm(ClubReportServices services, int formCode, const QString &sheet, QWidget *parent)
    : ReportForm(services.report, Design{formCode, kLayoutTopic, kDesigned, kLeast}, parent),
      m_club(std::move(services)), m_sheet(sheet)
{
}

GridColumn ClubReportForm::column(const QString &field, const QString &title, int width, GridColumn::Footer footer,
                                  bool amount)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

// The order matters: the panel and its filter row must exist before ownBoxes runs, the button row
// before the first addButton, and the grid before the menu is attached to it.
void ClubReportForm::build(const QList<GridColumn> &columns, const char *rangeCaption,
                           const std::function<void()> &ownBoxes)
{
    using ReportControls::namedEdit;
    Panel_Button = new QWidget(this);
    Panel_Button->setObjectName(u"Panel_Button"_s);
    Panel_Button->setFixedHeight(105);
    auto *rows = new QVBoxLayout(Panel_Button);
    auto *filters = new QHBoxLayout;
    m_filters = filters;
    MaskEdit01 = namedEdit("MaskEdit01", Panel_Button);
    MaskEdit02 = namedEdit("MaskEdit02", Panel_Button);
    for (QLineEdit *date : {MaskEdit01, MaskEdit02}) {
        // With this mask an unfilled date reads as "//" and not as an empty string, and
        // rangeParams() passes the text on as it stands.
        date->setInputMask(u"9999/99/99;_"_s);
        followConventions(date, false);
    }
    filters->addWidget(new QLabel(u"از تاريخ"_s, Panel_Button));
    filters->addWidget(MaskEdit01);
    filters->addWidget(new QLabel(u"تا"_s, Panel_Button));
    filters->addWidget(MaskEdit02);
    if (ownBoxes)
        ownBoxes();
    RzCheck_Fee = ReportControls::namedBox("RzCheck_Fee", QString::fromUtf8(rangeCaption), Panel_Button);
    Ed_Fee01 = amountBox("Ed_Fee01");
    Ed_Fee02 = amountBox("Ed_Fee02");
    filters->addWidget(RzCheck_Fee);
    filters->addWidget(Ed_Fee01);
    filters->addWidget(new QLabel(u"تا"_s, Panel_Button));
    filters->addWidget(Ed_Fee02);
    filters->addStretch(1);
    rows->addLayout(filters);
    m_buttons = new QHBoxLayout;
    rows->addLayout(m_buttons);
    addButton("Bit_F5", u"نمايش F5"_s, [this] { showReport(); });
    addButton("Bit_Range", u"بازه گزارش"_s, [this] { applyAmountRange(); });
    addButton("Bit_Search", u"جستجوي ستوني F4"_s, [this] { searchColumn(); });
    addButton("Bit_PrintGrid", u"چاپF11"_s, [this] { printGrid(); });
    addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); });
    reportLayout()->addWidget(Panel_Button);

    ReportFooters footers;
    // Any field names the footers start with are emptied, as the columns come from the derived
    // report and need not include them.
    footers.labelField.clear();
    footers.debitField.clear();
    footers.creditField.clear();
    footers.sideField.clear();
    footers.amountField.clear();
    DBGridEh_View = addReportGrid("DBGridEh_View", columns, footers);
    reportLayout()->addWidget(DBGridEh_View, 1);

    m_popup = new QMenu(this);
    m_popup->setObjectName(u"PopupMenu1"_s);
    const auto item = [this](const char *name, const QString &caption, std::function<void()> run) {
        QAction *action = m_popup->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, std::move(run));
    };
    item("N_Search", u"جستجو F4"_s, [this] { searchColumn(); });
    item("N_ExportEhGrid2Excel", u"خروجی جدول به اکسل"_s, [this] { exportGrid(); });
    DBGridEh_View->setContextMenuPolicy(Qt::CustomContextMenu);
    // A Qt scroll area reports this position in the coordinates of its viewport, so the mapping
    // goes through viewport() and not through the grid itself.
    connect(DBGridEh_View, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(DBGridEh_View->viewport()->mapToGlobal(at)); });

    addKey(Qt::Key_F5, Qt::NoModifier, [this] { showReport(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printGrid(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
}

// Reparenting gives the panel ownership of the box. Called from ownBoxes, the box lands between
// the dates and the amount range; called after build(), it would land behind the stretch at the
// end of the row.
void ClubReportForm::addFilter(QWidget *box)
{
    box->setParent(Panel_Button);
    m_filters->addWidget(box);
}

QPushButton *ClubReportForm::addButton(const char *name, const QString &caption, std::function<void()> run)
{
    QPushButton *button = CommandRow::add(m_buttons, Panel_Button, {name, caption, std::move(run)});
    // Without focus a button can be clicked while the cursor stays in the box being edited, and
    // Tab passes over the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    // The close button stays the last of the row.
    if (QWidget *close = Panel_Button->findChild<QPushButton *>(u"Bit_Close"_s); close && close != button) {
        // Removing and adding again moves the close button to the end, which is needed when a
        // derived report adds buttons after build(). While build() itself runs, the close button
        // is either absent or the one just added, so nothing moves.
        m_buttons->removeWidget(close);
        m_buttons->addWidget(close);
    }
    return button;
}

QLineEdit *ClubReportForm::amountBox(const char *name)
{
    QLineEdit *box = ReportControls::namedEdit(name, Panel_Button);
    NumberKeyFilter::install(box, false, true);
    followConventions(box, true);
    return box;
}

// Enter and the arrows move between the boxes; an amount box drops its
// separators while it has the focus.
void ClubReportForm::followConventions(QLineEdit *box, bool amount)
{
    if (env())
        env()->pro().PRO_FollowEditConventions(box, amount);
}

QString ClubReportForm::today() const
{
    return env() ? env()->details().Tarikh_Main : QString();
}

// Fills the month so far: on 1403/05/17 the dates become 1403/05/01 and 1403/05/17. The amount
// range starts without a limit.
void ClubReportForm::prepare()
{
    MaskEdit01->setText(ClubReportRules::firstOfMonth(today()));
    MaskEdit02->setText(today());
    resetRange();
    RzCheck_Fee->setChecked(false);
}

void ClubReportForm::finish()
{
    closeReport();
}

void ClubReportForm::resetRange()
{
    // Both values mean no limit, since ClubReportRules counts a bound only above 1.
    Ed_Fee01->setText(u"1"_s);
    Ed_Fee02->setText(u"0"_s);
}

ProcParams ClubReportForm::rangeParams() const
{
    // Without an environment the year is sent as 0.
    const int years = env() ? int(env()->details().YearsID) : 0;
    return {{u"@IDInput_In"_s, kSaleInvoice},
            {u"@Date01_In"_s, MaskEdit01->text()},
            {u"@Date02_In"_s, MaskEdit02->text()},
            {u"@YearsID_In"_s, years}};
}

void ClubReportForm::showReport()
{
    // With any other value of TS4_CanView, the key and the button do nothing and give no message.
    if (TS4_CanView != 11)
        return;
    runReport();
}

void ClubReportForm::applyAmountRange()
{
    if (TS4_CanView != 11 || !hasRows())
        return;
    const qint64 lower = ClubReportRules::boundOf(Ed_Fee01->text());
    const qint64 upper = ClubReportRules::boundOf(Ed_Fee02->text());
    // The range comes from the two boxes alone; the check box is set here as a sign of it and is
    // not read.
    if (ClubReportRules::inForce(lower, upper))
        RzCheck_Fee->setChecked(true);
    MemoryTable &table = reportTable();
    // The old filter goes first, so a new range is applied to all loaded rows, and with no bound
    // in force every row shows again.
    table.clearFilter();
    if (ClubReportRules::inForce(lower, upper)) {
        const int total = table.fieldIndex(u"SumFeePure4ThisPhonNum"_s);
        // The bounds are captured by value: typing in the boxes later changes nothing until the
        // range is applied again.
        table.setFilter([total, lower, upper](const MemoryTable &t, int record) {
            return ClubReportRules::keeps(t.recordWhole(record, total), lower, upper);
        });
    }
    // The figures are written back as they were understood, so unreadable text turns into 0 and
    // the user sees which range was used.
    Ed_Fee01->setText(ClubReportRules::shown(lower));
    Ed_Fee02->setText(ClubReportRules::shown(upper));
}

void ClubReportForm::searchColumn()
{
    if (hasRows())
        GridColumnSearch::run(DBGridEh_View, this, u"PhoneNumber"_s);
}

void ClubReportForm::printGrid()
{
    // A missing printGrid hook ends here, before any question is asked. A missing confirm hook
    // counts as a yes.
    if (!hasRows() || !m_club.printGrid)
        return;
    if (m_club.confirm && !m_club.confirm(u"گزارش چاپ شود"_s))
        return;
    m_club.printGrid(DBGridEh_View,
                     ClubReportRules::gridTitle(windowTitle(), MaskEdit01->text(), MaskEdit02->text(), today()));
}

void ClubReportForm::exportGrid()
{
    // The qualification is needed because this class's own exportGrid() hides the base method of
    // the same name.
    ReportForm::exportGrid(DBGridEh_View, m_sheet, QString(),
                           ClubReportRules::exportDetails(MaskEdit01->text(), MaskEdit02->text()));
}
