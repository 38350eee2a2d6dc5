#pragma once

#include <QString>

class DBGridEh;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// Prints a grid's rows as the grid shows them (filter, order, groups): the
// title lines centred on the first page, the page header and footer texts on
// every page, the column titles on every page, the visible columns in
// display order from the right, the footer sums after the last row and the
// page number at the foot. Columns wider than the page together are scaled
// to its width. preview() shows Qt's print preview, from which the user
// chooses the printer and prints.
class GridPrinter
{
public:
    explicit GridPrinter(DBGridEh *grid) : m_grid(grid) {}

    void setTitle(const QString &title) { m_title = title; }
    QString title() const { return m_title; }
    void setPageHeader(const QString &text) { m_pageHeader = text; }
    void setPageFooter(const QString &text) { m_pageFooter = text; }

    // Pages painted; 0 when the device could not be painted on.
    int print(QPagedPaintDevice *device) const;
    // False when printing could not start (no usable printer or device).
    bool preview(QWidget *parent = nullptr) const;
    // The grid under a title in a preview, or on the printer the print
    // dialog chooses (a cancelled dialog prints nothing and is no failure).
    // False when the printer failed.
    static bool printOrPreview(DBGridEh *grid, const QString &title, bool preview);

private:
    struct Layout;
    Layout measure(QPainter &painter, int pageWidth) const;
    int paintTitles(QPainter &painter, const Layout &layout, int top) const;
    void paintRow(QPainter &painter, const Layout &layout, int top, int row) const;
    void paintFooterRow(QPainter &painter, const Layout &layout, int top) const;
    void paintCell(QPainter &painter, const QRect &rect, const QString &text, int alignment, bool bold,
                   int indent = 0) const;

    DBGridEh *m_grid;
    QString m_title;
    QString m_pageHeader;
    QString m_pageFooter;
};
