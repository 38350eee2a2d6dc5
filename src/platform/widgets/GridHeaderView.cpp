/*
 * Draws a multi-level title row with sort markers and keeps a row of line edits aligned under it.
 * Titles and markers are read from the model through header data roles at paint time, so no title
 * state is kept here. The filter flag and the editor list are the state: syncEditors matches the
 * number of editors to the columns, and placeEditors moves them to the sections. Anything that
 * changes section geometry has to end in placeEditors, because the editors are plain child widgets
 * of the viewport.
 */
#include "GridHeaderView.h"

#include "DataGridModel.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>

GridHeaderView::GridHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);   // markers are drawn here, for several columns
    setDefaultAlignment(Qt::AlignCenter);
    connect(this, &QHeaderView::sectionResized, this, [this] { placeEditors(); viewport()->update(); });
    connect(this, &QHeaderView::sectionMoved, this, [this] { placeEditors(); viewport()->update(); });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { syncEditors(); });
}

// ---------------------------------------------------------------- sizes

int GridHeaderView::lineHeight() const
{
    // The unit of title layout. With a font height of 16 a line is 24, so two levels take 48, and
    // a filter row adds 16 + 10 = 26 for a header height of 74.
    return fontMetrics().height() + 8;
}

// A title "A|B|C" stands on three levels: the groups A and B over the
// caption C. The header is as high as its deepest visible title.
int GridHeaderView::titleLevels() const
{
    if (!model())
        return 1;
    int levels = 1;
    for (int i = 0; i < count(); ++i) {
        const QString group = titleGroup(i);
        // The group holds the title without its caption, so the levels are the separators plus
        // two: "A|B" has one separator and gives 3, a plain "A" gives 2.
        if (!isSectionHidden(i) && !group.isEmpty())
            levels = qMax(levels, int(group.count(QLatin1Char('|'))) + 2);
    }
    return levels;
}

int GridHeaderView::titleHeight() const
{
    return titleLevels() * lineHeight();
}

int GridHeaderView::editorHeight() const
{
    return m_filterRow ? fontMetrics().height() + 10 : 0;
}

QSize GridHeaderView::sizeHint() const
{
    // Keeps the base width and replaces the height, which has to cover both the title levels and
    // the filter row.
    QSize s = QHeaderView::sizeHint();
    s.setHeight(titleHeight() + editorHeight());
    return s;
}

// Needed when the header's height changes, as a repaint alone would leave the table's cells at the
// old offset.
void GridHeaderView::relayout()
{
    updateGeometry();
    emit geometriesChanged();   // the table lays its headers out again
    placeEditors();
    viewport()->update();
}

// ---------------------------------------------------------------- painting

QString GridHeaderView::titleGroup(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), DataGridModel::TitleGroupRole).toString()
                   : QString();
}

QString GridHeaderView::groupPrefix(int logical, int level) const
{
    const QStringList parts = titleGroup(logical).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return level < parts.size() ? parts.mid(0, level + 1).join(QLatin1Char('|')) : QString();
}

// Prefixes are compared rather than single parts, so "A|X" and "B|X" do not merge at level 1
// although both show X there. The result is in viewport coordinates and can reach beyond the
// visible area when the group is partly scrolled out.
QRect GridHeaderView::groupSpan(int logical, int level) const
{
    // Neighbours in display order that share the group up to this level
    // form one cell.
    const QString group = groupPrefix(logical, level);
    int first = visualIndex(logical);
    int last = first;
    const auto sameGroup = [&](int visual) {
        const int l = logicalIndex(visual);
        // A hidden section does not interrupt a group; it is left out of the width below.
        return isSectionHidden(l) || groupPrefix(l, level) == group;
    };
    while (first > 0 && sameGroup(first - 1))
        --first;
    while (last < count() - 1 && sameGroup(last + 1))
        ++last;
    // The extent is taken as minimum and maximum because in a right-to-left header the first
    // section in display order lies rightmost.
    int left = INT_MAX;
    int right = INT_MIN;
    for (int v = first; v <= last; ++v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l))
            continue;
        const int x = sectionViewportPosition(l);
        left = qMin(left, x);
        right = qMax(right, x + sectionSize(l));
    }
    return QRect(left, level * lineHeight(), right - left, lineHeight());
}

void GridHeaderView::drawCell(QPainter *painter, const QRect &rect, int logicalIndex, const QString &text,
                              bool withMarker) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.text = text;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::Middle;
    // The style's own indicator stays off, as drawSortMarker paints the marker and its place
    // number.
    opt.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    if (withMarker)
        drawSortMarker(painter, rect, logicalIndex);
}

