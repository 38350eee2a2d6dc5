#pragma once

#include "platform/security/SecretError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class HubEnvironment;
class SecretBox;
class WorkstationKey;

// The company's secrets (the tax private key, the SMS password): stored in
// the company's profile row, opened on every workstation allowed to use the
// company, and unreadable from the database files or a dump alone.
//
// Where the key lives:
// - The secrets are sealed (AES-256-GCM) under one company key of 32 random
//   bytes, made by the first workstation that stores a secret.
// - The company key is never stored in clear. Table TBWorkstationKey holds
//   one copy per workstation, sealed to that workstation's public key
//   (X25519). The private half is derived from the installation's key file
//   ("Installation.key", readable by its owner only) and never leaves the
//   workstation's memory. The database thus holds only sealed copies that
//   none but the workstations' own key files open.
// - A workstation with no copy asks once, when it first needs a secret: it
//   stores its public key and host name as a waiting row and tells the user
//   in Persian that an administrator must approve it. An administrator on a
//   workstation that holds the key approves it in the company profile (a
//   form only user managers open): that workstation seals a copy of the key
//   to the waiting public key. From then on the new workstation opens the
//   secrets by itself.
// - TBCompanyKey keeps a check value drawn from the key, so a copy that
//   opens to another key is refused, and a fixed id, so two workstations
//   making the first key at once settle on one.
// - Secrets sealed by an earlier version under the storing installation's
//   own key are still opened there, and sealed again under the company key
//   the next time that workstation loads the profile.
//
// A secret that cannot be opened answers an empty text with the reason in
// Persian, and the failure goes to the log; nothing here throws at a reader.
class CompanySecrets
{
public:
    // A refusal whose text the user is shown, in Persian.
    class Refused : public SecretError
    {
    public:
        explicit Refused(const QString &text) : SecretError(text.toStdString()), m_text(text) {}
        QString text() const { return m_text; }

    private:
        QString m_text;
    };

    struct Opened
    {
        QString plain;
        QString problem;   // Persian; empty when the secret opened
        bool ok() const { return problem.isEmpty(); }
    };

    struct Workstation
    {
        QString id;
        QString hostName;
    };

    CompanySecrets(const HubEnvironment &env, const QString &installationFolder);
    // Over the folder of the running program.
    static std::unique_ptr<CompanySecrets> forThisInstallation(const HubEnvironment &env);
    ~CompanySecrets();

    static QString marker();
    // Sealed under the company key or under an installation's key.
    static bool isSealed(const QString &stored);

    // An empty or never protected text is answered as it is.
    Opened reveal(const QString &stored);
    // Makes the company key when the company has none. Throws Refused.
    QString seal(const QString &plain);
    // A value of this installation's old seal, sealed under the company key
    // when this workstation holds it; any other value as it is.
    QString resealed(const QString &stored);
    // The profile row's secrets of this installation's old seal, moved to
    // the company key. Failures are logged and leave them as they were.
    void upgradeProfile();

    // One Persian line: whether the company's secrets open here.
    QString accessState();
    QString workstationId();
    QList<Workstation> waiting();
    // Seals a copy of the company key for a waiting workstation. Throws
    // Refused when this workstation cannot open the key itself.
    void approve(const QString &workstationId, const QString &approvedBy);

    static QString waitingText();
    static QString notOpeningText();
    static QString otherInstallationText();

private:
    enum class Founding { Allowed, Refused };
    QString opened(const QString &stored);
    QByteArray companyKey(Founding founding);
    QByteArray openOwnCopy(const QString &check, const QString &sealedCopy);
    QByteArray found();
    void sealCopyFor(const QString &workstationId, const QString &approvedBy);
    void askForCopy();
    WorkstationKey &workstation();
    static QString checkOf(const QByteArray &key);
    void log(const std::exception &error, const QString &english, const QString &location) const;

    const HubEnvironment &m_env;
    std::unique_ptr<SecretBox> m_installation;
    std::unique_ptr<WorkstationKey> m_workstation;
    QByteArray m_companyKey;
};
