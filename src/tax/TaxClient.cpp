/*
 * Runs the exchanges with the tax service in the order they depend on each other: server
 * information gives a timestamp and key, a signature over that timestamp obtains a token, and
 * invoices and inquiries are signed and sent under that token. Requests pass through post, which
 * turns an HTTP error status into an empty optional, and each step stops there. The token is kept
 * between calls until it is cleared, while the server information is fetched again on each
 * GetToken. Callers must set the identity and the base address first.
 */
#include "tax/TaxClient.h"

#include "tax/TaxAnswerText.h"
#include "tax/TaxInvoiceIdentity.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxRequestTemplates.h"
#include "tax/TaxRs256.h"
#include "tax/TaxSigningTexts.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kShortTimeoutMs = 5000;
constexpr int kLongTimeoutMs = 50000;
constexpr int kShortestToken = 4;

const QString kServerInformationPath = u"req/api/self-tsp/sync/GET_SERVER_INFORMATION"_s;
const QString kTokenPath = u"req/api/self-tsp/sync/GET_TOKEN"_s;
const QString kEnqueuePath = u"req/api/self-tsp/async/normal-enqueue"_s;
const QString kInquiryByReferencePath = u"req/api/self-tsp/sync/INQUIRY_BY_REFERENCE_NUMBER"_s;

// Strings and numbers give their text and other kinds their compact JSON, so a timestamp can be
// read whether the service sends it quoted or as a number.
QString jsonText(const TaxJsonValue &value)
{
    return value.kind() == TaxJsonValue::Kind::String || value.kind() == TaxJsonValue::Kind::Number
               ? value.text()
               : value.compact();
}

} // namespace

// The random source and both clocks are replaceable members, so a packet's keys and times can be
// fixed from outside. baseUrl starts empty and must be set before the first exchange, since an
// address without a scheme makes TaxHttpExchange throw.
TaxClient::TaxClient()
    : productionBaseUrl(u"https://tp.tax.gov.ir/"_s),
      random(TaxPacketCrypto::systemRandom()),
      utcNowMs(&TaxInvoiceIdentity::UtcNowUnixMs),
      localTimeOfDay(&QTime::currentTime)
{
}

// Both forms go together: GetToken looks at TaxToken, but the Authorization header carries
// TaxTokenBearer. Call this when the memory id or the private key changes, otherwise GetToken goes
// on using the token of the former identity.
void TaxClient::clearToken()
{
    TaxToken.clear();
    TaxTokenBearer.clear();
}

QString TaxClient::separatorLine(const QString &title)
{
    return u"-------------------------"_s + title;
}

// The same title enters both areas, so an error can be matched with the exchange that caused it.
void TaxClient::addSeparator(const QString &title)
{
    responseArea.append(separatorLine(title));
    errorArea.append(separatorLine(title));
}

QString TaxClient::urlOf(const QString &base, const QString &path)
{
    // Addresses kept as ".../req/api/" and as the bare host both serve:
    // the path's own "req/api/" is not written twice.
    const QString prefix = u"req/api/"_s;
    // With a base ending in "/req/api/", the path "req/api/self-tsp/sync/GET_TOKEN" adds just
    // "self-tsp/sync/GET_TOKEN". In the other case the two are simply joined, so a bare host must
    // bring its own final slash.
    if (base.endsWith(u'/' + prefix) && path.startsWith(prefix))
        return base + path.mid(prefix.size());
    return base + path;
}

QList<QPair<QByteArray, QByteArray>> TaxClient::headersFor(Auth auth) const
{
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json; charset=utf-8"}};
    if (auth == Auth::Lookup)
        headers.append(qMakePair(QByteArray("Accept"), QByteArray("*/*")));
    // These headers repeat the timestamp the signature was made over, so TaxServerTimestamp must
    // not change between sign and post.
    if (auth == Auth::Signed || auth == Auth::Bearer) {
        headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
        headers.append(qMakePair(QByteArray("requestTraceId"), QByteArray(TaxServerTimestamp.toUtf8())));
        headers.append(qMakePair(QByteArray("timestamp"), QByteArray(TaxServerTimestamp.toUtf8())));
    }
    if (auth == Auth::Bearer)
        headers.append(qMakePair(QByteArray("Authorization"), QByteArray(TaxTokenBearer.toUtf8())));
    return headers;
}

void TaxClient::recordAnswer(const QByteArray &body, bool replace)
{
    const QString formatted = TaxAnswerText::FormatXmlJsonText(u"JSON"_s, QString::fromUtf8(body));
    if (replace)
        responseArea.clear();
    responseArea.append(formatted);
}

std::optional<QByteArray> TaxClient::post(const QString &base, const QString &path, const QString &body,
                                          int readTimeoutMs, Auth auth, bool replaceErrorArea)
{
    TaxHttpExchange::Request request;
    request.url = QUrl(urlOf(base, path));
    request.body = body.toUtf8();
    request.headers = headersFor(auth);
    request.readTimeoutMs = readTimeoutMs;
    const TaxHttpExchange::Answer answer = TaxHttpExchange::post(request, sendLog);
    // A failed connection has already thrown by this point, so an empty result means a status of
    // 400 or above. A successful body is returned unparsed and is recorded by the caller.
    if (!answer.protocolError())
        return answer.body;
    const QString text = TaxAnswerText::Utf8FromByteText(QString::fromLatin1(answer.body));
    if (replaceErrorArea)
        errorArea.clear();
    errorArea.append(TaxAnswerText::FormatXmlJsonText(u"JSON"_s, text));
    return std::nullopt;
}

