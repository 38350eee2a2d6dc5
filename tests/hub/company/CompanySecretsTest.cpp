#include "hub/HubDatabaseTest.h"

#include "hub/company/CompanyDetailsLoader.h"
#include "hub/company/CompanySecrets.h"
#include "platform/data/DataSet.h"
#include "platform/security/SecretBox.h"
#include "shared/InstallationSettings.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPrivateKey = u"-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7VJTUt9Us8cKj\n"
                            u"-----END PRIVATE KEY-----"_s;
const QString kSmsPassword = u"Sms-Pa55word!"_s;

// One workstation of the company: an installation folder with its own key
// file, and a connection of its own to the company database.
struct Workstation
{
    Workstation(const ProcedureRegistry &registry, const ConnectionSettings &settings)
        : db(std::make_unique<Database>(settings))
    {
        db->open();
        connection = std::make_unique<CompanyConnection>(registry, *db);
        env = std::make_unique<HubEnvironment>(*connection, registry, pro);
        env->details().ExtractFileAddress = folder.path();
        env->setErrorReporter([this](const std::exception *, bool box, const QString &english, const QString &) {
            log << english;
            boxes += box ? 1 : 0;
        });
    }

    CompanySecrets secrets() { return CompanySecrets(*env, folder.path()); }
    // The profile loaded at login: what the tax client is handed.
    const TAppDetail &login()
    {
        CompanyDetailsLoader(*env).PRO_GetDetailsAV_Employer(1, QString());
        return env->details();
    }

    QTemporaryDir folder;
    TForm_Pro pro;
    std::unique_ptr<Database> db;
    std::unique_ptr<CompanyConnection> connection;
    std::unique_ptr<HubEnvironment> env;
    QStringList log;
    int boxes = 0;
};

class CompanySecretsTest : public HubDatabaseTest
{
protected:
    std::unique_ptr<Workstation> workstation() { return std::make_unique<Workstation>(registry(), db().settings()); }

    void storeProfile(const QString &privateKey, const QString &smsPass)
    {
        env().connection().call(u"AA_CreateEdit_Employer"_s, {{u"@Id_In"_s, 0},
                                                              {u"@Name_In"_s, u"شرکت نمونه"_s},
                                                              {u"@TaxMemID_In"_s, u"A1B2C3"_s},
                                                              {u"@TaxPrivateKey_In"_s, privateKey},
                                                              {u"@SmsPass_In"_s, smsPass},
                                                              {u"@IDWork"_s, 8520}});
    }

    QString stored(const QString &column) { return db().scalar(u"SELECT %1 FROM Employer"_s.arg(column)).toString(); }
    int waitingRows() { return db().scalar(u"SELECT COUNT(*) FROM TBWorkstationKey WHERE SealedKey = ''"_s).toInt(); }
};

TEST_P(CompanySecretsTest, ASecondWorkstationOpensTheSecretsOnlyOnceAnAdministratorApprovedIt)
{
    const auto first = workstation();
    const auto second = workstation();
    storeProfile(first->secrets().seal(kPrivateKey), first->secrets().seal(kSmsPassword));
    EXPECT_EQ(first->login().Employer2_TaxPrivateKey, kPrivateKey);
    EXPECT_TRUE(first->login().Employer2_TaxPrivateKeyProblem.isEmpty());

    // Before approval: no key for the tax client, the reason in Persian, a
    // line in the log and no box; the workstation asks once however often
    // it tries.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TAppDetail &app = second->login();
        EXPECT_TRUE(app.Employer2_TaxPrivateKey.isEmpty());
        EXPECT_EQ(app.Employer2_TaxPrivateKeyProblem, CompanySecrets::waitingText());
    }
    EXPECT_FALSE(second->log.isEmpty());
    EXPECT_EQ(second->boxes, 0);
    EXPECT_EQ(second->secrets().reveal(stored(u"SmsPass"_s)).problem, CompanySecrets::waitingText());
    EXPECT_EQ(second->secrets().accessState(), CompanySecrets::waitingText());
    EXPECT_EQ(waitingRows(), 1);
    // Nor may it seal a new value under a key of its own making.
    EXPECT_THROW(second->secrets().seal(u"x"_s), CompanySecrets::Refused);

    // A waiting workstation cannot approve itself or anyone else.
    const QList<CompanySecrets::Workstation> waiting = first->secrets().waiting();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().id, second->secrets().workstationId());
    EXPECT_THROW(second->secrets().approve(waiting.first().id, u"مدیر"_s), CompanySecrets::Refused);

    first->secrets().approve(waiting.first().id, u"مدیر"_s);
    EXPECT_EQ(waitingRows(), 0);
    EXPECT_EQ(second->login().Employer2_TaxPrivateKey, kPrivateKey);
    EXPECT_TRUE(second->login().Employer2_TaxPrivateKeyProblem.isEmpty());
    EXPECT_EQ(second->secrets().reveal(stored(u"SmsPass"_s)).plain, kSmsPassword);
    // What the second one seals now, the first one opens.
    EXPECT_EQ(first->secrets().reveal(second->secrets().seal(u"رمز تازه"_s)).plain, u"رمز تازه"_s);

    // A third installation still knows nothing.
    const auto third = workstation();
    EXPECT_TRUE(third->login().Employer2_TaxPrivateKey.isEmpty());
    EXPECT_EQ(third->login().Employer2_TaxPrivateKeyProblem, CompanySecrets::waitingText());
}

