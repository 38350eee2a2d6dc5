#pragma once

#include <QString>

// Reads a PDF back with poppler's tools (pdftotext, pdfinfo): the text in
// reading order, normalised (NFKC, without the directional marks poppler
// wraps right-to-left runs and numbers in), and the page count.
class PdfText
{
public:
    // Pages from first to last (1-based); 0 reads to the end.
    static QString text(const QString &path, int firstPage = 1, int lastPage = 0);
    static int pageCount(const QString &path);
    // pdfinfo's listing followed by the XMP metadata.
    static QString info(const QString &path);
    static QString normalized(QString text);
};
