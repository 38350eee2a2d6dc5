/*
 * Takes the file the user picked through a restore in fixed order: right, unpacking, backup file,
 * names and data folder, then the restore itself. Every step is a hook in m_steps, and each
 * refusal or failure ends the run with a status text and restored set to false. The hooks that
 * read the details, find the folder and restore report failure by throwing; run() catches that and
 * passes it to failed(), which logs it. The user is reloaded only after a restore that did not
 * throw.
 */
#include "upkeep/CompanyRestoreRun.h"

#include "database/engine/BackupFileName.h"

#include <QFile>
#include <QFileInfo>

const QString CompanyRestoreRun::kNoRight = QStringLiteral("کاربر توانایی این کار را ندارد");
const QString CompanyRestoreRun::kNoBackup = QStringLiteral("فایل پشتیبان را مشخص نمایید");
const QString CompanyRestoreRun::kDone = QStringLiteral("باز گرداندن انجام شد - برنامه بسته میشود");
const QString CompanyRestoreRun::kNotDone = QStringLiteral("بازگرداندن پشتیبان انجام نشد");

CompanyRestoreRun::Outcome CompanyRestoreRun::failed(const std::exception *error, const QString &status,
                                                     const QString &english) const
{
    m_steps.log(error, english);
    return {status, false};
}

CompanyRestoreRun::Outcome CompanyRestoreRun::run(const QString &chosenFile) const
{
    const QString chosen = chosenFile.trimmed();
    if (!m_steps.mayRestore())
        return {kNoRight, false};
    // The extension test is case-sensitive: "A.ZIP" is handed on as it is.
    const QString backup = BackupFileName::bakOf(chosen);
    if (QFileInfo(chosen).suffix() == QLatin1String("zip")) {
        // An older backup of the same name goes first, so that the file test below can only be met
        // by what the extraction wrote. The answer of extract() is not looked at; that test
        // decides.
        QFile::remove(backup);
        m_steps.extract(chosen);
    }
    if (!QFileInfo(backup).isFile())
        return {kNoBackup, false};
    QStringList names;
    try {
        names = m_steps.backupDetails(backup);
    } catch (const std::exception &e) {
        return failed(&e, QStringLiteral("خطا در بدست اوردن جزئیات فایل پشتیبان"),
                      QStringLiteral("Can Not Read Backup Details"));
    }
    QString folder;
    try {
        folder = m_steps.databaseFolder();
    } catch (const std::exception &e) {
        return failed(&e, QStringLiteral("خطا در بدست اوردن جزئیات فایل پایگاه داده"),
                      QStringLiteral("Can Not Read Database Details"));
    }
    // The sizes are tested left to right, so at(0) and at(1) are reached only when two names
    // exist. A folder of two characters such as "C:" is refused, "C:\" passes.
    if (names.size() < 2 || names.at(0).size() < 4 || names.at(1).size() < 4 || folder.size() < 3)
        return {QStringLiteral("-"), false};
    try {
        m_steps.restore(backup);
    } catch (const std::exception &e) {
        return failed(&e, kNotDone, QStringLiteral("Can Not Restore BackUp"));
    }
    m_steps.reloadUser();
    return {kDone, true};
}
