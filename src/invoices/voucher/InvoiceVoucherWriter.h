#pragma once

#include "database/vocabulary/InvoiceVoucherRows.h"

#include <QtGlobal>

class MemoryTable;
class ProcedureCaller;
struct TDetails4ThisWorkSale;

// Puts an invoice's voucher rows into its voucher: an edited invoice's
// earlier rows (its kind and its posting sub-codes) go first, then each row
// is inserted with the invoice as its source. Rows another document posted
// for the invoice (a settlement's) name the invoice as their source but
// belong to that document, and stay when the invoice is posted again. A
// refused row throws, so that the save around it fails as a whole.
class InvoiceVoucherWriter
{
public:
    struct Target
    {
        qint64 voucher = 0;        // IDMnDoc_4Work_OnIt
        qint64 invoice = 0;        // IDMain_4Work_OnIt: the rows' source (Id_InpUnit)
        int kind = 0;
        bool isNew = true;
        qint64 cost = 0;           // the counterparty rows' cost centre and project
        qint64 project = 0;
        qint64 user = 0;
        qint64 document = 0;       // the document whose posting the rows are; 0: the invoice
    };

    explicit InvoiceVoucherWriter(ProcedureCaller &caller) : m_caller(caller) {}

    void removeEarlier(const Target &target);
    void write(const Target &target, const QList<InvoiceVoucherRows::Row> &rows);

    // The additions and deductions lines of a document's table as the
    // voucher rows take them (account, description, whole amounts).
    static QList<InvoiceVoucherRows::Addition> additionsOf(const MemoryTable &lines);
    // The invoice's totals as the voucher rows take them; the average cost
    // truncated toward zero to whole rials. A figure past 64 bits throws
    // AmountOutOfRange.
    static void takeTotals(InvoiceVoucherRows::Input &in, const TDetails4ThisWorkSale &totals);
    // A store receipt or issue posts what its rows moved at in stock, read
    // from its recomputed stock, in place of the grid's average cost.
    void takeStockValue(InvoiceVoucherRows::Input &in, const Target &target);

private:
    ProcedureCaller &m_caller;
};
