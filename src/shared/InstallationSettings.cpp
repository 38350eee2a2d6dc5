/*
 * Fills a settings object from the INI file of the program folder, starting from the defaults the
 * object is built with. Plain texts and numbers are read first, then the passwords, which pass
 * through a SecretBox that reveals them and supplies a protected form for those typed in clear.
 * The protected forms gather in one IniFile object, which is saved once at the end and only if
 * something was replaced. loadFor builds the box from the key file in the same folder, while load
 * takes a box from its caller.
 */
#include "InstallationSettings.h"

#include "platform/security/SecretBox.h"
#include "platform/files/IniFile.h"

#include <QDir>

namespace {

const QString kCompany = QStringLiteral("Company");
const QString kCentral = QStringLiteral("Central");
const QString kInvoices = QStringLiteral("Invoices");
const QString kUpgrade = QStringLiteral("Upgrade");
const QString kDevices = QStringLiteral("Devices");
const QString kSms = QStringLiteral("Sms");
const QString kTerminals = QStringLiteral("Terminals");

// The field's present value goes in as the fallback, so a key missing from the file leaves the
// delivered default in place. The readInteger calls in load pass their fields for the same reason.
void readText(const IniFile &ini, const QString &section, const QString &key, QString &field)
{
    field = ini.readString(section, key, field);
}

// A password found in clear is protected in the file at once.
bool readPassword(IniFile &ini, SecretBox &box, const QString &section, const QString &key, QString &field)
{
    const std::optional<QString> stored = ini.value(section, key);
    // An absent key and an empty value are treated alike: the field keeps its default, so clearing
    // a password in the file does not produce an empty password.
    if (!stored || stored->isEmpty())
        return false;
    // This runs for clear and protected texts alike, before the two are told apart, so it relies
    // on reveal accepting a clear text too.
    field = box.reveal(*stored);
    if (SecretBox::isProtected(*stored))
        return false;
    // The text protected is the one just revealed, so the file and the field stand for the same
    // password. Answering true is what makes load save the file.
    ini.writeString(section, key, box.protect(field));
    return true;
}

} // namespace

InstallationSettings InstallationSettings::load(const QString &programFolder, SecretBox &box)
{
    InstallationSettings s;
    IniFile ini(QDir(programFolder).filePath(fileName()));
    // Without a file the defaults are the result. The function leaves before the box is used and
    // before save can be called.
    if (!ini.existed())
        return s;
    readText(ini, kCompany, QStringLiteral("NewRowLogin"), s.NewRowLogin);
    readText(ini, kCompany, QStringLiteral("HostedLogin"), s.HostedLogin);
    readText(ini, kCompany, QStringLiteral("ProfileSocialPrefix"), s.ProfileSocialPrefix);
    readText(ini, kCompany, QStringLiteral("TaxURLBase"), s.TaxURLBase);
    readText(ini, kCentral, QStringLiteral("Server"), s.CentralServer);
    readText(ini, kCentral, QStringLiteral("Login"), s.CentralLogin);
    s.InvoiceCustomerWording = ini.readInteger(kInvoices, QStringLiteral("CustomerWording"), s.InvoiceCustomerWording);
    s.InvoiceCounterSales = ini.readInteger(kInvoices, QStringLiteral("CounterSales"), s.InvoiceCounterSales);
    readText(ini, kInvoices, QStringLiteral("SheetPresetNationalId"), s.SheetInvoicePresetNationalId);
    s.UpgradeScriptKey = ini.readInteger(kUpgrade, QStringLiteral("ScriptKey"), s.UpgradeScriptKey);
    // The key has to fit in 16 bits: 65535 is kept, while 65536 becomes -1, the value of an
    // installation without a key.
    if (s.UpgradeScriptKey > 0xFFFF)
        s.UpgradeScriptKey = -1;
    readText(ini, kUpgrade, QStringLiteral("UpdaterAddress"), s.UpdaterAddress);
    readText(ini, kUpgrade, QStringLiteral("UpdaterPublicKey"), s.UpdaterPublicKey);
    readText(ini, kDevices, QStringLiteral("NewDeviceAddress"), s.NewDeviceAddress);
    readText(ini, kSms, QStringLiteral("ServiceURL"), s.SmsServiceURL);
    readText(ini, kSms, QStringLiteral("ServiceNamespace"), s.SmsServiceNamespace);
    readText(ini, kSms, QStringLiteral("AccountServiceURL"), s.SmsAccountServiceURL);
    readText(ini, kSms, QStringLiteral("AccountServiceNamespace"), s.SmsAccountServiceNamespace);
    readText(ini, kSms, QStringLiteral("Level1Login"), s.SmsLevel1Login);
    readText(ini, kSms, QStringLiteral("Level2Login"), s.SmsLevel2Login);
    s.PardakhtNovinConnectTimeOut =
        ini.readInteger(kTerminals, QStringLiteral("PardakhtNovinConnectTimeOut"), s.PardakhtNovinConnectTimeOut);
    s.PardakhtNovinReadTimeOut =
        ini.readInteger(kTerminals, QStringLiteral("PardakhtNovinReadTimeOut"), s.PardakhtNovinReadTimeOut);
    readText(ini, kTerminals, QStringLiteral("PardakhtNovinBillId"), s.PardakhtNovinBillId);
    readText(ini, kTerminals, QStringLiteral("PardakhtNovinPaymentId"), s.PardakhtNovinPaymentId);
    readText(ini, kSms, QStringLiteral("DiagnosticLogin"), s.SmsDiagnosticLogin);
    readText(ini, kSms, QStringLiteral("DiagnosticSender"), s.SmsDiagnosticSender);
    readText(ini, kSms, QStringLiteral("DiagnosticRecipient"), s.SmsDiagnosticRecipient);
    // The |= operator evaluates its right side even when rewrite is already true. A
    // short-circuiting || would stop reading passwords after the first one found in clear.
    bool rewrite = false;
    rewrite |= readPassword(ini, box, kCompany, QStringLiteral("NewRowPassword"), s.NewRowPassword);
    rewrite |= readPassword(ini, box, kCompany, QStringLiteral("CommandPanelPassword"), s.CommandPanelPassword);
    rewrite |= readPassword(ini, box, kCompany, QStringLiteral("FirstUserPassword"), s.FirstUserPassword);
    rewrite |= readPassword(ini, box, kCompany, QStringLiteral("HostedPassword"), s.HostedPassword);
    rewrite |= readPassword(ini, box, kCentral, QStringLiteral("Password"), s.CentralPassword);
    rewrite |= readPassword(ini, box, kDevices, QStringLiteral("NewDevicePassword"), s.NewDevicePassword);
    rewrite |= readPassword(ini, box, kSms, QStringLiteral("Level1Password"), s.SmsLevel1Password);
    rewrite |= readPassword(ini, box, kSms, QStringLiteral("Level2Password"), s.SmsLevel2Password);
    rewrite |= readPassword(ini, box, kSms, QStringLiteral("DiagnosticPassword"), s.SmsDiagnosticPassword);
    // One save covers all the replaced passwords. If the box throws on any of them, this line is
    // not reached.
    if (rewrite)
        ini.save();
    return s;
}

InstallationSettings InstallationSettings::loadFor(const QString &programFolder)
{
    // The box lives only for this call; the settings returned hold the revealed passwords.
    SecretBox box(QDir(programFolder).filePath(keyFileName()));
    return load(programFolder, box);
}
