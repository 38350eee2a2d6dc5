#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The developers' tools of the upgrade form, without a screen: they cut the
// master scripts of the source folder into the numbered files the installer
// lays beside the program, scrambling the procedure and pre-update scripts
// with the update scripts' key. Each tool answers the lines of MemoError.
class UpgradeScriptTools
{
public:
    struct Folders
    {
        QString source;       // the master scripts ("VardaAcc-SP/")
        QString tables;       // CreateTB4DB
        QString preUpdate;    // UpDatePre
        QString procedures;   // UpDate4SP
    };

    UpgradeScriptTools(Folders folders, quint16 key);

    // The table scripts: prefix + "001.sql" on, first from "DBVarda-TB.sql",
    // numbering on with "DBVarda-DT.sql". The old files of the company
    // database prefix go first.
    QStringList tableScripts(const QString &prefix, const QString &oldFilesPrefix) const;
    // The pre-update script and the procedure scripts, each under the date
    // marker of the schema date given.
    QStringList procedureScripts(const QString &prefix, const QString &date) const;

    // Replaces the file by the lines in UTF-8 with a byte-order mark.
    static void writeWithByteOrderMark(const QString &file, const QStringList &lines);

    static QString numberedName(const QString &prefix, int number);
    // Deletes the files of the folder and its subfolders that match.
    static void deleteMatching(const QString &folder, const QString &pattern);

private:
    QString source(const char *name) const;
    static QString read(const QString &file);
    static void write(const QString &file, const QByteArray &bytes);
    void writeScrambled(const QString &file, const QString &text) const;
    int writeNumbered(const QString &folder, const QString &prefix, int from, const QStringList &pieces,
                      const QString &head = {}) const;

    Folders m_folders;
    quint16 m_key;
};
