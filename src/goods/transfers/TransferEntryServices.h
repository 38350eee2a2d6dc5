#pragma once

#include "hub/printing/TSettingWorkStuff.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

class HubEnvironment;
class HubRecords;
struct DocumentEngineContext;
struct StuffPickerShow;

// What a transfer entry window reaches outside itself. The environment and
// the records are required; every hook left empty does nothing.
struct TransferEntryServices
{
    HubEnvironment *env = nullptr;
    HubRecords *records = nullptr;
    // The engine context of one window; unset, the hub's own.
    std::function<std::unique_ptr<DocumentEngineContext>()> contextMaker;
    // The date test of a save (PRO_Ts_Tarikh with the period test and its
    // own messages); unset, the shared procedures'.
    std::function<bool(const QString &date)> dateCheck;
    // PRO_GetSettingWorkStuff: the user's settings of a kind.
    std::function<TSettingWorkStuff(int kind, int user)> settings;
    // PRO_Views_Stuff, or PRO_Views_StuffNew for the shared-goods variant:
    // the choice comes back in records->goods and raises *selectFlag.
    std::function<void(const StuffPickerShow &request, bool sharedGoods)> goodsPicker;
    bool *selectFlag = nullptr;
    // The picker's group choice (ids from index 1, ended by 0), left when
    // the user chose several goods at once: the shared-goods variant makes
    // each its own line.
    std::array<qint32, 1001> *chosenIds = nullptr;
    // PRO_CreateEditStuff_From_WorkStuff (it checks the goods rights).
    std::function<void(bool create, quint32 goodsId)> editGoods;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 objectId)> route;
    // PRO_PrintStoreInpOut(id, 607706, no design, reload settings, no file).
    std::function<void(quint32 idMain)> printTransfer;
    // Bit_View of the store-per-goods transfer list, when it is showing.
    std::function<void()> refreshList;
};
