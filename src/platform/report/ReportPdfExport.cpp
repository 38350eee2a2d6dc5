/*
 * Writes a prepared report to a PDF by running the shared page painter on a QPdfWriter. The old
 * file is removed first, then the writer gets its resolution, properties and page layout, and only
 * then does painting begin. Failures to replace, open or finish the file are thrown as
 * ReportError.
 */
#include "ReportPdfExport.h"

#include "ReportError.h"
#include "ReportPagePainter.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Turns <, >, & and quotes into entities, so a title such as "A & B" cannot break the XML around
// it.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QByteArray ReportPdfExport::xmpMetadata(const ReportPdfInfo &info)
{
    // One arg call fills the five places in a single pass, so a title that itself contains "%2"
    // stays as typed.
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
        "   <xmp:CreatorTool>%4</xmp:CreatorTool>\n"
        "   <pdf:Producer>%5</pdf:Producer>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>")
                              .arg(escaped(info.title), escaped(info.author), escaped(info.subject),
                                   escaped(info.creator), escaped(info.producer));
    return xmp.toUtf8();
}

void ReportPdfExport::write(const PreparedReport &report, const QString &path, const ReportPdfInfo &info)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw ReportError(QStringLiteral("Cannot replace the file %1").arg(path));
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setDocumentXmpMetadata(xmpMetadata(info));
    // Zero margins put the painter's origin at the paper's corner, which the painter's millimetre
    // positions count from.
    writer.setPageLayout(QPageLayout(QPageSize(report.page.paper), report.page.orientation, QMarginsF(0, 0, 0, 0)));
    // Declared after the writer so that it is destroyed first if painting throws.
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("Cannot write the PDF file %1").arg(path));
    ReportPagePainter::paintAll(painter, writer, report);
    // Ending explicitly gives a result to check; the destructor would end the painting silently.
    if (!painter.end())
        throw ReportError(QStringLiteral("Cannot finish the PDF file %1").arg(path));
}