QString TaxClient::sign(const QString &text) const
{
    return TaxRs256::SignRs256(text.toUtf8(), TaxPrivateKeyInp);
}

void TaxClient::GetServerInformation()
{
    addSeparator(u"دریافت اطلاعات سرور"_s);
    const std::optional<QByteArray> body =
        post(baseUrl, kServerInformationPath, TaxRequestTemplates::fill(TaxRequestTemplates::serverInformation(), {}),
             0, Auth::None);
    if (!body)
        return;
    recordAnswer(*body, false);
    const TaxJsonValue answer = TaxJsonValue::parse(QString::fromUtf8(*body));
    // All three values are read before one is stored. If a lookup throws, the former timestamp,
    // key and key id stay together instead of mixing with new ones.
    const QString timestamp = jsonText(answer.at(u"timestamp"_s));
    const QString key = jsonText(answer.at(u"result.data.publicKeys[0].key"_s));
    const QString keyId = jsonText(answer.at(u"result.data.publicKeys[0].id"_s));
    TaxServerTimestamp = timestamp;
    TaxServerPublicKey = key;
    TaxServerKeyId = keyId;
}

void TaxClient::GetToken()
{
    // This runs even when a token is at hand, because the signing and key wrapping that follow
    // need the current timestamp and key.
    GetServerInformation();
    if (TaxToken.size() >= kShortestToken)
        return;
    addSeparator(u"دریافت توکن"_s);
    // The trimmed id goes into both the signed text and the body, so the two agree.
    const QString memoryId = TaxUniqueID.trimmed();
    const QString signature = sign(TaxSigningTexts::token(memoryId, TaxServerTimestamp));
    const QString body = TaxRequestTemplates::fill(TaxRequestTemplates::token(),
                                                   {{u"sine_"_s, signature}, {u"fiscalId_"_s, memoryId}});
    const std::optional<QByteArray> answer = post(baseUrl, kTokenPath, body, kShortTimeoutMs, Auth::Signed);
    if (!answer)
        return;
    TaxToken = jsonText(TaxJsonValue::parse(QString::fromUtf8(*answer)).at(u"result.data.token"_s));
    TaxTokenBearer = u"Bearer "_s + TaxToken;
}

QString TaxClient::sendInvoice(const Invoice &invoice, QStringList &trace)
{
    GetToken();
    // The packet is built in a local and copied to the member only after its key is wrapped. If a
    // step throws, the member still describes the previous send.
    TaxInvoicePacket next;
    next.PrepareInvoicePacket({invoice.text, invoice.factorDate, invoice.factorInno, TaxUniqueID, TaxPrivateKeyInp,
                               utcNowMs(), localTimeOfDay()},
                              trace);
    next.EncryptInvoiceData(random);
    // A key that cannot be wrapped stops the send: a packet without its
    // key could never be read by the service.
    next.wrapKey(TaxServerPublicKey);
    packet = next;
    // The send is stamped from the client's own clock instead of the server's last answer. The
    // signing text below and the headers in post both read this member, so it must be set before
    // either.
    TaxServerTimestamp = QString::number(utcNowMs());
    addSeparator(u" ارسال بسته"_s);
    const QString signature = sign(packet.signingText(TaxToken, TaxServerKeyId, TaxServerTimestamp));
    const std::optional<QByteArray> answer =
        post(baseUrl, kEnqueuePath, packet.body(signature, TaxServerKeyId), kShortTimeoutMs, Auth::Bearer);
    // Cleared before the test, so a refused packet does not leave the reference of an earlier
    // invoice behind.
    TaxLastReference.clear();
    if (!answer)
        return QString();
    recordAnswer(*answer, false);
    TaxLastReference =
        jsonText(TaxJsonValue::parse(QString::fromUtf8(*answer)).at(u"result[0].referenceNumber"_s));
    return TaxLastReference;
}

bool TaxClient::inquireByReferenceNumber(const QString &referenceNumber)
{
    if (TaxUniqueID.size() < 6 || referenceNumber.size() < 15)
        return false;
    GetToken();
    // GetToken may have used its timestamp for a token request, so a second fetch gives the
    // inquiry a newer one to sign.
    GetServerInformation();
    const QString memoryId = TaxUniqueID.trimmed();
    const QString signature =
        sign(TaxSigningTexts::inquiryByReferenceNumber(TaxToken, memoryId, referenceNumber, TaxServerTimestamp));
    const QString body = TaxRequestTemplates::fill(
        TaxRequestTemplates::inquiryByReferenceNumber(),
        {{u"sine_"_s, signature}, {u"fiscalId_"_s, memoryId}, {u"referenceNumber_"_s, referenceNumber}});
    const std::optional<QByteArray> answer =
        post(baseUrl, kInquiryByReferencePath, body, kLongTimeoutMs, Auth::Bearer, true);
    if (!answer)
        return false;
    // Parsing comes first, so a malformed answer throws while the response area still holds its
    // former text. A good answer then replaces the whole area, as a refusal replaces the error
    // area.
    const TaxJsonValue parsed = TaxJsonValue::parse(QString::fromUtf8(*answer));
    recordAnswer(*answer, true);
    TaxInquiryAnswer = parsed.compact();
    return true;
}
