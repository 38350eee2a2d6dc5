/*
 * Tests connections to company databases, lists them in a combo, backs them up and drops them.
 * Server, login and current database name come from the shared TForm_Pro, and failures are
 * reported through prompts. Exceptions from connecting, dumping, zipping and dropping are caught
 * here and become a bool, a text or a code. A backup goes from choosing the file name, through the
 * check for an existing file and the dump, to the optional archive; m_failure carries the reason
 * of a failed one to backUpOnExit().
 */
#include "DatabaseServices.h"
#include "shared/CompanyServer.h"

#include "database/engine/BackupArchive.h"
#include "database/engine/BackupFileName.h"
#include "database/engine/CompanyId.h"
#include "database/engine/DatabaseServer.h"
#include "database/engine/EngineBackup.h"
#include "TForm_Pro.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString DatabaseServices::kDoneText = QStringLiteral("پشتیبان گیری انجام شد");
const QString DatabaseServices::kNotDoneText = QStringLiteral("پشتیبان گیری انجام نشد");

namespace {

const QString kBackupFailedText = QStringLiteral("Can Not Create BackUp Files");

// Either slash counts as an ending, so a Windows path does not get a second separator.
QString withSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The settings pg_dump needs for the database the caller names, on the
// server of the caller's connection.
ConnectionSettings backupSource(Database &db, const QString &database)
{
    // Checked ahead of both engine branches. The error quotes at most 60 characters, so an
    // overlong name cannot swell the message.
    if (!CompanyId::isDatabaseName(database))
        throw DbError(QStringLiteral("Not a company database name: %1").arg(database.left(60)));
    ConnectionSettings s = db.settings();
    // This branch does not compare the name with the connection's own database; it only redirects
    // the settings. The name is lowered to match PostgreSQL, which folds unquoted names to lower
    // case.
    if (db.dialect().isPostgres())
        return s.withDatabase(database.toLower());
    // The embedded copy is taken from the open connection, which must be
    // the database named.
    if (QFileInfo(s.filePath).completeBaseName().compare(database, Qt::CaseInsensitive) != 0)
        throw DbError(QStringLiteral("The connection is not to %1").arg(database));
    return s;
}

} // namespace

// The form is held by reference and must outlive this object.
DatabaseServices::DatabaseServices(TForm_Pro &pro) : prompts(ServicePrompts::of(pro)), m_pro(pro) {}

DatabaseServices::~DatabaseServices() = default;

bool DatabaseServices::PRO_TS4Connection2DB(const QString &DBName_In)
{
    try {
        // The auxiliary connection keeps pointing here, also when the test
        // fails, so its data set reopens against this database.
        const DatabaseServer server = CompanyServer::ofCurrentCompany(m_pro.Detail4Sql, m_pro.DetailsApp);
        m_pro.Connection4_LocalWork.point(server, DBName_In);
        server.openExisting(DBName_In);   // opened and closed again
        return true;
    } catch (const std::exception &e) {
        prompts.reportError(&e, false, QStringLiteral("Can Not Connect"), QStringLiteral("PRO_TS4Connection2DB"));
        return false;
    }
}

void DatabaseServices::PRO_AllDBInSql2ComBo(QComboBox *RzCombo_4Work, DataSet &DataSP_4WorkThisPro,
                                            const QString &ColName_Value, const QString &ColName_ID,
                                            bool TS4_ExceptThisDB, bool Add_AllItem_InFirst)
{
    DataSet &ds = DataSP_4WorkThisPro;
    try {
        // The data set belongs to the caller and may still carry the name filter of an earlier
        // call, which would hide a database from this list.
        ds.Close();
        ds.clearFilter();
        ds.Parameters().set(QStringLiteral("@NameDB"), m_pro.Detail4Sql.Part01_InitialCatalog);
        ds.Parameters().set(QStringLiteral("@IdWork"), kListCompanies);
        ds.Open();
        if (TS4_ExceptThisDB) {
            // Copied into the filter, because the filter stays on the data set after this function
            // returns.
            const QString current = m_pro.Detail4Sql.Initial_Catalog;
            ds.setFilter([current](const DataSet &row) {
                return row.FieldByName(QStringLiteral("Name")).AsString().compare(current, Qt::CaseInsensitive) != 0;
            });
        }
    } catch (const std::exception &e) {
        prompts.reportError(&e, false, QStringLiteral("Can Not Read Databases"), QStringLiteral("PRO_AllDBInSql2ComBo"));
        return;
    }
    // Reached only after a successful read, so a failed one leaves the combo's earlier items in
    // place.
    RzCombo_4Work->clear();
    if (Add_AllItem_InFirst)
        RzCombo_4Work->addItem(QStringLiteral("همه"), 0);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString text = ds.FieldByName(ColName_Value).AsString();
        // Texts of two characters or fewer, empty ones included, get no item.
        if (text.size() > 2)
            RzCombo_4Work->addItem(text, ds.FieldByName(ColName_ID).AsInteger());
    }
    ds.Close();
}

