/*
 * Walks the worksheet XML once and stores each cell that has a value in the sheet. parse follows
 * the rows and hands each <c> to readCell, which settles the position, gathers the raw content and
 * converts it by the cell's type. Row and column are shared between them by reference, so a cell
 * without a reference continues from the last one. The first error stops the walk, and cells
 * stored until then stay in the sheet.
 */
#include "XlsxSheetParser.h"

#include "XlsxSharedStrings.h"
#include "XlsxSheet.h"
#include "XlsxStyles.h"

#include <QXmlStreamReader>

namespace {

// The parts of a <c> element: its type, style and raw value (or inline text).
struct RawCell
{
    QString type;
    int style = 0;
    QString value;
    bool hasValue = false;
};

void readCellContent(QXmlStreamReader &reader, RawCell &raw)
{
    // Each branch must leave the reader on the end of its child element, because the loop stops at
    // the first end tag it meets, taken to be that of <c>.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("v")) {
            raw.value = reader.readElementText();
            raw.hasValue = true;
        } else if (reader.name() == QLatin1String("is")) {
            raw.value = XlsxSharedStrings::readRichText(reader);
            raw.hasValue = true;
        } else {
            reader.skipCurrentElement();   // formulas and extensions
        }
    }
}

} // namespace

XlsxSheetParser::XlsxSheetParser(const XlsxSharedStrings &strings, const XlsxStyles &styles)
    : m_strings(strings), m_styles(styles)
{
}

bool XlsxSheetParser::fail(const QString &why)
{
    m_error = QStringLiteral("The worksheet is damaged: %1").arg(why);
    return false;
}

bool XlsxSheetParser::parseReference(QStringView reference, int &row, int &column)
{
    qsizetype i = 0;
    qint64 col = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i) {
        const char16_t c = QChar(reference.at(i)).toUpper().unicode();
        // Checking col before the multiplication keeps it small however many letters follow.
        if (c < u'A' || c > u'Z' || col > XlsxSheet::MaxColumns)
            return false;
        // Letters are digits 1 to 26 in base 26: for "AB", A gives 1 and B gives 1 * 26 + 2 = 28.
        col = col * 26 + (c - u'A' + 1);
    }
    bool ok = false;
    // Without leading letters ok stays false, so "12" is refused, as is "AB" with no digits. The
    // outputs are written only after all checks pass.
    const int r = i > 0 ? reference.mid(i).toInt(&ok) : 0;
    if (!ok || r < 1 || r > XlsxSheet::MaxRows || col < 1 || col > XlsxSheet::MaxColumns)
        return false;
    row = r;
    column = int(col);
    return true;
}

bool XlsxSheetParser::parse(const QByteArray &xml, XlsxSheet &sheet)
{
    m_error.clear();
    QXmlStreamReader reader(xml);
    int row = 0;
    int column = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("row")) {
            const auto r = reader.attributes().value(QLatin1String("r"));
            bool ok = true;
            // A row without a number follows the current row, which a cell's own reference may
            // also have moved.
            row = r.isEmpty() ? row + 1 : r.toInt(&ok);
            if (!ok || row < 1 || row > XlsxSheet::MaxRows)
                return fail(QStringLiteral("row number %1").arg(r));
            // The first cell without a reference then lands in column 1.
            column = 0;
        } else if (reader.name() == QLatin1String("c")) {
            if (!readCell(reader, row, column, sheet))
                return false;
        }
    }
    // Malformed XML also ends the loop, so only this check tells it from a normal end.
    if (reader.hasError())
        return fail(reader.errorString());
    return true;
}

bool XlsxSheetParser::readCell(QXmlStreamReader &reader, int &row, int &column, XlsxSheet &sheet)
{
    const auto attrs = reader.attributes();
    const auto ref = attrs.value(QLatin1String("r"));
    if (ref.isEmpty()) {
        ++column;
        // Row is still 0 when a cell comes before the first row element.
        if (row < 1 || column > XlsxSheet::MaxColumns)
            return fail(QStringLiteral("a cell outside the sheet"));
    } else if (!parseReference(ref, row, column)) {
        return fail(QStringLiteral("cell reference %1").arg(ref));
    }
    RawCell raw;
    raw.type = attrs.value(QLatin1String("t")).toString();
    // A missing style attribute converts to 0, so such a cell is judged by style 0.
    raw.style = attrs.value(QLatin1String("s")).toInt();
    readCellContent(reader, raw);
    // A cell with only a style stores nothing, but the position has already moved past it, so
    // later cells without a reference stay in place.
    if (!raw.hasValue)
        return true;

    XlsxCell cell;
    if (raw.type == QLatin1String("s")) {
        bool ok = false;
        const int index = raw.value.toInt(&ok);
        if (!ok || index < 0 || index >= m_strings.size())
            return fail(QStringLiteral("shared text %1").arg(raw.value));
        cell.kind = XlsxCell::Kind::Text;
        cell.text = m_strings.at(index);
    } else if (raw.type == QLatin1String("str") || raw.type == QLatin1String("inlineStr")
               || raw.type == QLatin1String("d")) {
        // Type "d" holds its date as text and is kept so; only numbers can be marked as dates.
        cell.kind = XlsxCell::Kind::Text;
        cell.text = raw.value;
    } else if (raw.type == QLatin1String("e")) {
        cell.kind = XlsxCell::Kind::Error;
        cell.text = raw.value;
    } else if (raw.type == QLatin1String("b")) {
        cell.kind = XlsxCell::Kind::Boolean;
        cell.number = raw.value.trimmed() == QLatin1String("1") ? 1 : 0;
    } else {
        if (raw.value.trimmed().isEmpty())
            return true;   // a formula not yet calculated
        bool ok = false;
        cell.number = raw.value.toDouble(&ok);
        if (!ok)
            return fail(QStringLiteral("number %1").arg(raw.value));
        cell.kind = XlsxCell::Kind::Number;
        cell.isDate = m_styles.isDateStyle(raw.style);
    }
    sheet.setCell(row, column, cell);
    return true;
}
