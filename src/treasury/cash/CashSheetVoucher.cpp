/*
 * Replaces the voucher rows of one sheet. A sheet saved before has its earlier rows removed first,
 * found by voucher, kind and sheet id; a new sheet has none and skips that call. The rows that
 * rowsOf builds are then copied into ChequeVoucherRow records and inserted together. The removal
 * has to precede the insert, since both work on the same voucher and sheet.
 */
#include "treasury/cash/CashSheetVoucher.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "treasury/cheques/ChequeVoucherRow.h"

using namespace Qt::Literals::StringLiterals;

void CashSheetVoucher::write(qint64 voucher, qint64 sheetId, bool isNew, const CashSheetVoucherRows::Sheet &sheet,
                             const QList<CashSheetVoucherRows::Line> &lines)
{
    // The removal names the sheet: rows of lines removed since the last save
    // go too, another sheet's rows in the voucher stay.
    if (!isNew)
        m_ctx.caller.call(u"AA_DelSome_RowDoc"_s,
                          {{u"@Id_Main"_s, voucher}, {u"@InpUnit_Code"_s, sheet.kind}, {u"@Id_InpUnit"_s, sheetId}});
    QList<ChequeVoucherRow> rows;
    for (const CashSheetVoucherRows::Row &r : CashSheetVoucherRows::rowsOf(sheet, lines)) {
        ChequeVoucherRow row;
        row.voucher = voucher;
        row.account = r.account.acc;
        row.text = r.text;
        row.debit = r.debit;
        row.credit = r.credit;
        row.sourceKind = r.sourceKind;
        row.sourceId = r.sourceId;
        // Each row carries the sheet's id here, while sourceKind and sourceId are taken over from
        // the built row.
        row.document = sheetId;
        row.cost = r.cost;
        row.project = r.project;
        row.user = m_ctx.app.UserID;
        rows.append(row);
    }
    ChequeVoucherRow::insertMany(m_ctx.caller, rows);
}
