/*
 * Runs a summary procedure for a chosen store or goods group over a date range and shows, prints
 * and exports the rows. The Member given at construction supplies the procedure, columns and
 * footer texts, so derived reports differ by data. A pick, F5 or the show button leads to
 * Bit_ShowClick(), which closes the old report, queries with params(), applies the moved-only
 * filter and writes the footer texts. Printing and export take their headings from the current
 * dates and choice. The controls are built once in buildUi(), where the filters must come before
 * the hidden panel and the grid before its menu.
 */
#include "reports/goods/StoreSummaryForm.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/StoreGroupChoice.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize kDesigned(1300, 700);

// Clears the fields and the caption set for the base's footers; the texts of this form come from
// the Member through writeFooterTexts().
ReportFooters summaryFooters()
{
    ReportFooters f;
    f.labelField.clear();
    f.selectionCaption.clear();
    f.sideField.clear();
    f.amountField.clear();
    return f;
}

} // namespace

StoreSummaryForm::StoreSummaryForm(StockReportServices services, const Member &member, QWidget *parent)
    : GoodsReportForm(std::move(services), Design{member.formNUpMenu, member.layoutTopic, kDesigned, member.least},
                      u"Id"_s, parent),
      m_member(member)
{
    // Runs in the body because it reads m_member, which is initialized after the base class.
    buildUi(member.columns);
}

StoreSummaryForm::~StoreSummaryForm() = default;

// ------------------------------------------------------------------ layout

