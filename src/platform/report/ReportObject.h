#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

// One thing drawn inside a band, in millimetres from the band's top-left
// corner. A text holds literal text with [expressions] in it; a barcode
// encodes its expanded text; a picture shows a file or a field's bytes.
struct ReportObject
{
    enum class Kind { Text, Line, Frame, Picture, Barcode };
    enum class Align { Right, Left, Center, Justify };

    Kind kind = Kind::Text;
    QString name;
    QRectF rect;                  // x, y, width, height (a line runs from topLeft to bottomRight)
    QString text;                 // text, barcode data or picture field expression
    QString dataField;            // "Source.Field": the whole text is this field's value
    bool visible = true;          // a hidden object is laid out nowhere

    // Text
    QString fontFamily;           // empty: the template's default font
    double fontSize = 0;          // points; 0: the template's default size
    bool bold = false;
    Align align = Align::Right;
    bool leftToRight = false;     // numbers and Latin texts may ask for it
    bool wordWrap = true;
    QString format;               // "money", "number", "solar", or empty
    bool frame = false;           // a thin frame around the text
    QColor fill;                  // invalid: no fill

    // Line and frame
    double lineWidth = 0.2;       // millimetres

    // Picture
    QString file;                 // relative to the template's folder

    // Barcode
    QString symbology = QStringLiteral("code128");
    bool showBarcodeText = true;
};
