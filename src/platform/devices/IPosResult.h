/*
 * Declares a read-only view of one terminal answer: getters without setters, each const and
 * returning its own QString. IPcPosFactory's calls hand it out as a shared pointer, so several
 * holders can read the same answer.
 */
#pragma once

#include <QString>

// The result object of the PC-POS COM library: every field of one answer of
// the terminal, as text.
class IPosResult
{
public:
    static constexpr const char *kClassId = "{649E5AE1-11FE-4EE5-9E90-5185CF01E773}";
    static constexpr const char *kInterfaceId = "{82F970D9-16E6-47C9-9C02-11D40A8A95A5}";

    virtual ~IPosResult() = default;

    virtual QString ResponseCode() const = 0;
    virtual QString ResponseDescription() const = 0;
    virtual QString TerminalId() const = 0;
    virtual QString POS_Version() const = 0;
    virtual QString TraceNumber() const = 0;
    virtual QString SerialId() const = 0;
    virtual QString RRN() const = 0;
    // The four amounts are separate texts, so a caller has to convert them before calculating or
    // comparing by size.
    virtual QString ReqAmount() const = 0;
    virtual QString AffectiveAmount() const = 0;
    virtual QString PaidAmount() const = 0;
    virtual QString SubsidiseAmount() const = 0;
    virtual QString TxnDate() const = 0;
    virtual QString CardNumberMask() const = 0;
    virtual QString CardNumberHash_Sha1() const = 0;
    virtual QString ENC_NationalCode() const = 0;
    virtual QString CardNumberHash_Sha2() const = 0;
};
