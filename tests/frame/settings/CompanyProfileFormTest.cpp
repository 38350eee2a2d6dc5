#include "hub/HubDatabaseTest.h"

#include "database/engine/CentralDatabase.h"
#include "frame/settings/TForm_Employer.h"
#include "hub/company/CompanyDetailsLoader.h"
#include "hub/company/CompanySecrets.h"
#include "platform/data/DataSet.h"
#include "platform/text/SmsPartCounter.h"
#include "platform/widgets/KeyboardLayout.h"
#include "shared/TAppDetail.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKeyBody = u"MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7VJTUt9Us8cKj"_s;
const QString kPrivateKey = u"-----BEGIN PRIVATE KEY-----\n"_s + kKeyBody + u"\n-----END PRIVATE KEY-----\n"_s;
const QString kSmsPassword = u"Sms-Pa55word!"_s;

// A company profile form over the test company, with the installation's key
// in a folder of its own and the central server's templates in a table of
// the test database.
class CompanyProfileFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().ExtractFileAddress = folder.path();
        services.secrets = std::make_shared<CompanySecrets>(env(), folder.path());
        services.online = [this] { return online; };
        services.uploadMode = [this] { return upload; };
        services.loadTemplates = [this] {
            QMap<int, QString> texts;
            const DataSet rows = CentralDatabase::textMessages(db());
            for (const QVariantList &row : rows.allRows())
                texts.insert(row.value(0).toInt(), row.value(1).toString());
            return texts;
        };
        services.putTemplate = [this](int id, const QString &text) { CentralDatabase::putTextMessage(db(), id, text); };
        services.fiscalInformation = [this](const EmployerServices::FiscalRequest &request) {
            fiscalRequests << request;
            return EmployerServices::FiscalAnswer{u"فعال"_s, QString()};
        };
        if (db().dialect().isPostgres())
            db().execDdl(u"CREATE SCHEMA IF NOT EXISTS VardaAcc"_s);
        db().execDdl(u"CREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, TextMessage VARCHAR(50) NOT NULL DEFAULT '')"_s
                         .arg(db().dialect().isPostgres() ? u"VardaAcc.TBTextMessage"_s : u"TBTextMessage"_s));
    }

    std::unique_ptr<TForm_Employer> openForm() { return openFormWith(services); }
    std::unique_ptr<TForm_Employer> openFormWith(const EmployerServices &with)
    {
        auto form = std::make_unique<TForm_Employer>(env(), with);
        form->show();
        return form;
    }
    // The same company seen from a second installation folder.
    EmployerServices secondWorkstation()
    {
        EmployerServices second = services;
        second.secrets = std::make_shared<CompanySecrets>(env(), secondFolder.path());
        return second;
    }

    static QLineEdit *edit(QWidget *form, const QString &name) { return form->findChild<QLineEdit *>(name); }
    static QPlainTextEdit *memo(QWidget *form, const QString &name) { return form->findChild<QPlainTextEdit *>(name); }

    QVariant stored(const QString &column)
    {
        return db().scalar(u"SELECT %1 FROM Employer"_s.arg(column));
    }

    QTemporaryDir folder;
    QTemporaryDir secondFolder;
    EmployerServices services;
    bool online = true;
    bool upload = false;
    QList<EmployerServices::FiscalRequest> fiscalRequests;
};

