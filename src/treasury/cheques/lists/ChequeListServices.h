#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>

class AccountHub;
class ChequeListOperationPanel;
class DBGridEh;
class HubPickers;
class HubRecords;
class MemoryTable;
class QString;
class QWidget;
struct DocumentEngineContext;

// What a cheque list reaches outside itself. The account side and the
// records are required; the pickers may be missing (the filters then take
// an account only from code); every hook left empty does nothing.
struct ChequeListServices
{
    AccountHub *accounts = nullptr;
    HubRecords *records = nullptr;
    HubPickers *pickers = nullptr;
    // The engine context of the account items and of the banks' ledger
    // account; unset, one over the hub's connection.
    std::function<std::unique_ptr<DocumentEngineContext>()> context;
    // The user's report days of the list's side (start, end); unset, 0 and 0.
    std::function<std::pair<qint16, qint16>()> reportDays;
    // PRO_Ed_4AllDoc(kind, id, 0, 0).
    std::function<void(int kind, quint32 id)> editDocument;
    // The hub's delete of a cheque line: 1 when deleted.
    std::function<int(int kind, quint32 id)> deleteDocument;
    // PRO_PrintReportInpOutchek(side, rows, title, range, designer).
    std::function<void(int side, const MemoryTable &rows, const QString &title, const QString &range, bool design)>
        printList;
    // PRO_Print_ChekInLv02: the sheet of an operation header, no question.
    std::function<void(qint64 operationHeader)> printOperation;
    // PRO_PrintOneChekLv01: the cheque's own receipt or issue sheet, no
    // question, with preview, one copy.
    std::function<void(qint64 header)> printChequeDocument;
    // PRO_PrintChekSayadLv01: one paid cheque line on its leaf.
    std::function<void(qint64 lineId)> printLeaf;
    // PRO_RaisSelected of the grid's ticked rows on a side (3 received,
    // 2 paid).
    std::function<void(int side, DBGridEh *grid)> averageSelected;
    // The operation panel of the list's side (F6); the list owns it.
    std::function<ChequeListOperationPanel *(bool detail, QWidget *parent)> operationPanel;
};
