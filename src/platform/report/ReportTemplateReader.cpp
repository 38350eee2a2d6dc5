/*
 * Turns template XML into a ReportTemplate in one forward pass over a stream. The loop in
 * readReport hands child elements to readPage, readBand and readData, which descend to readGroup
 * and readObject, all moving the same stream position. Attributes can be read only while the
 * stream stands on their start tag, so each method takes them before it moves to child elements.
 * On well-formed input a method returns at its element's end tag, which lets the caller's loop
 * find the next sibling. Bad values and unknown elements go to fail, which throws.
 */
#include "ReportTemplateReader.h"

#include "ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// Keys are lower case because readPage lowers the attribute before looking it up, so "A4" and "a4"
// both match.
const QHash<QString, QPageSize::PageSizeId> &papers()
{
    static const QHash<QString, QPageSize::PageSizeId> map{
        {QStringLiteral("a3"), QPageSize::A3},         {QStringLiteral("a4"), QPageSize::A4},
        {QStringLiteral("a5"), QPageSize::A5},         {QStringLiteral("a6"), QPageSize::A6},
        {QStringLiteral("letter"), QPageSize::Letter}, {QStringLiteral("legal"), QPageSize::Legal},
        {QStringLiteral("b5"), QPageSize::B5}};
    return map;
}

const QHash<QString, ReportObject::Align> &alignments()
{
    static const QHash<QString, ReportObject::Align> map{{QStringLiteral("right"), ReportObject::Align::Right},
                                                         {QStringLiteral("left"), ReportObject::Align::Left},
                                                         {QStringLiteral("center"), ReportObject::Align::Center},
                                                         {QStringLiteral("justify"), ReportObject::Align::Justify}};
    return map;
}

} // namespace

ReportTemplate ReportTemplateReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open the template: %1").arg(file.errorString()));
    if (file.size() > kMaxFileBytes)
        throw ReportError(QStringLiteral("The template is larger than %1 bytes").arg(kMaxFileBytes));
    // The read is capped as well, so the limit on memory holds even if the file grows after the
    // size check. The template's own folder is passed on as the base for its pictures.
    return read(file.read(kMaxFileBytes), QFileInfo(path).absolutePath());
}

ReportTemplate ReportTemplateReader::read(const QByteArray &xml, const QString &folder)
{
    QXmlStreamReader stream(xml);
    ReportTemplateReader reader(stream);
    // Empty input, and input that is broken before its first element, also end here, since no
    // start element is found.
    if (!stream.readNextStartElement() || stream.name() != QLatin1String("report"))
        reader.fail(QStringLiteral("the template does not start with <report>"));
    ReportTemplate report = reader.readReport(folder);
    if (stream.hasError())
        reader.fail(stream.errorString());
    return report;
}

// Expects the stream on the <report> start tag. Data blocks add up in file order, while a repeated
// band element replaces the earlier one.
ReportTemplate ReportTemplateReader::readReport(const QString &folder)
{
    ReportTemplate report;
    report.folder = folder;
    // readNextStartElement answers false at the end tag of the current element. Each branch must
    // therefore consume its whole element, or the loop would step into its children or stop too
    // early.
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.name();
        if (name == QLatin1String("page"))
            readPage(report.page);
        else if (name == QLatin1String("reportTitle"))
            report.reportTitle = readBand(ReportBand::Kind::ReportTitle);
        else if (name == QLatin1String("pageHeader"))
            report.pageHeader = readBand(ReportBand::Kind::PageHeader);
        else if (name == QLatin1String("data"))
            report.blocks << readData();
        else if (name == QLatin1String("summary"))
            report.summary = readBand(ReportBand::Kind::Summary);
        else if (name == QLatin1String("pageFooter"))
            report.pageFooter = readBand(ReportBand::Kind::PageFooter);
        else
            fail(QStringLiteral("unknown element <%1>").arg(name));
    }
    // The loop also stops on an XML error, so without this check a truncated file would pass as a
    // shorter report.
    if (m_xml.hasError())
        fail(m_xml.errorString());
    return report;
}

