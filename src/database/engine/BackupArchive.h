#pragma once

#include <QString>
#include <stdexcept>

// The zip archive of one backup file. Archives are written under a
// temporary name and renamed, so no half-written archive carries the final
// name. Extraction takes only the backup an archive is meant to hold: one
// entry, a bare file name ending ".bak"; an archive with any other entry
// (an absolute name, a "..", a folder, a second file, a bare ".bak") is
// refused before anything is written. So is a backup larger than the free
// space or the cap; an entry that holds more than it declares stops there.
class BackupArchive
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Adds the file under its own name, deflated. Replaces an older archive.
    static void create(const QString &sourceFile, const QString &archiveFile);
    static constexpr qint64 kMaxBackupBytes = qint64(64) * 1024 * 1024 * 1024;

    // Extracts the backup into the archive's folder; answers its path. An
    // existing file of that name stays: the backup takes the next free name.
    static QString extract(const QString &archiveFile);
    // Whether an entry name is a bare backup file name.
    static bool isBareBackupName(const QString &entryName);
};