void DatabaseServices::Pro_ListAvailableSQLServers(QStringList &SqlServerName)
{
    // No server announces itself on the network here; a PostgreSQL server
    // is typed by the user.
    SqlServerName << DatabaseServer::embeddedServerText();
}

QString DatabaseServices::backupTarget(const QString &address, const QString &prefix)
{
    // An address of six characters or more is taken as the complete file name, and a shorter one
    // counts as not given. PRO_BackUpDB() repeats this test to choose between a counter and a
    // question, so the two limits must change together.
    if (address.size() >= 6)
        return address;
    TAppDetail &app = m_pro.DetailsApp;
    // The fallback is stored in the shared settings, so later calls use it too.
    if (app.AddressAutoCreateBackUp.size() < 6)
        app.AddressAutoCreateBackUp = app.BackUp2Folder;
    // The database name reaches the file name: only a company's own name may.
    const QString database = m_pro.Detail4Sql.Initial_Catalog;
    // The empty answer falls under the caller's minimum length, so the backup stops there with the
    // missing-address text.
    if (!CompanyId::isDatabaseName(database))
        return {};
    return BackupFileName::build(withSeparator(app.AddressAutoCreateBackUp), prefix, database, app.Tarikh_Main, clock());
}

// Answers whether the way is clear for a new file of that name.
bool DatabaseServices::clearOldBackup(const QString &file)
{
    if (!QFileInfo::exists(file))
        return true;
    const int answer = prompts.question(QStringLiteral("فایل پشتیبان با این نام وجود دارد") + QStringLiteral("\r\r")
                                            + QStringLiteral("روی فایل موجود بازنویسی گردد"),
                                        QStringLiteral("هشدار"), QStringLiteral("خیر"), QStringLiteral("بله"),
                                        mtWarning, 2);
    // Any answer but mrOk keeps the old file. PRO_BackUpDB() then ends with an empty result and an
    // empty m_failure, since declining is not treated as a failure.
    if (answer != mrOk)
        return false;
    if (QFile::remove(file))
        return true;
    prompts.message(QStringLiteral("فایل موجود پاک نشد"), QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
    return false;
}

// Logs the error, then delivers it in one of two ways: with notify set, a message box and an empty
// result; otherwise no message box, and kNotDoneText for the caller to act on.
QString DatabaseServices::backupFailed(const std::exception *error, bool notify, const QString &number)
{
    prompts.reportError(error, false, kBackupFailedText, number);
    if (notify) {
        prompts.message(kNotDoneText, QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
        return {};
    }
    return kNotDoneText;
}

// The result carries text only when notification is off: kDoneText, kNotDoneText or the
// missing-address text. With notification on, the message box tells the outcome and the result is
// empty on success as well as on failure, so a caller cannot read success from it.
QString DatabaseServices::PRO_BackUpDB(const QString &Address4BackUp, const QString &NameFile4BackUp,
                                       const QString &DataBaseName4Use, Database &AdoCommand4Use,
                                       bool Ts4_ShowNotification, bool Ts4_Compress, bool Ts4SqlEditIsEnter)
{
    // Every backup is a new file; nothing is ever appended to an old one.
    Q_UNUSED(Ts4SqlEditIsEnter);
    // Cleared at the start, so the reason of an earlier backup is not shown for this one.
    m_failure.clear();
    const QString address = Address4BackUp.trimmed();
    QString file = backupTarget(address, NameFile4BackUp);
    if (file.size() < 6) {
        const QString text = QStringLiteral("نشانی برای ذخیره فایل پشتیبان را مشخص نمایید");
        m_failure = text;
        if (Ts4_ShowNotification) {
            prompts.message(text, QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
            return {};
        }
        prompts.reportError(nullptr, false, kBackupFailedText, QStringLiteral("Error Address File Exists"));
        return text;
    }
    // A name of our own making never replaces an earlier backup (two exits
    // in one minute): it takes a counter. A name the user gave is asked about.
    if (address.size() < 6)
        file = BackupFileName::unused(file, Ts4_Compress);
    else if (!clearOldBackup(file))
        return {};
    // backupSource() is called inside the try because it throws for a name that is not a company
    // database or, on the embedded engine, not the one connected.
    try {
        QDir().mkpath(QFileInfo(file).absolutePath());
        EngineBackup::write(AdoCommand4Use, backupSource(AdoCommand4Use, DataBaseName4Use), file);
    } catch (const std::exception &e) {
        m_failure = QString::fromUtf8(e.what());
        return backupFailed(&e, Ts4_ShowNotification, QStringLiteral("Error Execute Sql"));
    }
    // The archive never replaces a file either; the backup then stays unzipped.
    const QString zip = BackupFileName::zipOf(file);
    // The tests run left to right, and the plain file is removed only once zipping has succeeded.
    // A failed zip is reported, yet the backup still counts as done, because the unzipped file
    // remains.
    if (Ts4_Compress && !QFileInfo::exists(zip) && PRO_CompreesCreate(file, zip))
        QFile::remove(file);
    if (Ts4_ShowNotification) {
        prompts.message(kDoneText, QStringLiteral("پیام"), QStringLiteral("ادامه"), mtInformation);
        return {};
    }
    return kDoneText;
}

void DatabaseServices::backUpOnExit(Database &companyConnection)
{
    // The empty address selects a name built in the default folder. Notification must be off, or
    // the result would be empty and the comparison with kDoneText would fail after a good backup.
    const QString result = PRO_BackUpDB(QString(), QStringLiteral("AtBk"), m_pro.Detail4Sql.Initial_Catalog,
                                        companyConnection, false, true, false);
    if (result == kDoneText)
        return;
    QString text = kNotDoneText;
    // The reason goes on a line of its own, and is skipped when it would only repeat the general
    // text.
    if (!m_failure.isEmpty() && m_failure != kNotDoneText)
        text += QStringLiteral("\r") + m_failure;
    prompts.message(text, QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

bool DatabaseServices::PRO_CompreesCreate(const QString &SourceFile, const QString &ArchiveFile)
{
    // Answering false instead of throwing lets PRO_BackUpDB() keep the unzipped file and finish.
    try {
        BackupArchive::create(SourceFile, ArchiveFile);
        return true;
    } catch (const std::exception &e) {
        prompts.reportError(&e, false, QStringLiteral("Can Not Compress"), QStringLiteral("PRO_CompreesCreate"));
        return false;
    }
}

bool DatabaseServices::PRO_CompreesExtract(const QString &ArchiveFile)
{
    try {
        BackupArchive::extract(ArchiveFile);
        return true;
    } catch (const std::exception &e) {
        prompts.reportError(&e, false, QStringLiteral("Can Not Extract"), QStringLiteral("PRO_CompreesExtract"));
        return false;
    }
}

int DatabaseServices::PRO_Drop1DataBase(const QString &DataBaseName_In)
{
    return dropOn(CompanyServer::ofCurrentCompany(m_pro.Detail4Sql, m_pro.DetailsApp), DataBaseName_In);
}

// Each step has its own catch, so the code tells where the work stopped: 11 at the connection, 22
// at the lookup, 55 at the drop, and 111 when it went through. A database that does not exist
// answers 33 without an error report.
int DatabaseServices::dropOn(const DatabaseServer &server, const QString &DataBaseName_In)
{
    const QString where = QStringLiteral("PRO_Drop1DataBase");
    try {
        // Tried before the lookup, so that a server out of reach answers 11 rather than 22.
        server.checkReachable();
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, QStringLiteral("Can Not Connect"), where);
        return DropNoServer;
    }
    try {
        if (!server.databaseExists(DataBaseName_In))
            return DropNoSuchDatabase;
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, QStringLiteral("Can Not Find Database"), where);
        return DropLookupFailed;
    }
    // Neither engine keeps a backup history that would need deleting first.
    try {
        server.dropDatabase(DataBaseName_In);
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, QStringLiteral("Can Not Drop Database"), where);
        return DropFailed;
    }
    return DropDone;
}
