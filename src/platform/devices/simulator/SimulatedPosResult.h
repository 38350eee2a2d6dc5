/*
 * Keeps the answer to one library call as a table of texts that the constructor fills and the
 * getters only read. A later change of script therefore does not alter a result already handed
 * out.
 */
#pragma once

#include "platform/devices/IPosResult.h"

#include <QHash>

// A result object of the simulated COM library: the texts the script gave
// the call that made it.
class SimulatedPosResult : public IPosResult
{
public:
    // call: the library call whose answer this is (empty: a fresh object).
    explicit SimulatedPosResult(const QString &call = {});

    // Each getter's key must be spelled exactly as in the constructor's table of defaults; a field
    // added here needs an entry there too, or it reads as empty.
    QString ResponseCode() const override { return field("ResponseCode"); }
    QString ResponseDescription() const override { return field("ResponseDescription"); }
    QString TerminalId() const override { return field("TerminalId"); }
    QString POS_Version() const override { return field("POS_Version"); }
    QString TraceNumber() const override { return field("TraceNumber"); }
    QString SerialId() const override { return field("SerialId"); }
    QString RRN() const override { return field("RRN"); }
    QString ReqAmount() const override { return field("ReqAmount"); }
    QString AffectiveAmount() const override { return field("AffectiveAmount"); }
    QString PaidAmount() const override { return field("PaidAmount"); }
    QString SubsidiseAmount() const override { return field("SubsidiseAmount"); }
    QString TxnDate() const override { return field("TxnDate"); }
    QString CardNumberMask() const override { return field("CardNumberMask"); }
    QString CardNumberHash_Sha1() const override { return field("CardNumberHash_Sha1"); }
    QString ENC_NationalCode() const override { return field("ENC_NationalCode"); }
    QString CardNumberHash_Sha2() const override { return field("CardNumberHash_Sha2"); }

private:
    // An unknown name gives an empty string, not an error, which is also how a fresh object
    // answers.
    QString field(const char *name) const { return m_fields.value(QString::fromLatin1(name)); }

    // Field name to text; empty when the object was made without a call name.
    QHash<QString, QString> m_fields;
};
