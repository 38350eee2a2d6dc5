/*
 * Shows the rows of a table in a right-to-left grid with a quick filter above the titles, a footer
 * below the cells and a second view that holds the first columns in place. Clicks, keys and filter
 * texts become calls on one shared model. Changes to columns and row height pass through
 * syncFrozen to updateGeometries, where layoutExtras places the added parts round the viewport.
 * The current row and the table's record follow each other. Three flags, m_following,
 * m_syncingFrozen and m_inGeometry, keep these paths from calling themselves in circles.
 */
#include "DBGridEh.h"

#include "DataGridModel.h"
#include "FrozenColumnsView.h"
#include "GridFooterView.h"
#include "GridHeaderView.h"
#include "GridItemDelegate.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

// Order matters here: the header is put in place before the model and the footer that use it, and
// applyRowHeight comes last because it writes to the footer. Geometry calls that arrive earlier
// are turned away by the null checks in syncFrozen and layoutExtras.
DBGridEh::DBGridEh(QWidget *parent)
    : QTableView(parent), m_model(new DataGridModel(this))
{
    setLayoutDirection(Qt::RightToLeft);
    auto *header = new GridHeaderView(this);
    setHorizontalHeader(header);
    setModel(m_model);
    setItemDelegate(new GridItemDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    m_footer = new GridFooterView(header, this);
    m_footer->setModel(m_model);
    m_frozen = new FrozenColumnsView(this);
    // The frozen view must lie above the viewport, since it covers cells that the main view paints
    // as well.
    viewport()->stackUnder(m_frozen);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("QuickFilter"));
    m_search->setClearButtonEnabled(true);
    m_search->hide();
    connect(m_search, &QLineEdit::textChanged, m_model, &DataGridModel::setQuickFilter);
    m_search->installEventFilter(this);

    connect(header, &QHeaderView::sectionClicked, this, &DBGridEh::onTitleClicked);
    connect(m_frozen->gridHeader(), &QHeaderView::sectionClicked, this, &DBGridEh::onTitleClicked);
    // Each header passes its filter text to the other one, so both show the same text whichever
    // was typed in, and then to the model.
    connect(header, &GridHeaderView::filterTextChanged, this, [this](int l, const QString &text) {
        m_frozen->gridHeader()->setFilterText(l, text);
        onFilterText(l, text);
    });
    connect(m_frozen->gridHeader(), &GridHeaderView::filterTextChanged, this, [this](int l, const QString &text) {
        gridHeader()->setFilterText(l, text);
        onFilterText(l, text);
    });
    connect(header, &QHeaderView::sectionResized, this, &DBGridEh::syncFrozen);
    connect(header, &QHeaderView::sectionMoved, this, &DBGridEh::syncFrozen);
    // A width dragged in the frozen header is carried to the main one. Changes made during a sync
    // are skipped, as is size 0, which a hidden section reports. The comparison of sizes stops the
    // two headers from answering each other.
    connect(m_frozen->gridHeader(), &QHeaderView::sectionResized, this, [this](int l, int, int size) {
        if (!m_syncingFrozen && size > 0 && horizontalHeader()->sectionSize(l) != size)
            horizontalHeader()->resizeSection(l, size);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &DataGridModel::currentRecordChanged, this, &DBGridEh::followTable);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGridEh::syncFrozen);
    applyRowHeight();
}

DBGridEh::~DBGridEh() = default;

GridHeaderView *DBGridEh::gridHeader() const
{
    return static_cast<GridHeaderView *>(horizontalHeader());
}

// ---------------------------------------------------------------- data and columns

void DBGridEh::setTable(MemoryTable *table)
{
    // The layout last given to setGridColumns is applied again, so a new table starts from those
    // widths, order and visibility and not from what the user changed since.
    m_model->setTable(table);
    if (!m_designColumns.isEmpty())
        applyColumnLayout(m_designColumns);
    syncFrozen();
}

MemoryTable *DBGridEh::table() const
{
    return m_model->table();
}

