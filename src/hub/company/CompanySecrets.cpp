/*
 * Keeps the company's secrets sealed under one company key, which each approved workstation opens
 * from a copy sealed for it alone. Stored text is plain, protected by the installation's
 * SecretBox, or marked and sealed under the company key; reveal() takes all three, seal() writes
 * the last. Both rest on companyKey(), which keeps an opened key in memory, otherwise opens this
 * workstation's copy, files a request when there is none, or founds a key where allowed. Refused
 * carries text for the user; reveal(), accessState() and approve() log other exceptions and put a
 * general text in their place.
 */
#include "CompanySecrets.h"

#include "hub/HubEnvironment.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/security/SecretBox.h"
#include "platform/security/SecretCipher.h"
#include "platform/security/WorkstationKey.h"
#include "shared/InstallationSettings.h"
#include "shared/TAppDetail.h"

#include <QDir>
#include <QSysInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each purpose text goes into a derivation, so changing one changes the result: the workstation's
// key and id in the first case, the stored KeyCheck comparison in the second.
const QByteArray kWorkstationPurpose = QByteArrayLiteral("VardaAcc workstation key 1");
const QByteArray kCheckPurpose = QByteArrayLiteral("VardaAcc company key check 1");
// Each name serves twice, as the column read from AV_Employer and as the @Secret_In value sent to
// AU_EmployerSecret, so it has to suit both.
const char *const kSecretColumns[] = {"TaxPrivateKey", "SmsPass"};

