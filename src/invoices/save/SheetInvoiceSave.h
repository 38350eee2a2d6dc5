#pragma once

#include "hub/documents/SheetSaleInvoice.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/TSettingThisWorkStuff.h"

class MemoryTable;
struct FinalSaveRequest;
struct InvoiceFormServices;

// Saves a sale invoice that comes from a spreadsheet without its form: the
// rows are filled from their goods items as the form fills a picked item,
// take the sheet's quantities, prices and row discounts, are computed by the
// invoice arithmetic, and go with the header through the document engine's
// final save and the invoice voucher step, in one transaction, under the
// number the sheet gives. So an imported invoice is stored and posts as one
// typed into the sale-invoice form. A row whose goods or a header whose
// customer the company does not know refuses the whole invoice, naming the
// sheet row.
class SheetInvoiceSave
{
public:
    static constexpr int kSaleKind = 6;

    explicit SheetInvoiceSave(InvoiceFormServices &services) : m_s(services) {}

    SheetSaleInvoice::Outcome save(const SheetSaleInvoice &invoice);

private:
    QString fillRows(const SheetSaleInvoice &invoice, MemoryTable &rows);
    void putRow(MemoryTable &rows, const SheetSaleInvoice::Row &row);
    QString checkRows(MemoryTable &rows, MemoryTable &lines);
    void fillRequest(FinalSaveRequest &r, const SheetSaleInvoice &invoice, MemoryTable &rows, MemoryTable &lines);
    bool writeVoucher(const FinalSaveRequest &r, const SheetSaleInvoice &invoice, MemoryTable &lines);
    int storeKey() const;

    InvoiceFormServices &m_s;
    TSettingThisWorkStuff m_settings;
    TDetails4ThisWorkSale m_totals;
    QString m_accountName;
    int m_storeKey = 0;
};