// Keeps the columns as the design layout, lays them out and turns their sort marks into the
// model's sort keys. Marker 0 means unsorted, 2 ascending and any other value descending;
// SortIndex gives the rank. Column A with marker 1 and index 2 beside B with marker 2 and index 1
// sorts by B ascending, then A descending. Without marked columns no keys are set here.
void DBGridEh::setGridColumns(const QList<GridColumn> &columns)
{
    m_designColumns = columns;
    m_model->setColumns(columns);
    applyColumnLayout(columns);
    QList<GridColumn> sorted;
    for (const GridColumn &c : columns)
        if (c.SortMarker != 0)
            sorted << c;
    if (!sorted.isEmpty()) {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const GridColumn &a, const GridColumn &b) { return a.SortIndex < b.SortIndex; });
        DataGridModel::SortKeys keys;
        for (const GridColumn &c : std::as_const(sorted))
            keys.append({c.FieldName, c.SortMarker == 2 ? Qt::AscendingOrder : Qt::DescendingOrder});
        m_model->setSortKeys(keys);
    }
}

void DBGridEh::applyColumnLayout(const QList<GridColumn> &columns)
{
    QHeaderView *h = horizontalHeader();
    const int n = qMin(int(columns.size()), h->count());
    for (int c = 0; c < n; ++c) {
        h->resizeSection(c, columns.at(c).Width);
        setColumnHidden(c, !columns.at(c).Visible);
    }
    // Lists the columns by their wanted position; those with the same Index keep their given
    // order. Index values 2, 0, 1 give the order 1, 2, 0.
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&columns](int a, int b) { return columns.at(a).Index < columns.at(b).Index; });
    // Filling the positions from the first on leaves the finished ones alone, because each section
    // still to be placed stands at v or later.
    for (int v = 0; v < n; ++v)
        h->moveSection(h->visualIndex(order.at(v)), v);
    syncFrozen();
}

// The reverse of setGridColumns: the model's columns with the widths, positions, visibility and
// sorting they have now, ready to be stored and given back.
QList<GridColumn> DBGridEh::gridColumns() const
{
    QList<GridColumn> out = m_model->columns();
    const DataGridModel::SortKeys keys = m_model->sortKeys();
    const QHeaderView *h = horizontalHeader();
    for (int c = 0; c < out.size() && c < h->count(); ++c) {
        GridColumn &col = out[c];
        col.Visible = !isColumnHidden(c);
        // A hidden section reports width 0, so the width known to the model is kept for when the
        // column is shown again.
        if (col.Visible)
            col.Width = h->sectionSize(c);
        col.Index = h->visualIndex(c);
        col.SortMarker = 0;
        col.SortIndex = 0;
        // The rank is counted from 1, leaving 0 for a column that is not sorted. Field names are
        // compared without regard to case.
        for (int k = 0; k < keys.size(); ++k) {
            if (keys.at(k).first.compare(col.FieldName, Qt::CaseInsensitive) == 0) {
                col.SortMarker = keys.at(k).second == Qt::AscendingOrder ? 2 : 1;
                col.SortIndex = k + 1;
            }
        }
    }
    return out;
}

// The row settings are applied before the columns. Negative values count as 0, which means no
// fixed height or no line count.
void DBGridEh::setGridLayout(const GridLayout &layout)
{
    m_rowHeight = qMax(0, layout.RowHeight);
    m_rowLines = qMax(0, layout.RowLines);
    applyRowHeight();
    setGridColumns(layout.Columns);
}

GridLayout DBGridEh::gridLayout() const
{
    GridLayout layout;
    layout.RowHeight = m_rowHeight;
    layout.RowLines = m_rowLines;
    layout.Columns = gridColumns();
    return layout;
}

void DBGridEh::setRowHeightValue(int height)
{
    m_rowHeight = qMax(0, height);
    applyRowHeight();
}

void DBGridEh::setRowLinesValue(int lines)
{
    m_rowLines = qMax(0, lines);
    applyRowHeight();
}

