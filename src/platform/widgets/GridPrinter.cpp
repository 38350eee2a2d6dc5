/*
 * Lays a grid out on pages and paints it, either on a given device, in a preview or on a printer
 * picked in a dialog. print sets the painter's font, measures the columns once and then fills page
 * after page, with each painting step working from the same Layout. Vertical positions pass down
 * the page as a running y. The preview and the direct route both end in print, so they produce
 * their pages with the same code.
 */
#include "GridPrinter.h"

#include "DBGridEh.h"
#include "DialogOwner.h"
#include "DataGridModel.h"
#include "GridHeaderView.h"

#include <QPainter>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Result of one measuring pass, in device units. columns and cells run in parallel: cells.at(i)
// belongs to the model column columns.at(i).
struct GridPrinter::Layout
{
    QList<int> columns;          // model columns in display order
    QList<QRect> cells;          // their x and width on the page (y unused)
    int pageWidth = 0;
    int rowHeight = 0;
    int levels = 1;
    bool footer = false;
};

// Uses the painter's current font for the row height, so the grid's font must be set beforehand.
// The grid's horizontal header has to be a GridHeaderView, as the cast is unchecked.
GridPrinter::Layout GridPrinter::measure(QPainter &painter, int pageWidth) const
{
    Layout layout;
    layout.pageWidth = pageWidth;
    layout.rowHeight = painter.fontMetrics().height() * 3 / 2;
    layout.levels = static_cast<GridHeaderView *>(m_grid->horizontalHeader())->titleLevels();
    layout.footer = m_grid->footerVisible();
    const QHeaderView *h = m_grid->horizontalHeader();
    // Converts screen pixels to device units: from 96 to 600 dpi the factor is 6.25, and a column
    // of 100 pixels becomes 625 units wide.
    const double scale = double(painter.device()->logicalDpiX()) / qMax(1, m_grid->logicalDpiX());
    QList<double> widths;
    double total = 0;
    for (int v = 0; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (m_grid->isColumnHidden(l))
            continue;
        layout.columns << l;
        widths << h->sectionSize(l) * scale;
        total += widths.last();
    }
    // Columns are shrunk but not stretched: a total of 8000 on a page of 6000 gives 0.75, while a
    // narrower grid keeps its size at the right edge.
    const double fit = total > pageWidth ? pageWidth / total : 1.0;
    double right = pageWidth;   // right to left: the first column at the right edge
    for (double w : std::as_const(widths)) {
        const double left = right - w * fit;
        // The edges stay fractional and are truncated only here, so neighbours meet without gap or
        // overlap. On a width of 100, columns of 40.5 and 30.5 become 59 with width 41 and 29 with
        // width 30.
        layout.cells << QRect(int(left), 0, int(right) - int(left), layout.rowHeight);
        right = left;
    }
    return layout;
}

