#pragma once

#include "PreparedReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Writes the pages of a prepared report as pictures, one file a page, on
// white paper at the given resolution. A report of one page goes to the
// path as given; with more pages every file gets its page number before
// the extension ("Voucher_1.jpg", "Voucher_2.jpg"). Files of those names
// are replaced.
class ReportImageExport
{
public:
    enum class Format { Jpeg, Bmp };

    // Answers the files written, in page order; throws ReportError when a
    // file cannot be written.
    static QStringList write(const PreparedReport &report, const QString &path, Format format,
                             int dotsPerInch = 150);

    static QString pageFileName(const QString &path, int page, int pageCount);
    static QImage renderPage(const PreparedReport &report, int page, int dotsPerInch);
};