// A fixed row height wins over the line count. With a font 16 pixels high and two lines, a line is
// 22 and a row 44 pixels, while the footer still takes 22. Text wraps only when more than one line
// is set, even under a fixed height.
void DBGridEh::applyRowHeight()
{
    const int line = fontMetrics().height() + 6;
    const int height = m_rowHeight > 0 ? m_rowHeight : line * qMax(1, m_rowLines);
    setWordWrap(m_rowLines > 1);
    // The header's minimum is lowered first so that it does not stand above the height asked for.
    // It is not raised again here.
    verticalHeader()->setMinimumSectionSize(qMin(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
    m_footer->setLineHeight(m_rowHeight > 0 ? m_rowHeight : line);
    syncFrozen();
}

int DBGridEh::columnOf(const QString &fieldName) const
{
    return m_model->columnOf(fieldName);
}

QString DBGridEh::currentFieldName() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->column(i.column()).FieldName : QString();
}

// Moves to the field in the current row, or in the first row when there is no current cell. An
// unknown field or an empty grid leaves the current cell as it is.
void DBGridEh::setCurrentField(const QString &fieldName)
{
    const int c = columnOf(fieldName);
    if (c < 0 || m_model->rowCount() == 0)
        return;
    setCurrentIndex(m_model->index(qMax(0, currentIndex().row()), c));
}

// ---------------------------------------------------------------- footer, filters, ticks

bool DBGridEh::footerShown() const
{
    // Being switched on is not enough: at least one column must have tick boxes or a footer value,
    // otherwise the footer takes no room. footerVisible answers this combined result, not the
    // switch.
    if (!m_footerEnabled)
        return false;
    const QList<GridColumn> &columns = m_model->columns();
    return std::any_of(columns.cbegin(), columns.cend(), [](const GridColumn &c) {
        return c.Checkbox || c.FooterKind != GridColumn::Footer::None;
    });
}

void DBGridEh::setFooterVisible(bool visible)
{
    m_footerEnabled = visible;
    updateGeometries();
}

bool DBGridEh::footerVisible() const
{
    return footerShown();
}

QString DBGridEh::footerText(const QString &fieldName) const
{
    return m_model->footerText(fieldName);
}

// The quick filter gets its rows ready when the user steps into it, not on
// the first key.
bool DBGridEh::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed here and goes on to the edit.
    if (watched == m_search && event->type() == QEvent::FocusIn)
        m_model->prepareQuickFilter();
    // Other watched widgets are cell editors, on which edit installs this filter.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched != m_search
        && enterInEditor(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event)))
        return true;
    return QTableView::eventFilter(watched, event);
}

// Enter in a cell editor stores what was typed first and then acts as Enter
// on the cell, so that a form handling Enter in its grid reads the typed
// figure and moves the cursor once, as it does on a cell not edited.
bool DBGridEh::enterInEditor(QWidget *editor, const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, which is ignored; Enter with Shift,
    // Ctrl or Alt is left to the usual handling. The editor must also be the one open on the
    // current cell.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || state() != EditingState
        || indexWidget(currentIndex()) != editor)
        return false;
    // Unfinished input, such as a partly filled mask, is not stored from here; the key goes on to
    // the usual handling.
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && !line->hasAcceptableInput())
        return false;
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus();
    // By now the grid is no longer editing, so this second Enter reaches any filter a form has put
    // on the grid and then moveToNextCell. The editor was closed with NoHint so that the cursor
    // moves only once.
    QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(this, &again);
    return true;
}

void DBGridEh::setFilterRowVisible(bool visible)
{
    gridHeader()->setFilterRowVisible(visible);
    syncFrozen();
}

bool DBGridEh::filterRowVisible() const
{
    return gridHeader()->filterRowVisible();
}

void DBGridEh::onFilterText(int logicalIndex, const QString &text)
{
    if (logicalIndex < m_model->columnCount())
        m_model->setFilterRowText(m_model->column(logicalIndex).FieldName, text);
}

