#pragma once

#include "database/vocabulary/StoreAccountRoles.h"

#include <QString>
#include <QtGlobal>
#include <array>

// What the goods editor holds for one node as the user typed it: texts as
// they stand in the edits, so that a refused save gives them back untouched.
struct GoodsNodeEntry
{
    QString code;
    QString shakhes;
    QString name;
    // ",3,7," for stores 3 and 7.
    QString storeList;
    bool active = true;
    QString desc01;
    QString desc02;
    QString desc03;
    // 1 weighted average, 2 FIFO, 3 LIFO.
    quint16 finalWorkedFee = 1;

    // The particulars of goods (level 2 or deeper).
    qint32 unit01 = 0;
    qint32 unit02 = 0;
    QString respectUnit;
    QString maxStock;
    QString minStock;
    QString barcode;
    bool autoBarcode = false;
    QString num4Tozin;
    // Profit, discount, tax, toll and seller percentages.
    std::array<QString, 5> percents;
    QString ntswStuffID;
    QString taxStuffID;
    QString iranCodeStuffID;
    // Sale prices 1 to 4, thousands separators allowed.
    std::array<QString, 4> prices;

    // The one-store tree: the store key of a group head, the parent the
    // node hangs under and the code it carried when opened (0 when new),
    // and the opening stock in both units with the opening price of one
    // small unit.
    quint16 storeKey = 0;
    quint32 parentId = 0;
    quint32 storedCode = 0;
    QString openingStock01;
    QString openingStock02;
    QString openingPrice;

    StoreAccountRoles::AccountSet accounts{};
    bool accountsForAllSubRows = true;
};