// An absent or empty attribute leaves the value already in the page setup, so a bare <page/> keeps
// its defaults. Paper names ignore case, but orientation must be written in lower case.
void ReportTemplateReader::readPage(ReportPageSetup &page)
{
    const QString paper = text("paper").toLower();
    if (!paper.isEmpty()) {
        if (!papers().contains(paper))
            fail(QStringLiteral("unknown paper \"%1\"").arg(paper));
        page.paper = papers().value(paper);
    }
    const QString orientation = text("orientation");
    if (orientation == QLatin1String("landscape"))
        page.orientation = QPageLayout::Landscape;
    else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
        fail(QStringLiteral("unknown orientation \"%1\"").arg(orientation));
    page.marginLeft = number("left", page.marginLeft);
    page.marginTop = number("top", page.marginTop);
    page.marginRight = number("right", page.marginRight);
    page.marginBottom = number("bottom", page.marginBottom);
    if (!text("font").isEmpty())
        page.fontFamily = text("font");
    page.fontSize = number("size", page.fontSize);
    // Checked last, because the room depends on paper, orientation and margins together. A4
    // portrait with 110 left and 100 right leaves 210 - 110 - 100 = 0 and is refused.
    if (page.printableWidth() <= 0 || page.printableBottom() <= page.printableTop())
        fail(QStringLiteral("the margins leave no room on the page"));
    // Moves to the end tag of <page>, which the loop in readReport relies on; child elements are
    // passed over.
    m_xml.skipCurrentElement();
}

// Serves every band element, with the kind given by the caller because the tag alone is ambiguous:
// <footer> occurs in both <data> and <group>. Heights from 0 to 2000 inclusive are accepted, and
// objects keep their file order.
ReportBand ReportTemplateReader::readBand(ReportBand::Kind kind)
{
    ReportBand band;
    band.kind = kind;
    band.height = number("height");
    band.startNewPage = flag("newPage", false);
    if (band.height < 0 || band.height > 2000)
        fail(QStringLiteral("band height out of range"));
    while (m_xml.readNextStartElement())
        band.objects << readObject();
    return band;
}

// Groups are collected in file order; of several <row> or <footer> elements the last one stays.
// The source is read before the loop, since its attributes are gone once the stream moves on.
ReportDataBlock ReportTemplateReader::readData()
{
    ReportDataBlock block;
    block.source = text("source");
    if (block.source.isEmpty())
        fail(QStringLiteral("<data> needs a source"));
    // Records that a <row> was seen, so that a missing row and a row without height get different
    // messages.
    bool hasRow = false;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.name();
        if (name == QLatin1String("group")) {
            block.groups << readGroup();
        } else if (name == QLatin1String("row")) {
            block.data = readBand(ReportBand::Kind::Data);
            hasRow = true;
        } else if (name == QLatin1String("footer")) {
            block.footer = readBand(ReportBand::Kind::DataFooter);
        } else {
            fail(QStringLiteral("unknown element <%1> in <data>").arg(name));
        }
    }
    if (!hasRow)
        fail(QStringLiteral("<data source=\"%1\"> has no <row>").arg(block.source));
    // readBand lets a height of 0 through, but the row band must have a positive one.
    if (block.data.height <= 0)
        fail(QStringLiteral("the row band of \"%1\" needs a height").arg(block.source));
    return block;
}

ReportDataBlock::Group ReportTemplateReader::readGroup()
{
    ReportDataBlock::Group group;
    group.field = text("field");
    const bool newPage = flag("newPage", false);
    if (group.field.isEmpty())
        fail(QStringLiteral("<group> needs a field"));
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("header"))
            group.header = readBand(ReportBand::Kind::GroupHeader);
        else if (m_xml.name() == QLatin1String("footer"))
            group.footer = readBand(ReportBand::Kind::GroupFooter);
        else
            fail(QStringLiteral("unknown element <%1> in <group>").arg(m_xml.name()));
    }
    // A group may omit its header or footer, and the band then never passes through readBand, so
    // the kinds are set here for both cases.
    group.header.kind = ReportBand::Kind::GroupHeader;
    group.footer.kind = ReportBand::Kind::GroupFooter;
    // The page break may be asked for on the group or on its header. This has to follow the loop,
    // because reading a <header> replaces the whole band: <group newPage="1"> with a plain header
    // still starts a new page.
    group.header.startNewPage = group.header.startNewPage || newPage;
    return group;
}