TEST_P(CompanySecretsTest, TheDatabaseAloneRevealsNoSecret)
{
    const auto first = workstation();
    const auto second = workstation();
    storeProfile(first->secrets().seal(kPrivateKey), first->secrets().seal(kSmsPassword));
    second->login();
    first->secrets().approve(first->secrets().waiting().value(0).id, u"مدیر"_s);

    // Every text the company database holds about its secrets and its key.
    QStringList texts{stored(u"TaxPrivateKey"_s), stored(u"SmsPass"_s)};
    for (const QVariantList &row : db().query(u"SELECT PublicKey, SealedKey FROM TBWorkstationKey"_s).allRows())
        texts << row.value(0).toString() << row.value(1).toString();
    texts << db().scalar(u"SELECT KeyCheck FROM TBCompanyKey"_s).toString();
    for (const QString &text : texts) {
        EXPECT_FALSE(text.contains(u"MIIEvQIBAD"_s));
        EXPECT_FALSE(QByteArray::fromBase64(text.mid(text.indexOf(u':') + 1).toLatin1()).contains("MIIEvQIBAD"));
        EXPECT_FALSE(text.contains(kSmsPassword));
    }
    if (!db().dialect().isPostgres()) {
        first.get()->db->close();
        second.get()->db->close();
        db().close();
        QFile file(db().settings().filePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("MIIEvQIBAD"));
        EXPECT_FALSE(bytes.contains(kSmsPassword.toUtf8()));
        db().open();
    }

    // Copied onto a machine of its own, with all the rows but none of the
    // approved workstations' key files, the database opens nothing.
    const auto stranger = workstation();
    EXPECT_TRUE(stranger->login().Employer2_TaxPrivateKey.isEmpty());
    EXPECT_FALSE(stranger->secrets().reveal(stored(u"SmsPass"_s)).ok());
}

TEST_P(CompanySecretsTest, SecretsOfAnInstallationsOwnSealMoveToTheCompanyKeyWhereTheyOpen)
{
    const auto first = workstation();
    const auto second = workstation();
    // Stored by an earlier version on the first workstation.
    SecretBox oldSeal(QDir(first->folder.path()).filePath(InstallationSettings::keyFileName()));
    storeProfile(oldSeal.protect(kPrivateKey), oldSeal.protect(kSmsPassword));

    // Elsewhere they never opened: said so, and nothing to ask for yet.
    EXPECT_TRUE(second->login().Employer2_TaxPrivateKey.isEmpty());
    EXPECT_EQ(second->login().Employer2_TaxPrivateKeyProblem, CompanySecrets::otherInstallationText());
    EXPECT_TRUE(SecretBox::isProtected(stored(u"TaxPrivateKey"_s)));

    // The workstation that stored them moves them to the company key.
    EXPECT_EQ(first->login().Employer2_TaxPrivateKey, kPrivateKey);
    EXPECT_TRUE(stored(u"TaxPrivateKey"_s).startsWith(CompanySecrets::marker()));
    EXPECT_TRUE(stored(u"SmsPass"_s).startsWith(CompanySecrets::marker()));
    EXPECT_EQ(first->secrets().reveal(stored(u"SmsPass"_s)).plain, kSmsPassword);

    EXPECT_EQ(second->login().Employer2_TaxPrivateKeyProblem, CompanySecrets::waitingText());
    first->secrets().approve(second->secrets().workstationId(), u"مدیر"_s);
    EXPECT_EQ(second->login().Employer2_TaxPrivateKey, kPrivateKey);
    EXPECT_EQ(second->secrets().reveal(stored(u"SmsPass"_s)).plain, kSmsPassword);
}

TEST_P(CompanySecretsTest, ACopyThatIsNotTheCompanysKeyOpensNothing)
{
    const auto first = workstation();
    const auto second = workstation();
    storeProfile(first->secrets().seal(kPrivateKey), QString());
    second->login();
    first->secrets().approve(second->secrets().workstationId(), u"مدیر"_s);
    // Another workstation's copy put in place of this one's does not open
    // under this workstation's key.
    db().exec(u"UPDATE TBWorkstationKey SET SealedKey = (SELECT SealedKey FROM TBWorkstationKey WHERE WorkstationID = :a) "
              u"WHERE WorkstationID = :b"_s,
              {{u"a"_s, first->secrets().workstationId()}, {u"b"_s, second->secrets().workstationId()}});
    EXPECT_TRUE(second->login().Employer2_TaxPrivateKey.isEmpty());
    EXPECT_EQ(second->login().Employer2_TaxPrivateKeyProblem, CompanySecrets::notOpeningText());
    // Nor does a request row whose id is not its own key's.
    db().exec(u"INSERT INTO TBWorkstationKey (WorkstationID, HostName, PublicKey) VALUES ('0123', 'x', :p)"_s,
              {{u"p"_s, QString::fromLatin1(QByteArray(32, 'k').toBase64())}});
    EXPECT_THROW(first->secrets().approve(u"0123"_s, u"مدیر"_s), CompanySecrets::Refused);
}

} // namespace

VARDA_ON_BOTH_ENGINES(CompanySecretsTest);
