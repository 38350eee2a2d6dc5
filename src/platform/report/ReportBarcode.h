#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Draws a barcode (through libzint) into a rectangle of the painter's
// device, scaled to fill it. Symbologies by name: code128, code39, ean13,
// ean8, upca, qr, datamatrix, pdf417, itf. Data the symbology refuses is
// an error for the report.
class ReportBarcode
{
public:
    static void paint(QPainter &painter, const QRectF &target, const QString &symbology, const QString &data,
                      bool showText);
    static int symbologyId(const QString &name);   // -1 when unknown
};
