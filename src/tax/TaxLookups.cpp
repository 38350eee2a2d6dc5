/*
 * Asks the tax service about an economic code or about the company's fiscal memory and turns the
 * JSON answers into Persian display lines. Both lookups work through the caller's TaxClient and
 * overwrite its responseArea, so they share that state with whatever else uses the client. Callers
 * read the outcome from the public fields: EconomicInformation for the first lookup,
 * Result4GET_FISCAL_INFORMATION or Error4FISCAL for the second. Errors caught here go to
 * reportError if it is set, while those from the fiscal lookup's token, signing and sending steps
 * pass on to the caller.
 */
#include "tax/TaxLookups.h"

#include "tax/TaxAnswerText.h"
#include "tax/TaxClient.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxRequestTemplates.h"
#include "tax/TaxRs256.h"
#include "tax/TaxSigningTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLongTimeoutMs = 50000;

// A JSON null becomes an empty text, so it is not shown as a word in a display line.
QString textAt(const TaxJsonValue &root, const QString &path)
{
    const TaxJsonValue &value = root.at(path);
    return value.kind() == TaxJsonValue::Kind::Null ? QString() : value.text();
}

} // namespace

TaxLookups::TaxLookups(TaxClient &client) : m_client(client) {}

void TaxLookups::report(const QString &error, const QString &location, bool box) const
{
    if (reportError)
        reportError(error, location, box);
}

// An unknown status is returned unchanged, so a new value from the service still shows up on
// screen.
QString TaxLookups::statusText(const QString &status)
{
    if (status == u"NOT_ALLOCATED"_s)
        return u"وضعیت: تخصیص نیافته"_s;
    if (status == u"ACTIVE"_s || status == u"ENABLED"_s)
        return u"وضعیت: فعال مجاز"_s;
    if (status == u"DEACTIVATED"_s)
        return u"وضعیت: غیرفعال- ماده 6"_s;
    if (status == u"TEMPORARY_UNAUTHORIZE"_s)
        return u"وضعیت: غیرمجاز موقت"_s;
    if (status == u"PERMANENT_UNAUTHORIZE"_s)
        return u"وضعیت: غیرمجاز دائم"_s;
    if (status == u"ARTICLE_2_SUBJECT"_s)
        return u"وضعیت: مشمول تبصره ماده 2"_s;
    return status;
}

QString TaxLookups::PRO_TaxGET_ECONOMIC_CODE(const QString &ECONOMIC_CODE)
{
    EconomicInformation = {};
    m_client.responseArea.clear();
    const QString code = ECONOMIC_CODE.trimmed();
    // The length is taken after trimming: a code of 10 characters is refused without a request,
    // one of 11 is sent. The refusal text is both returned and left in the name field.
    if (code.size() <= 10) {
        EconomicInformation.NameTrade4Economic = u"خطا در شناسه ملی"_s;
        return EconomicInformation.NameTrade4Economic;
    }
    QString answer;
    try {
        const QString body = TaxRequestTemplates::economicCode().replace(u"@ECONOMICCODE#"_s, code).trimmed();
        const std::optional<QByteArray> reply =
            m_client.post(m_client.productionBaseUrl, u"req/api/tsp/sync/GET_ECONOMIC_CODE_INFORMATION"_s, body, 0,
                          TaxClient::Auth::Lookup);
        if (reply) {
            answer = QString::fromUtf8(*reply);
            m_client.responseArea = {TaxAnswerText::FormatXmlJsonText(u"JSON"_s, answer).trimmed()};
        }
    } catch (const std::exception &error) {
        // This failure is reported with a box; the parsing below still runs on the empty answer,
        // and a failure there is reported without one, so the user does not see two boxes.
        report(QString::fromUtf8(error.what()), u"PRO_TaxGET_ECONOMIC_CODE"_s, true);
    }
    try {
        const TaxJsonValue root = TaxJsonValue::parse(answer);
        if (textAt(root, u"result.packetType"_s) == u"ERROR"_s) {
            EconomicInformation.NameTrade4Economic = u"شناسه ملی نادرست است"_s;
        } else {
            EconomicInformation.NameTrade4Economic = u"نام: "_s + textAt(root, u"result.data.nameTrade"_s);
            EconomicInformation.TaxPayerStatus = statusText(textAt(root, u"result.data.taxpayerStatus"_s));
            EconomicInformation.nationalId = u"شناسه ملی پرونده: "_s + textAt(root, u"result.data.nationalId"_s);
        }
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()), u"PRO_TaxGET_ECONOMIC_CODE"_s, false);
    }
    return m_client.responseArea.join(u'\n');
}

