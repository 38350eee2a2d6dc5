/*
 * Cuts the master scripts of the source folder into numbered script files and answers report lines
 * for the form. Each of the two tools checks that a master exists, reads it whole, lets
 * UpgradeScriptCutter split it and writes the pieces through writeNumbered. Table scripts go out
 * as plain UTF-8, while the procedure and pre-update scripts are scrambled with m_key. A missing
 * main master ends in a "Not Found" report, but a file that cannot be read or written throws
 * DbError. Old files are deleted before the new ones are written, so a throw in between leaves the
 * target folder partly filled.
 */
#include "upkeep/UpgradeScriptTools.h"

#include "platform/data/DbError.h"
#include "platform/text/TextScrambler.h"
#include "upkeep/UpgradeScriptCutter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList finished(int count)
{
    return {QStringLiteral("Finish Create File"), QStringLiteral("ObjectCount:= %1").arg(count)};
}

QStringList notFound(const QString &prefix, int count)
{
    return {prefix + QStringLiteral("Not Found"), QStringLiteral("ObjectCount:= %1").arg(count)};
}

} // namespace

UpgradeScriptTools::UpgradeScriptTools(Folders folders, quint16 key) : m_folders(std::move(folders)), m_key(key) {}

QString UpgradeScriptTools::numberedName(const QString &prefix, int number)
{
    // Three digits is a minimum width: 7 gives "007.sql" after the prefix, while 1000 keeps its
    // four digits.
    return prefix + QStringLiteral("%1.sql").arg(number, 3, 10, QLatin1Char('0'));
}

void UpgradeScriptTools::deleteMatching(const QString &folder, const QString &pattern)
{
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    // The result of the removal is not looked at, so a file that cannot be deleted simply stays.
    while (it.hasNext())
        QFile::remove(it.next());
}

QString UpgradeScriptTools::source(const char *name) const
{
    return QDir(m_folders.source).filePath(QString::fromLatin1(name));
}

QString UpgradeScriptTools::read(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("فایل %1 خوانده نشد").arg(file));
    return QString::fromUtf8(f.readAll());
}

void UpgradeScriptTools::write(const QString &file, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);
    QFile f(file);
    // QFile buffers its writes, so the flush is what brings a full disk to light here instead of
    // in the destructor, where it would go unnoticed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw DbError(QStringLiteral("فایل %1 نوشته نشد").arg(file));
}

void UpgradeScriptTools::writeWithByteOrderMark(const QString &file, const QStringList &lines)
{
    write(file, QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

void UpgradeScriptTools::writeScrambled(const QString &file, const QString &text) const
{
    // Scrambling works on the text and the UTF-8 encoding follows, so a reader has to decode the
    // UTF-8 before it unscrambles.
    write(file, TextScrambler().PRO_EncStr(text, m_key).toUtf8());
}

// Writes the pieces as prefix + three-digit numbers from `from`; answers
// the next number.
int UpgradeScriptTools::writeNumbered(const QString &folder, const QString &prefix, int from,
                                      const QStringList &pieces, const QString &head) const
{
    int n = from;
    for (const QString &piece : pieces) {
        const QString file = QDir(folder).filePath(numberedName(prefix, n++));
        // The head also decides the format: without one the piece is written plain, with one it is
        // scrambled below that head.
        if (head.isEmpty())
            write(file, piece.toUtf8());
        else
            writeScrambled(file, head + QLatin1Char('\n') + piece);
    }
    return n;
}

QStringList UpgradeScriptTools::tableScripts(const QString &prefix, const QString &oldFilesPrefix) const
{
    int n = 1;
    const QString tables = source("DBVarda-TB.sql");
    if (QFileInfo::exists(tables)) {
        deleteMatching(m_folders.tables, oldFilesPrefix + QStringLiteral("*.sql"));
        n = writeNumbered(m_folders.tables, prefix, n, UpgradeScriptCutter::tablePieces(read(tables)));
    }
    const QString objects = source("DBVarda-DT.sql");
    // Pieces of the table master may already be written at this point; the report still says "Not
    // Found", because it speaks of this second master.
    if (!QFileInfo::exists(objects))
        return notFound(prefix, n);
    // Numbering goes on where the tables stopped: after 40 table pieces n is 41, and the first
    // further object becomes number 041.
    n = writeNumbered(m_folders.tables, prefix, n, UpgradeScriptCutter::objectPieces(read(objects)));
    return finished(n);
}

QStringList UpgradeScriptTools::procedureScripts(const QString &prefix, const QString &date) const
{
    const QString pre = source("DBVarda-Pre.sql");
    if (QFileInfo::exists(pre)) {
        deleteMatching(m_folders.preUpdate, QStringLiteral("*.sql"));
        writeScrambled(QDir(m_folders.preUpdate).filePath(QStringLiteral("DBVardaPre.sql")),
                       UpgradeScriptCutter::withoutDashes(read(pre)));
    }
    const QString procedures = source("DBVarda-SP.sql");
    if (!QFileInfo::exists(procedures))
        return notFound(prefix, 0);
    // Deleting comes after the check above, so a missing procedure master leaves the earlier
    // procedure scripts in place.
    deleteMatching(m_folders.procedures, QStringLiteral("DBVarda*.sql"));
    const QString head = UpgradeScriptCutter::markerLine(date);
    const QString drops = source("DropSpFn.sql");
    // Number 000 is written even without a drop script; it then holds just the marker line.
    writeScrambled(QDir(m_folders.procedures).filePath(QStringLiteral("DBVarda000.sql")),
                   head + QLatin1Char('\n') + (QFileInfo::exists(drops) ? read(drops) : QString()));
    const QStringList pieces = UpgradeScriptCutter::procedurePieces(read(procedures));
    writeNumbered(m_folders.procedures, prefix, 1, pieces, head);
    // The extra one counts DBVarda000.sql: 12 pieces are reported as 13.
    return finished(int(pieces.size()) + 1);
}