void DBGridEh::setSearchPanelVisible(bool visible)
{
    // Hiding the box does not clear its text, so a filter typed there stays on.
    m_searchVisible = visible;
    updateGeometries();
}

QList<int> DBGridEh::selectedRecNos() const
{
    return m_model->tickedRecNos();
}

int DBGridEh::selectedRowCount() const
{
    return m_model->tickedCount();
}

void DBGridEh::selectAllRows()
{
    m_model->tickAll();
}

void DBGridEh::clearSelectedRows()
{
    m_model->clearTicks();
}

void DBGridEh::setGroupByField(const QString &fieldName)
{
    m_model->setGroupField(fieldName);
}

void DBGridEh::setTreeFields(const QString &idField, const QString &parentField, const QString &shownIn)
{
    m_model->setTreeFields(idField, parentField, shownIn);
}

// Serves the titles of both headers. On a tick-box column a click clears the ticks when at least
// one row is ticked and ticks all rows otherwise. On other columns it changes the sorting, passing
// on whether Ctrl is held.
void DBGridEh::onTitleClicked(int logicalIndex)
{
    if (logicalIndex >= m_model->columnCount())
        return;
    const GridColumn &col = m_model->column(logicalIndex);
    if (col.Checkbox) {
        if (m_model->tickedCount() > 0)
            m_model->clearTicks();
        else
            m_model->tickAll();
        return;
    }
    m_model->toggleSort(col.FieldName, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

// ---------------------------------------------------------------- frozen columns

void DBGridEh::setFrozenColumnCount(int count)
{
    m_frozenCount = qMax(0, count);
    syncFrozen();
}

// Asks whether the frozen view is on the screen, not merely whether a count is set.
bool DBGridEh::frozenShown() const
{
    return m_frozen && m_frozen->isVisible();
}

// Counts shown columns in the order on the screen, not in the model's order. With a count of 2 and
// the order A, B (hidden), C, D, the frozen columns are A and C.
bool DBGridEh::isFrozenColumn(int logicalIndex) const
{
    if (m_frozenCount == 0 || isColumnHidden(logicalIndex))
        return false;
    int shown = 0;
    for (int v = 0; v < horizontalHeader()->count() && shown < m_frozenCount; ++v) {
        const int l = horizontalHeader()->logicalIndex(v);
        if (isColumnHidden(l))
            continue;
        if (l == logicalIndex)
            return true;
        ++shown;
    }
    return false;
}

// Brings the frozen view and the footer in line with the main header, then lays out the grid. The
// header signals connected here can fire during the sync, and the flag turns those calls away.
void DBGridEh::syncFrozen()
{
    if (!m_frozen || !m_footer || m_syncingFrozen)
        return;
    {
        // The block ends the guard before updateGeometries, so the layout runs with syncing
        // allowed again.
        QScopedValueRollback guard(m_syncingFrozen, true);
        m_frozen->sync(m_frozenCount);
        m_footer->setFrozenColumnCount(m_frozen->isVisible() ? m_frozenCount : 0);
    }
    updateGeometries();
}

void DBGridEh::keepClearOfFrozen(const QModelIndex &index)
{
    // A cell scrolled under the frozen columns is moved out from under them.
    if (!frozenShown() || !index.isValid())
        return;
    const QRect cell = visualRect(index);
    const int covered = m_frozen->frozenWidth();
    const int width = viewport()->width();
    // The overlap is how far the cell reaches under the frozen columns. In a viewport 500 wide
    // with 100 covered, the border right to left is at 400; a cell whose right() is 429 overlaps
    // by 430 - 400 = 30, and scrolling back by 30 frees it. A negative result means the cell is
    // already clear.
    int overlap = isRightToLeft() ? cell.right() + 1 - (width - covered) : covered - cell.left();
    if (overlap > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - overlap);
}

// ---------------------------------------------------------------- geometry

void DBGridEh::updateGeometries()
{
    // Setting the viewport margins resizes the viewport, which asks for the geometries again.
    // Without this flag the layout would call itself.
    if (m_inGeometry)
        return;
    QScopedValueRollback guard(m_inGeometry, true);
    // The table's own layout leaves no room for the quick filter and the
    // footer, and sizes the scroll bars for that; the scroll position is
    // kept through it.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QTableView::updateGeometries();
    layoutExtras(scrolled);
}

void DBGridEh::layoutExtras(QPoint scrolled)
{
    // The table lays out its headers; the quick-filter box goes above the
    // titles and the footer below the cells, inside the same frame.
    if (!m_footer || !m_frozen)
        return;   // still being built
    // These are the margins the table's own layout has just set, so the top one is the height of
    // the titles alone. With titles of 24, a quick filter of 28 and a footer of 22, the top margin
    // becomes 52 and the bottom one 22.
    const QMargins m = viewportMargins();
    const int headerHeight = horizontalHeader()->isHidden() ? 0 : m.top();
    const int searchHeight = m_searchVisible ? m_search->sizeHint().height() : 0;
    const int footerHeight = footerShown() ? m_footer->preferredHeight() : 0;
    const QMargins margins(m.left(), headerHeight + searchHeight, m.right(), footerHeight);
    // The bars get their ranges for the cells these margins leave before the
    // margins are set: setting them shows or hides each bar by its range, and
    // a range left from the table's own layout would show a bar that the next
    // layout hides again, without end.
    fitScrollBars(margins, scrolled);
    setViewportMargins(margins);
    // Read after the margins are set, as everything below is placed relative to the viewport's
    // final position.
    const QRect vg = viewport()->geometry();
    if (!horizontalHeader()->isHidden())
        horizontalHeader()->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
    if (!verticalHeader()->isHidden()) {
        // The base class placed the row header for its own margins, so its top and height are
        // matched to the cells again.
        const QRect g = verticalHeader()->geometry();
        verticalHeader()->setGeometry(g.left(), vg.top(), g.width(), vg.height());
    }
    m_search->setVisible(m_searchVisible);
    if (m_searchVisible)
        m_search->setGeometry(contentsRect().left(), contentsRect().top(), contentsRect().width(), searchHeight);
    m_footer->setVisible(footerHeight > 0);
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the 1 to start just
    // below it.
    m_footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), footerHeight);
    if (frozenShown()) {
        // The frozen view is never wider than the cells, and it lies over the titles as well as
        // the rows. Right to left it is held at the right edge.
        const int w = qMin(m_frozen->frozenWidth(), vg.width());
        const int x = isRightToLeft() ? vg.right() + 1 - w : vg.left();
        m_frozen->setGeometry(x, vg.top() - headerHeight, w, headerHeight + vg.height());
    }
}

