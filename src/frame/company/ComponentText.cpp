/*
 * Turns the component notation into a tree of objects and values, and such a tree back into text.
 * Parsing is recursive descent over one cursor: object() reads properties and calls itself for
 * children, value() calls itself for lists, and the smaller readers each leave the cursor just
 * after what they took. An error found by the Reader ends the parse with an exception naming the
 * cursor's line. Writing walks the tree the same way and appends to a single string.
 */
#include "ComponentText.h"

namespace {

// Deeper nesting than any list the program writes is damage; stopping there
// keeps a damaged file from exhausting the stack.
constexpr int kMaxDepth = 64;

// The dot belongs to a name, so a dotted property such as Font.Name is read as one word.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// A reader over the whole text; whitespace and line breaks separate tokens.
class Reader
{
public:
    // Only a reference is kept: the text must outlive the Reader.
    explicit Reader(const QString &text) : m_text(text) {}

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_text.size();
    }
    // Moves past whitespace for good but leaves the character itself; a null QChar means the text
    // has ended.
    QChar peek()
    {
        skipSpace();
        return m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
    }
    void expect(QChar c)
    {
        if (peek() != c)
            fail(QStringLiteral("'%1' expected").arg(c));
        ++m_pos;
    }
    QString name()
    {
        skipSpace();
        const int start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text.at(m_pos)))
            ++m_pos;
        if (m_pos == start)
            fail(QStringLiteral("a name expected"));
        return m_text.mid(start, m_pos - start);
    }
    // The next word without consuming it.
    QString peekName()
    {
        // The cursor returns to where it was, before the whitespace too. The word is empty at the
        // end of the text or in front of a symbol.
        const int saved = m_pos;
        skipSpace();
        int end = m_pos;
        while (end < m_text.size() && isNameChar(m_text.at(end)))
            ++end;
        const QString word = m_text.mid(m_pos, end - m_pos);
        m_pos = saved;
        return word;
    }

    ComponentText::Object object()
    {
        // Held until the call returns, so the depth counts the objects and lists open at this
        // moment, not all those read. The root is level 1, and the 65th open level fails.
        const Nesting nesting(*this);
        const QString keyword = name();
        if (keyword.compare(QLatin1String("object"), Qt::CaseInsensitive) != 0
            && keyword.compare(QLatin1String("inherited"), Qt::CaseInsensitive) != 0
            && keyword.compare(QLatin1String("inline"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("'object' expected"));
        ComponentText::Object obj;
        obj.name = name();
        // "object Grid: TGrid" gives a name and a class. In "object TGrid" the only word is the
        // class, so it moves over to className and the name stays empty.
        if (peek() == QLatin1Char(':')) {
            ++m_pos;
            obj.className = name();
        } else {
            obj.className = obj.name;
            obj.name.clear();
        }
        for (;;) {
            const QString word = peekName();
            // The closing and opening keywords are tested before a property is assumed, so none of
            // them can serve as a property name.
            if (word.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
                name();
                return obj;
            }
            if (word.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0
                || word.compare(QLatin1String("inherited"), Qt::CaseInsensitive) == 0
                || word.compare(QLatin1String("inline"), Qt::CaseInsensitive) == 0) {
                obj.children << object();
                continue;
            }
            // At the end of the text peekName() gives an empty word that matches no keyword.
            // Testing here reports the missing "end"; otherwise name() would complain about a
            // missing name.
            if (atEnd())
                fail(QStringLiteral("'end' expected"));
            const QString property = name();
            expect(QLatin1Char('='));
            obj.properties.append({property, value()});
        }
    }

    ComponentText::Value value()
    {
        // peek() leaves the cursor on the first character of the value, which number(), text() and
        // name() rely on.
        const QChar c = peek();
        if (c == QLatin1Char('(')) {
            const Nesting nesting(*this);
            ++m_pos;
            QList<ComponentText::Value> items;
            // Items have no separator but whitespace: "(1 2)" holds two numbers and "()" none. At
            // the end of the text peek() never equals the parenthesis, so the atEnd() test is what
            // stops the loop.
            while (peek() != QLatin1Char(')')) {
                if (atEnd())
                    fail(QStringLiteral("')' expected"));
                items << value();
            }
            ++m_pos;
            return ComponentText::Value::ofList(items);
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
            return ComponentText::Value::ofText(text());
        if (c == QLatin1Char('-') || c == QLatin1Char('+') || c.isDigit())
            return number();
        if (c.isLetter() || c == QLatin1Char('_'))
            return ComponentText::Value::ofIdentifier(name());
        fail(QStringLiteral("a value expected"));
    }

private:
    // One level of objects or lists, counted while it is read.
    class Nesting
    {
    public:
        explicit Nesting(Reader &reader) : m_reader(reader)
        {
            // When this throws, the destructor does not run and the count stays raised; that has
            // no effect, as the exception also ends the Reader in parse().
            if (++m_reader.m_depth > kMaxDepth)
                m_reader.fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth));
        }
        ~Nesting() { --m_reader.m_depth; }
        // A copy would lower the depth a second time when destroyed.
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Reader &m_reader;
    };

    ComponentText::Value number()
    {
        const int start = m_pos;
        // The first character, a digit or a sign, was already checked by value(). The number stays
        // text, so "1.50" is written back as "1.50" with no rounding.
        ++m_pos;
        while (m_pos < m_text.size()
               && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')
                   || m_text.at(m_pos) == QLatin1Char('e') || m_text.at(m_pos) == QLatin1Char('E')))
            ++m_pos;
        return {ComponentText::Value::Kind::Number, m_text.mid(start, m_pos - start), {}};
    }

    // Quoted pieces and #codes, joined; " +" continues on the next line.
    QString text()
    {
        QString out;
        for (;;) {
            // Looks at the character right at the cursor, without skipping space: pieces join only
            // when they touch, as in 'a'#13'b'. After a space only "+" continues the text, so ('a'
            // 'b') stays a list of two texts.
            const QChar c = m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
            if (c == QLatin1Char('\'')) {
                out += quoted();
            } else if (c == QLatin1Char('#')) {
                out += code();
            } else if (peek() == QLatin1Char('+')) {
                ++m_pos;
                skipSpace();
                // The cursor must stand on a new piece here, since the next round reads it without
                // skipping space.
                const QChar next = m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
                if (next != QLatin1Char('\'') && next != QLatin1Char('#'))
                    fail(QStringLiteral("a text expected after '+'"));
            } else {
                return out;
            }
        }
    }
    QString quoted()
    {
        QString out;
        ++m_pos;
        for (;;) {
            // A text may not run over a line break; a long one is closed and continued after "+".
            if (m_pos >= m_text.size() || m_text.at(m_pos) == QLatin1Char('\n'))
                fail(QStringLiteral("unterminated text"));
            const QChar c = m_text.at(m_pos++);
            if (c != QLatin1Char('\'')) {
                out += c;
                continue;
            }
            // Two quotes in a row stand for one, so 'it''s' gives it's; a single quote ends the
            // piece.
            if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\'')) {
                out += c;
                ++m_pos;
                continue;
            }
            return out;
        }
    }
    QString code()
    {
        ++m_pos;
        const int start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit())
            ++m_pos;
        bool ok = false;
        const uint value = m_text.mid(start, m_pos - start).toUInt(&ok);
        // One code fills one UTF-16 unit, hence the limit. A character beyond that range comes as
        // two codes, as quote() writes it: U+1F600 is #55357#56832. A "#" without digits fails in
        // toUInt.
        if (!ok || value > 0xFFFF)
            fail(QStringLiteral("a character code expected"));
        return QString(QChar(char16_t(value)));
    }

    [[noreturn]] void fail(const QString &what) const
    {
        const int line = int(m_text.left(m_pos).count(QLatin1Char('\n'))) + 1;
        throw ComponentText::Error(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString());
    }

    const QString &m_text;
    int m_pos = 0;
    int m_depth = 0;
};

