/*
 * Reads JSON text into a tree of values and writes such a tree back, compact or indented. A
 * recursive reader moves one position through the text, and every fault it finds throws with that
 * position. Numbers travel as the text they were written with from reading to writing, so nothing
 * is rounded. Lookups by name or path return pointers or references into the tree, which stay
 * valid only while the tree lives unchanged.
 */
#include "tax/TaxJsonValue.h"

#include "tax/TaxDataError.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Objects and arrays nested deeper than this are refused, not recursed into.
constexpr int kMaxDepth = 200;

} // namespace

// Holds the text by reference, so the text must outlive the reader; parse() keeps to this by using
// the reader within a single call. The position only moves forward, and the tokens of a value are
// consumed as they are read.
class TaxJsonValue::Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) {}

    TaxJsonValue document()
    {
        TaxJsonValue value = readValue(0);
        // Blanks may follow the value, but anything else is an error, so two values in one text
        // are refused.
        skipBlanks();
        if (m_pos != m_text.size())
            fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        throw TaxDataError(QStringLiteral("JSON: %1 at offset %2").arg(QLatin1String(what)).arg(m_pos).toStdString());
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size()
               && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t' || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'))
            ++m_pos;
    }

    bool take(QChar c)
    {
        // Blanks are skipped even when the character is not found, which the callers can rely on.
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void expect(QChar c)
    {
        if (!take(c))
            fail("unexpected character");
    }

    TaxJsonValue readValue(int depth)
    {
        // The outermost value has depth 0, so 201 nested arrays are accepted if the innermost is
        // empty; a value inside that one has depth 201 and is refused.
        if (depth > kMaxDepth)
            fail("nested too deep");
        skipBlanks();
        if (m_pos >= m_text.size())
            fail("unexpected end");
        const QChar c = m_text[m_pos];
        if (c == u'{')
            return readObject(depth);
        if (c == u'[')
            return readArray(depth);
        if (c == u'"')
            return TaxJsonValue::string(readString());
        // isDigit() also accepts digits of other scripts; readNumber() takes ASCII digits only and
        // refuses those.
        if (c == u'-' || c.isDigit())
            return readNumber();
        return readWord();
    }

    TaxJsonValue readObject(int depth)
    {
        expect(u'{');
        TaxJsonValue value;
        value.m_kind = Kind::Object;
        if (take(u'}'))
            return value;
        do {
            skipBlanks();
            // Checked after each comma too, so a comma before the closing brace is an error.
            if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
                fail("a member name expected");
            const QString name = readString();
            expect(u':');
            // A repeated name is appended again rather than replaced; member() then finds the
            // first one.
            value.m_members.append({name, readValue(depth + 1)});
        } while (take(u','));
        expect(u'}');
        return value;
    }

    TaxJsonValue readArray(int depth)
    {
        expect(u'[');
        TaxJsonValue value;
        value.m_kind = Kind::Array;
        if (take(u']'))
            return value;
        do
            value.m_items.append(readValue(depth + 1));
        while (take(u','));
        expect(u']');
        return value;
    }

    QString readString()
    {
        // The caller has already seen the quote at this position.
        ++m_pos; // the opening quote
        QString out;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return out;
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (m_pos >= m_text.size())
                break;
            out.append(escaped(m_text[m_pos++]));
        }
        fail("unterminated string");
    }

    QString escaped(QChar c)
    {
        switch (c.unicode()) {
        case '"': return u"\""_s;
        case '\\': return u"\\"_s;
        case '/': return u"/"_s;
        case 'b': return u"\b"_s;
        case 'f': return u"\f"_s;
        case 'n': return u"\n"_s;
        case 'r': return u"\r"_s;
        case 't': return u"\t"_s;
        case 'u': {
            // Four digits must remain, as in 0041 for the letter A. A character outside the basic
            // plane comes as two such escapes, whose halves join when they are appended one after
            // the other.
            if (m_pos + 4 > m_text.size())
                fail("short \\u escape");
            bool ok = false;
            const ushort code = m_text.mid(m_pos, 4).toUShort(&ok, 16);
            if (!ok)
                fail("bad \\u escape");
            m_pos += 4;
            return QString(QChar(code));
        }
        default: fail("unknown escape");
        }
    }

    // Includes the bounds check, so callers may ask about a position past the end.
    bool digitAt(qsizetype at) const { return at < m_text.size() && m_text.at(at) >= u'0' && m_text.at(at) <= u'9'; }

    qsizetype digitsFrom(qsizetype at) const
    {
        while (digitAt(at))
            ++at;
        return at;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, read where it stands
    // (a pattern matched at an offset would check the whole text each time).
    TaxJsonValue readNumber()
    {
        qsizetype end = m_pos;
        if (end < m_text.size() && m_text.at(end) == u'-')
            ++end;
        // A leading zero stands alone: of 012 only the 0 is read, and the 1 left over makes the
        // caller fail.
        if (end < m_text.size() && m_text.at(end) == u'0')
            ++end;
        else if (digitAt(end))
            end = digitsFrom(end);
        else
            fail("bad number");
        // The point is taken only with a digit after it; 1. is read as 1 and the point is left for
        // the caller to refuse.
        if (end < m_text.size() && m_text.at(end) == u'.' && digitAt(end + 1))
            end = digitsFrom(end + 1);
        if (end < m_text.size() && (m_text.at(end) == u'e' || m_text.at(end) == u'E')) {
            // Looks ahead without moving the end, so an e without digits, as in 2e+, stays unread.
            qsizetype exponent = end + 1;
            if (exponent < m_text.size() && (m_text.at(exponent) == u'+' || m_text.at(exponent) == u'-'))
                ++exponent;
            if (digitAt(exponent))
                end = digitsFrom(exponent);
        }
        TaxJsonValue value;
        value.m_kind = Kind::Number;
        // The written form is kept, so 1.50 does not turn into 1.5.
        value.m_text = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        return value;
    }

    TaxJsonValue readWord()
    {
        TaxJsonValue value;
        for (const QString &word : {u"true"_s, u"false"_s, u"null"_s}) {
            // Only the start is compared; letters that follow the word are left for the caller,
            // which finds no comma or bracket there and fails.
            if (QStringView(m_text).mid(m_pos).startsWith(word)) {
                m_pos += word.size();
                value.m_kind = word == u"null"_s ? Kind::Null : Kind::Bool;
                value.m_text = word == u"null"_s ? QString() : word;
                return value;
            }
        }
        fail("unexpected character");
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

TaxJsonValue TaxJsonValue::string(const QString &text)
{
    TaxJsonValue value;
    value.m_kind = Kind::String;
    value.m_text = text;
    return value;
}

TaxJsonValue TaxJsonValue::parse(const QString &text)
{
    return Reader(text).document();
}

const TaxJsonValue *TaxJsonValue::member(const QString &name) const
{
    // Values that are not objects have no members, so they fall through to nullptr without a check
    // of the kind.
    for (const auto &[key, value] : m_members)
        if (key == name)
            return &value;
    return nullptr;
}

const TaxJsonValue &TaxJsonValue::at(const QString &path) const
{
    // A step is either a name without dots and brackets or an index in brackets: a.b[0].c gives a,
    // b, 0, c. An empty path has no steps and returns this value itself.
    static const QRegularExpression step(u"([^.\\[\\]]+)|\\[([0-9]+)\\]"_s);
    const TaxJsonValue *value = this;
    auto steps = step.globalMatch(path);
    while (steps.hasNext()) {
        const QRegularExpressionMatch match = steps.next();
        if (match.capturedLength(1) > 0) {
            value = value->member(match.captured(1));
        } else {
            const qsizetype index = match.captured(2).toLongLong();
            value = value->m_kind == Kind::Array && index < value->m_items.size() ? &value->m_items.at(index) : nullptr;
        }
        // Tested after every step, because the next step goes through this pointer.
        if (!value)
            throw TaxDataError(QStringLiteral("JSON path not found: %1").arg(path).toStdString());
    }
    return *value;
}

QString TaxJsonValue::quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out.append(u"\\\""_s); break;
        case '\\': out.append(u"\\\\"_s); break;
        // JSON does not require the slash to be escaped, but the tax system's form has it, so the
        // signed and sent texts depend on this line.
        case '/': out.append(u"\\/"_s); break;
        case '\b': out.append(u"\\b"_s); break;
        case '\f': out.append(u"\\f"_s); break;
        case '\n': out.append(u"\\n"_s); break;
        case '\r': out.append(u"\\r"_s); break;
        case '\t': out.append(u"\\t"_s); break;
        default: out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

QString TaxJsonValue::compact() const
{
    QString out;
    write(out, 0, 0);
    return out;
}

QString TaxJsonValue::indented() const
{
    QString out;
    write(out, 4, 0);
    return out;
}

void TaxJsonValue::write(QString &out, int indent, int level) const
{
    // With indent 4 at level 1 the items start on a new line after 8 blanks and the closing
    // bracket after 4. With indent 0 both are empty, which gives the compact form from the same
    // code.
    const QString inner = indent > 0 ? u"\n"_s + QString(indent * (level + 1), u' ') : QString();
    const QString outer = indent > 0 ? u"\n"_s + QString(indent * level, u' ') : QString();
    switch (m_kind) {
    case Kind::Null: out.append(u"null"_s); return;
    case Kind::Bool:
    case Kind::Number: out.append(m_text); return;
    case Kind::String: out.append(quoted(m_text)); return;
    case Kind::Array:
        out.append(u'[');
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            out.append(i > 0 ? u","_s + inner : inner);
            m_items.at(i).write(out, indent, level + 1);
        }
        // An empty array stays [] with no line break inside.
        out.append(m_items.isEmpty() ? QString() : outer).append(u']');
        return;
    case Kind::Object:
        out.append(u'{');
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            out.append(i > 0 ? u","_s + inner : inner);
            out.append(quoted(m_members.at(i).first)).append(indent > 0 ? u": "_s : u":"_s);
            m_members.at(i).second.write(out, indent, level + 1);
        }
        out.append(m_members.isEmpty() ? QString() : outer).append(u'}');
        return;
    }
}
