#include "FakeTaxServer.h"
#include "TaxTestKeys.h"

#include "shared/TForm_Pro.h"
#include "tax/TForm_TaxMovadin.h"
#include "tax/TaxListActions.h"
#include "tax/TaxResultTexts.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Stored
{
    qint64 idMain;
    QString taxId, reference, result, shortResult;
};

class TaxListActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeTaxServer::trustTestCa();
        TAppDetail &app = pro.DetailsApp;
        app.Employer2_TaxURLBase = server.baseUrl();
        app.Employer2_TaxMemID = u"A1B2C3"_s;
        app.Employer2_TaxPrivateKey = TaxTestKeys::get().taxpayerPrivatePem;
        app.Folder4Export = exports.path() + u'/';
        app.Tarikh_Main = u"1402/05/21"_s;
        doors.goodsRows = [](qint64) { return QList<TaxGoodsRow>{{u"چای"_s, u"2330000000017"_s, 1, u"1627"_s, 1000,
                                                                   1000, 0, 9, 90, 1090}}; };
        doors.store = [this](qint64 id, const QString &taxId, const QString &reference, const QString &result,
                             const QString &shortResult) {
            if (storeFails)
                throw std::runtime_error("the database is gone");
            stored.append({id, taxId, reference, result, shortResult});
        };
        doors.createCancelEdit = [this](qint64 id, const QString &date, int work) {
            created.append({id, date, QString::number(work), {}, {}});
            return qint64(900);
        };
        doors.createCancelRow = [](qint64, const QString &) { return qint64(1); };
        doors.invoiceNumber = [](qint64) { return qint64(3); };
        doors.message = [this](const QString &text, const QString &, bool, const QString &) { messages.append(text); };
        doors.ask = [this](const QString &text, const QString &, const QString &, const QString &) {
            asked.append(text);
            return true;
        };
        doors.askDate = [this](const QString &, const QString &, const QString &, const QString &proposed) {
            proposedDates.append(proposed);
            return givenDate.isEmpty() ? proposed : givenDate;
        };
        doors.reportError = [this](const QString &error, const QString &) { errors.append(error); };
        actions.refresh = [this] { ++refreshes; };
    }

    static TaxListRow row(qint64 id, int status = 0)
    {
        TaxListRow r;
        r.WorkName = u"فاکتور فروش"_s;
        r.IdMain = id;
        r.Id_WokInput = id + 100;
        r.ID_Input = 6;
        r.DocDate = u"1402/05/20"_s;
        r.SalerMelliCode = u"14000000001"_s;
        r.MelliCode = u"0012345678"_s;
        r.SumFeeTrueRow = 1000;
        r.FeePure = 1090;
        r.TaxReferenceStatus = status;
        return r;
    }

    QTemporaryDir exports;
    FakeTaxServer server;
    TForm_Pro pro;
    TForm_TaxMovadin client{pro};
    TaxListDoors doors;
    TaxListActions actions{client, doors};
    QList<Stored> stored;
    QList<Stored> created;
    QStringList messages, asked, proposedDates, errors;
    QString givenDate;
    bool storeFails = false;
    int refreshes = 0;
};

} // namespace

TEST_F(TaxListActionsTest, AMainSendOfThreeRowsSendsThreePacketsAndRefreshesOnce)
{
    actions.N_Send4TaxMovadionClick({row(1), row(2), row(3)}, {}, true);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 3);
    EXPECT_EQ(server.faults(), QStringList());
    ASSERT_EQ(stored.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored.at(i).idMain, i + 1);
        EXPECT_EQ(stored.at(i).taxId.size(), 22);
        EXPECT_FALSE(stored.at(i).reference.isEmpty());
    }
    EXPECT_EQ(refreshes, 1);
    // The invoice's own id is its serial.
    EXPECT_EQ(stored.at(2).taxId.mid(11, 10), u"0000000003"_s);
}

TEST_F(TaxListActionsTest, ACorrectedFirstRowSendsNothingAndACorrectedSecondRowIsSkipped)
{
    actions.N_Send4TaxMovadionClick({row(1, 6661), row(2)}, {}, true);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 0);
    EXPECT_EQ(messages.size(), 1);
    actions.N_Send4TaxMovadionClick({row(1), row(2, 6661), row(3)}, {}, true);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 2);
    EXPECT_EQ(actions.rows().Memo4_ErrorMainWork.size(), 1);
    TaxListRow noSeller = row(4);
    noSeller.SalerMelliCode = u"1234567890"_s;
    actions.N_Send4TaxMovadionClick({row(5), noSeller}, {}, true);
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 3);
}

TEST_F(TaxListActionsTest, NothingGoesWithoutSettingsOrTheSaleBox)
{
    actions.N_Send4TaxMovadionClick({row(1)}, {}, false);
    pro.DetailsApp.Employer2_TaxMemID = u"A1B2C"_s;
    actions.N_Send4TaxMovadionClick({row(1)}, {}, true);
    EXPECT_EQ(actions.Label9, u"تنظیمات کارپوشه مودیان در نرم افزار انجام نشده است"_s);
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(TaxListActionsTest, ARefusedCorrectionIsNotRecorded)
{
    TaxListRow correction = row(7);
    correction.AccDesc = u"A1B2C30000000000000013"_s;
    server.failures.insert(u"normal-enqueue"_s, {400, "{\"error\":\"x\"}"});
    actions.N_Send4TaxMovadionClick({correction}, {1, 1, 2, 1}, true);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(created.isEmpty());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.first().reference.isEmpty());
    server.failures.clear();
    actions.N_Send4TaxMovadionClick({correction}, {1, 1, 2, 1}, true);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.first().reference, u"6666661"_s); // the work code
}