TEST_P(CompanyProfileFormTest, TheKeyAndPasswordAreStoredProtectedAndTheKeyIsNeverShownAgain)
{
    {
        auto form = openForm();
        edit(form.get(), u"Ed_Name"_s)->setText(u"  شرکت نمونه  "_s);
        edit(form.get(), u"Ed_Email01"_s)->setText(u"info@example.com"_s);
        edit(form.get(), u"Ed_TaxMemID"_s)->setText(u"A1B2C3"_s);
        edit(form.get(), u"Ed_SmsPass"_s)->setText(kSmsPassword);
        form->takePrivateKey(kPrivateKey);
        EXPECT_FALSE(memo(form.get(), u"Memo_TaxPrivateKey"_s)->toPlainText().contains(kKeyBody));
        form->save();
        EXPECT_EQ(form->findChild<QLabel *>(u"Label12"_s)->text(), u"بروزرسانی انجام شد"_s);
    }
    const QString key = stored(u"TaxPrivateKey"_s).toString();
    const QString pass = stored(u"SmsPass"_s).toString();
    EXPECT_TRUE(key.startsWith(CompanySecrets::marker()));
    EXPECT_TRUE(pass.startsWith(CompanySecrets::marker()));
    EXPECT_FALSE(key.contains(kKeyBody));
    EXPECT_FALSE(pass.contains(kSmsPassword));
    EXPECT_EQ(stored(u"Name"_s).toString(), u"شرکت نمونه"_s);
    EXPECT_EQ(stored(u"Email02"_s).toString(), u"info@example.com"_s);
    if (!db().dialect().isPostgres()) {
        db().close();
        QFile file(db().settings().filePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(kKeyBody.toUtf8()));
        EXPECT_FALSE(bytes.contains(kSmsPassword.toUtf8()));
        db().open();
    }

    // Shown again: only that a key of the right form is there; the password
    // stays masked.
    auto again = openForm();
    const QString shown = memo(again.get(), u"Memo_TaxPrivateKey"_s)->toPlainText();
    EXPECT_FALSE(shown.contains(kKeyBody));
    EXPECT_TRUE(shown.contains(u"ساختار درست"_s));
    EXPECT_EQ(edit(again.get(), u"Ed_SmsPass"_s)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit(again.get(), u"Ed_SmsPass"_s)->text(), kSmsPassword);
    // A save without a new key keeps the stored one.
    again->save();
    EXPECT_EQ(stored(u"TaxPrivateKey"_s).toString(), key);

    // Only the tax client gets the key in clear, in memory.
    ASSERT_TRUE(CompanyDetailsLoader(env()).PRO_GetDetailsAV_Employer(1, QString()));
    EXPECT_EQ(env().details().Employer2_TaxPrivateKey.trimmed(), kPrivateKey.trimmed());
    again->checkFiscalMemory();
    ASSERT_EQ(fiscalRequests.size(), 1);
    EXPECT_EQ(fiscalRequests.first().privateKey.trimmed(), kPrivateKey.trimmed());
}

// A workstation that the company's key was not yet given says so where a
// secret is needed, sends no empty key and, saving the profile, keeps the
// secrets it could not open; an administrator elsewhere approves it.
TEST_P(CompanyProfileFormTest, AWorkstationWaitingForApprovalSaysSoAndKeepsTheSecretsItCannotOpen)
{
    {
        auto form = openForm();
        edit(form.get(), u"Ed_Name"_s)->setText(u"شرکت نمونه"_s);
        edit(form.get(), u"Ed_TaxMemID"_s)->setText(u"A1B2C3"_s);
        edit(form.get(), u"Ed_SmsPass"_s)->setText(kSmsPassword);
        form->takePrivateKey(kPrivateKey);
        form->save();
    }
    const QString key = stored(u"TaxPrivateKey"_s).toString();
    const QString pass = stored(u"SmsPass"_s).toString();
    const EmployerServices second = secondWorkstation();
    {
        auto form = openFormWith(second);
        EXPECT_EQ(memo(form.get(), u"Memo_TaxPrivateKey"_s)->toPlainText(), CompanySecrets::waitingText());
        EXPECT_EQ(form->findChild<QLabel *>(u"Label_SecretsState"_s)->text(), CompanySecrets::waitingText());
        EXPECT_TRUE(edit(form.get(), u"Ed_SmsPass"_s)->text().isEmpty());
        form->checkFiscalMemory();
        EXPECT_EQ(memo(form.get(), u"Memo4_GET_FISCAL_INFORMATION"_s)->toPlainText(), CompanySecrets::waitingText());
        EXPECT_TRUE(fiscalRequests.isEmpty());
        edit(form.get(), u"Ed_MainMan"_s)->setText(u"مدیر تازه"_s);
        form->save();
        EXPECT_EQ(form->findChild<QLabel *>(u"Label12"_s)->text(), u"بروزرسانی انجام شد"_s);
        // A new password typed here cannot be sealed: said so, nothing stored.
        edit(form.get(), u"Ed_SmsPass"_s)->setText(u"other"_s);
        form->save();
        EXPECT_EQ(form->findChild<QLabel *>(u"Label12"_s)->text(), u"خطا در بروزرسانی"_s);
        EXPECT_EQ(form->findChild<QLabel *>(u"Label_SecretsState"_s)->text(), CompanySecrets::waitingText());
    }
    EXPECT_EQ(stored(u"MainMan"_s).toString(), u"مدیر تازه"_s);
    EXPECT_EQ(stored(u"TaxPrivateKey"_s).toString(), key);
    EXPECT_EQ(stored(u"SmsPass"_s).toString(), pass);

    {
        auto form = openForm();
        form->findChild<QTabWidget *>(u"RzPage_Employer"_s)->setCurrentIndex(3);
        auto *waiting = form->findChild<QListWidget *>(u"List_WaitingWorkstations"_s);
        ASSERT_EQ(waiting->count(), 1);
        EXPECT_TRUE(waiting->item(0)->text().contains(second.secrets->workstationId()));
        QTest::mouseClick(form->findChild<QPushButton *>(u"Bit_ApproveWorkstation"_s), Qt::LeftButton);
        EXPECT_EQ(waiting->count(), 0);
        EXPECT_TRUE(form->findChild<QLabel *>(u"Label_SecretsState"_s)->text().contains(u"تایید شد"_s));
    }
    auto form = openFormWith(second);
    EXPECT_EQ(edit(form.get(), u"Ed_SmsPass"_s)->text(), kSmsPassword);
    EXPECT_TRUE(memo(form.get(), u"Memo_TaxPrivateKey"_s)->toPlainText().contains(u"ساختار درست"_s));
    form->checkFiscalMemory();
    ASSERT_EQ(fiscalRequests.size(), 1);
    EXPECT_EQ(fiscalRequests.first().privateKey.trimmed(), kPrivateKey.trimmed());
}

