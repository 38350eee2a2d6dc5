/*
 * Draws prepared items, whose rectangles are in millimetres on the paper, at a given number of
 * dots per millimetre. One page routine serves both paged devices and single pictures; paintAll
 * adds the page breaks. A printer needs its paper and orientation set before painting on it
 * starts.
 */
#include "ReportPagePainter.h"

#include "ReportBarcode.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace {

QRectF toDevice(const QRectF &mm, double dotsPerMm)
{
    return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
}

QPen penOf(const ReportObject &object, double dotsPerMm)
{
    QPen pen(Qt::black);
    // Qt draws a pen of width 0 as a one-dot line at every resolution; the floor of 0.05 mm keeps
    // the width in scale.
    pen.setWidthF(qMax(0.05, object.lineWidth) * dotsPerMm);
    return pen;
}

Qt::Alignment horizontal(ReportObject::Align align)
{
    switch (align) {
    case ReportObject::Align::Left:
        return Qt::AlignLeft;
    case ReportObject::Align::Center:
        return Qt::AlignHCenter;
    case ReportObject::Align::Justify:
        return Qt::AlignJustify;
    case ReportObject::Align::Right:
        break;
    }
    return Qt::AlignRight;
}

// Restores the painter also when a barcode refuses its data.
class SavedState
{
public:
    explicit SavedState(QPainter &painter) : m_painter(painter) { m_painter.save(); }
    ~SavedState() { m_painter.restore(); }
    SavedState(const SavedState &) = delete;
    SavedState &operator=(const SavedState &) = delete;

private:
    QPainter &m_painter;
};

} // namespace

void ReportPagePainter::preparePrinter(QPrinter &printer, const PreparedReport &report)
{
    // The item rectangles already contain the template's margins, so margins of the printer would
    // shift the content a second time.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(report.page.paper), report.page.orientation, QMarginsF(0, 0, 0, 0)));
}

void ReportPagePainter::paintAll(QPainter &painter, QPagedPaintDevice &device, const PreparedReport &report)
{
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int i = 0; i < report.pages.size(); ++i) {
        // The device starts on its first page; a break there would leave a blank sheet.
        if (i > 0)
            device.newPage();
        paintPage(painter, report.pages.at(i), dotsPerMm);
    }
}

void ReportPagePainter::paintPage(QPainter &painter, const PreparedReport::Page &page, double dotsPerMm)
{
    for (const PreparedReport::Item &item : page) {
        const ReportObject &object = item.object;
        const QRectF rect = toDevice(object.rect, dotsPerMm);
        // Undone after each item, so the clip, font and direction set by a text do not reach the
        // next one.
        const SavedState state(painter);
        switch (object.kind) {
        case ReportObject::Kind::Text:
            // The fill goes first, or it would cover the frame and the text.
            if (object.fill.isValid())
                painter.fillRect(rect, object.fill);
            if (object.frame) {
                painter.setPen(penOf(object, dotsPerMm));
                painter.drawRect(rect);
            }
            // One millimetre stays free at each side, between the text and the frame.
            paintText(painter, object, rect.adjusted(dotsPerMm, 0, -dotsPerMm, 0));
            break;
        case ReportObject::Kind::Line:
            painter.setPen(penOf(object, dotsPerMm));
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case ReportObject::Kind::Frame:
            painter.setPen(penOf(object, dotsPerMm));
            painter.drawRect(rect);
            break;
        case ReportObject::Kind::Picture:
            if (!item.image.isNull())
                painter.drawImage(rect, item.image);
            break;
        case ReportObject::Kind::Barcode:
            ReportBarcode::paint(painter, rect, object.symbology, object.text, object.showBarcodeText);
            break;
        }
    }
}

void ReportPagePainter::paintText(QPainter &painter, const ReportObject &object, const QRectF &rect)
{
    QFont font(object.fontFamily);
    font.setPointSizeF(object.fontSize);
    font.setBold(object.bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(object.leftToRight ? Qt::LeftToRight : Qt::RightToLeft);
    // Without AlignAbsolute Qt swaps left and right in a right-to-left layout, and Align::Right
    // would land on the left.
    int flags = int(horizontal(object.align) | Qt::AlignAbsolute | Qt::AlignVCenter);
    if (object.wordWrap)
        flags |= Qt::TextWordWrap;
    // Text that does not fit is cut at the rectangle, with one dot of slack around it.
    painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
    painter.drawText(rect, flags, object.text);
}