TEST_F(TaxListActionsTest, CancellationDates)
{
    EXPECT_EQ(TaxListActions::proposedCancellationDate(u"1402/05/20"_s, u"1402/05/21"_s), u"1402/05/21"_s);
    EXPECT_EQ(TaxListActions::proposedCancellationDate(u"1402/05/01"_s, u"1402/05/21"_s), u"1402/05/10"_s);
    TaxListRow sent = row(8);
    sent.TaxID = u"A1B2C30000000000000013"_s;
    givenDate = u"1402/05/20"_s; // the invoice's own day
    actions.N_Send4TaxMovadionClick({sent}, {1, 1, 3, 1}, true);
    EXPECT_TRUE(created.isEmpty());
    givenDate = u"1402/05/09"_s; // 12 days ago
    actions.N_Send4TaxMovadionClick({sent}, {1, 1, 3, 1}, true);
    EXPECT_TRUE(created.isEmpty());
    EXPECT_EQ(messages.size(), 2);
    givenDate.clear(); // the next day
    actions.listEndDate = u"1402/05/15"_s;
    actions.N_Send4TaxMovadionClick({sent}, {1, 1, 3, 1}, true);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.first().reference, u"666666"_s);
    EXPECT_EQ(created.first().taxId, u"1402/05/21"_s); // the date
    EXPECT_EQ(actions.listEndDate, u"1402/05/21"_s);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().idMain, 900);
    const QByteArray invoice = server.requests.at(server.requests.size() - 1).invoice;
    EXPECT_TRUE(invoice.contains("\"irtaxid\":\"A1B2C30000000000000013\",\"ins\":3")) << invoice.toStdString();
    EXPECT_TRUE(invoice.contains("\"body\":[],\"payments\":[]"));
}

TEST_F(TaxListActionsTest, VerdictsAreStoredAndARefusedInquiryKeepsTheStoredOne)
{
    TaxListRow sent = row(9, 3);
    sent.TaxID = u"A1B2C30000000000000013"_s;
    sent.TaxReferenceNumber = u"a00000001-0000-0000-0000"_s;
    actions.N_GetResultREFERENCE4TaxMovadionClick({sent, row(10, 1)}, true);
    EXPECT_EQ(server.count(u"INQUIRY_BY_REFERENCE_NUMBER"_s), 1);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().reference, sent.TaxReferenceNumber);
    const QStringList files =
        QDir(exports.path() + u"/TaxMovadian -Financial Period 0"_s).entryList({u"*-Resp-*"_s}, QDir::Files);
    EXPECT_EQ(files.size(), 1);
    server.failures.insert(u"INQUIRY_BY_REFERENCE_NUMBER"_s, {500, "{}"});
    actions.N_GetResultREFERENCE4TaxMovadionClick({sent}, true);
    EXPECT_EQ(stored.size(), 1);
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(TaxListActionsTest, AFailedStoreShowsWhatWasSent)
{
    storeFails = true;
    actions.N_Send4TaxMovadionClick({row(11)}, {}, true);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"111"_s));
    EXPECT_TRUE(messages.first().contains(client.taxIdText()));
    EXPECT_TRUE(messages.first().contains(client.referenceNumber()));
}

TEST(TaxResultTexts, QueueAndTwoErrors)
{
    const TaxResultTexts queue = TaxResultTexts::of(u"{\"result\":{\"data\":[{\"status\":\"IN_PROGRESS\"}]}}"_s);
    EXPECT_EQ(queue.shortResult, QStringList{u"ارسال-صف پردازش"_s});
    EXPECT_EQ(queue.full.size(), 4);
    const TaxResultTexts errors = TaxResultTexts::of(
        uR"({"result":{"data":[{"status":"FAILED","data":{"error":[{"code":"010","message":"شناسه نامعتبر"},{"code":"021","message":"تاریخ"}],"warning":[{"code":"9","message":"هشدار"}]}}]}})"_s);
    EXPECT_EQ(errors.shortResult, (QStringList{u"خطا: "_s, u" ,010"_s, u" ,021"_s}));
    EXPECT_EQ(errors.full, (QStringList{u"خطا شماره: 010"_s, u"شرح: شناسه نامعتبر"_s, u"خطا شماره: 021"_s,
                                        u"شرح: تاریخ"_s, u"هشدار شماره: 9"_s, u"شرح: هشدار"_s}));
    const TaxResultTexts none =
        TaxResultTexts::of(uR"({"result":{"data":[{"status":"SUCCESS","data":{"error":[],"warning":[]}}]}})"_s);
    EXPECT_TRUE(none.full.isEmpty());
    EXPECT_TRUE(none.shortResult.isEmpty());
}
