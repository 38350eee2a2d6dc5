#include "BackupArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {

[[noreturn]] void fail(const QString &what)
{
    throw BackupArchive::Error(what.toStdString());
}

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

struct ArchiveCloser
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(const QString &path, int flags)
{
    int code = 0;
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
    if (entryName.isEmpty() || entryName.contains(QLatin1Char('/')) || entryName.contains(QLatin1Char('\\'))
        || entryName.contains(QLatin1Char(':')) || entryName.contains(QStringLiteral("..")))
        return false;
    return entryName.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive);
}

void BackupArchive::create(const QString &sourceFile, const QString &archiveFile)
{
    const QString partial = temporaryBeside(archiveFile);
    QFile::remove(partial);
    {
        Archive z = openArchive(partial, ZIP_CREATE | ZIP_TRUNCATE);
        zip_source_t *source = zip_source_file(z.get(), QFile::encodeName(sourceFile).constData(), 0, -1);
        if (!source)
            fail(QStringLiteral("Cannot read %1: %2").arg(sourceFile, QString::fromUtf8(zip_strerror(z.get()))));
        const QByteArray entry = QFileInfo(sourceFile).fileName().toUtf8();
        const zip_int64_t index = zip_file_add(z.get(), entry.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            fail(QStringLiteral("Cannot add %1: %2").arg(sourceFile, QString::fromUtf8(zip_strerror(z.get()))));
        }
        zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        if (zip_close(z.get()) != 0) {
            const QString why = QString::fromUtf8(zip_strerror(z.get()));
            QFile::remove(partial);
            fail(QStringLiteral("Cannot write %1: %2").arg(archiveFile, why));
        }
        (void)z.release();   // zip_close freed it
    }
    QFile::remove(archiveFile);
    if (!QFile::rename(partial, archiveFile)) {
        QFile::remove(partial);
        fail(QStringLiteral("Cannot name the archive %1").arg(archiveFile));
    }
}

QString BackupArchive::extract(const QString &archiveFile)
{
    Archive z = openArchive(archiveFile, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    if (count != 1)
        fail(QStringLiteral("%1 holds %2 entries; a backup archive holds one").arg(archiveFile).arg(count));
    const QString name = QString::fromUtf8(zip_get_name(z.get(), 0, ZIP_FL_ENC_GUESS));
    if (!isBareBackupName(name))
        fail(QStringLiteral("%1 holds an entry that is not a bare backup file name").arg(archiveFile));

    const QString target = QFileInfo(archiveFile).absoluteDir().filePath(name);
    zip_file_t *entry = zip_fopen_index(z.get(), 0, 0);
    if (!entry)
        fail(QStringLiteral("Cannot read %1: %2").arg(name, QString::fromUtf8(zip_strerror(z.get()))));
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    char buffer[64 * 1024];
    zip_int64_t got = 0;
    while (ok && (got = zip_fread(entry, buffer, sizeof buffer)) > 0)
        ok = out.write(buffer, got) == got;
    ok = ok && got == 0;
    zip_fclose(entry);
    if (!ok) {
        out.cancelWriting();
        fail(QStringLiteral("Cannot extract %1 from %2").arg(name, archiveFile));
    }
    if (!out.commit())
        fail(QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    return target;
}
