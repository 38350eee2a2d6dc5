/*
 * Builds the member lists of four signed requests and hands each to TaxNormalText::ofRequest,
 * whose text is returned for signing. The token request starts from common; the three others start
 * from authorised, which itself starts from common, and then add their own data members.
 */
#include "tax/TaxSigningTexts.h"

#include "tax/TaxNormalText.h"

using namespace Qt::Literals::StringLiterals;

namespace TaxSigningTexts {

namespace {

using Pairs = QList<TaxNormalText::Pair>;

// The members every signed request has around its own: the timestamp
// twice, no uid, and the packet type.
Pairs common(const QString &packetType, const QString &S)
{
    // A member passed as nullopt is kept apart from one passed as an empty text, so the two must
    // not be swapped.
    return {{u"packetType"_s, packetType}, {u"requestTraceId"_s, S}, {u"timestamp"_s, S}, {u"uid"_s, std::nullopt}};
}

// The members of an inquiry or lookup that carries a token and the memory id.
Pairs authorised(const QString &packetType, const QString &T, const QString &M, const QString &S)
{
    Pairs pairs = common(packetType, S);
    pairs += {{u"Authorization"_s, T},        {u"dataSignature"_s, QString()}, {u"encryptionKeyId"_s, QString()},
              {u"fiscalId"_s, M},             {u"iv"_s, QString()},            {u"retry"_s, std::nullopt},
              {u"symmetricKey"_s, QString()}};
    return pairs;
}

} // namespace

QString token(const QString &M, const QString &S)
{
    Pairs pairs = common(u"GET_TOKEN"_s, S);
    // No token exists yet, so Authorization is left out; M goes under data.username while fiscalId
    // stays empty.
    pairs += {{u"data.username"_s, M},  {u"dataSignature"_s, QString()}, {u"encryptionKeyId"_s, QString()},
              {u"fiscalId"_s, QString()}, {u"iv"_s, QString()},          {u"retry"_s, u"false"_s},
              {u"symmetricKey"_s, QString()}};
    return TaxNormalText::ofRequest(pairs);
}

QString fiscalInformation(const QString &T, const QString &M, const QString &S)
{
    Pairs pairs = authorised(u"GET_FISCAL_INFORMATION"_s, T, M, S);
    pairs.append({u"data"_s, std::nullopt});
    return TaxNormalText::ofRequest(pairs);
}

QString inquiryByUid(const QString &T, const QString &M, const QString &U, const QString &S)
{
    Pairs pairs = authorised(u"INQUIRY_BY_UID"_s, T, M, S);
    // The uid asked for belongs to the data entry; the request's own uid from common stays
    // nullopt.
    pairs += {{u"data[0].fiscalId"_s, M}, {u"data[0].uid"_s, U}};
    return TaxNormalText::ofRequest(pairs);
}

QString inquiryByReferenceNumber(const QString &T, const QString &M, const QString &R, const QString &S)
{
    Pairs pairs = authorised(u"INQUIRY_BY_REFERENCE_NUMBER"_s, T, M, S);
    // Here the index is on referenceNumber, not on data as in inquiryByUid.
    pairs.append({u"data.referenceNumber[0]"_s, R});
    return TaxNormalText::ofRequest(pairs);
}

} // namespace TaxSigningTexts
