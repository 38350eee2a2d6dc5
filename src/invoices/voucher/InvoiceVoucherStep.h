#pragma once

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "database/vocabulary/InvoiceVoucherTexts.h"
#include "invoices/TDetails4IdAcc4Inp_Store.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"

#include <QString>
#include <functional>

class HubRecords;
class MemoryTable;
struct DocumentEngineContext;
struct TDetails4ThisWorkSale;

// The plain twin's voucher step of an invoice save (PRO_Save_RowDoc): the
// earlier rows of an edited invoice go, and the rows its totals post are
// worked out and written into its voucher. The invoice form and the save of
// an imported invoice both run it, each from what it holds, so an invoice
// posts the same whichever way it came in. A voucher that cannot be written
// answers false, and the save around it fails as a whole.
class InvoiceVoucherStep
{
public:
    struct Input
    {
        bool postsVoucher = true;
        bool separated = false;                  // SeparationDoc4Acc 11
        InvoiceVoucherWriter::Target target;
        InvoiceVoucherTexts texts;
        qint64 counterparty = 0;
        qint64 marketer = 0;
        QString marketerCaption;
        QString marketerName;
        const TDetails4ThisWorkSale *totals = nullptr;
        const MemoryTable *additions = nullptr;
        QString discountCaption;                 // CaptionItem.CentGet
        QString taxCaption;                      // CaptionItem.TaxGet
        TDetails4IdAcc4Inp_Store store;
        std::function<quint32(int unit)> accAuto;
    };

    static bool run(DocumentEngineContext &ctx, const Input &in);

    // PRO_GetIdAcc4InpLv_FromStore: the posting accounts of the store of a
    // key number; none for key 0 or no records.
    static TDetails4IdAcc4Inp_Store storeAccountsOf(HubRecords *records, int key);
};