// Expects the stream on the object's start tag, whose name selects the kind. Attributes are read
// alike for all kinds, apart from the geometry.
ReportObject ReportTemplateReader::readObject()
{
    static const QHash<QString, ReportObject::Kind> kinds{{QStringLiteral("text"), ReportObject::Kind::Text},
                                                          {QStringLiteral("line"), ReportObject::Kind::Line},
                                                          {QStringLiteral("frame"), ReportObject::Kind::Frame},
                                                          {QStringLiteral("picture"), ReportObject::Kind::Picture},
                                                          {QStringLiteral("barcode"), ReportObject::Kind::Barcode}};
    const QString element = m_xml.name().toString();
    if (!kinds.contains(element))
        fail(QStringLiteral("unknown object <%1>").arg(element));
    ReportObject object;
    object.kind = kinds.value(element);
    object.name = text("name");
    // A line is stored as the rectangle between its end points, so its size can be zero or
    // negative: from (60, 20) to (10, 20) gives width -50 and height 0. Normalizing it would lose
    // the direction.
    if (object.kind == ReportObject::Kind::Line)
        object.rect = QRectF(QPointF(number("x1"), number("y1")), QPointF(number("x2"), number("y2")));
    else
        object.rect = QRectF(number("x"), number("y"), number("w"), number("h"));
    object.dataField = text("field");
    object.visible = flag("visible", true);
    object.fontFamily = text("font");
    object.fontSize = number("size");
    object.bold = flag("bold", false);
    const QString align = text("align").toLower();
    // Without an alignment the object keeps its initial one; an unknown word is an error rather
    // than a silent default.
    if (!align.isEmpty()) {
        if (!alignments().contains(align))
            fail(QStringLiteral("unknown alignment \"%1\"").arg(align));
        object.align = alignments().value(align);
    }
    object.leftToRight = flag("ltr", false);
    object.wordWrap = flag("wrap", true);
    object.format = text("format");
    object.frame = flag("frame", false);
    if (!text("fill").isEmpty())
        object.fill = QColor(text("fill"));
    object.lineWidth = number("width", object.lineWidth);
    object.file = text("file");
    if (!text("type").isEmpty())
        object.symbology = text("type").toLower();
    object.showBarcodeText = flag("showText", true);
    // Must come after the last attribute, since it moves the stream to the end tag. An element
    // nested in the object raises a stream error, which the next check reports.
    object.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (m_xml.hasError())
        fail(m_xml.errorString());
    return object;
}

double ReportTemplateReader::number(const char *attribute, double fallback) const
{
    const QString value = text(attribute);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const double result = value.toDouble(&ok);
    if (!ok || !qIsFinite(result))
        fail(QStringLiteral("attribute %1 is not a number: \"%2\"").arg(QLatin1String(attribute), value));
    return result;
}

// Absent and empty attributes both come back as an empty string, so callers treat the two alike.
QString ReportTemplateReader::text(const char *attribute) const
{
    return m_xml.attributes().value(QLatin1String(attribute)).toString();
}

bool ReportTemplateReader::flag(const char *attribute, bool fallback) const
{
    const QString value = text(attribute);
    if (value.isEmpty())
        return fallback;
    // The match is exact, and other non-empty values count as false even where the fallback is
    // true: wrap="no" turns wrapping off.
    return value == QLatin1String("true") || value == QLatin1String("1");
}

// Never returns, which is why callers carry on without an else after it. The line is where the
// stream stands now, which can lie past the start tag of the element at fault.
void ReportTemplateReader::fail(const QString &what) const
{
    throw ReportError(QStringLiteral("Template line %1: %2").arg(m_xml.lineNumber()).arg(what));
}
