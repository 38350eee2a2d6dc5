#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QList>
#include <QString>

struct DocumentEngineContext;

// The voucher rows of a paid-cheque document (the entry form's row writer,
// PRO_Save_RowDoc): per cheque its receiver debited, with the row's cost
// centre and project, and the notes-payable account credited, each row
// naming the cheque row it posts. Saving a document again first removes
// every row it wrote before.
class PaidEntryVoucher
{
public:
    struct Document
    {
        qint64 voucher = 0;          // IDMnDoc_4Work_OnIt
        bool isNew = true;
        qint64 header = 0;           // IDMain_4Work_OnIt
        QString bankName;            // Ed_Name
        QString accountDesc;         // Ed_DescAcc
        qint64 notesAccount = 0;     // ID_AccAuto4_ThisDoc
        ChequeVoucherOption option = ChequeVoucherOption::Full;
    };
    struct Cheque
    {
        qint64 id = 0;
        qint64 receiver = 0;
        QString receiverName;
        QString number;
        QString due;
        qint64 fee = 0;
        QString explanation;
        qint64 cost = 0;
        qint64 project = 0;
        // The notes account of the cheque's own type (a cheque passed or
        // returned keeps the type it had); 0: the document's.
        qint64 notesAccount = 0;
    };

    explicit PaidEntryVoucher(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // True when the voucher holds the rows of the document (always with no
    // voucher wanted).
    bool write(const Document &document, const QList<Cheque> &cheques);

private:
    DocumentEngineContext &m_ctx;
};
