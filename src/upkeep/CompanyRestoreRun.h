#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

// The restore of the backup form without a screen: from the chosen file
// (a ".bak" or the ".zip" the backup wrote) to the status text the form
// shows. Each step is a hook, so the form wires the hub's services and a
// test can make any of them fail.
class CompanyRestoreRun
{
public:
    struct Steps
    {
        // The show right of StrRestorBackUp.
        std::function<bool()> mayRestore;
        // PRO_CompreesExtract: the archive's backup into its own folder.
        std::function<bool(const QString &archive)> extract;
        // AV_DetailsBackFile: the two names the backup holds; throws.
        std::function<QStringList(const QString &backup)> backupDetails;
        // AV_DetailsPathDBVarda: where the company's data lives; throws.
        std::function<QString()> databaseFolder;
        // The engine's restore; throws, leaving the company as it was.
        std::function<void(const QString &backup)> restore;
        // The user's details read again from the restored company.
        std::function<void()> reloadUser;
        std::function<void(const std::exception *error, const QString &englishError)> log;
    };

    struct Outcome
    {
        QString status;
        bool restored = false;
    };

    static const QString kNoRight;
    static const QString kNoBackup;
    static const QString kDone;
    static const QString kNotDone;

    explicit CompanyRestoreRun(Steps steps) : m_steps(std::move(steps)) {}

    Outcome run(const QString &chosenFile) const;

private:
    Outcome failed(const std::exception *error, const QString &status, const QString &english) const;

    Steps m_steps;
};
