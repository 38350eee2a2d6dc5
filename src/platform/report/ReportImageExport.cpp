/*
 * Renders prepared pages into pictures in memory and saves them one after another. The page
 * painter does the drawing; the code here turns the resolution into a pixel size and the page
 * number into a file name. Pages count from 0 for rendering and from 1 in file names.
 */
#include "ReportImageExport.h"

#include "ReportError.h"
#include "ReportPagePainter.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kJpegQuality = 100;   // as sharp as the PDF: text must stay readable

const char *formatName(ReportImageExport::Format format)
{
    return format == ReportImageExport::Format::Jpeg ? "JPG" : "BMP";
}

} // namespace

QString ReportImageExport::pageFileName(const QString &path, int page, int pageCount)
{
    if (pageCount <= 1)
        return path;
    // Only the last suffix is split off: page 2 of 3 turns "a.b.jpg" into "a.b_2.jpg". A path
    // without a suffix gets the number at its end.
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = path.left(path.size() - suffix.size());
    return stem + QLatin1Char('_') + QString::number(page) + suffix;
}

QImage ReportImageExport::renderPage(const PreparedReport &report, int page, int dotsPerInch)
{
    const QSizeF paper = report.page.paperSizeMm();
    const double dotsPerMm = dotsPerInch / kMmPerInch;
    // A4 at 150 dots per inch: 210 mm x 5.9055 gives 1240 pixels and 297 mm gives 1754. The image
    // is null when a side is 0 or the memory cannot be had.
    QImage image(qRound(paper.width() * dotsPerMm), qRound(paper.height() * dotsPerMm), QImage::Format_RGB32);
    if (image.isNull())
        throw ReportError(QStringLiteral("Cannot make a page picture of %1 dots per inch").arg(dotsPerInch));
    // Fonts keep their point sizes only when the picture knows its resolution.
    const int dotsPerMeter = qRound(dotsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ReportPagePainter::paintPage(painter, report.pages.at(page), dotsPerMm);
    painter.end();
    return image;
}

QStringList ReportImageExport::write(const PreparedReport &report, const QString &path, Format format,
                                     int dotsPerInch)
{
    QStringList written;
    const int pageCount = int(report.pages.size());
    for (int page = 0; page < pageCount; ++page) {
        const QString file = pageFileName(path, page + 1, pageCount);
        if (QFile::exists(file) && !QFile::remove(file))
            throw ReportError(QStringLiteral("Cannot replace the file %1").arg(file));
        const QImage image = renderPage(report, page, dotsPerInch);
        // The format is passed by name, so the path's extension does not choose it; -1 is Qt's
        // default quality.
        if (!image.save(file, formatName(format), format == Format::Jpeg ? kJpegQuality : -1))
            throw ReportError(QStringLiteral("Cannot write the picture %1").arg(file));
        written << file;
    }
    return written;
}
