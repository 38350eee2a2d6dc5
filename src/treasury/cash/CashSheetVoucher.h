#pragma once

#include "database/vocabulary/CashSheetVoucherRows.h"

struct DocumentEngineContext;

// The plain form's voucher-row writer (PRO_Save_RowDoc): takes every
// earlier row of the sheet out of its voucher, then writes one debit and one
// credit row per stored line. A row the database refuses throws, and the
// save that called the writer fails with it.
class CashSheetVoucher
{
public:
    explicit CashSheetVoucher(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    void write(qint64 voucher, qint64 sheetId, bool isNew, const CashSheetVoucherRows::Sheet &sheet,
               const QList<CashSheetVoucherRows::Line> &lines);

private:
    DocumentEngineContext &m_ctx;
};
