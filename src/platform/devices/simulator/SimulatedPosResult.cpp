/*
 * Fills a result object once, at construction, by asking the script for each known field and
 * falling back to the table of defaults.
 */
#include "SimulatedPosResult.h"

#include "SimulatorScript.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A terminal that approves, unless the script says otherwise.
const std::pair<const char *, const char *> kDefaults[] = {
    {"ResponseCode", "00"},       {"ResponseDescription", "Approved"}, {"TerminalId", "00000001"},
    {"POS_Version", "1.0"},       {"TraceNumber", "000001"},           {"SerialId", "000001"},
    {"RRN", "000000000001"},      {"ReqAmount", ""},                   {"AffectiveAmount", ""},
    {"PaidAmount", ""},           {"SubsidiseAmount", "0"},            {"TxnDate", ""},
    {"CardNumberMask", ""},       {"CardNumberHash_Sha1", ""},         {"ENC_NationalCode", ""},
    {"CardNumberHash_Sha2", ""},
};

} // namespace

SimulatedPosResult::SimulatedPosResult(const QString &call)
{
    // A fresh object stays without fields, so even ResponseCode reads as empty, not as the default
    // "00".
    if (call.isEmpty())
        return;
    // One script object serves the whole loop, so the fields of a result come from the same
    // script.
    const SimulatorScript script = SimulatorScript::current();
    for (const auto &[name, fallback] : kDefaults) {
        const QString key = QString::fromLatin1(name);
        m_fields.insert(key, script.resultText(call, key, QString::fromLatin1(fallback)));
    }
}
