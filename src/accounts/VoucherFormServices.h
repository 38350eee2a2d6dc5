#pragma once

#include "hub/printing/TSettingWorkDoc.h"
#include "platform/files/GridExporter.h"

#include <QString>
#include <functional>

class AccountHub;
class HubEnvironment;
class HubPickers;
class HubRecords;
struct DocumentEngineContext;

// What the voucher entry forms work with: the document engine's context
// (connection, boxes, rights, date test), the hub's account side and
// pickers, its records, and the hub's settings, print and router doors. A
// door left unset does nothing, as a subsystem not built yet would.
struct VoucherFormServices
{
    explicit VoucherFormServices(DocumentEngineContext &context) : ctx(context) {}

    DocumentEngineContext &ctx;
    AccountHub *accounts = nullptr;
    HubPickers *pickers = nullptr;
    HubRecords *records = nullptr;
    HubEnvironment *env = nullptr;       // the fixed descriptions

    // PRO_GetSettingWorkDoc with kind 1 and the user: the user's voucher settings.
    std::function<TSettingWorkDoc(int userId)> settings;
    // PRO_PrintOneDoc(DecisiveNum, IdMain_Doc, ShowPreview, false, PrintCount, false).
    std::function<void(int decisive, int id, qint16 preview, qint16 count)> print;
    // The router for another form (account turnover, account creation,
    // detail-account turnover): code, caption, object id.
    std::function<void(int formCode, const QString &caption, int objectId)> showForm;
    // PRO_CreateEditAcc_From_WorkAcc and PRO_ShowFrm4_InsertEdit1MainTafsili:
    // the editor's saved id, or 0.
    std::function<quint32(bool create, quint32 id)> editAccount;
    std::function<quint32(bool create, quint32 id, const QString &group)> editDetailAccount;
    // Where the rows' export is written; unset, the save dialog asks.
    GridExporter::FileChooser exportTarget;
    // The caption of the main form's voucher menu item (N_Up_1010100).
    QString menuCaption = QStringLiteral("سند حسابداری");
};