TEST_P(CompanyProfileFormTest, StoredCodesShowAsTheirChoicesAndAreSavedNormalised)
{
    db().exec(u"INSERT INTO Employer (Name, TaxURLMainOrSanBox, Ts4UseTafsili, Ts4NewCodeAcc, CityID) "
              "VALUES ('شرکت', 0, 0, 0, 0)"_s);
    auto form = openForm();
    EXPECT_EQ(form->findChild<QComboBox *>(u"RzCombo_TaxURLMainOrSanBox"_s)->currentIndex(), 1);
    EXPECT_TRUE(edit(form.get(), u"Ed_TaxURLBase"_s)->text().contains(u"sandbox"_s));
    EXPECT_EQ(form->findChild<QComboBox *>(u"RzComboTafsili"_s)->currentIndex(), 0);
    form->save();
    EXPECT_EQ(stored(u"TaxURLMainOrSanBox"_s).toInt(), 2);
    EXPECT_EQ(stored(u"Ts4UseTafsili"_s).toInt(), 10);
    EXPECT_EQ(stored(u"Ts4NewCodeAcc"_s).toInt(), 10);
    EXPECT_EQ(stored(u"CityID"_s).toInt(), 0);
    EXPECT_EQ(stored(u"CountryID"_s).toInt(), 98);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Employer"_s).toInt(), 1);

    db().exec(u"UPDATE Employer SET Ts4UseTafsili = 11"_s);
    auto again = openForm();
    again->save();
    EXPECT_EQ(stored(u"Ts4UseTafsili"_s).toInt(), 11);

    // An empty name saves nothing.
    edit(again.get(), u"Ed_Name"_s)->setText(u"   "_s);
    edit(again.get(), u"Ed_Tel01"_s)->setText(u"021"_s);
    again->save();
    EXPECT_EQ(stored(u"Tel01"_s).toString(), QString());
}

TEST_P(CompanyProfileFormTest, TheFiscalCheckNeedsSixCharactersAndAPemKey)
{
    auto form = openForm();
    form->takePrivateKey(kPrivateKey);
    edit(form.get(), u"Ed_TaxMemID"_s)->setText(u"A1B2C"_s);
    form->checkFiscalMemory();
    EXPECT_TRUE(fiscalRequests.isEmpty());
    EXPECT_EQ(memo(form.get(), u"Memo4_GET_FISCAL_INFORMATION"_s)->toPlainText(),
              u"شناسه یکتا و کلید خصوصی را درست وارد نمایید"_s);
    form->takePrivateKey(u"not a key"_s);
    edit(form.get(), u"Ed_TaxMemID"_s)->setText(u"A1B2C3"_s);
    form->checkFiscalMemory();
    EXPECT_TRUE(fiscalRequests.isEmpty());
    form->takePrivateKey(kPrivateKey);
    form->checkFiscalMemory();
    ASSERT_EQ(fiscalRequests.size(), 1);
    EXPECT_EQ(fiscalRequests.first().memoryId, u"A1B2C3"_s);
    EXPECT_EQ(memo(form.get(), u"Memo4_GET_FISCAL_INFORMATION"_s)->toPlainText(), u"فعال"_s);
}

