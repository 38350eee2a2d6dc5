#pragma once

#include "goods/kardex/KardexRowActions.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class HubEnvironment;
class HubPickers;
class HubRecords;
class MemoryTable;
class RightsSource;

// What the kardex form reaches outside itself. The environment, rights and
// records are required; pickers may be null (tests choose through the
// edits). The router, the document engine's edit, the goods editor and the
// prints are called through these hooks; one left empty does nothing.
struct KardexFormServices
{
    HubEnvironment *env = nullptr;
    RightsSource *rights = nullptr;
    HubRecords *records = nullptr;
    HubPickers *pickers = nullptr;
    // The hub's choice flag the pickers raise (SelectNewRow_From_ViewForms).
    bool *selectFlag = nullptr;

    // The router: code, caption, object id, start and end dates.
    std::function<void(int code, const QString &caption, int objectId, const QString &from, const QString &to)> route;
    // PRO_Ed_4AllDoc with the row's kind, header id, voucher 0 and row id.
    std::function<void(int kind, quint32 idMain, quint32 rowId)> editDocument;
    // PRO_CreateEditStuff_From_WorkStuff(false, id).
    std::function<void(quint32 goods)> editGoods;
    // The print of a row's document or store paper (Algorithms 7 of the
    // kardex): what to print, the header id and kind; storePaper for "چاپ
    // رسید/حواله انبار".
    std::function<void(KardexRowActions::Print what, quint32 idMain, int kind, bool storePaper)> printDocument;
    // The kardex itself through its template: the rows, the name text, the
    // date text, the cost type's caption (goods kardex), the print kind (1
    // quantities, 2 values; 0 the store kardex) and design.
    std::function<void(const MemoryTable &rows, const QString &name, const QString &dates, const QString &costType,
                       int printKind, bool design)>
        printKardex;
    // The user's invoice setting RealNumber (quantities with decimals when not 0).
    std::function<int()> realNumber;
    // The user's report day offsets for goods documents (StartDay4Report,
    // EndDay4Report of the goods-document settings).
    std::function<std::pair<qint16, qint16>()> reportDays;
};