void StoreSummaryForm::buildUi(const QList<GridColumn> &columns)
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    // This call creates m_choice, which the hidden panel below needs for its carriers.
    row->addWidget(buildFilters(Panel_Work), 1);
    auto *buttons = new QVBoxLayout;
    Bit_Show = ReportControls::namedButton("Bit_Show", u"نمایش F5"_s, Panel_Work);
    Bit_Print = ReportControls::namedButton("Bit_Print", u"چاپ F11"_s, Panel_Work);
    Bit_Close = ReportControls::namedButton("Bit_Close", u"بستن Esc"_s, Panel_Work);
    for (QPushButton *b : {Bit_Show, Bit_Print, Bit_Close})
        buttons->addWidget(b);
    row->addLayout(buttons);
    reportLayout()->addWidget(Panel_Work);
    auto *hidden = new QWidget(this);
    hidden->setObjectName(u"Panel1"_s);
    auto *carriers = new QHBoxLayout(hidden);
    Bit_F4 = ReportControls::namedButton("Bit_F4", u"جستجو F4"_s, hidden);
    // Adding the edits to this layout also moves them under the hidden panel, so they hold the
    // chosen id and level without being seen.
    for (QWidget *w : m_choice->carriers() + QList<QWidget *>{Bit_F4})
        carriers->addWidget(w);
    hidden->hide();
    reportLayout()->addWidget(hidden);
    DBGridEh_Work = addReportGrid("DBGridEh_Work", columns, summaryFooters());
    if (!m_member.ticking)
        withoutTicks(DBGridEh_Work);
    // The grid's events come to eventFilter() as well, which hands them on to ReportForm.
    DBGridEh_Work->installEventFilter(this);
    setGoodsGrid(DBGridEh_Work);
    reportLayout()->addWidget(DBGridEh_Work, 1);
    // Needs the grid to exist, as the menu is attached to it.
    buildMenu();
    connect(Bit_Show, &QPushButton::clicked, this, [this] { Bit_ShowClick(); });
    connect(Bit_Print, &QPushButton::clicked, this, [this] { print(); });
    connect(Bit_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(Bit_F4, &QPushButton::clicked, this, [this] { searchColumn(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ShowClick(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(); });
}

QWidget *StoreSummaryForm::buildFilters(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    addDateEdits(grid, u"از تاریخ"_s);
    RzCheck_NoVisableStuff = ReportControls::namedBox("RzCheck_NoVisableStuff", u"نمایش کالاهای غیرفعال"_s, box);
    RzCheck_NoWorkedtStuff =
        ReportControls::namedBox("RzCheck_NoWorkedtStuff", u"فقط کالاهای دارای مقدار در عملیات"_s, box);
    // The group picker lists active goods only, whatever the box says.
    m_choice = new StoreGroupChoice(stock(), [] { return 1; }, box);
    // A new pick runs the query at once, and the moved-only box refilters the loaded rows. The
    // inactive goods box has no connection here: it is read in params(), so it takes effect at the
    // next show.
    connect(m_choice, &StoreGroupChoice::changed, this, [this] { Bit_ShowClick(); });
    connect(RzCheck_NoWorkedtStuff, &QCheckBox::toggled, this, [this] { applyMovedFilter(); });
    grid->addWidget(m_choice->box(), 1, 0, 1, 4);
    grid->addWidget(RzCheck_NoVisableStuff, 2, 0, 1, 2);
    grid->addWidget(RzCheck_NoWorkedtStuff, 2, 2, 1, 2);
    return box;
}

void StoreSummaryForm::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupM_TreeStuff"_s);
    // Adds one entry with its object name and action; run is moved into the connection, which
    // keeps it for as long as the menu entry lives.
    const auto item = [this, menu](const QString &name, const QString &caption, std::function<void()> run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(run));
    };
    // Goes through the hidden button, so the menu and the button share one search path.
    item(u"Menu_Search"_s, u"جستجو F4"_s, [this] { Bit_F4->click(); });
    item(u"N_EditStuff"_s, u"ویرایش کالا"_s, [this] { editGoods(); });
    item(u"Menu_Kardex"_s, u"کاردکس کالا"_s, [this] { openKardex(); });
    menu->addSeparator();
    item(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    DBGridEh_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, so it is mapped from the viewport and
    // not from the grid's frame.
    connect(DBGridEh_Work, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(DBGridEh_Work->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ showing

void StoreSummaryForm::prepare()
{
    // Without an environment the date boxes keep the text they have.
    if (env()) {
        startEdit()->setText(env()->details().Date4_StartThisYears);
        endEdit()->setText(defaultEnd(0, 0));
    }
    // The reset emits no changed(), so the show below is the only one. With the choice now empty
    // it queries nothing, but it closes an earlier report and writes the footer texts.
    m_choice->reset();
    Bit_ShowClick();
    endEdit()->setFocus();
}

ProcParams StoreSummaryForm::params(int level, qint64 id) const
{
    const TAppDetail *app = env() ? &env()->details() : nullptr;
    return {{u"@SubStuff"_s, 1},
            {u"@LvStuff"_s, level},
            {u"@IdUpStuff"_s, id},
            {u"@StartDate"_s, startEdit()->text()},
            {u"@EndDate"_s, endEdit()->text()},
            {u"@ID4_TypeFee"_s, stock().priceBasis ? qBound(1, stock().priceBasis(), 5) : 1},
            {u"@VisableRow_In"_s, RzCheck_NoVisableStuff->isChecked() ? 0 : 1},
            {u"@YearsID_In"_s, app ? int(app->YearsID) : 0}};
}

// With nothing chosen nothing is queried and the grid stays empty.
void StoreSummaryForm::Bit_ShowClick()
{
    // Closed before the checks, so rows of an earlier choice do not stay on screen when the new
    // one opens nothing.
    closeReport();
    if (TS4_CanView == 11) {
        const StoreGroupChoice::Chosen chosen = m_choice->take();
        // The filter is applied after each successful opening, so that a ticked moved-only box
        // also holds for the newly loaded rows.
        if (chosen.id > 0 && openReport(m_member.procedure, params(chosen.level, chosen.id)))
            applyMovedFilter();
    }
    // Written on every path, including when no report was opened.
    writeFooterTexts();
}

void StoreSummaryForm::writeFooterTexts()
{
    DataGridModel *model = DBGridEh_Work->dataModel();
    // The totals go to the footer of all rows, the selection texts below to the footer of the
    // ticked ones.
    for (const auto &[field, text] : std::as_const(m_member.totals))
        model->setFooterTextOf(field, text);
    for (const auto &[field, text] : std::as_const(m_member.selection))
        model->setTickedFooterTextOf(field, text);
}

// The rows loaded, filtered without a query: the footers follow them.
void StoreSummaryForm::applyMovedFilter()
{
    MemoryTable &table = reportTable();
    // Toggling the box before a report is open changes nothing; Bit_ShowClick() calls this again
    // once rows are loaded.
    if (!table.Active())
        return;
    if (!RzCheck_NoWorkedtStuff->isChecked()) {
        table.clearFilter();
        return;
    }
    // Looked up once and captured by value: the table keeps the filter after this method returns,
    // so a reference to the local would dangle.
    const int moved = table.fieldIndex(u"SumAllWorkStuff"_s);
    table.setFilter([moved](const MemoryTable &t, int record) {
        // Any figure other than 0 counts as moved, so -3 keeps its row and 0 hides it.
        return MemoryTable::realNumberOf(t.recordValue(record, moved)) != 0;
    });
}

// ------------------------------------------------------------------ print and export

QString StoreSummaryForm::printTitle() const
{
    // Builds up to three lines parted by "\r": the window title with the store or group, the date
    // range, and the report date when there is an environment.
    QString title = windowTitle();
    if (m_choice->storeChecked())
        title += u"از انبار : "_s + m_choice->storeName();
    else
        title += u"از گروه : "_s + m_choice->groupName();
    title += u"\r از تاریخ "_s + startEdit()->text() + u" تا "_s + endEdit()->text();
    if (env())
        title += u"\rتاریخ گزارش:  "_s + env()->details().Tarikh_Main;
    return title;
}

void StoreSummaryForm::print()
{
    // Both hooks are required, since the questions decide whether and how to print; an open report
    // without rows is not printed either.
    if (!reportTable().Active() || reportTable().IsEmpty() || !stock().ask || !stock().printGrid)
        return;
    if (!stock().ask(this, u"گزارش چاپ شود"_s, u"بله"_s, u"خیر"_s))
        return;
    // The first button prints and returns true, so the answer is reversed: choosing the preview
    // gives true here.
    const bool preview = !stock().ask(this, u"گزارش چاپ شود یا پیش نمایش فعال شود"_s, u"چاپ"_s, u"پیش نمایش"_s);
    // A false result means the printer failed; the message is shown if the form has a hook for it.
    if (!stock().printGrid(DBGridEh_Work, printTitle(), preview) && stock().tell)
        stock().tell(this, u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s);
}

QString StoreSummaryForm::exportGrid()
{
    const bool store = m_choice->storeChecked();
    // The base's method must be named with its class, because the exportGrid() declared here hides
    // it. The sheet name ends in the chosen side: the default gives
    // "RepSumAnyWorkStuffStore_Store" for a store. The two texts after it name the place and the
    // date range.
    return ReportForm::exportGrid(DBGridEh_Work, m_member.sheet + (store ? u"Store"_s : u"Stuff"_s),
                                  store ? u"انبار: "_s + m_choice->storeName() : u"گروه کالا: "_s + m_choice->groupName(),
                                  u"از تاریخ: "_s + startEdit()->text() + u" تا "_s + endEdit()->text());
}

// ------------------------------------------------------------------ dates

// Enter or Down in a date box checks its date; a valid one moves on, from
// the start to the end and from the end to the show button.
bool StoreSummaryForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == startEdit() || watched == endEdit()) && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            auto *edit = static_cast<QLineEdit *>(watched);
            // Without an environment there is no check and the focus moves on. An invalid date
            // leaves it in the box.
            if (!env() || env()->pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true))
                (edit == startEdit() ? static_cast<QWidget *>(endEdit()) : Bit_Show)->setFocus();
            // The key is used up whether or not the date was valid, so neither the box nor the
            // form acts on it again.
            return true;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
