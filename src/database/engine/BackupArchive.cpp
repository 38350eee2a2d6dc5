/*
 * Packs one backup file into a zip through libzip and unpacks it again. Both directions write
 * under a temporary name in the destination folder and rename at the end: create derives that name
 * from the archive's, extract takes a random one. Detected failures go through fail, which throws,
 * so the libzip handles sit in unique_ptrs that free them on the way out. extract checks the entry
 * count, the name and the declared size before it opens the entry, and copyEntry then holds the
 * data to that size.
 */
#include "BackupArchive.h"

#include "platform/files/ZipErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <memory>

namespace {

[[noreturn]] void fail(const QString &what)
{
    throw BackupArchive::Error(what.toStdString());
}

struct ArchiveCloser
{
    // zip_discard drops pending changes, where zip_close would write them: an exception halfway
    // through create must not produce an archive.
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(const QString &path, int flags)
{
    int code = 0;
    // With no handle to ask for an error text, the reason for a failed open comes back through
    // code.
    zip_t *z = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!z)
        fail(QStringLiteral("Cannot open %1: %2").arg(path, zipErrorText(code)));
    return Archive(z);
}

QString temporaryBeside(const QString &file)
{
    return file + QStringLiteral(".part");
}

} // namespace

bool BackupArchive::isBareBackupName(const QString &entryName)
{
    // Separators and the colon are refused on every platform, since an archive may have been made
    // on another one. The ".." test looks anywhere in the name, so "a..b.bak" is refused too.
    if (entryName.isEmpty() || entryName.contains(QLatin1Char('/')) || entryName.contains(QLatin1Char('\\'))
        || entryName.contains(QLatin1Char(':')) || entryName.contains(QStringLiteral("..")))
        return false;
    // ".bak" alone names no backup.
    return entryName.size() > 4 && entryName.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive);
}

void BackupArchive::create(const QString &sourceFile, const QString &archiveFile)
{
    const QString partial = temporaryBeside(archiveFile);
    QFile::remove(partial);
    {
        Archive z = openArchive(partial, ZIP_CREATE | ZIP_TRUNCATE);
        // 0 and -1 mean from the start to the end of the file. libzip reads it only when zip_close
        // runs, so the source file must stay in place until then.
        zip_source_t *source = zip_source_file(z.get(), QFile::encodeName(sourceFile).constData(), 0, -1);
        if (!source)
            fail(QStringLiteral("Cannot read %1: %2").arg(sourceFile, QString::fromUtf8(zip_strerror(z.get()))));
        const QByteArray entry = QFileInfo(sourceFile).fileName().toUtf8();
        const zip_int64_t index = zip_file_add(z.get(), entry.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // A successful zip_file_add takes ownership of the source; only after a failed one is
            // it still ours to free.
            zip_source_free(source);
            fail(QStringLiteral("Cannot add %1: %2").arg(sourceFile, QString::fromUtf8(zip_strerror(z.get()))));
        }
        zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        // The reading, deflating and writing happen here, so a full disk shows up at this call.
        // After a failure the handle is still valid and Archive discards it; after success it must
        // be released, or it would be freed twice.
        if (zip_close(z.get()) != 0) {
            const QString why = QString::fromUtf8(zip_strerror(z.get()));
            QFile::remove(partial);
            fail(QStringLiteral("Cannot write %1: %2").arg(archiveFile, why));
        }
        (void)z.release();   // zip_close freed it
    }
    // QFile::rename refuses a target that exists, so the older archive has to go first.
    QFile::remove(archiveFile);
    if (!QFile::rename(partial, archiveFile)) {
        QFile::remove(partial);
        fail(QStringLiteral("Cannot name the archive %1").arg(archiveFile));
    }
}

namespace {

struct EntryCloser
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The entry's name, or the name with "-2", "-3", … before ".bak" when a file
// of that name is already there: an existing backup is never replaced.
QString freeTargetFor(const QDir &folder, const QString &name)
{
    // Relies on isBareBackupName having passed: the last four characters are then ".bak" in some
    // letter case. With "A.BAK" taken, the next candidate is "A-2.bak".
    const QString base = name.left(name.size() - 4);
    QString candidate = name;
    for (int n = 2; folder.exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1.bak").arg(n);
    return folder.filePath(candidate);
}

// Copies at most `declared` bytes; more than the archive declared is damage.
void copyEntry(zip_file_t *entry, QFile &out, zip_uint64_t declared, const QString &name)
{
    char buffer[64 * 1024];
    zip_uint64_t written = 0;
    zip_int64_t got = 0;
    // zip_fread gives 0 at the end and a negative value on an error; both leave the loop and are
    // told apart below it.
    while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        written += zip_uint64_t(got);
        // Tested before the write, so the file on disk never grows past the declared size.
        if (written > declared)
            fail(QStringLiteral("%1 holds more than its archive declares").arg(name));
        if (out.write(buffer, got) != got)
            fail(QStringLiteral("Cannot write %1: %2").arg(out.fileName(), out.errorString()));
    }
    // An entry that ends early fails as well: 90 bytes read where 100 were declared is damage.
    if (got < 0 || written != declared)
        fail(QStringLiteral("Cannot extract %1: the archive is damaged").arg(name));
}

} // namespace

QString BackupArchive::extract(const QString &archiveFile)
{
    Archive z = openArchive(archiveFile, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    if (count != 1)
        fail(QStringLiteral("%1 holds %2 entries; a backup archive holds one").arg(archiveFile).arg(count));
    // A null name from libzip becomes an empty string, which the next check refuses.
    const QString name = QString::fromUtf8(zip_get_name(z.get(), 0, ZIP_FL_ENC_GUESS));
    if (!isBareBackupName(name))
        fail(QStringLiteral("%1 holds an entry that is not a bare backup file name").arg(archiveFile));

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(z.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        fail(QStringLiteral("%1 does not declare the size of its backup").arg(archiveFile));
    const QDir folder = QFileInfo(archiveFile).absoluteDir();
    // bytesAvailable is negative when the volume cannot be queried; then only the cap applies.
    const qint64 room = QStorageInfo(folder).bytesAvailable();
    if (stat.size > zip_uint64_t(kMaxBackupBytes) || (room >= 0 && stat.size > zip_uint64_t(room)))
        fail(QStringLiteral("%1 declares a backup of %2 bytes, more than there is room for").arg(name).arg(stat.size));

    Entry entry(zip_fopen_index(z.get(), 0, 0));
    if (!entry)
        fail(QStringLiteral("Cannot read %1: %2").arg(name, QString::fromUtf8(zip_strerror(z.get()))));
    // Written under a fresh temporary name, then given a name no file has.
    QTemporaryFile out(folder.filePath(QStringLiteral("extract-XXXXXX.part")));
    if (!out.open())
        fail(QStringLiteral("Cannot write in %1: %2").arg(folder.path(), out.errorString()));
    copyEntry(entry.get(), out, stat.size, name);
    // QFile buffers its writes, so an error may surface only when the rest is flushed.
    if (!out.flush())
        fail(QStringLiteral("Cannot write %1: %2").arg(out.fileName(), out.errorString()));
    const QString target = freeTargetFor(folder, name);
    if (!out.rename(target))
        fail(QStringLiteral("Cannot name %1: %2").arg(target, out.errorString()));
    // Until here the temporary file deletes itself whenever something throws. It follows the
    // rename, so without this line its destructor would delete the finished backup.
    out.setAutoRemove(false);
    return target;
}
