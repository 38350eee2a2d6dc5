#pragma once

#include <QString>
#include <QStringList>

// The small plain-text files of the installation ("ConfigCo.sys",
// "SysTypeDB.vlb", "SysDB.vlb"). They are written in UTF-8 with a byte-order
// mark and CR LF line ends; files of earlier versions, written in the
// system's Persian code page, still read.
class PlainTextFile
{
public:
    // Throws std::runtime_error when the file cannot be read.
    static QString read(const QString &path);
    // Each line followed by CR LF; written whole under a temporary name and
    // renamed. Throws std::runtime_error.
    static void write(const QString &path, const QStringList &lines);
};
