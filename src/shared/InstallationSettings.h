#pragma once

#include <QString>

class SecretBox;

// Values of this installation that the program once carried built in: the
// logins it proposes, the first user's password, the hosted login of cloud
// mode, the central server. They live in "Installation.ini" in the program
// folder; a missing key keeps its delivered default. Passwords may be typed
// into the file in clear: they are read and written back protected.
struct InstallationSettings
{
    // Proposed for a new company row and for the creation of a company
    QString NewRowLogin = QStringLiteral("sa");
    QString NewRowPassword = QStringLiteral("580264731");
    // Proposed by the SQL command panel
    QString CommandPanelPassword = QStringLiteral("807391");
    // The first user of a new company, "مدیر"
    QString FirstUserPassword = QStringLiteral("1234");
    // Every company of cloud mode is reached with this login
    QString HostedLogin = QStringLiteral("VardaAccUser");
    QString HostedPassword = QStringLiteral("QT#Lurno-Fex");
    // Seeded into a new company's profile
    QString ProfileSocialPrefix = QStringLiteral("https://www.instagram.com/");
    QString TaxURLBase = QStringLiteral("https://tp.tax.gov.ir/req/api/");
    // Invoices: the wording of the sale-side counterparty in plain-account
    // mode (1 "خریدار", 2 "بیمار", else "ح/ بدهکار") and the counter-sales
    // switch (11 on) that gives sale invoices and returns their compact
    // layout beside the touch pages. Section [Invoices].
    int InvoiceCustomerWording = 0;
    int InvoiceCounterSales = 0;
    // The national id of the one company whose sale-invoice sheets come
    // with known column titles: for it the sheet import ticks the number
    // prefix and takes those columns by themselves (SheetPresetNationalId;
    // none by default).
    QString SheetInvoicePresetNationalId;
    // The upgrade (section [Upgrade]): the key of the delivered object
    // scripts (ScriptKey, 0..65535; -1 when the installation has none), the
    // address of the updater program (UpdaterAddress, HTTPS) and the file of
    // the maker's public key its detached signature is checked with
    // (UpdaterPublicKey, a PEM file; relative to the program folder).
    int UpgradeScriptKey = -1;
    QString UpdaterAddress;
    QString UpdaterPublicKey;
    // What a new entry and exit device starts with. Section [Devices].
    QString NewDevicePassword = QStringLiteral("0");
    QString NewDeviceAddress = QStringLiteral("192.168.001.201");
    // The central server: no built-in value
    QString CentralServer;
    QString CentralLogin;
    QString CentralPassword;

    // The SMS panel: its send service and the service of its user
    // accounts, with the account of each user level. Section [Sms]; the
    // addresses are http as the panel speaks, an https one is checked.
    QString SmsServiceURL;
    QString SmsServiceNamespace = QStringLiteral("http://tempuri.org/");
    QString SmsAccountServiceURL;
    QString SmsAccountServiceNamespace = QStringLiteral("http://tempuri.org/");
    QString SmsLevel1Login;
    QString SmsLevel1Password;
    QString SmsLevel2Login;
    QString SmsLevel2Password;
    // The main form's diagnostic sender: the panel account it sends with,
    // its sender number and the one recipient of the trace text.
    QString SmsDiagnosticLogin;
    QString SmsDiagnosticPassword;
    QString SmsDiagnosticSender;
    QString SmsDiagnosticRecipient;

    // The card terminals: the Pardakht Novin exchange's connect and read
    // time-outs in milliseconds, and the fixed bill and payment identifiers
    // its purchase carries. Section [Terminals].
    int PardakhtNovinConnectTimeOut = 10000;
    int PardakhtNovinReadTimeOut = 60000;
    QString PardakhtNovinBillId = QStringLiteral("000000000000000");
    QString PardakhtNovinPaymentId = QStringLiteral("000000000000000");

    static QString fileName() { return QStringLiteral("Installation.ini"); }
    static QString keyFileName() { return QStringLiteral("Installation.key"); }

    // Reads the file of the program folder. Throws IniFileError or
    // SecretBox::Error when a password cannot be read or protected.
    static InstallationSettings load(const QString &programFolder, SecretBox &box);
    // The same with the installation's own key file beside it.
    static InstallationSettings loadFor(const QString &programFolder);
};
