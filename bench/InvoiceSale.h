#pragma once

// A new sale of the invoice company (InvoiceCompany.h) saved with its voucher
// through the final save the invoice form runs: the header, the goods rows in
// one bulk write, the voucher header and its rows worked out from the totals
// as the form's voucher step does.
#include "InvoiceCompany.h"

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "invoices/save/InvoiceRowWriters.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"

namespace bench {

// The automatic accounts of the user: unit u posts to account 900,000 + u.
constexpr qint64 kAutoAccounts = 900'000;

class InvoiceSale
{
public:
    // Sale n of rowCount rows: row i moves goods item (n·37 + i·7) mod the
    // goods count + 1, 1 to 3 units at 10,000 + i rials.
    InvoiceSale(DocumentEngineContext &ctx, qint64 n, int rowCount, const QString &paper, int goodsCount = kGoodsItems,
                const QString &date = solarDate(kInvoiceDays - 1))
        : m_ctx(ctx), m_n(n), m_goodsCount(goodsCount)
    {
        fillRows(rowCount);
        m_lines.load(DataSet({QStringLiteral("ID"), QStringLiteral("Id_Main"), QStringLiteral("Id_Acc"),
                              QStringLiteral("PlusFee"), QStringLiteral("MinusFee")}));
        m_customer = kFirstCustomer + n % kCustomers;
        FinalSaveRequest &r = m_request;
        r.ID_Input = kSaleKind;
        r.Ts_NewDoc = r.Details4ThisWork_Ts4NewWork = true;
        r.MaskDate = date;
        r.Edt_PaperNum = paper;
        r.Edt_IDAcc = QString::number(m_customer);
        r.MemTableEh_Work = &m_rows;
        r.RowsWriter = InvoiceRowWriters::allGoodsRows(ctx);
        r.MemTb_4Detail01WorkStuff = &m_lines;
        r.DetailWriter = InvoiceRowWriters::additionLines(ctx);
        r.PRO_SaveRowDoc = [this] { return writeVoucher(); };
        r.PRO_CalculateFeeRow_WorkStuff = [](bool) { return true; };
        r.TS4GoTo_StatusObject_AfterSaveDoc = false;
        r.WorkDate02_4In = QStringLiteral("1300/01/01");
        r.IdStatus_4In = 1;
        r.CommericalTypeCheck = 1;
    }
    InvoiceSale(const InvoiceSale &) = delete;
    InvoiceSale &operator=(const InvoiceSale &) = delete;

    // Without the objects step a sale without additions lines skips only its
    // stock recomputation.
    bool save(bool withStock)
    {
        m_request.TS4_GoTo_ManageObject = withStock;
        return FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(m_request);
    }

    static qint64 payableOf(int rowCount)
    {
        qint64 total = 0;
        for (int i = 0; i < rowCount; ++i)
            total += qint64(10'000 + i) * (1 + i % 3);
        return total;
    }

private:
    void fillRows(int rowCount)
    {
        m_rows.load(DataSet({QStringLiteral("id"), QStringLiteral("Id_Main"), QStringLiteral("IDStore"),
                             QStringLiteral("Id_Stuff"), QStringLiteral("StuffDesc"), QStringLiteral("ValueUnit01"),
                             QStringLiteral("Id_Unit01"), QStringLiteral("Fee")}));
        for (int i = 0; i < rowCount; ++i) {
            m_rows.Append();
            m_rows.setValue(QStringLiteral("IDStore"), kInvoiceStore);
            m_rows.setValue(QStringLiteral("Id_Stuff"), (m_n * 37 + i * 7) % m_goodsCount + 1);
            m_rows.setValue(QStringLiteral("StuffDesc"), QStringLiteral("پیچ"));
            m_rows.setValue(QStringLiteral("ValueUnit01"), 1.0 + i % 3);
            m_rows.setValue(QStringLiteral("Id_Unit01"), 1);
            m_rows.setValue(QStringLiteral("Fee"), qint64(10'000 + i));
            m_rows.Post();
        }
        m_rowCount = rowCount;
    }

    // The form's voucher step for a plain sale: the rows worked out from the
    // totals and written into the voucher the save has just made.
    bool writeVoucher()
    {
        InvoiceVoucherRows::Input in;
        in.kind = kSaleKind;
        in.counterparty = {m_customer, 0};
        in.Fee_FinalForPayment = payableOf(m_rowCount);
        in.counterpartyText = QStringLiteral("فاکتور فروش : %1 -").arg(m_n);
        in.fullText = in.counterpartyText;
        const InvoiceVoucherRows builder(InvoiceVoucherRows::plainUnits(kSaleKind), [](int unit) {
            return InvoiceVoucherRows::Account{kAutoAccounts + unit, 0};
        });
        const InvoiceVoucherRows::Result result = builder.build(in);
        if (!result.ok())
            return false;
        const InvoiceVoucherWriter::Target target{m_request.IDMnDoc_UseInSave, m_request.IdMain_4Work, kSaleKind,
                                                  true, 0, 0, qint64(m_ctx.app.UserID)};
        InvoiceVoucherWriter writer(m_ctx.caller);
        writer.write(target, result.rows);
        return true;
    }

    DocumentEngineContext &m_ctx;
    qint64 m_n;
    int m_goodsCount;
    int m_rowCount = 0;
    qint64 m_customer = 0;
    MemoryTable m_rows;
    MemoryTable m_lines;
    FinalSaveRequest m_request;
};

} // namespace bench
