#pragma once

#include "hub/printing/TSettingWorkStuff.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class DataSet;
class HubEnvironment;
class QMenu;
class RightsSource;

// What the invoice list reaches outside itself. The environment, the
// prompts and the rights are required; the rest are hooks into the hub and
// the print services, and one left empty does nothing.
struct WorkStuffListServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    RightsSource *rights = nullptr;
    // The logged-in user's invoice settings of a kind (PRO_GetSettingWorkStuff).
    std::function<TSettingWorkStuff(int kind, int user)> settings;
    // PRO_Ed_4AllDoc with the row's kind, header id and row id.
    std::function<void(int kind, quint32 idMain, quint32 rowId)> editDocument;
    // PRO_Del_ComboAllDoc_WithCase(kind, id, no force, part 1, asking, goods).
    std::function<bool(int kind, quint32 id, const QString &goods)> deleteDocument;
    // PRO_PrintOneWorkStuff(id, kind, balance 11/10, preview 11, one copy).
    std::function<void(quint32 idMain, int kind, int showRemain)> printInvoice;
    // PRO_PrintPayment4Booth: the booth slips of the invoice, with preview.
    std::function<void(quint32 idMain)> printBoothSlips;
    // PRO_PrintOneDocMulti: the voucher with preview, one copy.
    std::function<void(quint32 voucherId)> printVoucher;
    // PRO_PrintStorePaper4WorkStuff: the store receipt or issue paper.
    std::function<void(quint32 idMain, int kind)> printStorePaper;
    // PRO_Itme4PopupMenuCopy2WorkStuff: fills the menu with one item per
    // kind of the main form; an item copies the current row of source.
    std::function<void(QMenu *menu, DataSet *source)> fillCopyMenu;
    // PRO_CreateEditStuff_From_WorkStuff(false, id): the goods editor.
    std::function<void(quint32 goodsId)> editGoods;
    // The router: code, caption, object id (goods kardex 6070, account report 255).
    std::function<void(int code, const QString &caption, quint32 objectId)> route;
    // The barcode print (router code 67224) on one goods item.
    std::function<void(quint32 goodsId)> printBarcode;
    // PRO_Ts_Tarikh on a searched date (the store list): false keeps the
    // list closed. Unset, every date typed in full searches.
    std::function<bool(const QString &date)> dateCheck;
};