// Leaves the painter with a non-bold font whatever it was given, so callers need not restore it.
// The weight is set before the text is elided, since bold text is wider.
void GridPrinter::paintCell(QPainter &painter, const QRect &rect, const QString &text, int alignment,
                            bool bold, int indent) const
{
    painter.drawRect(rect);
    const int pad = painter.fontMetrics().averageCharWidth() / 2;
    const QRect inner = rect.adjusted(pad, 0, -pad - indent, 0);   // a tree indents from the right
    QFont f = painter.font();
    if (bold != f.bold()) {
        f.setBold(bold);
        painter.setFont(f);
    }
    painter.drawText(inner, alignment | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
    if (bold) {
        f.setBold(false);
        painter.setFont(f);
    }
}

// Returns the y below the titles, where the rows begin. Unlike the header on screen, this compares
// whole group strings and gives all group levels one shared line.
int GridPrinter::paintTitles(QPainter &painter, const Layout &layout, int top) const
{
    const QAbstractItemModel *model = m_grid->model();
    const int line = layout.rowHeight;
    const int centre = int(Qt::AlignHCenter);
    for (int i = 0; i < layout.columns.size(); ++i) {
        const int l = layout.columns.at(i);
        const QString caption = model->headerData(l, Qt::Horizontal).toString();
        const QString group = model->headerData(l, Qt::Horizontal, DataGridModel::TitleGroupRole).toString();
        QRect cell = layout.cells.at(i);
        if (group.isEmpty()) {
            paintCell(painter, QRect(cell.left(), top, cell.width(), line * layout.levels), caption, centre, true);
            continue;
        }
        // The first column of a run paints the group cell for the entire run; the others add just
        // their captions.
        const bool startsSpan = i == 0
            || model->headerData(layout.columns.at(i - 1), Qt::Horizontal, DataGridModel::TitleGroupRole).toString()
                   != group;
        if (startsSpan) {
            int j = i;
            while (j + 1 < layout.columns.size()
                   && model->headerData(layout.columns.at(j + 1), Qt::Horizontal, DataGridModel::TitleGroupRole)
                              .toString() == group)
                ++j;
            // Columns run leftwards, so the last one of the run, j, supplies the left edge.
            // QRect::right() is left + width - 1, hence the + 1: cells at 300 and 200, each 100
            // wide, give 399 - 200 + 1 = 200.
            const QRect spanned(layout.cells.at(j).left(), top, cell.right() - layout.cells.at(j).left() + 1, line);
            // The levels above a caption print on one line.
            paintCell(painter, spanned, QString(group).replace(QLatin1Char('|'), QStringLiteral(" / ")), centre, true);
        }
        // A non-empty group makes levels at least 2, so at least one line remains for the caption.
        paintCell(painter, QRect(cell.left(), top + line, cell.width(), line * (layout.levels - 1)), caption,
                  centre, true);
    }
    return top + line * layout.levels;
}

void GridPrinter::paintRow(QPainter &painter, const Layout &layout, int top, int row) const
{
    const DataGridModel *model = m_grid->dataModel();
    const bool header = model->isGroupHeader(row);
    for (int i = 0; i < layout.columns.size(); ++i) {
        const int l = layout.columns.at(i);
        const QModelIndex index = model->index(row, l);
        QString text = model->displayText(row, l);
        // A checkbox column prints its tick state instead of its display text.
        if (model->column(l).Checkbox)
            text = model->isTicked(row) ? QStringLiteral("✓") : QString();
        const QRect cell(layout.cells.at(i).left(), top, layout.cells.at(i).width(), layout.rowHeight);
        // Outside the tree column an invalid level converts to 0 and gives no indent. Level 2 with
        // an average character width of 10 gives 2 * 10 * 2 = 40.
        const int indent = index.data(DataGridModel::TreeLevelRole).toInt() * painter.fontMetrics().averageCharWidth() * 2;
        paintCell(painter, cell, text, index.data(Qt::TextAlignmentRole).toInt(), header, indent);
    }
}

void GridPrinter::paintFooterRow(QPainter &painter, const Layout &layout, int top) const
{
    const DataGridModel *model = m_grid->dataModel();
    for (int i = 0; i < layout.columns.size(); ++i) {
        const int l = layout.columns.at(i);
        const QRect cell(layout.cells.at(i).left(), top, layout.cells.at(i).width(), layout.rowHeight);
        // AlignAbsolute is needed because print sets the painter right to left, which would
        // otherwise mirror the column's alignment.
        paintCell(painter, cell, model->footerText(l), int(model->column(l).Alignment | Qt::AlignAbsolute), true);
    }
}

int GridPrinter::print(QPagedPaintDevice *device) const
{
    QPainter painter;
    if (!device || !painter.begin(device))
        return 0;
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setFont(m_grid->font());
    const Layout layout = measure(painter, device->width());
    const int line = layout.rowHeight;
    // With a height of 1000 and lines of 40, bottom is 920: rows end there, the page footer fills
    // 920 to 960 and the page number 960 to 1000.
    const int bottom = device->height() - 2 * line;   // page footer and page number below
    const QStringList titleLines = m_title.isEmpty() ? QStringList() : m_title.split(QLatin1Char('\n'));
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);

    const int rows = m_grid->dataModel()->rowCount();
    int row = 0;
    int page = 0;
    // Counts as done from the start when the grid shows no footer, so that the end condition below
    // does not wait for it.
    bool footerDone = !layout.footer;
    while (true) {
        ++page;
        int y = 0;
        if (!m_pageHeader.isEmpty()) {
            painter.drawText(QRect(0, y, layout.pageWidth, line), Qt::AlignCenter, m_pageHeader);
            y += line;
        }
        if (page == 1 && !titleLines.isEmpty()) {
            painter.save();
            painter.setFont(titleFont);
            const int titleLine = painter.fontMetrics().height() * 3 / 2;
            for (const QString &t : titleLines) {
                painter.drawText(QRect(0, y, layout.pageWidth, titleLine), Qt::AlignCenter, t);
                y += titleLine;
            }
            // Brings back the grid's font, on which the measured row height is based.
            painter.restore();
        }
        y = paintTitles(painter, layout, y);
        const int firstRow = row;
        // The first row of a page is painted even if it does not fit. Otherwise tall titles could
        // leave no room and the loop would add pages without advancing.
        while (row < rows && (y + line <= bottom || row == firstRow)) {
            paintRow(painter, layout, y, row++);
            y += line;
        }
        // A footer row that no longer fits after the last row moves to a further page, which
        // repeats the column titles above it. A grid without rows still gets one page.
        if (row >= rows && !footerDone && y + line <= bottom) {
            paintFooterRow(painter, layout, y);
            footerDone = true;
        }
        if (!m_pageFooter.isEmpty())
            painter.drawText(QRect(0, bottom, layout.pageWidth, line), Qt::AlignCenter, m_pageFooter);
        painter.drawText(QRect(0, bottom + line, layout.pageWidth, line), Qt::AlignCenter, QString::number(page));
        if (row >= rows && footerDone)
            break;
        device->newPage();
    }
    painter.end();
    return page;
}

bool GridPrinter::preview(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    DialogOwner::adopt(&dialog, parent);
    bool painted = true;
    // The dialog can request painting several times. print stands first in the condition so that
    // it runs on each request, and one failure keeps the result false.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &painted](QPrinter *target) { painted = print(target) > 0 && painted; });
    dialog.exec();
    return painted;
}

bool GridPrinter::printOrPreview(DBGridEh *grid, const QString &title, bool preview)
{
    GridPrinter printer(grid);
    printer.setTitle(title);
    if (preview)
        return printer.preview(grid->window());
    QPrinter device;
    QPrintDialog setup(&device, grid->window());
    // Cancelling returns true because callers read false as a printer failure.
    if (setup.exec() != QDialog::Accepted)
        return true;
    return printer.print(&device) > 0;
}
