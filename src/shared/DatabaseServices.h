#pragma once

#include "ServicePrompts.h"

#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>

class Database;
class DataSet;
class DatabaseServer;
class QComboBox;
class TForm_Pro;

// Server-level work beside the company connection: testing a connection to
// another company database, listing company databases, backing a company up
// into a file (zipped when asked) and dropping a database. It reads the
// current company and the installation from the shared procedure object and
// reports through it.
class DatabaseServices
{
public:
    // Result codes of PRO_Drop1DataBase
    enum DropResult {
        DropNoServer = 11,
        DropLookupFailed = 22,
        DropNoSuchDatabase = 33,
        DropHistoryFailed = 44,
        DropFailed = 55,
        DropDone = 111,
    };
    static constexpr int kListCompanies = 85214;   // @IdWork of AV_AllDBInSql
    static const QString kDoneText;      // "پشتیبان گیری انجام شد"
    static const QString kNotDoneText;   // "پشتیبان گیری انجام نشد"

    explicit DatabaseServices(TForm_Pro &pro);
    ~DatabaseServices();

    // Opens and closes the database on the current server and login, and
    // points the auxiliary connection of the procedure object at it.
    bool PRO_TS4Connection2DB(const QString &DBName_In);

    // Fills the combo with the company databases of the server (AV_AllDBInSql
    // through the given data set), optionally without the current one and
    // after the item "همه".
    void PRO_AllDBInSql2ComBo(QComboBox *RzCombo_4Work, DataSet &DataSP_4WorkThisPro, const QString &ColName_Value,
                              const QString &ColName_ID, bool TS4_ExceptThisDB, bool Add_AllItem_InFirst);

    // The database servers this computer can offer: the embedded engine.
    void Pro_ListAvailableSQLServers(QStringList &SqlServerName);

    // Backs DataBaseName4Use up through the caller's connection; answers the
    // result text (empty when the user declined to overwrite a file).
    QString PRO_BackUpDB(const QString &Address4BackUp, const QString &NameFile4BackUp,
                         const QString &DataBaseName4Use, Database &AdoCommand4Use, bool Ts4_ShowNotification,
                         bool Ts4_Compress, bool Ts4SqlEditIsEnter);

    // The backup of the current company when the program ends: prefix
    // "AtBk", the default folder, zipped, no notification; a backup that
    // was not made is shown with its reason, as the user is about to leave.
    void backUpOnExit(Database &companyConnection);

    // Why the last backup was not made (the engine's or the address's
    // text); empty after a backup that was made.
    QString lastFailure() const { return m_failure; }

    bool PRO_CompreesCreate(const QString &SourceFile, const QString &ArchiveFile);
    // Extracts the one backup file of the archive into the archive's folder.
    bool PRO_CompreesExtract(const QString &ArchiveFile);

    // Drops a database of the current server; answers a DropResult.
    int PRO_Drop1DataBase(const QString &DataBaseName_In);
    // The same on a named server and login (the creation of a company drops
    // on the server it created the database on).
    int dropOn(const DatabaseServer &server, const QString &DataBaseName_In);

    ServicePrompts prompts;
    std::function<QTime()> clock = [] { return QTime::currentTime(); };

private:
    QString backupTarget(const QString &address, const QString &prefix);
    bool clearOldBackup(const QString &file);
    QString backupFailed(const std::exception *error, bool notify, const QString &number);

    TForm_Pro &m_pro;
    QString m_failure;
};
