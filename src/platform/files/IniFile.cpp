#include "IniFile.h"

#include "IniFileError.h"

#include "BoundedRead.h"

#include <QFile>
#include <QSaveFile>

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

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName), m_lines(TextFileLines())
{
    QFile file(fileName);
    if (!file.exists())
        return;
    // A file that cannot be read, or is too large, or is no text is left
    // alone: writing it would lose what it holds.
    m_existed = true;
    m_lines.reset();
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (const auto bytes = BoundedRead::readAtMost(file, kMaxBytes))
        m_lines = TextFileLines::fromBytes(*bytes);
}

IniFile::Position IniFile::locate(const QString &section, const QString &key) const
{
    Position at;
    if (!m_lines)
        return at;
    const TextFileLines &all = lines();
    for (int i = 0; i < all.size(); ++i) {
        const auto header = sectionOf(all.text(i));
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
        const auto line = keyOf(all.text(i));
        if (line && sameName(line->key, key))
            at.key = i;
    }
    if (at.section >= 0)
        at.sectionEnd = all.size();
    return at;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Position at = locate(section, key);
    if (at.key < 0)
        return std::nullopt;
    return keyOf(lines().text(at.key))->value;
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
    if (!m_lines)
        return;

    const Position at = locate(section, key);
    if (at.key >= 0) {
        lines().replace(at.key, keyOf(lines().text(at.key))->key + QLatin1Char('=') + flat);
        return;
    }
    const QString line = key + QLatin1Char('=') + flat;
    if (at.section < 0) {
        append(QLatin1Char('[') + section + QLatin1Char(']'));
        append(line);
        return;
    }
    // After the section's last line that is not blank, so that the blank line
    // separating it from the next section stays where it was.
    int insertAt = at.sectionEnd;
    while (insertAt - 1 > at.section && lines().text(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    lines().insert(insertAt, line);
}

void IniFile::append(const QString &line)
{
    lines().insert(lines().size(), line);
}

void IniFile::replaceSection(const QString &section, const QList<QPair<QString, QString>> &keys)
{
    if (!m_lines)
        return;
    bool inside = false;
    for (int i = 0; i < lines().size();) {
        if (const auto header = sectionOf(lines().text(i)))
            inside = sameName(*header, section);
        if (inside)
            lines().remove(i);
        else
            ++i;
    }
    append(QLatin1Char('[') + section + QLatin1Char(']'));
    for (const auto &[key, value] : keys)
        writeString(section, key, value);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::save()
{
    if (!m_lines)
        throw IniFileError(QStringLiteral("فایل تنظیمات \u2068%1\u2069 متنی نیست و تغییری در آن داده نشد")
                               .arg(m_fileName));
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(true);
    const QByteArray bytes = lines().toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(QStringLiteral("Cannot write the settings file %1: %2").arg(m_fileName, file.errorString()));
    m_existed = true;
}