QSize DBGridEh::cellArea(const QMargins &margins) const
{
    // What the frame holds inside the margins, less each bar that must show.
    const int frame = 2 * frameWidth();
    const QSize room(width() - frame - margins.left() - margins.right(),
                     height() - frame - margins.top() - margins.bottom());
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    bool vertical = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    bool sideways = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // One bar taking room can make the other needed; two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        // Say there is room for 300 by 200, bars are 15 thick, rows need 195 and columns 310. The
        // first round finds only the sideways bar needed; that leaves 185 for the rows, so the
        // second round adds the vertical one and the cells get 285 by 185. A bar once needed stays
        // needed, which is why two rounds are enough.
        vertical = vertical || (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                                && verticalHeader()->length() > room.height() - (sideways ? bars.height() : 0));
        sideways = sideways || (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                                && horizontalHeader()->length() > room.width() - (vertical ? bars.width() : 0));
    }
    return room - QSize(vertical ? bars.width() : 0, sideways ? bars.height() : 0);
}

// Header lengths serve as scroll ranges because both directions scroll by pixel. The range must be
// set before the value, which is cut to it: a position beyond a shortened content ends at the new
// end.
void DBGridEh::fitScrollBars(const QMargins &margins, QPoint scrolled)
{
    const QSize cells = cellArea(margins);
    horizontalScrollBar()->setPageStep(cells.width());
    horizontalScrollBar()->setRange(0, qMax(0, horizontalHeader()->length() - cells.width()));
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setPageStep(cells.height());
    verticalScrollBar()->setRange(0, qMax(0, verticalHeader()->length() - cells.height()));
    verticalScrollBar()->setValue(scrolled.y());
}

