/*
 * Makes a fresh document context for each call, adds the user's rights to it and hands the request
 * to a dispatchers object that lives only for that call. Without a context the edit returns
 * quietly and the deletes answer false or 0.
 */
#include "hub/documents/DocumentDispatch.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"

void DocumentDispatch::editDocument(int kind, quint32 sourceId, quint32 voucherId, quint32 rowId)
{
    auto ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    // Must be set before the dispatchers run: with null rights their checks fail and the edit ends
    // silently.
    ctx->rights = &m_rights;
    DocumentDispatchers(*ctx, m_openers).PRO_Ed_4AllDoc(kind, sourceId, voucherId, rowId);
}

bool DocumentDispatch::deleteDocument(int caseDoc, quint32 id, bool force, quint16 part, bool ask,
                                      const QString &goodsIds)
{
    auto ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return false;
    ctx->rights = &m_rights;
    return DocumentDispatchers(*ctx, m_openers).PRO_Del_ComboAllDoc_WithCase(caseDoc, id, force, part, ask, goodsIds);
}

int DocumentDispatch::deleteChequeCashBank(int kind, int lineId, int headerId, qint16 force)
{
    auto ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return 0;
    ctx->rights = &m_rights;
    return DocumentDispatchers(*ctx, m_openers).PRO_Del4AllCheckCashBank(kind, lineId, headerId, force);
}
