/*
 * Works out the host's size and the form's inner layout as plain arithmetic on sizes, without
 * touching a widget.
 */
#include "invoices/InvoiceFormGeometry.h"

#include <algorithm>

QSize InvoiceFormGeometry::hostSize(QSize current, QSize mainWindow)
{
    int width = std::max(current.width(), 1010);
    // The upper bound comes last, so it wins over the least size: a main window 1000 wide gives
    // 990, not 1010.
    if (width > mainWindow.width() - 10)
        width = mainWindow.width() - 10;
    int height = std::max(current.height(), 740);
    if (height > mainWindow.height() - 5)
        height = mainWindow.height() - 5;
    return {width, height};
}

InvoiceFormGeometry::Layout InvoiceFormGeometry::layoutFor(QSize form, bool inTab, bool touchPagesShown)
{
    const QSize least = minimumFormSize();
    const int width = std::max(form.width(), least.width());
    const int height = std::max(form.height(), least.height());
    Layout l;
    l.panelWidth = width - 10;
    // A 1010 by 740 form in a tab gets a panel of 1000 by 680; with touch pages the grid takes
    // 475.
    l.buttonPanelTop = height - (inTab ? 50 : 95);
    l.panelHeight = l.buttonPanelTop - 10;
    if (touchPagesShown) {
        // The grid keeps 47.5 per cent of the panel, truncated; the touch pages the rest.
        l.gridWidth = l.panelWidth * 475 / 1000;
        l.touchLeft = l.gridWidth;
        l.touchWidth = l.panelWidth - l.gridWidth;
    } else {
        l.gridWidth = l.panelWidth;
    }
    return l;
}