// ---------------------------------------------------------------- keys, current row, editing

bool DBGridEh::treeKey(const QKeyEvent *event)
{
    // Answers whether the key belonged to the tree. keyPressEvent asks this first, so in a tree
    // the sideways arrows do not move between columns. A tree key that finds nothing to do, such
    // as "+" on a row without children, is still used up.
    const int row = currentIndex().row();
    Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)
        mods &= ~Qt::ShiftModifier;   // "+" takes Shift on most keyboards
    if (!m_model->isTree() || row < 0 || state() == EditingState || mods != Qt::NoModifier)
        return false;
    // Right to left, the tree opens toward the left, as Qt's tree views do.
    const int inward = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int outward = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int key = event->key();
    const bool open = key == Qt::Key_Plus || key == inward;
    const bool close = key == Qt::Key_Minus || key == outward;
    if (!open && !close)
        return false;
    const int column = currentIndex().column();
    const bool node = m_model->hasChildren(row);
    // The first press changes the node when its state differs from the one asked for. Only when
    // nothing is left to open or close do the arrows move: inward to the first child, which is the
    // row just below, and outward to the parent. "+" and "-" never move.
    if (node && m_model->isExpanded(row) != open) {
        openNode(row, open, column);
    } else if (open && node && key == inward) {
        selectRow(row + 1, column);
    } else if (close && key == outward) {
        selectRow(m_model->treeParentRow(row), column);
    }
    return true;
}

void DBGridEh::openNode(int row, bool open, int column)
{
    // The rows are laid out anew; the node stays the current row.
    const int recNo = m_model->recNoAt(row);
    m_model->setExpanded(row, open);
    selectRow(recNo > 0 ? m_model->rowOfRecNo(recNo) : row, column);
}

bool DBGridEh::onTreeMarker(const QModelIndex &index, QPoint pos) const
{
    // An invalid index gives no level, so a point outside the rows is never on a marker.
    const QVariant level = index.data(DataGridModel::TreeLevelRole);
    return level.isValid() && index.data(DataGridModel::HasChildrenRole).toBool()
           && GridItemDelegate::treeMarkerRect(visualRect(index), level.toInt(), layoutDirection()).contains(pos);
}

void DBGridEh::selectRow(int row, int column)
{
    // A row outside the model is ignored, so callers may pass the result of a search unchecked. A
    // negative column stands for the first one shown.
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, column < 0 ? firstVisibleColumn() : column));
}

void DBGridEh::keyPressEvent(QKeyEvent *event)
{
    if (treeKey(event)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Plain Enter moves the cursor on instead of starting an edit. Enter with another modifier is
    // left to the table view.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState) {
        moveToNextCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

int DBGridEh::firstVisibleColumn() const
{
    // First in the order on the screen, which may not be model column 0. When every column is
    // hidden the answer is 0.
    for (int v = 0; v < horizontalHeader()->count(); ++v)
        if (!isColumnHidden(horizontalHeader()->logicalIndex(v)))
            return horizontalHeader()->logicalIndex(v);
    return 0;
}

void DBGridEh::editField(const QString &fieldName)
{
    setCurrentField(fieldName);
    // AllEditTriggers asks for the editor whatever triggers the grid is set to. The call passes
    // through this class's edit, so a frozen column opens its editor in the frozen view.
    edit(currentIndex(), AllEditTriggers, nullptr);
}

// Stores what has been typed and closes the editor without moving the cursor; does nothing when no
// edit is open. The value must be committed first, while the editor still exists.
void DBGridEh::postEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Goes to the next shown column in screen order, then to the first shown column of the row below.
// Without a current cell it starts at the first row, and at the end of the last row it stays.
// Read-only cells are not skipped.
void DBGridEh::moveToNextCell()
{
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) {
        setCurrentIndex(m_model->index(0, firstVisibleColumn()));
        return;
    }
    const QHeaderView *h = horizontalHeader();
    for (int v = h->visualIndex(cur.column()) + 1; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (!isColumnHidden(l)) {
            setCurrentIndex(m_model->index(cur.row(), l));
            return;
        }
    }
    if (cur.row() + 1 < m_model->rowCount())
        setCurrentIndex(m_model->index(cur.row() + 1, firstVisibleColumn()));
}

// Carries the grid's current row to the table. A move within the same row changes nothing there,
// and a row without a positive record number leaves the table's record alone.
void DBGridEh::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid() || current.row() == previous.row() || !table())
        return;
    const int recNo = m_model->recNoAt(current.row());
    if (recNo > 0 && recNo != table()->RecNo()) {
        // Moving the record can make the model report it back; the flag makes followTable ignore
        // that echo.
        QScopedValueRollback guard(m_following, true);
        table()->setRecNo(recNo);
    }
}

