#pragma once

#include "hub/documents/DocumentDispatchOpeners.h"

#include <QString>
#include <QtGlobal>

class HubEnvironment;
class RightsSource;

// The program's edit and delete of a document of any kind, for every form
// that offers them on a document or on one of its voucher rows. Each call
// builds the dispatchers over the open company with the user's rights and
// the doors to the entry forms that the program wired in; without an open
// company nothing happens.
class DocumentDispatch
{
public:
    DocumentDispatch(HubEnvironment &env, RightsSource &rights) : m_env(env), m_rights(rights) {}

    void setOpeners(DocumentDispatchOpeners openers) { m_openers = std::move(openers); }

    // PRO_Ed_4AllDoc: opens the form that owns the document.
    void editDocument(int kind, quint32 sourceId, quint32 voucherId, quint32 rowId);
    // PRO_Del_ComboAllDoc_WithCase; true only when something was deleted.
    bool deleteDocument(int caseDoc, quint32 id, bool force, quint16 part, bool ask, const QString &goodsIds);
    // PRO_Del4AllCheckCashBank: 1 when the cheque, cash or bank line went
    // with its document.
    int deleteChequeCashBank(int kind, int lineId, int headerId, qint16 force);

private:
    HubEnvironment &m_env;
    RightsSource &m_rights;
    DocumentDispatchOpeners m_openers;
};
