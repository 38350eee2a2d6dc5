#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class AccountHub;
class HubPickers;
class HubRecords;
class RightsSource;
struct DocumentEngineContext;

// What the operation panels of the cheque lists reach outside themselves.
// The account side, the records and the rights are required; the pickers
// may be null (their keys then open nothing), and a print hook left empty
// prints nothing.
struct ChequePanelServices
{
    AccountHub *accounts = nullptr;
    HubRecords *records = nullptr;
    HubPickers *pickers = nullptr;
    RightsSource *rights = nullptr;
    // The engine context the saves run in; by default the hub's over the
    // open company.
    std::function<std::unique_ptr<DocumentEngineContext>()> context;
    // PRO_Print_ChekInLv02: the operation sheet of one stored operation,
    // without a further question and without the designer.
    std::function<void(qint64 operationId)> printSheet;
    // Empties the main form's trace list; F6 of the received list starts
    // with it.
    std::function<void()> clearTrace;
};
