#include "IniFile.h"

#include "IniFileError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>

namespace {

// "[Name]" → "Name"; nothing for any other line. A header without its closing
// bracket still names a section, as the Windows profile functions read it.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine { QString key; QString value; };

std::optional<KeyLine> keyOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return std::nullopt;
    QString value = t.mid(eq + 1).trimmed();
    const bool quoted = value.size() >= 2 && value.front() == value.back()
                        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''));
    if (quoted)
        value = value.mid(1, value.size() - 2);
    return KeyLine{t.left(eq).trimmed(), value};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList decodeLines(const QByteArray &bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decode(encoding);   // drops the byte-order mark
    QStringList lines = QString(decode(bytes)).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the line break that ends the file
    return lines;
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
    QFile file(fileName);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        m_existed = true;
        m_lines = decodeLines(file.readAll());
    }
}

IniFile::Position IniFile::locate(const QString &section, const QString &key) const
{
    Position at;
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto header = sectionOf(m_lines.at(i));
        if (header) {
            if (at.section >= 0) {
                at.sectionEnd = i;
                return at;
            }
            if (sameName(*header, section))
                at.section = i;
            continue;
        }
        if (at.section < 0 || at.key >= 0)
            continue;
        const auto line = keyOf(m_lines.at(i));
        if (line && sameName(line->key, key))
            at.key = i;
    }
    if (at.section >= 0)
        at.sectionEnd = int(m_lines.size());
    return at;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Position at = locate(section, key);
    if (at.key < 0)
        return std::nullopt;
    return keyOf(m_lines.at(at.key))->value;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = value(section, key);
    if (!text)
        return defaultValue;
    bool ok = false;
    const int number = text->toInt(&ok, 10);
    return ok ? number : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside the value would start a line of its own and could
    // plant a key or a section; the format keeps a value on one line.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const Position at = locate(section, key);
    if (at.key >= 0) {
        m_lines[at.key] = keyOf(m_lines.at(at.key))->key + QLatin1Char('=') + flat;
        return;
    }
    const QString line = key + QLatin1Char('=') + flat;
    if (at.section < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    // After the section's last line that is not blank, so that the blank line
    // separating it from the next section stays where it was.
    int insertAt = at.sectionEnd;
    while (insertAt - 1 > at.section && m_lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, line);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::save()
{
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(true);
    QByteArray bytes;
    for (const QString &line : std::as_const(m_lines))
        bytes += line.toUtf8() + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(QStringLiteral("Cannot write the settings file %1: %2").arg(m_fileName, file.errorString()));
    m_existed = true;
}