void GridHeaderView::drawSortMarker(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const int marker = model()->headerData(logicalIndex, orientation(), DataGridModel::SortMarkerRole).toInt();
    if (marker == 0)
        return;
    const int place = model()->headerData(logicalIndex, orientation(), DataGridModel::SortIndexRole).toInt();
    // Marker 0 has returned already, 2 points up and other values point down. A positive place is
    // appended, so the second sort column shows for example "▲2".
    QString text = marker == 2 ? QStringLiteral("▲") : QStringLiteral("▼");
    if (place > 0)
        text += QString::number(place);
    // At the end of the title: the left edge in a right-to-left grid.
    const Qt::Alignment side = isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight;
    QFont small = painter->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    painter->save();
    painter->setFont(small);
    // The side was already chosen from the layout direction, so AlignAbsolute prevents Qt from
    // mirroring it a second time.
    painter->drawText(rect.adjusted(3, 0, -3, 0), int(side | Qt::AlignVCenter | Qt::AlignAbsolute), text);
    painter->restore();
}

// Qt calls this once per section, yet a group cell covers several. Each section therefore draws
// the whole group cell clipped to its own strip, and the strips join into one cell with a centred
// text. For two grouped columns 100 and 60 wide, both draw the same 160 wide cell.
void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;
    const QString caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QStringList groups = titleGroup(logicalIndex).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    const int th = titleHeight();
    const int line = lineHeight();
    for (int level = 0; level < groups.size(); ++level) {
        QRect span = groupSpan(logicalIndex, level);
        span.moveTop(rect.top() + level * line);
        painter->save();
        painter->setClipRect(QRect(rect.left(), rect.top() + level * line, rect.width(), line));
        drawCell(painter, span, logicalIndex, groups.at(level), false);
        painter->restore();
    }
    // The caption takes the lines its groups leave over. With three levels of 24 and one group,
    // top is 24 and the caption is 72 - 24 = 48 high.
    const int top = int(groups.size()) * line;
    drawCell(painter, QRect(rect.left(), rect.top() + top, rect.width(), th - top), logicalIndex, caption, true);
    if (m_filterRow)
        painter->fillRect(QRect(rect.left(), rect.top() + th, rect.width(), rect.height() - th),
                          palette().window());
}

// ---------------------------------------------------------------- filter row

void GridHeaderView::setFilterRowVisible(bool visible)
{
    if (m_filterRow == visible)
        return;
    m_filterRow = visible;
    // The editors must exist before relayout places them. Switching the row off deletes them
    // together with their texts.
    syncEditors();
    relayout();
}

QLineEdit *GridHeaderView::filterEditor(int logicalIndex) const
{
    return m_filterRow && logicalIndex >= 0 && logicalIndex < m_editors.size() ? m_editors.at(logicalIndex)
                                                                               : nullptr;
}

void GridHeaderView::setFilterText(int logicalIndex, const QString &text)
{
    if (QLineEdit *e = filterEditor(logicalIndex)) {
        // Blocks textChanged, so a text set by code does not come back as filterTextChanged.
        const QSignalBlocker quiet(e);
        e->setText(text);
    }
}

// The position in m_editors is the logical index, and each editor's lambda captures that index.
// Editors are therefore added and removed at the end of the list, which keeps the remaining
// indexes valid.
void GridHeaderView::syncEditors()
{
    const int wanted = m_filterRow ? count() : 0;
    while (m_editors.size() > wanted)
        delete m_editors.takeLast();
    while (m_editors.size() < wanted) {
        const int logical = int(m_editors.size());
        auto *e = new QLineEdit(viewport());
        e->setObjectName(QStringLiteral("FilterRow_%1").arg(logical));
        e->setFrame(false);
        connect(e, &QLineEdit::textChanged, this,
                [this, logical](const QString &text) { emit filterTextChanged(logical, text); });
        m_editors.append(e);
    }
    placeEditors();
}

void GridHeaderView::placeEditors()
{
    const int top = titleHeight();
    for (int l = 0; l < m_editors.size(); ++l) {
        QLineEdit *e = m_editors.at(l);
        // Also shows newly created editors: a child added to a visible parent stays hidden until
        // it is shown explicitly.
        e->setVisible(!isSectionHidden(l));
        e->setGeometry(sectionViewportPosition(l) + 1, top + 1, sectionSize(l) - 2, editorHeight() - 2);
    }
}

// The base class runs this when the view's geometry changes, such as on a resize, which can shift
// sections without a section signal.
void GridHeaderView::updateGeometries()
{
    QHeaderView::updateGeometries();
    placeEditors();
}
