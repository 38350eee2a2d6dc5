/*
 * Turns the header into an engine save request and gives it a callback that runs the cheque
 * procedure during the save, taking the new ids from the request at that moment.
 */
#include "treasury/cheques/ChequeDetailOperationSave.h"

#include "treasury/cheques/ChequeOperationSave.h"

#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/DbError.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 11;
constexpr int kNo = 10;

} // namespace

bool ChequeDetailOperationSave::save(const ChequeDetailOperationHeader &header, const QString &idList)
{
    // Cleared first so that a reused object does not answer with the previous save's results.
    m_failure.clear();
    m_headerId = 0;
    m_voucherId = 0;
    if (idList.trimmed().isEmpty())
        return false;
    FinalSaveRequest r = ChequeOperationSave::operationRequest(header.kind, header.date, header.paperNum, header.account,
                                                               header.tafsili, header.accountText, header.explanation);
    // The callback refers to the very request that holds it, so r has to stay in place until the
    // engine call returns.
    r.PRO_SaveRowDoc = [this, &idList, &r]() {
        m_headerId = r.IdMain_4Work;
        m_voucherId = r.IDMnDoc_UseInSave;
        return writeRows(idList);
    };
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) {
        // The callback may have set the ids before the save failed; they must not name a document
        // that was not kept.
        m_headerId = 0;
        m_voucherId = 0;
        return false;
    }
    m_headerId = r.IdMain_4Work;
    m_voucherId = r.IDMnDoc_UseInSave;
    return true;
}

// The procedure's refusal is the user's message: it is shown, and the save
// fails at its voucher step, taking back everything it wrote.
bool ChequeDetailOperationSave::writeRows(const QString &idList)
{
    if (m_headerId <= 0)
        return false;
    try {
        DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck_Lv02(int(m_headerId), idList, kYes, kNo, kNo);
    } catch (const DbError &e) {
        // A lost connection is not a refusal: it is thrown on, with no message shown and m_failure
        // left empty.
        if (e.connectionBroken())
            throw;
        m_failure = e.message();
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(m_failure, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    return true;
}
