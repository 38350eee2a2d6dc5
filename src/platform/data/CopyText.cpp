/*
 * Gathers table rows as COPY text in one growing string. Each value call first goes through
 * separate(), which writes the tab and counts the value, and then appends the value's text.
 * endRow() checks that count against the number of columns and either closes the row or cuts it
 * off, so the text before m_rowStart is made of whole rows.
 */
#include "CopyText.h"

#include "PostgresStatement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

void appendBytes(std::string &out, QByteArrayView bytes)
{
    out.append(bytes.data(), size_t(bytes.size()));
}

void appendEscaped(std::string &out, QByteArrayView text)
{
    // One scan first lets a text without special characters go in as a single append.
    const auto special = [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        appendBytes(out, text);
        return;
    }
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// A value in COPY's text form: backslash, tab and line ends escaped, null
// as \N, bytes in hex. Whole numbers and texts, nearly every value a bulk
// write sends, are written straight into the buffer.
void appendInteger(std::string &out, qint64 value)
{
    // The longest qint64 takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// The shortest text that reads back as the same double.
void appendReal(std::string &out, double value)
{
    // Infinities and NaN take their spelling from PostgresStatement, not from to_chars.
    if (!std::isfinite(value)) {
        appendBytes(out, PostgresStatement::textOf(value));
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void appendValue(std::string &out, const QVariant &value)
{
    // Tested before the type, since a variant can have a type and still be null. The mark goes in
    // unescaped, which keeps it apart from a text of the same two characters, whose backslash is
    // doubled.
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        appendInteger(out, value.toLongLong());
        return;
    case QMetaType::Double:
        appendReal(out, value.toDouble());
        return;
    case QMetaType::QString:
        appendEscaped(out, static_cast<const QString *>(value.constData())->toUtf8());
        return;
    case QMetaType::QByteArray:
        // COPY takes one of the two backslashes away and leaves the \x that opens a hex bytea: the
        // bytes 01 FF are written as \\x01ff.
        out += "\\\\x";
        appendBytes(out, value.toByteArray().toHex());
        return;
    default:
        break;
    }
    appendEscaped(out, PostgresStatement::textOf(value));
}

} // namespace

void CopyText::separate()
{
    if (m_given++ > 0)
        m_text += '\t';
}

void CopyText::integer(qint64 value)
{
    separate();
    appendInteger(m_text, value);
}

void CopyText::real(double value)
{
    separate();
    appendReal(m_text, value);
}

void CopyText::text(QByteArrayView utf8)
{
    separate();
    appendEscaped(m_text, utf8);
}

void CopyText::value(const QVariant &value)
{
    separate();
    appendValue(m_text, value);
}

bool CopyText::endRow()
{
    // The count returns to zero whether or not the row is kept, so the next row starts afresh.
    const bool whole = std::exchange(m_given, 0) == m_columns;
    if (!whole) {
        // With three columns and two values given, the text shrinks back to the end of the last
        // whole row.
        m_text.resize(m_rowStart);
        return false;
    }
    m_text += '\n';
    m_rowStart = m_text.size();
    return true;
}

void CopyText::clear()
{
    m_text.clear();
    m_rowStart = 0;
    m_given = 0;
}
