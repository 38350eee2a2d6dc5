/*
 * Shows goods rows that a GoodsLimitWarning already holds, loading them into the report table
 * instead of running a query. The constructor only builds the window; prepare() fills the dates
 * and calls Bit_ShowClick(), which binds the warning's rows or empties the grid when there are
 * none. Kardex, goods editing and column search come from the base form and are reached through
 * buttons, menu and double click. The warning is held by reference, so it must outlive the form,
 * and finish() closes it when the form is done.
 */
#include "reports/goods/TForm_ReportRemainOnlyStorStuff.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/GoodsLimitWarning.h"
#include "reports/goods/StockCellLook.h"
#include "reports/goods/StoreSummaryColumns.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize kDesigned(875, 500);
const QSize kLeast(875, 500);

QList<GridColumn> limitColumns()
{
    using F = GridColumn::Footer;
    using StoreSummaryColumns::of;
    // Only the present stock is summed; the limits belong to single goods and have no meaningful
    // total.
    return {of(u"shakhes"_s, u"کالا|شاخص"_s, 60, F::None),
            of(u"name"_s, u"کالا|نام"_s, 250, F::None),
            of(u"code"_s, u"کالا|کد"_s, 70, F::None),
            of(u"NmUnit01"_s, u"واحد جز|نام"_s, 70, F::None),
            of(u"RemainUnit01"_s, u"واحد جز|موجودی|این تاریخ"_s, 90, F::Sum),
            of(u"MinStoreUnit01"_s, u"واحد جز|کمترین موجودی"_s, 90, F::None),
            of(u"MaxStoreUnit01"_s, u"واحد جز|بیشترین موجودی"_s, 90, F::None)};
}

} // namespace

TForm_ReportRemainOnlyStorStuff::TForm_ReportRemainOnlyStorStuff(StockReportServices services,
                                                                 GoodsLimitWarning &warning, QWidget *parent)
    : GoodsReportForm(std::move(services), Design{kFormNUpMenu, kLayoutTopic, kDesigned, kLeast}, u"id"_s, parent),
      m_warning(warning)
{
    setObjectName(u"Form_ReportRemainOnlyStorStuff"_s);
    setWindowTitle(u"گزارش موجودی کالا"_s);
    buildUi();
}

TForm_ReportRemainOnlyStorStuff::~TForm_ReportRemainOnlyStorStuff() = default;

