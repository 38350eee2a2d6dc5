/*
 * Draws a barcode into a rectangle with the zint library. paint maps the type name to a zint
 * number through symbologyId, has zint encode the data into a list of vector shapes, and draws
 * these scaled to the target. Unknown types and encoding errors raise ReportError before the
 * painter is touched.
 */
#include "ReportBarcode.h"

#include "ReportError.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <memory>
#include <zint.h>

namespace {

struct SymbolDeleter
{
    // Lets unique_ptr free the symbol and its vector data on every way out of paint, including the
    // throws.
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

int ReportBarcode::symbologyId(const QString &name)
{
    // Keys are lower case because the lookup lowers the name. Both EAN types share one number, as
    // zint tells them apart by the count of digits.
    static const QHash<QString, int> ids{{QStringLiteral("code128"), BARCODE_CODE128},
                                         {QStringLiteral("code39"), BARCODE_CODE39},
                                         {QStringLiteral("ean13"), BARCODE_EANX},
                                         {QStringLiteral("ean8"), BARCODE_EANX},
                                         {QStringLiteral("upca"), BARCODE_UPCA},
                                         {QStringLiteral("qr"), BARCODE_QRCODE},
                                         {QStringLiteral("datamatrix"), BARCODE_DATAMATRIX},
                                         {QStringLiteral("pdf417"), BARCODE_PDF417},
                                         {QStringLiteral("itf"), BARCODE_C25INTER}};
    return ids.value(name.toLower(), -1);
}

void ReportBarcode::paint(QPainter &painter, const QRectF &target, const QString &symbology, const QString &data,
                          bool showText)
{
    // Checked before the type, so an empty value draws nothing even under an unknown symbology.
    if (data.isEmpty())
        return;
    const int id = symbologyId(symbology);
    if (id < 0)
        throw ReportError(QStringLiteral("Unknown barcode type \"%1\"").arg(symbology));
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw ReportError(QStringLiteral("Cannot create a barcode"));
    symbol->symbology = id;
    // Tells zint that the input is UTF-8, matching toUtf8 below.
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = showText ? 1 : 0;
    const QByteArray bytes = data.toUtf8();
    const int status = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                         int(bytes.size()), 0);
    // Codes below ZINT_ERROR are warnings, and the symbol is still drawn.
    if (status >= ZINT_ERROR || !symbol->vector)
        throw ReportError(QStringLiteral("Barcode \"%1\": %2").arg(data, QString::fromLatin1(symbol->errtxt)));
    const zint_vector &vector = *symbol->vector;
    if (vector.width <= 0 || vector.height <= 0)
        return;
    painter.save();
    painter.translate(target.topLeft());
    // Width and height scale separately: a 100 × 50 symbol in a 40 × 10 target is scaled by 0.4
    // across and 0.2 down. A square code therefore stays square only in a square target.
    painter.scale(target.width() / vector.width, target.height() / vector.height);
    // An outline would widen the bars and narrow the gaps between them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect *r = vector.rectangles; r; r = r->next)
        painter.drawRect(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_circle *c = vector.circles; c; c = c->next)
        painter.drawEllipse(QPointF(c->x, c->y), c->diameter / 2, c->diameter / 2);
    // Text is drawn with the pen, so it has to be switched on again.
    painter.setPen(Qt::black);
    for (const zint_vector_string *s = vector.strings; s; s = s->next) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // QFont requires a pixel size above zero.
        font.setPixelSize(qMax(1, int(s->fsize)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s->text), s->length);
        // Without a width of its own the text may use that of the whole symbol.
        const double width = s->width > 0 ? s->width : vector.width;
        // x is the middle of the text and y its baseline. With y = 60 and fsize = 10 the box runs
        // from 50 to 63, leaving room below the baseline.
        painter.drawText(QRectF(s->x - width / 2, s->y - s->fsize, width, s->fsize * 1.3),
                         Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    painter.restore();
}
