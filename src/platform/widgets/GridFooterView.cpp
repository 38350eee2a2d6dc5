/*
 * Paints a strip of per-column totals that follows a header's column geometry. The header supplies
 * order, widths and positions, the model supplies the texts, and a change signalled by either one
 * schedules a repaint. Painting walks the columns in display order and hands each visible one
 * through cellRect to paintCell. Nothing is painted until a model is set.
 */
#include "GridFooterView.h"

#include "DataGridModel.h"

#include <QHeaderView>
#include <QPainter>

GridFooterView::GridFooterView(QHeaderView *header, QWidget *parent) : QWidget(parent), m_header(header)
{
    setObjectName(QStringLiteral("GridFooter"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
}

void GridFooterView::setModel(DataGridModel *model)
{
    // Drops the old model's connections first, so a replaced model can no longer trigger repaints
    // here.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &DataGridModel::footerChanged, this, qOverload<>(&QWidget::update));
    update();
}

void GridFooterView::setLineHeight(int height)
{
    m_lineHeight = qMax(1, height);
    update();
}

int GridFooterView::lineCount() const
{
    return m_model && m_model->tickColumn() >= 0 ? 2 : 1;
}

// The frozen position ignores the scroll offset, and right to left it is mirrored: in a viewport
// 500 wide, a section at 0 of size 80 gets x = 500 - 0 - 80 = 420.
QRect GridFooterView::cellRect(int logical, bool frozen) const
{
    // Frozen columns sit where they would with no horizontal scrolling.
    const int size = m_header->sectionSize(logical);
    int x = m_header->sectionViewportPosition(logical);
    if (frozen) {
        const int pos = m_header->sectionPosition(logical);
        x = isRightToLeft() ? m_header->viewport()->width() - pos - size : pos;
    }
    return QRect(x, 0, size, height());
}

void GridFooterView::paintCell(QPainter &painter, int logical, const QRect &rect) const
{
    painter.fillRect(rect, palette().button());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ButtonText));
    // AlignAbsolute keeps left and right literal; without it Qt swaps them in a right-to-left
    // layout.
    const int align = int(m_model->column(logical).Alignment | Qt::AlignAbsolute);
    const QString lines[2] = {m_model->footerText(logical), m_model->tickedFooterText(logical)};
    for (int i = 0; i < lineCount(); ++i) {
        const QRect line(rect.left() + 4, rect.top() + i * m_lineHeight, rect.width() - 8, m_lineHeight);
        painter.drawText(line, align | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(lines[i], Qt::ElideRight, line.width()));
    }
}

void GridFooterView::paintEvent(QPaintEvent *)
{
    if (!m_model)
        return;
    QPainter painter(this);
    QList<int> frozen;
    int shown = 0;
    for (int v = 0; v < m_header->count(); ++v) {
        const int l = m_header->logicalIndex(v);
        if (m_header->isSectionHidden(l) || l >= m_model->columnCount())
            continue;
        // Hidden columns were skipped above and do not use up a frozen place. Frozen cells are put
        // aside and painted last, so that they cover scrolled cells that slide beneath them.
        if (shown++ < m_frozen)
            frozen << l;
        else
            paintCell(painter, l, cellRect(l, false));
    }
    for (int l : std::as_const(frozen))
        paintCell(painter, l, cellRect(l, true));
}