// Only the first entry holding "errorCode" is used, with at most two of its errors: three errors
// give two lines of the form "detail -code". True is returned even when the entry cannot be
// parsed, with Error4FISCAL then made of the lines collected so far, possibly none. The caller
// must empty responseArea first, or older lines would end up in the error.
bool TaxLookups::errorCodeAnswer()
{
    for (const QString &entry : m_client.errorArea) {
        if (!entry.contains(u"\"errorCode\""_s))
            continue;
        try {
            const TaxJsonValue root = TaxJsonValue::parse(entry);
            const TaxJsonValue &list = root.at(u"errors"_s);
            for (qsizetype i = 0; i < qMin<qsizetype>(2, list.items().size()); ++i)
                m_client.responseArea.append(textAt(list.items().at(i), u"detail"_s) + u" -"_s
                                             + textAt(list.items().at(i), u"errorCode"_s));
        } catch (const std::exception &error) {
            report(QString::fromUtf8(error.what()), u"PRO_TaxGET_FISCAL_INFORMATION"_s, false);
        }
        Error4FISCAL = m_client.responseArea.join(u'\n');
        return true;
    }
    return false;
}

// The return value is empty on every path; the result is in the two text fields, both cleared at
// the start so that an earlier answer cannot remain.
QString TaxLookups::PRO_TaxGET_FISCAL_INFORMATION()
{
    m_client.responseArea.clear();
    m_client.errorArea.clear();
    Error4FISCAL.clear();
    Result4GET_FISCAL_INFORMATION.clear();
    // The token and the server's timestamp must be fetched before signing, because the signed text
    // contains both along with the memory id.
    m_client.GetToken();
    m_client.GetServerInformation();
    const QString memoryId = m_client.TaxUniqueID.trimmed();
    const QString signature = TaxRs256::SignRs256(
        TaxSigningTexts::fiscalInformation(m_client.TaxToken, memoryId, m_client.TaxServerTimestamp).toUtf8(),
        m_client.TaxPrivateKeyInp);
    const QString body = TaxRequestTemplates::fill(TaxRequestTemplates::fiscalInformation(),
                                                   {{u"sine_"_s, signature}, {u"fiscalId_"_s, memoryId}});
    const std::optional<QByteArray> reply =
        m_client.post(m_client.baseUrl, u"req/api/self-tsp/sync/GET_FISCAL_INFORMATION"_s, body, kLongTimeoutMs,
                      TaxClient::Auth::Bearer);
    const QString kept = reply ? QString::fromUtf8(*reply) : QString();
    m_client.responseArea.clear();
    const QString errors = m_client.errorArea.join(u'\n');
    if (errorCodeAnswer())
        return QString();
    if (errors.indexOf(u"error"_s, 1) > 0) {
        Error4FISCAL = u"خطا در دریافت اطلاعات توکن و سرور سامانه"_s;
        return QString();
    }
    // indexOf gives -1 when the name is absent. In an answer beginning
    // {"result":{"data":{"nameTrade" it is found at 20, which passes; without it the result stays
    // empty.
    if (kept.indexOf(u"nameTrade"_s) > 10) {
        try {
            const TaxJsonValue root = TaxJsonValue::parse(kept);
            m_client.responseArea.append(u"شناسه یکتا: "_s + textAt(root, u"result.data.nameTrade"_s));
            m_client.responseArea.append(u"شناسه ملی: "_s + textAt(root, u"result.data.economicCode"_s));
            // Any status other than ACTIVE, an empty one included, is shown as inactive.
            m_client.responseArea.append(textAt(root, u"result.data.fiscalStatus"_s) == u"ACTIVE"_s
                                             ? u"وضعیت: فعال"_s
                                             : u"وضعیت: غیر فعال"_s);
        } catch (const std::exception &error) {
            report(QString::fromUtf8(error.what()), u"PRO_TaxGET_FISCAL_INFORMATION"_s, false);
        }
    }
    Result4GET_FISCAL_INFORMATION = m_client.responseArea.join(u'\n');
    return QString();
}
