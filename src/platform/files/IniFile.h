#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// One INI file in the Windows layout: "[Section]" lines, "key=value" lines,
// ";" comments. Section and key names compare without regard to case and the
// first occurrence wins, as the Windows profile functions do. The text is
// UTF-8 (a byte-order mark is honoured when present), so Persian names and
// values are stored as they are, unlike QSettings' INI format which escapes
// them.
//
// The file is read once when the object is made; changes stay in memory
// until save(), which rewrites the file as a whole and keeps every line it
// did not change (comments, unknown sections, spelling of existing keys).
class IniFile
{
public:
    explicit IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }
    // Whether the file existed (and was read) when the object was made.
    bool existed() const { return m_existed; }

    // The value of the key, trimmed and with surrounding quotes removed;
    // nothing when the section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal integers only (an optional sign, spaces around); anything else,
    // or a number outside the int range, answers the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // Replaces the key's value, adds the key at the end of its section, or
    // adds the section at the end of the file.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Writes the file (created when missing; its folder must exist).
    // Throws IniFileError when the file cannot be written.
    void save();

private:
    struct Position { int section = -1; int key = -1; int sectionEnd = -1; };
    Position locate(const QString &section, const QString &key) const;

    QString m_fileName;
    QStringList m_lines;
    bool m_existed = false;
};
