/*
 * Finds its way through a workbook by relationships: those of the package name the workbook part,
 * and those of the workbook part name the sheets, shared texts and styles. open() loads the sheet
 * list, texts, styles and date system once, and readSheet() uses them to parse one sheet at a
 * time. Sheets are numbered from 1 in the order the workbook lists them. Failures pass through
 * fail(), which keeps the reason in m_error.
 */
#include "XlsxReader.h"

#include "XlsxSheetParser.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

namespace {

const QString DefaultWorkbookPart = QStringLiteral("xl/workbook.xml");

struct Relationship { QString type; QString target; };

// The relationships of a part, by id, with each target resolved to a part
// name inside the package. Nothing when the relationships part is malformed.
std::optional<QHash<QString, Relationship>> parseRelationships(const QByteArray &xml, const QString &baseFolder)
{
    QHash<QString, Relationship> result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Relationship"))
            continue;
        const auto attrs = reader.attributes();
        // An external target is an address outside the package, not a part that could be read from
        // it.
        if (attrs.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString target = attrs.value(QLatin1String("Target")).toString();
        // A leading slash means the package root, and part names are stored without it:
        // "/xl/styles.xml" gives "xl/styles.xml". Other targets are relative:
        // "worksheets/sheet1.xml" with base "xl/" gives "xl/worksheets/sheet1.xml". cleanPath()
        // then resolves any "..".
        const QString part = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseFolder + target;
        result.insert(attrs.value(QLatin1String("Id")).toString(),
                      {attrs.value(QLatin1String("Type")).toString(), QDir::cleanPath(part)});
    }
    if (reader.hasError())
        return std::nullopt;
    return result;
}

// Keeps the final slash so that a name can be appended directly; empty for a part at the package
// root.
QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash the index is -1, so mid(0)
// takes the whole name.
QString relationshipsPartOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// Compares only the end of the type, because the transitional and strict formats use different
// namespaces before the same last word. The slash in the suffix keeps a longer word with the same
// ending from matching.
QString targetOfType(const QHash<QString, Relationship> &relationships, QLatin1String typeSuffix)
{
    for (const Relationship &r : relationships) {
        if (r.type.endsWith(typeSuffix))
            return r.target;
    }
    return {};
}

// The relationship id of a <sheet>: an attribute "id" in the relationships
// namespace, whichever of the transitional or strict namespaces is used.
QString relationshipIdOf(const QXmlStreamAttributes &attrs)
{
    for (const QXmlStreamAttribute &a : attrs) {
        if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
            return a.value().toString();
    }
    return {};
}

bool isTrue(QStringView value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

} // namespace

// Returns false so that a caller can record the reason and leave in one statement.
bool XlsxReader::fail(const QString &why)
{
    m_error = why;
    return false;
}

bool XlsxReader::open(const QString &fileName)
{
    close();
    if (!m_package.open(fileName))
        return fail(m_package.errorString());
    if (!readWorkbook(workbookPart())) {
        // Copied first, because close() clears m_error.
        const QString why = m_error;
        close();
        return fail(why);
    }
    m_fileName = fileName;
    return true;
}

void XlsxReader::close()
{
    m_package.close();
    m_fileName.clear();
    m_error.clear();
    m_sheets.clear();
    m_strings = {};
    m_styles = {};
    m_date1904 = false;
}

// The package names its main part in its root relationships; writers all
// use the customary name, which serves when those relationships are absent.
QString XlsxReader::workbookPart()
{
    // Missing or malformed root relationships, or ones that name no main part, do not fail the
    // opening; readWorkbook() reports the error if the customary part is absent too.
    const auto rootXml = m_package.part(QStringLiteral("_rels/.rels"));
    if (!rootXml)
        return DefaultWorkbookPart;
    const auto root = parseRelationships(*rootXml, QString());
    const QString part = root ? targetOfType(*root, QLatin1String("/officeDocument")) : QString();
    return part.isEmpty() ? DefaultWorkbookPart : part;
}

// The relationships are loaded before the workbook's XML is walked, since each sheet's id is
// resolved to its part on the spot.
bool XlsxReader::readWorkbook(const QString &workbookPart)
{
    const auto xml = m_package.part(workbookPart);
    if (!xml)
        return fail(m_package.errorString());
    const auto relsXml = m_package.part(relationshipsPartOf(workbookPart));
    if (!relsXml)
        return fail(m_package.errorString());
    const auto rels = parseRelationships(*relsXml, folderOf(workbookPart));
    if (!rels)
        return fail(QStringLiteral("The workbook's relationships are damaged"));

    QXmlStreamReader reader(*xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attrs = reader.attributes();
        if (reader.name() == QLatin1String("workbookPr")) {
            m_date1904 = isTrue(attrs.value(QLatin1String("date1904")));
        } else if (reader.name() == QLatin1String("sheet")) {
            const QString id = relationshipIdOf(attrs);
            // An id without a relationship gives an empty part. The sheet is still listed, so the
            // numbers of the sheets after it do not shift, and readSheet() reports it when asked.
            m_sheets.append({attrs.value(QLatin1String("name")).toString(), rels->value(id).target});
        }
    }
    if (reader.hasError())
        return fail(QStringLiteral("The workbook is damaged: %1").arg(reader.errorString()));

    const QString stringsPart = targetOfType(*rels, QLatin1String("/sharedStrings"));
    // A workbook may do without shared texts, so an absent part is passed over; one that is there
    // but cannot be parsed fails the opening, as cells would lose their texts. The styles below
    // follow the same rule.
    if (!stringsPart.isEmpty() && m_package.contains(stringsPart)) {
        const auto strings = m_package.part(stringsPart);
        if (!strings || !m_strings.parse(*strings))
            return fail(QStringLiteral("The workbook's shared texts are damaged"));
    }
    const QString stylesPart = targetOfType(*rels, QLatin1String("/styles"));
    if (!stylesPart.isEmpty() && m_package.contains(stylesPart)) {
        const auto styles = m_package.part(stylesPart);
        if (!styles || !m_styles.parse(*styles))
            return fail(QStringLiteral("The workbook's styles are damaged"));
    }
    return true;
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const SheetEntry &s : m_sheets)
        names << s.name;
    return names;
}

