#include "frame/settings/CompanyProfileRules.h"

#include <QtGlobal>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFirstStructure = 10;
constexpr int kLastStructure = 11;
constexpr int kDefaultCodeScheme = 10;
constexpr int kShortestMemoryId = 6;

} // namespace

int CompanyProfileRules::portalOf(int stored)
{
    return stored == kProductionPortal ? kProductionPortal : kSandboxPortal;
}

QString CompanyProfileRules::portalAddress(int portal)
{
    return portal == kProductionPortal ? u"https://tp.tax.gov.ir/req/api/"_s
                                       : u"https://sandboxrc.tax.gov.ir/req/api/"_s;
}

int CompanyProfileRules::structureIndexOf(int stored)
{
    if (stored <= 0)
        return 0;
    return qBound(0, stored - kFirstStructure, kLastStructure - kFirstStructure);
}

int CompanyProfileRules::structureValueOf(int index)
{
    return index + kFirstStructure;
}

int CompanyProfileRules::newCodeAccOf(int stored)
{
    return stored <= 0 ? kDefaultCodeScheme : stored;
}

bool CompanyProfileRules::isPrivateKeyPem(const QString &text)
{
    const QString key = text.trimmed();
    return key.startsWith(u"-----BEGIN PRIVATE KEY-----"_s) && key.endsWith(u"-----END PRIVATE KEY-----"_s);
}

bool CompanyProfileRules::fiscalCheckReady(const QString &memoryId, const QString &privateKey)
{
    return memoryId.trimmed().size() >= kShortestMemoryId && isPrivateKeyPem(privateKey);
}
