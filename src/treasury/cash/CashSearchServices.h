#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class AccountHub;
class DBGridEh;
class HubRecords;
class RightsSource;
struct DocumentEngineContext;

// What the cash and bank search reaches outside itself. The account side,
// the records and the rights are required; the hub's edit and delete
// dispatch, the sheet print and the due-date averaging are hooks, and one
// left empty does nothing.
struct CashSearchServices
{
    AccountHub *accounts = nullptr;
    HubRecords *records = nullptr;
    RightsSource *rights = nullptr;
    // The engine context the turnover item opens its report through.
    std::function<std::unique_ptr<DocumentEngineContext>()> context;
    // PRO_Ed_4AllDoc(kind, line id, 0, 0): the sheet, or the invoice a
    // settlement line came from.
    std::function<void(int kind, quint32 lineId)> editLine;
    // PRO_Del4AllCheckCashBank(kind, line id, 0, 0): 1 when deleted.
    std::function<int(int kind, int lineId)> deleteLine;
    // PRO_PrintCashBankInpOut(sheet, no question, preview, one copy).
    std::function<void(quint32 sheetId)> printSheet;
    // PRO_RaisSelected of the grid's ticked rows on a side (3 received,
    // 2 paid).
    std::function<void(int side, DBGridEh *grid)> averageSelected;
};
