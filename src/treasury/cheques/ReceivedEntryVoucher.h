#pragma once

#include "treasury/cheques/ReceivedEntryRules.h"

#include <QList>
#include <QString>

struct DocumentEngineContext;

// The voucher rows of a received-cheque document (the entry form's row
// writer, PRO_Save_RowDoc): per cheque the notes account debited and the
// payer credited, each row naming the cheque row it posts. Saving a
// document again first removes every row it wrote before.
class ReceivedEntryVoucher
{
public:
    struct Document
    {
        qint64 voucher = 0;          // IDMnDoc_4Work_OnIt
        bool isNew = true;
        qint64 header = 0;           // IDMain_4Work_OnIt
        qint64 payer = 0;            // Ed_IdAcc
        QString payerName;           // Ed_Name
        QString accountDesc;         // Ed_DescAcc
        qint64 notesAccount = 0;     // ID_AccAuto4_ThisDoc
        qint64 cost = 0;             // the payer side's cost centre and project
        qint64 project = 0;
        ReceivedEntryRules::Voucher option = ReceivedEntryRules::Voucher::Full;
    };
    struct Cheque
    {
        qint64 id = 0;
        QString number;
        QString due;
        QString bank;
        qint64 fee = 0;
        QString explanation;
        // The notes account of the cheque's own type (a cheque that left the
        // cash box keeps the type it had); 0: the document's.
        qint64 notesAccount = 0;
    };

    explicit ReceivedEntryVoucher(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // True when the voucher holds the rows of the document (always with no
    // voucher wanted).
    bool write(const Document &document, const QList<Cheque> &cheques);

private:
    DocumentEngineContext &m_ctx;
};