void TForm_ReportRemainOnlyStorStuff::buildUi()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(u"تا تاریخ"_s, panel));
    // Qt hides a widget when its parent changes, so the show() below is needed for the date to
    // appear in the panel. The start date box is not placed here; its text serves the export
    // heading.
    endEdit()->setParent(panel);
    // Read only, since another date could not change rows that were fetched beforehand.
    endEdit()->setReadOnly(true);
    endEdit()->setInputMask(u"9999/99/99;_"_s);
    // Keeps year, month and day in their order inside a right-to-left window.
    endEdit()->setLayoutDirection(Qt::LeftToRight);
    endEdit()->show();
    row->addWidget(endEdit());
    row->addStretch(1);
    Bit_Close = ReportControls::namedButton("Bit_Close", u"بستن Esc"_s, panel);
    row->addWidget(Bit_Close);
    reportLayout()->addWidget(panel);
    // These buttons are never visible, yet they have to exist: the menu entries for search and
    // kardex work by clicking them, which Qt allows on a hidden button.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(u"Panel1"_s);
    auto *carriers = new QHBoxLayout(hidden);
    Bit_Show = ReportControls::namedButton("Bit_Show", u"نمایش F5"_s, hidden);
    Bit_F4 = ReportControls::namedButton("Bit_F4", u"جستجو F4"_s, hidden);
    Bit_Kardex = ReportControls::namedButton("Bit_Kardex", u"کاردکس 2Click"_s, hidden);
    for (QPushButton *b : {Bit_Show, Bit_F4, Bit_Kardex})
        carriers->addWidget(b);
    hidden->hide();
    reportLayout()->addWidget(hidden);
    ReportFooters footers = ReportFooters::none();
    DBGridEh_Work = addReportGrid("DBGridEh_Work", limitColumns(), footers);
    withoutTicks(DBGridEh_Work);
    // setItemDelegate() does not take ownership, so the grid is given as parent to delete the
    // delegate with it. The rule looks at RemainUnit01, which must remain a field of the list.
    DBGridEh_Work->setItemDelegate(new GridRowDelegate(StockCellLook::rule(u"RemainUnit01"_s, QString()), DBGridEh_Work));
    setGoodsGrid(DBGridEh_Work);
    reportLayout()->addWidget(DBGridEh_Work, 1);
    // Comes after the grid is made, because the menu attaches itself to it.
    buildMenu();
    connect(Bit_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(Bit_Show, &QPushButton::clicked, this, [this] { Bit_ShowClick(); });
    connect(Bit_F4, &QPushButton::clicked, this, [this] { searchColumn(); });
    connect(Bit_Kardex, &QPushButton::clicked, this, [this] { openKardex(); });
    connect(DBGridEh_Work, &QAbstractItemView::doubleClicked, this, [this] { openKardex(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ShowClick(); });
}

void TForm_ReportRemainOnlyStorStuff::buildMenu()
{
    PopupM_TreeStuff = new QMenu(this);
    PopupM_TreeStuff->setObjectName(u"PopupM_TreeStuff"_s);
    // Adds one named entry and ties it to its action; the form as the connection's context ends
    // the connection when it is destroyed.
    const auto item = [this](const QString &name, const QString &caption, std::function<void()> run) {
        QAction *action = PopupM_TreeStuff->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(run));
    };
    item(u"Menu_Search"_s, u"جستجو F4"_s, [this] { Bit_F4->click(); });
    item(u"N1"_s, u"ویرایش کالا"_s, [this] { editGoods(); });
    item(u"Menu_Kardex"_s, u"کاردکس کالا"_s, [this] { Bit_Kardex->click(); });
    PopupM_TreeStuff->addSeparator();
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    DBGridEh_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in viewport coordinates, so it is mapped through the
    // viewport and not through the grid, whose header would shift the menu.
    connect(DBGridEh_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupM_TreeStuff->popup(DBGridEh_Work->viewport()->mapToGlobal(at)); });
}

// The dates are only shown and handed on: the list was fetched without.
void TForm_ReportRemainOnlyStorStuff::prepare()
{
    // Without an environment the date boxes keep the text they have, and the rows are still shown.
    if (env()) {
        startEdit()->setText(env()->details().Date4_StartThisYears);
        endEdit()->setText(defaultEnd(0, 0));
    }
    Bit_ShowClick();
    DBGridEh_Work->setFocus();
}

void TForm_ReportRemainOnlyStorStuff::Bit_ShowClick()
{
    // A null list means there is nothing to show: the table is closed, so rows of an earlier show
    // do not linger.
    if (!m_warning.rows()) {
        closeReport();
        return;
    }
    reportTable().load(*m_warning.rows());
    // The grid was built with no footers of its own, so the word for the total is put under the
    // goods name at each load.
    DBGridEh_Work->dataModel()->setFooterTextOf(u"name"_s, u"جمع"_s);
}

void TForm_ReportRemainOnlyStorStuff::finish()
{
    // The list belongs to the warning and not to this form, so the warning is told that the window
    // no longer needs it.
    m_warning.close();
}

QString TForm_ReportRemainOnlyStorStuff::exportGrid()
{
    // The heading gives the period from both date boxes, including the start date that the window
    // does not show.
    return ReportForm::exportGrid(DBGridEh_Work, u"StuffRemain_MinMaxValue"_s,
                                  u"کالاهای دارایی موجودی در بیرون حد مجاز"_s,
                                  u"از تاریخ : "_s + startEdit()->text() + u"  تا  "_s + endEdit()->text());
}