QByteArray fromBase64(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString toBase64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

CompanySecrets::CompanySecrets(const HubEnvironment &env, const QString &installationFolder)
    : m_env(env),
      m_installation(std::make_unique<SecretBox>(QDir(installationFolder).filePath(InstallationSettings::keyFileName())))
{
}

std::unique_ptr<CompanySecrets> CompanySecrets::forThisInstallation(const HubEnvironment &env)
{
    return std::make_unique<CompanySecrets>(env, env.details().ExtractFileAddress);
}

CompanySecrets::~CompanySecrets() = default;

QString CompanySecrets::marker()
{
    // The text is the prefix of stored values and also an input to sealing and opening. With
    // another marker, isSealed() would miss existing values and reveal() would hand them back as
    // plain text.
    return u"VCOMP1:"_s;
}

bool CompanySecrets::isSealed(const QString &stored)
{
    return stored.startsWith(marker()) || SecretBox::isProtected(stored);
}

QString CompanySecrets::waitingText()
{
    return u"این ایستگاه کاری هنوز اجازه باز کردن رمزهای شرکت (کلید خصوصی سامانه مودیان و رمز سامانه پیامکی) را ندارد؛ "
           u"مدیر سیستم باید در ایستگاهی که این اجازه را دارد، در «مشخصات شرکت» این ایستگاه را تایید کند"_s;
}

QString CompanySecrets::notOpeningText()
{
    return u"رمزهای شرکت با کلید این ایستگاه کاری باز نمی شوند"_s;
}

QString CompanySecrets::otherInstallationText()
{
    return u"این رمز در ایستگاه کاری دیگری ذخیره شده است و در این ایستگاه باز نمی شود؛ "
           u"آن ایستگاه با یک بار باز کردن شرکت، رمز را برای همه ایستگاه های تایید شده آماده می کند"_s;
}

void CompanySecrets::log(const std::exception &error, const QString &english, const QString &location) const
{
    m_env.reportError(&error, false, english, location);
}

WorkstationKey &CompanySecrets::workstation()
{
    // Derived from the installation's key on first use and then kept for the life of this object.
    if (!m_workstation)
        m_workstation = std::make_unique<WorkstationKey>(m_installation->derivedKey(kWorkstationPurpose));
    return *m_workstation;
}

QString CompanySecrets::workstationId()
{
    return workstation().id();
}

QString CompanySecrets::checkOf(const QByteArray &key)
{
    // The database receives this derived value, not the key, and openOwnCopy() compares it to tell
    // whether an opened copy is the company's key.
    return toBase64(SecretCipher::derive(key, {}, kCheckPurpose));
}

CompanySecrets::Opened CompanySecrets::reveal(const QString &stored)
{
    // Plain text passes through unchanged with no problem text, so values stored before sealing
    // remain readable.
    if (stored.isEmpty() || !isSealed(stored))
        return {stored, {}};
    const QString english = u"A company secret does not open on this workstation"_s;
    try {
        return {opened(stored), {}};
    } catch (const Refused &e) {
        log(e, english, u"CompanySecrets.reveal"_s);
        return {{}, e.text()};
    } catch (const std::exception &e) {
        log(e, english, u"CompanySecrets.reveal"_s);
        return {{}, notOpeningText()};
    }
}

QString CompanySecrets::opened(const QString &stored)
{
    // For a marked value the seven characters of "VCOMP1:" are cut off and the rest is decoded
    // from Base64. Founding is refused because a newly made key could not open what an earlier key
    // sealed.
    if (!SecretBox::isProtected(stored))
        return QString::fromUtf8(SecretCipher::open(companyKey(Founding::Refused), marker().toLatin1(),
                                                    fromBase64(stored.mid(marker().size()))));
    try {
        return m_installation->reveal(stored);
    } catch (const SecretError &) {
        throw Refused(otherInstallationText());
    }
}

QString CompanySecrets::seal(const QString &plain)
{
    // Sealing may found the company key, so the first secret stored can create it. A workstation
    // still waiting for its copy gets Refused here.
    const QByteArray blob = SecretCipher::seal(companyKey(Founding::Allowed), marker().toLatin1(), plain.toUtf8());
    return marker() + toBase64(blob);
}

QString CompanySecrets::resealed(const QString &stored)
{
    // Plain text and values already under the company key come back as they are, so
    // upgradeProfile() sees no difference and writes nothing.
    if (!SecretBox::isProtected(stored))
        return stored;
    QString plain;
    try {
        plain = m_installation->reveal(stored);
    } catch (const SecretError &) {
        return stored;   // another installation's: that one moves it
    }
    try {
        return seal(plain);
    } catch (const std::exception &e) {
        log(e, u"A company secret stays under this installation's key"_s, u"CompanySecrets.resealed"_s);
        // The old value still opens on this installation, so a workstation waiting for approval
        // loses nothing and a later upgrade can try again.
        return stored;
    }
}

void CompanySecrets::upgradeProfile()
{
    try {
        const DataSet row = m_env.connection().call(u"AV_Employer"_s, {{u"@Id_In"_s, 1}, {u"@EconomicCode_In"_s, QString()}});
        if (row.IsEmpty())
            return;
        for (const char *column : kSecretColumns) {
            const QString stored = row.FieldByName(QLatin1String(column)).AsString();
            const QString again = resealed(stored);
            if (again != stored)
                m_env.connection().call(u"AU_EmployerSecret"_s, {{u"@Secret_In"_s, QLatin1String(column)},
                                                                {u"@Old_In"_s, stored},
                                                                {u"@New_In"_s, again}});
        }
    } catch (const std::exception &e) {
        log(e, u"The company's secrets stay under this installation's key"_s, u"CompanySecrets.upgradeProfile"_s);
    }
}

QByteArray CompanySecrets::companyKey(Founding founding)
{
    // Only a key that was opened and checked, or founded, is kept. After a refusal the member
    // stays empty, so the next call asks the database again and can find a copy approved
    // meanwhile.
    if (!m_companyKey.isEmpty())
        return m_companyKey;
    const DataSet company = m_env.connection().call(u"AV_CompanyKey"_s, {});
    if (company.IsEmpty()) {
        if (founding == Founding::Refused)
            throw Refused(notOpeningText());
        return found();
    }
    const QString check = company.FieldByName(u"KeyCheck"_s).AsString();
    const DataSet own = m_env.connection().call(u"AV_WorkstationKey"_s, {{u"@WorkstationID_In"_s, workstationId()}});
    const QString copy = own.IsEmpty() ? QString() : own.FieldByName(u"SealedKey"_s).AsString();
    // A missing row and a row with an empty SealedKey are treated alike: the request is sent,
    // again if need be, and the caller is told to wait.
    if (copy.isEmpty()) {
        askForCopy();
        throw Refused(waitingText());
    }
    m_companyKey = openOwnCopy(check, copy);
    return m_companyKey;
}

QByteArray CompanySecrets::openOwnCopy(const QString &check, const QString &sealedCopy)
{
    QByteArray key;
    try {
        key = workstation().open(fromBase64(sealedCopy));
    } catch (const SecretError &) {
        throw Refused(notOpeningText());
    }
    // A copy may open and still hold something else, so both its length and its check value must
    // match before the key is used.
    if (key.size() != SecretCipher::kKeySize || checkOf(key) != check)
        throw Refused(notOpeningText());
    return key;
}

// The first workstation to store a secret makes the company's key. When
// another one stored its key first, that one is the company's.
QByteArray CompanySecrets::found()
{
    const QByteArray key = SecretCipher::randomBytes(SecretCipher::kKeySize);
    WorkstationKey &own = workstation();
    const DataSet answer = m_env.connection().call(
        u"AA_CompanyKeyFound"_s,
        {{u"@KeyCheck_In"_s, checkOf(key)},
         {u"@WorkstationID_In"_s, own.id()},
         {u"@HostName_In"_s, QSysInfo::machineHostName()},
         {u"@PublicKey_In"_s, toBase64(own.publicKey())},
         {u"@SealedKey_In"_s, toBase64(WorkstationKey::sealFor(own.publicKey(), key))}});
    // Any answer but 1 means this key was not taken, so it is dropped. For example, if A and B
    // both find no company key and A is stored first, B returns to companyKey(), finds A's row,
    // files a request and throws the waiting text. Passing Refused keeps that second pass from
    // founding again.
    if (answer.Expr1() != 1)
        return companyKey(Founding::Refused);
    m_companyKey = key;
    return m_companyKey;
}

void CompanySecrets::askForCopy()
{
    // Only the public key is sent; an approving workstation seals the company key for it.
    WorkstationKey &own = workstation();
    m_env.connection().call(u"AA_WorkstationKeyRequest"_s, {{u"@WorkstationID_In"_s, own.id()},
                                                           {u"@HostName_In"_s, QSysInfo::machineHostName()},
                                                           {u"@PublicKey_In"_s, toBase64(own.publicKey())}});
}

QString CompanySecrets::accessState()
{
    try {
        // Asked first because companyKey(Founding::Refused) would report a company without a key
        // as one whose secrets do not open. Past this point the call can also file a request for
        // this workstation.
        if (m_env.connection().call(u"AV_CompanyKey"_s, {}).IsEmpty())
            return u"هنوز رمزی برای شرکت ذخیره نشده است"_s;
        companyKey(Founding::Refused);
        return u"رمزهای شرکت در این ایستگاه کاری باز می شوند"_s;
    } catch (const Refused &e) {
        return e.text();
    } catch (const std::exception &e) {
        log(e, u"The company key's state cannot be read"_s, u"CompanySecrets.accessState"_s);
        return notOpeningText();
    }
}

QList<CompanySecrets::Workstation> CompanySecrets::waiting()
{
    QList<Workstation> out;
    try {
        const DataSet rows = m_env.connection().call(u"AV_WorkstationKeyWaiting"_s, {});
        for (const QVariantList &row : rows.allRows())
            out.append({row.value(0).toString(), row.value(1).toString()});
    } catch (const std::exception &e) {
        log(e, u"The waiting workstations cannot be read"_s, u"CompanySecrets.waiting"_s);
    }
    return out;
}

void CompanySecrets::approve(const QString &workstationId, const QString &approvedBy)
{
    try {
        sealCopyFor(workstationId, approvedBy);
    } catch (const Refused &) {
        throw;
    } catch (const std::exception &e) {
        log(e, u"A workstation cannot be approved"_s, u"CompanySecrets.approve"_s);
        throw Refused(u"تایید ایستگاه کاری انجام نشد"_s);
    }
}

void CompanySecrets::sealCopyFor(const QString &workstationId, const QString &approvedBy)
{
    // The approving workstation must itself be able to open the company key; one without a copy is
    // refused here and its own request is filed.
    const QByteArray key = companyKey(Founding::Refused);
    const DataSet row = m_env.connection().call(u"AV_WorkstationKey"_s, {{u"@WorkstationID_In"_s, workstationId}});
    // A missing row leaves the key empty, so the size test below turns it away along with
    // malformed ones.
    const QByteArray publicKey = row.IsEmpty() ? QByteArray() : fromBase64(row.FieldByName(u"PublicKey"_s).AsString());
    // A row whose name is not its key's own is no workstation's request.
    if (publicKey.size() != WorkstationKey::kPublicKeySize || WorkstationKey::idOf(publicKey) != workstationId)
        throw Refused(u"درخواست این ایستگاه کاری معتبر نیست"_s);
    m_env.connection().call(u"AU_WorkstationKeyApprove"_s,
                            {{u"@WorkstationID_In"_s, workstationId},
                             {u"@SealedKey_In"_s, toBase64(WorkstationKey::sealFor(publicKey, key))},
                             {u"@ApprovedBy_In"_s, approvedBy}});
}
