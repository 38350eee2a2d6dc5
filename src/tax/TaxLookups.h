#pragma once

#include <QString>

#include <functional>

class TaxClient;

// The economic code's six answer fields, in their order; the lookup fills
// the first three with display lines.
struct TEconomicInformation
{
    QString NameTrade4Economic;
    QString TaxPayerStatus;
    QString nationalId;
    QString TaxPayerType;
    QString PostalcodeTaxpayer;
    QString AddressTaxpayer;
};

// The two questions the tax client answers for other forms: who is behind
// an economic code or national id, and what the tax system knows of the
// company's fiscal memory. Failures of the answers go to the reporter.
class TaxLookups
{
public:
    explicit TaxLookups(TaxClient &client);

    // englishError, location, whether to show a box.
    std::function<void(const QString &, const QString &, bool)> reportError;

    QString PRO_TaxGET_ECONOMIC_CODE(const QString &ECONOMIC_CODE);
    QString PRO_TaxGET_FISCAL_INFORMATION();
    static QString statusText(const QString &status);

    TEconomicInformation EconomicInformation;
    QString Result4GET_FISCAL_INFORMATION;
    QString Error4FISCAL;

private:
    void report(const QString &error, const QString &location, bool box) const;
    // The first error answer with an errorCode, as the fiscal error.
    bool errorCodeAnswer();

    TaxClient &m_client;
};
