#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class HubEnvironment;

// What a transfer list reaches outside itself. The environment and the
// prompts are required; the hub's edit and delete dispatch, the transfer
// print and the router are called through hooks, and one left empty does
// nothing.
struct TransferListServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    // PRO_Ed_4AllDoc with the row's kind, header id and row id.
    std::function<void(int kind, quint32 idMain, quint32 rowId)> editDocument;
    // PRO_Del_ComboAllDoc_WithCase(kind, id, false, 1, true, goods); true
    // when the transfer was deleted.
    std::function<bool(int kind, quint32 id, const QString &goods)> deleteDocument;
    // PRO_PrintStoreInpOut(id, 607706, design, reload settings, no file).
    std::function<void(quint32 idMain, bool design)> printTransfer;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 objectId)> route;
};
