/*
 * Keeps a second table view in step with its grid. The constructor ties the two vertical scroll
 * bars together; sync() copies the rest from the grid and has to run again whenever the model,
 * columns, widths or filter texts there change. Keyboard focus stays with the grid, which takes
 * over when an editor here closes.
 */
#include "FrozenColumnsView.h"

#include "DBGridEh.h"
#include "GridHeaderView.h"
#include "GridItemDelegate.h"

#include <QLineEdit>
#include <QScrollBar>

FrozenColumnsView::FrozenColumnsView(DBGridEh *grid)
    : QTableView(grid), m_grid(grid), m_header(new GridHeaderView(this))
{
    setObjectName(QStringLiteral("FrozenColumns"));
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    m_header->setSectionsMovable(false);
    // A delegate of its own: a shared one would report this view's editors to the grid too.
    setItemDelegate(new GridItemDelegate(this));
    // The two connections do not loop: a scroll bar emits valueChanged only when its value really
    // changes.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(), &QScrollBar::setValue);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    hide();
}

void FrozenColumnsView::sync(int frozenCount)
{
    if (model() != m_grid->model()) {
        setModel(m_grid->model());
        // Has to follow setModel, which gives the view a fresh selection model of its own.
        setSelectionModel(m_grid->selectionModel());
    }
    setSelectionBehavior(m_grid->selectionBehavior());
    setEditTriggers(m_grid->editTriggers());
    verticalHeader()->setDefaultSectionSize(m_grid->verticalHeader()->defaultSectionSize());
    m_header->setFilterRowVisible(m_grid->filterRowVisible());
    QHeaderView *main = m_grid->horizontalHeader();
    int shown = 0;
    m_width = 0;
    // Going through display positions from the left leaves those before v settled when a section
    // moves. Hidden columns do not use up the count: with frozenCount 2 and B hidden in A, B, C,
    // D, the view shows A and C.
    for (int v = 0; v < main->count(); ++v) {
        const int l = main->logicalIndex(v);
        const bool frozen = !main->isSectionHidden(l) && shown < frozenCount;
        if (!main->isSectionHidden(l) && shown < frozenCount)
            ++shown;
        setColumnHidden(l, !frozen);
        if (m_header->visualIndex(l) != v)
            m_header->moveSection(m_header->visualIndex(l), v);
        setColumnWidth(l, main->sectionSize(l));
        if (frozen)
            m_width += main->sectionSize(l);
        m_header->setFilterText(l, static_cast<GridHeaderView *>(main)->filterEditor(l)
                                        ? static_cast<GridHeaderView *>(main)->filterEditor(l)->text()
                                        : QString());
    }
    setVisible(frozenCount > 0 && m_width > 0);
    // The connections pass on later changes only, so the present position is copied here.
    verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void FrozenColumnsView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    m_grid->setFocus();
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        m_grid->moveToNextCell();
}