// The other direction: when the table's record moves, the grid goes to its row and keeps the
// current column. The same flag keeps currentChanged from writing the record back.
void DBGridEh::followTable(int row)
{
    if (m_following || row < 0 || row >= m_model->rowCount() || currentIndex().row() == row)
        return;
    QScopedValueRollback guard(m_following, true);
    const int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    setCurrentIndex(m_model->index(row, column));
}

void DBGridEh::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The delegate ends an Enter's edit late, through the event loop; an
    // editor the form has posted in between is closed already, and its late
    // end moves the cursor nowhere.
    if (state() != EditingState)
        return;
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache)   // Enter ended the edit
        moveToNextCell();
}

bool DBGridEh::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The frozen view covers this cell in the main view, so an editor opened there would be
    // hidden.
    if (index.isValid() && frozenShown() && isFrozenColumn(index.column()))
        return m_frozen->startEdit(index, trigger, event);
    if (!QTableView::edit(index, trigger, event))
        return false;
    // Installed after the delegate's filter, this one sees the editor's keys first.
    if (QWidget *editor = indexWidget(index))
        editor->installEventFilter(this);
    return true;
}

void DBGridEh::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A frozen column is in sight already, so only the vertical part of the scrolling is wanted;
    // the sideways position is put back.
    if (index.isValid() && frozenShown() && isFrozenColumn(index.column())) {
        const int sideways = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    QTableView::scrollTo(index, hint);
    keepClearOfFrozen(index);
}

// A press on a tree row's marker opens or closes that node at once, as the
// marker of a tree view does; the rest of the row selects as any row.
void DBGridEh::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (event->button() == Qt::LeftButton && onTreeMarker(index, pos)) {
        // openNode also makes the row current, so the base class is not called and the press
        // starts neither a selection nor an edit.
        openNode(index.row(), !m_model->isExpanded(index.row()), index.column());
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

// The focus is handed over before this event arrives: a cell editor (of the
// grid or of its frozen columns) has it now while the user is still in the
// grid. A window coming up over the grid's, or the grid's window going,
// takes the focus from the window, not from the grid.
void DBGridEh::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QWidget *now = QApplication::focusWidget();
    if (!now || !isAncestorOf(now))
        emit left(reason);
}

void DBGridEh::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (onTreeMarker(index, pos)) {
        event->accept();   // each press of the double click has turned the node already
        return;
    }
    const bool node = index.isValid() && index.data(DataGridModel::HasChildrenRole).toBool();
    // A group header or a parent cell that cannot be edited opens or closes on a double click. On
    // an editable parent cell the double click goes to the table view, where it starts the edit.
    if (node && (m_model->isGroupHeader(index.row()) || !(m_model->flags(index) & Qt::ItemIsEditable))) {
        openNode(index.row(), !m_model->isExpanded(index.row()), index.column());
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}
