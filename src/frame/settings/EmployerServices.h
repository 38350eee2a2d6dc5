#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CompanySecrets;
class QWidget;

// What the company profile reaches outside itself, handed in by the program
// (and by tests): the company's secrets, the central server's
// message templates, the tax client and the run-time identity. A door left
// unset does nothing.
struct EmployerServices
{
    // Seals and opens the tax private key and the SMS password under the
    // company key, which the database holds only sealed per workstation.
    // Without it the form refuses to store them.
    std::shared_ptr<CompanySecrets> secrets;
    // Whether the workstation is online.
    std::function<bool()> online;
    // The central server's templates by id; throws on failure.
    std::function<QMap<int, QString>()> loadTemplates;
    // Writes template id on the central server; throws on failure.
    std::function<void(int id, const QString &text)> putTemplate;
    // Disconnects from the central server.
    std::function<void()> closeCentral;
    // Reloads the company identity into the run-time state (and drops the
    // tax system's cached token); rebuilds the main caption after a save.
    std::function<void()> reloadIdentity;
    std::function<void()> rebuildCaption;
    // The tax client: the six answers of the national-id lookup, and the
    // fiscal-memory information (an answer or an error text).
    std::function<QStringList(const QString &nationalId)> lookUpNationalId;
    struct FiscalRequest
    {
        QString memoryId;
        int portal = 0;
        QString portalAddress;
        QString privateKey;
    };
    struct FiscalAnswer
    {
        QString result;
        QString error;
    };
    std::function<FiscalAnswer(const FiscalRequest &request)> fiscalInformation;
    // The upload marker lies in the program folder.
    std::function<bool()> uploadMode;
    // A key file chosen by the user (empty: cancelled); throws when the
    // dialog cannot be opened.
    std::function<QString(QWidget *parent)> chooseKeyFile;
    // The SMS provider's web address.
    QString smsSite;
};
