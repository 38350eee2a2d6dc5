#pragma once

#include "hub/printing/TSettingWorkStuff.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class HubEnvironment;
struct DocumentEngineContext;

// What a stock-count window reaches outside itself. The environment is
// required; every hook left empty does nothing.
struct StockCountServices
{
    // A store or goods group the user picked: its key or id, name and level
    // (0 for a store).
    struct Picked
    {
        qint64 id = 0;
        QString name;
        int level = 0;
    };

    HubEnvironment *env = nullptr;
    // The engine context of one window; unset, the hub's own.
    std::function<std::unique_ptr<DocumentEngineContext>()> contextMaker;
    // PRO_GetSettingWorkStuff: the user's settings of a kind.
    std::function<TSettingWorkStuff(int kind, int user)> settings;
    // The hub's store picker (PRO_View_Store) and its goods picker asked
    // for goods groups (PRO_Views_Stuff), started with the typed key.
    std::function<std::optional<Picked>(const QString &keyText)> pickStore;
    std::function<std::optional<Picked>(const QString &keyText)> pickGroup;
    // PRO_CreateEditStuff_From_WorkStuff (it checks the goods rights).
    std::function<void(bool create, quint32 goodsId)> editGoods;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 objectId)> route;
    // PRO_PrintOneWorkStuff of the stored count.
    std::function<void(quint32 idMain)> print;
    // Bit_View of the adjustment list, when it is showing.
    std::function<void()> refreshList;
};
