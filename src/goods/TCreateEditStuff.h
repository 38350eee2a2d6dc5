#pragma once

#include "database/vocabulary/StoreAccountRoles.h"

#include <QString>
#include <QtGlobal>

// The store editor's working record: the store being made or edited and its
// thirteen posting accounts in role order. KeyNum_4Save is the caller's key
// on the way in and the saved store's key on the way out.
struct TCreateEditStuff
{
    qint32 ID_4Save = 0;   // Store.id, 0 for a new store
    qint32 KeyNum_4Save = 0;
    QString Name_4Save;
    quint16 VisableRow = 1;
    qint32 Creator_4Save = 1;   // 1 ordinary store, 2 store of made goods
    qint32 Ts4Doc2StoreWork = 1;
    StoreAccountRoles::AccountSet accounts{};
};
