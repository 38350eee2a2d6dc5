#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;
class MemoryTable;
struct DocumentEngineContext;

// The header of a document's automatic voucher (PRO_SaveMainDoc_OtherSaveDoc):
// a new document gets a new voucher; an edited one updates the voucher it
// has, unless its date moved and the voucher is shared with other documents
// of the kind, in which case it gets a voucher of its own; one whose voucher
// is gone (deleted, or emptied and removed) gets a new one. Where the voucher
// id is kept depends on the kind (its row of the kinds table): the cheque,
// invoice and store, or production header.
class VoucherHeaderStep
{
public:
    explicit VoucherHeaderStep(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // The voucher id; 0 when the database answered nothing.
    qint64 PRO_SaveMainDoc_OtherSaveDoc(const QString &MaskDate, MemoryTable *MemTableEh_4Work, bool Ts_NewDoc,
                                        qint64 IDMain_InThisTable_4Work, int ID_Input,
                                        const QString &ExplanTxt_4MainDoc, int DocType_Doc);

    // An edited document saved without a voucher leaves the one it had: its
    // rows there go, and the voucher when nothing is left in it. Answers the
    // voucher that went, or 0 when none did.
    qint64 leaveVoucher(qint64 documentId, int kind);

private:
    struct Stored
    {
        qint64 voucherId = 0;
        QString date;
        bool countsAsNew = false;
    };
    Stored storedVoucherOf(qint64 documentId, int kind, const QString &formDate);
    // The voucher's header row; empty when no such voucher exists.
    DataSet voucherHeader(qint64 voucherId) const;

    DocumentEngineContext &m_ctx;
};
