#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QtGlobal>

struct DocumentEngineContext;

// The rows a sheet of opening cheques keeps in the fiscal period's opening
// voucher (its row writer, PRO_Save_RowDoc): every row of the sheet's kind
// is removed, then, unless no voucher is wanted, each stored cheque of the
// sheet posts its pair (or only its notes side) in the order the sheet
// lists them. A received cheque debits the notes account and credits its
// payer; a paid one debits its payee and credits the notes account. The
// party's row carries the cheque's cost centre and project.
class OpeningChequeVoucher
{
public:
    OpeningChequeVoucher(DocumentEngineContext &ctx, int kind) : m_ctx(ctx), m_kind(kind) {}

    // Throws when the database refuses a row.
    void write(qint64 voucher, qint64 notesAccount, ChequeVoucherOption option);

private:
    DocumentEngineContext &m_ctx;
    const int m_kind;
};
