/*
 * Reads and writes small setting files as whole texts. Reading takes a bounded number of bytes and
 * then settles the encoding by trial; writing builds all the bytes first and replaces the file in
 * one step.
 */
#include "PlainTextFile.h"

#include "platform/files/BoundedRead.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <stdexcept>

namespace {

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // UTF-8 goes first because it can fail: Persian text in a single-byte code page is rarely
    // valid UTF-8, while a single-byte decoder would accept UTF-8 and garble it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8(bytes);
    if (!utf8.hasError())
        return asUtf8;
    // Earlier versions wrote the Windows code page of Persian systems.
    QStringDecoder arabic("windows-1256");
    // Whether this code page is available depends on the Qt build; Latin-1 accepts any bytes.
    if (arabic.isValid())
        return arabic(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString PlainTextFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    // These files hold a path or a number or two.
    constexpr qint64 kMaxBytes = 64 * 1024;
    const auto bytes = BoundedRead::readAtMost(file, kMaxBytes);
    if (!bytes)
        throw std::runtime_error(QStringLiteral("%1 is larger than a setting file can be").arg(path).toStdString());
    return decode(*bytes);
}

void PlainTextFile::write(const QString &path, const QStringList &lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    // The old file stays untouched unless commit() succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
