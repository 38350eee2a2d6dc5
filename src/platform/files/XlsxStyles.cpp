#include "XlsxStyles.h"

#include <QXmlStreamReader>

namespace {

bool isBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
           || (id >= 50 && id <= 58);
}

// Elapsed-time brackets such as [h] or [mm] are times; colours, conditions
// and locale tags in brackets are not.
bool isElapsedTime(const QString &bracket)
{
    if (bracket.isEmpty())
        return false;
    for (const QChar c : bracket) {
        const QChar l = c.toLower();
        if (l != QLatin1Char('h') && l != QLatin1Char('m') && l != QLatin1Char('s'))
            return false;
    }
    return true;
}

} // namespace

bool XlsxStyles::isDateFormat(int numFmtId, const QString &formatCode)
{
    if (formatCode.isEmpty())
        return isBuiltInDateFormat(numFmtId);
    // Only the first section counts; literal text, escaped characters,
    // padding and fill characters are skipped before looking for date parts.
    const QString section = formatCode.section(QLatin1Char(';'), 0, 0);
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? section.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = section.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                return false;
            if (isElapsedTime(section.mid(i + 1, end - i - 1)))
                return true;
            i = end;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
}

bool XlsxStyles::parse(const QByteArray &xml)
{
    m_dateStyles.clear();
    QHash<int, QString> codes;
    QVector<int> styleFormats;
    // Formats and cell styles count only in their own lists: conditional
    // formats and the named-style list hold elements of the same names.
    bool inNumFmts = false;
    bool inCellXfs = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            inNumFmts = inNumFmts && reader.name() != QLatin1String("numFmts");
            inCellXfs = inCellXfs && reader.name() != QLatin1String("cellXfs");
        }
        if (!reader.isStartElement())
            continue;
        const auto attrs = reader.attributes();
        if (reader.name() == QLatin1String("numFmts"))
            inNumFmts = true;
        else if (reader.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inNumFmts && reader.name() == QLatin1String("numFmt"))
            codes.insert(attrs.value(QLatin1String("numFmtId")).toInt(), attrs.value(QLatin1String("formatCode")).toString());
        else if (inCellXfs && reader.name() == QLatin1String("xf"))
            styleFormats << attrs.value(QLatin1String("numFmtId")).toInt();
    }
    if (reader.hasError())
        return false;
    m_dateStyles.reserve(styleFormats.size());
    for (const int id : std::as_const(styleFormats))
        m_dateStyles << isDateFormat(id, codes.value(id));
    return true;
}

bool XlsxStyles::isDateStyle(int styleIndex) const
{
    return styleIndex >= 0 && styleIndex < m_dateStyles.size() && m_dateStyles.at(styleIndex);
}
