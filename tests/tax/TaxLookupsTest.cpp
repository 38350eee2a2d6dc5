#include "FakeTaxServer.h"
#include "TaxTestKeys.h"

#include "tax/TaxClient.h"
#include "tax/TaxLookups.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class TaxLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeTaxServer::trustTestCa();
        // The company works on the sandbox; the economic code goes to production.
        client.baseUrl = u"https://127.0.0.1:1/"_s;
        client.productionBaseUrl = production.baseUrl();
        client.TaxUniqueID = u"A1B2C3"_s;
        client.TaxPrivateKeyInp = TaxTestKeys::get().taxpayerPrivatePem;
        lookups.reportError = [this](const QString &error, const QString &, bool) { errors.append(error); };
    }

    FakeTaxServer production;
    TaxClient client;
    TaxLookups lookups{client};
    QStringList errors;
};

} // namespace

TEST_F(TaxLookupsTest, TheEconomicCodeGoesToProductionUnsigned)
{
    lookups.PRO_TaxGET_ECONOMIC_CODE(u" 14000000001 "_s);
    EXPECT_EQ(production.count(u"GET_ECONOMIC_CODE_INFORMATION"_s), 1);
    EXPECT_EQ(production.faults(), QStringList());
    EXPECT_EQ(lookups.EconomicInformation.NameTrade4Economic, u"نام: بازرگانی آزمون"_s);
    EXPECT_EQ(lookups.EconomicInformation.TaxPayerStatus, u"وضعیت: فعال مجاز"_s);
    EXPECT_EQ(lookups.EconomicInformation.nationalId, u"شناسه ملی پرونده: 14000000001"_s);
    EXPECT_TRUE(lookups.EconomicInformation.AddressTaxpayer.isEmpty());
}

TEST_F(TaxLookupsTest, ShortCodesWrongCodesAndNewStatuses)
{
    EXPECT_EQ(lookups.PRO_TaxGET_ECONOMIC_CODE(u"1400000000"_s), u"خطا در شناسه ملی"_s);
    EXPECT_TRUE(production.requests.isEmpty());
    lookups.PRO_TaxGET_ECONOMIC_CODE(u"99999999999"_s);
    EXPECT_EQ(lookups.EconomicInformation.NameTrade4Economic, u"شناسه ملی نادرست است"_s);
    lookups.PRO_TaxGET_ECONOMIC_CODE(u"10101010101"_s);
    EXPECT_EQ(lookups.EconomicInformation.TaxPayerStatus, u"SOMETHING_NEW"_s);
    EXPECT_EQ(TaxLookups::statusText(u"ARTICLE_2_SUBJECT"_s), u"وضعیت: مشمول تبصره ماده 2"_s);
}

TEST_F(TaxLookupsTest, TheFiscalLookupSignsWithTheSecondTimestamp)
{
    client.baseUrl = production.baseUrl();
    lookups.PRO_TaxGET_FISCAL_INFORMATION();
    EXPECT_EQ(production.count(u"GET_SERVER_INFORMATION"_s), 2);
    EXPECT_EQ(production.faults(), QStringList());
    EXPECT_EQ(production.requests.last().headers.value("timestamp"), QByteArray::number(production.timestamp));
    EXPECT_EQ(lookups.Result4GET_FISCAL_INFORMATION,
              u"شناسه یکتا: شرکت آزمون\nشناسه ملی: 14000000000\nوضعیت: فعال"_s);
    EXPECT_TRUE(lookups.Error4FISCAL.isEmpty());
}

TEST_F(TaxLookupsTest, AnErrorCodeAnswerBecomesTheFiscalError)
{
    client.baseUrl = production.baseUrl();
    production.failures.insert(u"GET_TOKEN"_s, {401, uR"({"timestamp":1,"errors":[{"detail":"کلید عمومی یافت نشد","errorCode":"AUTH_01"},{"detail":"دوم","errorCode":"AUTH_02"}]})"_s.toUtf8()});
    lookups.PRO_TaxGET_FISCAL_INFORMATION();
    EXPECT_EQ(lookups.Error4FISCAL, u"کلید عمومی یافت نشد -AUTH_01\nدوم -AUTH_02"_s);
}
