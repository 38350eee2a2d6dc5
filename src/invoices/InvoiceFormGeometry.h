#pragma once

#include <QSize>

// The sizes the invoice form and its tab host keep as they are shown and
// resized: the host's clamp against the main window, the form's least size
// and how the work panel, row grid and touch pages share the form.
class InvoiceFormGeometry
{
public:
    // Design size of the work panel in both twins.
    static constexpr int kPanelWidth = 980;
    static constexpr int kPanelHeight = 645;

    // A host never opens smaller than 1010 by 740, nor larger than the main
    // window less 10 (width) and 5 (height).
    static QSize hostSize(QSize current, QSize mainWindow);
    // The form never becomes narrower or lower than the work panel plus 15.
    static QSize minimumFormSize() { return {kPanelWidth + 15, kPanelHeight + 15}; }

    struct Layout
    {
        int panelWidth = 0;
        int panelHeight = 0;
        int buttonPanelTop = 0;
        int gridWidth = 0;
        int touchLeft = 0;
        int touchWidth = 0;   // 0 when the touch pages are not in use
    };
    // The plain twin's layout for a form of that size; a tab keeps the
    // buttons 50 pixels above the bottom, a standalone window 95.
    static Layout layoutFor(QSize form, bool inTab, bool touchPagesShown);
};
