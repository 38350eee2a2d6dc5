#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <optional>

// The lines of a small text file, each with the very bytes it was read from,
// so that the file can be written back with only the changed lines differing.
//
// The encoding comes from the byte-order mark (UTF-8, UTF-16 or UTF-32 in
// either byte order) and is UTF-8 without one. A line of a file without a
// mark that is not valid UTF-8 (a comment in a Windows code page) is read as
// Latin-1 and written back untouched. New and changed lines take the file's
// encoding and its line break (CR LF for a new file).
//
// A file is not text when it holds a NUL character or, in UTF-16 or UTF-32,
// a broken code unit: fromBytes() refuses it, so it is never rewritten.
class TextFileLines
{
public:
    TextFileLines() = default;   // an empty new file
    static std::optional<TextFileLines> fromBytes(const QByteArray &bytes);

    int size() const { return int(m_lines.size()); }
    // The line's text without its line break.
    const QString &text(int line) const { return m_lines.at(line).text; }

    void replace(int line, const QString &text);
    void insert(int line, const QString &text);   // line == size() appends
    void remove(int line);

    QByteArray toBytes() const;

private:
    struct Line
    {
        QString text;
        QByteArray bytes;          // as read, or encoded when written; line break included
        bool hasBreak = true;      // only the last line of a file may lack one
    };

    QByteArray encoded(const QString &text) const;
    Line newLine(const QString &text) const;

    QList<Line> m_lines;
    QByteArray m_mark;   // the byte-order mark the file starts with, if any
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    QString m_lineBreak = QStringLiteral("\r\n");
};