TEST_P(CompanyProfileFormTest, UploadingTwiceLeavesExactlyTemplatesOneToEight)
{
    // Without the marker the memos are read-only and nothing is sent.
    {
        auto form = openForm();
        EXPECT_TRUE(memo(form.get(), u"Memo4_TextMessage01"_s)->isReadOnly());
        form->uploadTemplates();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM %1"_s.arg(db().dialect().isPostgres() ? u"VardaAcc.TBTextMessage"_s
                                                                                             : u"TBTextMessage"_s))
                      .toInt(),
                  0);
    }
    upload = true;
    auto form = openForm();
    for (int n = 1; n <= 8; ++n)
        memo(form.get(), u"Memo4_TextMessage0%1"_s.arg(n))->setPlainText(u"الگوی %1"_s.arg(n));
    EXPECT_EQ(form->findChild<QLabel *>(u"Laberl4_CountSMSText01"_s)->text(),
              SmsPartCounter::shortText(u"الگوی 1"_s));
    form->uploadTemplates();
    memo(form.get(), u"Memo4_TextMessage03"_s)->setPlainText(u"وضعیت تازه"_s);
    form->uploadTemplates();
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Edit02"_s)->text(), u"9"_s);
    const DataSet rows = CentralDatabase::textMessages(db());
    ASSERT_EQ(rows.allRows().size(), 8);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(rows.allRows().at(n - 1).value(0).toInt(), n);
    EXPECT_EQ(rows.allRows().at(2).value(1).toString(), u"وضعیت تازه"_s);

    // A ninth row on the server is not shown; offline nothing loads.
    CentralDatabase::putTextMessage(db(), 9, u"نهم"_s);
    form->loadTemplates();
    EXPECT_EQ(memo(form.get(), u"Memo4_TextMessage08"_s)->toPlainText(), u"الگوی 8"_s);
    online = false;
    form->loadTemplates();
    EXPECT_TRUE(memo(form.get(), u"Memo4_TextMessage01"_s)->toPlainText().isEmpty());
    EXPECT_EQ(form->findChild<QLabel *>(u"Label_SmsSiteValidate"_s)->text(),
              u"ارتباط با اینترنت و فضای ابری قطع است"_s);
    form->uploadTemplates();
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Edit02"_s)->text(), u"-11"_s);
}

// Enter walks the company tab; the registration date lets the focus on
// only as a real solar date, telling why it does not.
TEST_P(CompanyProfileFormTest, EnterMovesOnAndStopsAtABadRegistrationDate)
{
    auto form = openForm();
    QApplication::setActiveWindow(form.get());
    QLineEdit *name = edit(form.get(), u"Ed_Name"_s);
    QLineEdit *date = edit(form.get(), u"MaskDate"_s);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), date);

    struct Case
    {
        const char *date;
        const char16_t *message;   // nullptr: accepted
    };
    const Case cases[] = {
        {"1402/13/01", u"ماه   تاریخ وارده نادرست است"},
        {"1402/07/31", u"روز   تاریخ وارده نادرست است"},
        {"1402/12/30", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        QApplication::setActiveWindow(form.get());
        date->setFocus();
        date->setText(QLatin1String(c.date));
        QString shown;
        ModalDriver driver([&shown](QDialog *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                shown += label->text();
            box->done(0);
        });
        QTest::keyClick(date, Qt::Key_Return);
        if (c.message) {
            EXPECT_TRUE(shown.contains(QString::fromUtf16(c.message))) << shown.toStdString();
            EXPECT_EQ(form->focusWidget(), date);
        } else {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(form->focusWidget(), edit(form.get(), u"Ed_EconomicCode"_s));
        }
    }
    // A list takes Enter too, and keeps Up and Down for its items.
    auto *type = form->findChild<QComboBox *>(u"RzCombo_StatusType"_s);
    QApplication::setActiveWindow(form.get());
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Return);
    EXPECT_NE(form->focusWidget(), type);
}

// Addresses, tax identities and the SMS account are typed in Latin.
TEST_P(CompanyProfileFormTest, LatinEditsAskForTheEnglishLayoutWhileFocused)
{
    auto form = openForm();
    QApplication::setActiveWindow(form.get());
    for (const QString &latin : {u"Ed_Email01"_s, u"Ed_WebSite01"_s, u"Ed_TaxMemID"_s, u"Ed_SmsUser"_s}) {
        SCOPED_TRACE(latin.toStdString());
        form->findChild<QTabWidget *>(u"RzPage_Employer"_s)
            ->setCurrentIndex(latin.startsWith(u"Ed_Tax"_s) ? 1 : latin.startsWith(u"Ed_Sms"_s) ? 2 : 0);
        edit(form.get(), latin)->setFocus();
        EXPECT_EQ(KeyboardLayout::wanted(), KeyboardLayout::English);
        form->findChild<QTabWidget *>(u"RzPage_Employer"_s)->setCurrentIndex(0);
        edit(form.get(), u"Ed_MainMan"_s)->setFocus();
        EXPECT_EQ(KeyboardLayout::wanted(), KeyboardLayout::Persian);
    }
}

} // namespace

VARDA_ON_BOTH_ENGINES(CompanyProfileFormTest);
