/*
 * Fills a settlement line with a cheque leaf of the given bank account. The free leaves are read
 * through a stored procedure, and SettlementLineRules::takeLeaf decides whether the line can take
 * one; the result tells the caller whether it did.
 */
#include "treasury/settlement/PaidChequeLeaves.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/ServicePrompts.h"
#include "treasury/settlement/SettlementLineRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kListLeaves = 1470;
constexpr int kFreeLeaves = 5;

} // namespace

bool PaidChequeLeaves::pick(ProcedureCaller &caller, const ServicePrompts &prompts, SettlementLine &line,
                            int position, qint64 bank, qint64 bankIndex, const QString &bankName,
                            qint64 bankTafsili)
{
    DataSet leaves;
    try {
        leaves = caller.call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank},
                                                  {u"@IDTafsili_In"_s, bankTafsili},
                                                  {u"@IdSource_In"_s, 0},
                                                  {u"@IdStatus_In"_s, kFreeLeaves},
                                                  {u"@IdWork"_s, kListLeaves}});
    } catch (const std::exception &e) {
        // The reporter is optional; without it a failed read shows only as false, with the line
        // still untouched.
        if (prompts.reportError)
            prompts.reportError(&e, true, u"Reading the free cheque leaves failed"_s, u"PRO_ShowAcc"_s);
        return false;
    }
    if (!SettlementLineRules::takeLeaf(line, position, bank, bankIndex, bankName, leaves))
        return false;
    // Set only after the leaf was taken, so a refused pick leaves the line's previous detail
    // account in place.
    line.IDTafsili_Main = bankTafsili;
    return true;
}
