#pragma once

#include "TextFileLines.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// One INI file in the Windows layout: "[Section]" lines, "key=value" lines,
// ";" comments. Section and key names compare without regard to case and the
// first occurrence wins, as the Windows profile functions do. The text is
// UTF-8, or what its byte-order mark names (TextFileLines), so Persian names
// and values are stored as they are, unlike QSettings' INI format which
// escapes them.
//
// The file is read once when the object is made; changes stay in memory
// until save(), which writes the changed lines and keeps every other byte as
// it was (comments in any code page, unknown sections, line breaks, spelling
// of existing keys). A file that is not text, or larger than any settings
// file, holds no keys and is never written.
class IniFile
{
public:
    explicit IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }
    // Whether the file existed (and was read) when the object was made.
    bool existed() const { return m_existed; }
    // Whether the file is one this class reads and writes: a missing file
    // is, a binary or huge one is not.
    bool isText() const { return m_lines.has_value(); }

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

    // Removes every section of the name and adds it anew at the end of the
    // file with the given keys, so that no key of an older version survives.
    void replaceSection(const QString &section, const QList<QPair<QString, QString>> &keys);

    // Writes the file (created when missing; its folder must exist).
    // Throws IniFileError when the file cannot be written or is not text.
    void save();

    // Settings files are small; anything larger is not one.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

private:
    struct Position { int section = -1; int key = -1; int sectionEnd = -1; };
    Position locate(const QString &section, const QString &key) const;

    const TextFileLines &lines() const { return *m_lines; }
    TextFileLines &lines() { return *m_lines; }
    void append(const QString &line);

    QString m_fileName;
    std::optional<TextFileLines> m_lines;   // empty: not a text file
    bool m_existed = false;
};