QString XlsxReader::sheetName(int number) const
{
    return number >= 1 && number <= sheetCount() ? m_sheets.at(number - 1).name : QString();
}

// Empty both for a number out of range and for a sheet without a part;
// XlsxFirstCellWriter::write() treats the two alike.
QString XlsxReader::sheetPart(int number) const
{
    return number >= 1 && number <= sheetCount() ? m_sheets.at(number - 1).part : QString();
}

// The name must match exactly, including case. 0 means not found, which is no valid sheet number.
int XlsxReader::sheetNumber(const QString &name) const
{
    for (int i = 0; i < sheetCount(); ++i) {
        if (m_sheets.at(i).name == name)
            return i + 1;
    }
    return 0;
}

// Reads and parses the part anew on each call; nothing is cached. A failure leaves the workbook
// open, so other sheets can still be read.
std::optional<XlsxSheet> XlsxReader::readSheet(int number)
{
    if (!isOpen()) {
        fail(QStringLiteral("No workbook is open"));
        return std::nullopt;
    }
    if (number < 1 || number > sheetCount()) {
        fail(QStringLiteral("The workbook has no sheet %1").arg(number));
        return std::nullopt;
    }
    const SheetEntry &entry = m_sheets.at(number - 1);
    if (entry.part.isEmpty()) {
        fail(QStringLiteral("The sheet %1 has no cells part in the workbook").arg(entry.name));
        return std::nullopt;
    }
    const auto xml = m_package.part(entry.part);
    if (!xml) {
        fail(m_package.errorString());
        return std::nullopt;
    }
    XlsxSheet sheet(entry.name, m_date1904);
    XlsxSheetParser parser(m_strings, m_styles);
    if (!parser.parse(*xml, sheet)) {
        fail(parser.errorString());
        return std::nullopt;
    }
    // Clears what an earlier failed call left, so that no old reason remains after a success.
    m_error.clear();
    return sheet;
}
