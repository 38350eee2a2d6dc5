#pragma once

#include "PreparedReport.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Paints prepared pages onto a printer, a PDF writer or a preview. The
// device's page is the whole paper without margins, so the template's
// millimetres from the corner map straight onto it; text runs right to
// left unless the object asks otherwise, and fonts keep their point sizes.
class ReportPagePainter
{
public:
    // Sets the device's paper and orientation from the report.
    static void preparePrinter(QPrinter &printer, const PreparedReport &report);
    // Paints every page, starting a new device page between them.
    static void paintAll(QPainter &painter, QPagedPaintDevice &device, const PreparedReport &report);
    static void paintPage(QPainter &painter, const PreparedReport::Page &page, double dotsPerMm);

private:
    static void paintText(QPainter &painter, const ReportObject &object, const QRectF &rect);
};