const QString kEol = QStringLiteral("\r\n");

QString indent(int level)
{
    return QString(level * 2, QLatin1Char(' '));
}

// Numbers and identifiers go out as they are, so their text must already be a valid token. List
// items each start a new line one level deeper, and the closing parenthesis follows the last item
// directly.
void writeValue(const ComponentText::Value &v, int level, QString &out)
{
    switch (v.kind) {
    case ComponentText::Value::Kind::Text:
        out += ComponentText::quote(v.text);
        return;
    case ComponentText::Value::Kind::Number:
    case ComponentText::Value::Kind::Identifier:
        out += v.text;
        return;
    case ComponentText::Value::Kind::List:
        out += QLatin1Char('(');
        for (const ComponentText::Value &item : v.items) {
            out += kEol + indent(level + 1);
            writeValue(item, level + 1, out);
        }
        out += QLatin1Char(')');
        return;
    }
}

void writeObject(const ComponentText::Object &obj, int level, QString &out)
{
    out += indent(level) + QStringLiteral("object ") + obj.name + QStringLiteral(": ") + obj.className + kEol;
    for (const auto &p : obj.properties) {
        out += indent(level + 1) + p.first + QStringLiteral(" = ");
        writeValue(p.second, level + 1, out);
        out += kEol;
    }
    for (const ComponentText::Object &child : obj.children)
        writeObject(child, level + 1, out);
    out += indent(level) + QStringLiteral("end") + kEol;
}

} // namespace

// Names compare without case and the first of several equal ones wins. The pointer leads into this
// object's own list: it is valid only while that list is unchanged. Null means there is no such
// property.
const ComponentText::Value *ComponentText::Object::property(const QString &propertyName) const
{
    for (const auto &p : properties)
        if (p.first.compare(propertyName, Qt::CaseInsensitive) == 0)
            return &p.second;
    return nullptr;
}

// Searches the direct children only, not their descendants; the pointer has the same limits as
// that of property().
const ComponentText::Object *ComponentText::Object::child(const QString &childName) const
{
    for (const Object &c : children)
        if (c.name.compare(childName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ComponentText::Object ComponentText::parse(const QString &text)
{
    Reader reader(text);
    Object root = reader.object();
    // One root object is the whole text; a second object after it is an error.
    if (!reader.atEnd())
        throw Error("text after the last 'end'");
    return root;
}

QString ComponentText::write(const Object &root)
{
    QString out;
    writeObject(root, 0, out);
    return out;
}

QString ComponentText::quote(const QString &text)
{
    // An empty text still needs its two quotes, or no value would follow the "=".
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    bool open = false;
    for (const QChar c : text) {
        // Quotes are opened and closed as printable and other characters alternate: a, line feed,
        // b becomes 'a'#10'b'. The result is always one line, without "+" pieces.
        const bool printable = c.unicode() >= 32 && c.unicode() <= 126;
        if (printable && !open) {
            out += QLatin1Char('\'');
            open = true;
        } else if (!printable && open) {
            out += QLatin1Char('\'');
            open = false;
        }
        if (!printable)
            out += QLatin1Char('#') + QString::number(c.unicode());
        else if (c == QLatin1Char('\''))
            out += QStringLiteral("''");
        else
            out += c;
    }
    if (open)
        out += QLatin1Char('\'');
    return out;
}
