/*
 * Writes an ini file with plain-text SMS passwords into a temporary folder, loads it through
 * InstallationSettings with a SecretBox whose key file lies in the same folder, then checks the
 * loaded values and the bytes left on disk. Loading is expected to rewrite the file, not only to
 * read it.
 */
#include "platform/security/SecretBox.h"
#include "shared/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(InstallationSmsSettings, TheLevelPasswordsAreReadAndStoredProtected)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(InstallationSettings::fileName());
    {
        // The inner scope closes the file and so flushes the text to disk before load reads it.
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Sms]\r\nServiceURL=http://127.0.0.1:8080/SendService.svc\r\nLevel1Login=club\r\n"
                  "Level1Password=Pl41n-One\r\nLevel2Password=Pl41n-Two\r\nDiagnosticLogin=trace\r\n"
                  "DiagnosticPassword=Pl41n-Three\r\nDiagnosticSender=3000\r\nDiagnosticRecipient=9121234567\r\n");
    }
    SecretBox box(QDir(folder.path()).filePath(InstallationSettings::keyFileName()));
    const InstallationSettings s = InstallationSettings::load(folder.path(), box);
    EXPECT_EQ(s.SmsServiceURL, u"http://127.0.0.1:8080/SendService.svc"_s);
    // The ini text has no namespace key, so this value is the loader's default.
    EXPECT_EQ(s.SmsServiceNamespace, u"http://tempuri.org/"_s);
    EXPECT_EQ(s.SmsLevel1Login, u"club"_s);
    EXPECT_EQ(s.SmsLevel1Password, u"Pl41n-One"_s);
    EXPECT_EQ(s.SmsLevel2Password, u"Pl41n-Two"_s);
    EXPECT_EQ(s.SmsDiagnosticLogin, u"trace"_s);
    EXPECT_EQ(s.SmsDiagnosticPassword, u"Pl41n-Three"_s);
    EXPECT_EQ(s.SmsDiagnosticSender, u"3000"_s);
    EXPECT_EQ(s.SmsDiagnosticRecipient, u"9121234567"_s);

    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray stored = ini.readAll();
    EXPECT_FALSE(stored.contains("Pl41n"));
    // A second load now meets the protected form and must still give the plain password.
    EXPECT_EQ(InstallationSettings::load(folder.path(), box).SmsLevel2Password, u"Pl41n-Two"_s);
}

} // namespace
