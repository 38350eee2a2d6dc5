#pragma once

#include "treasury/cheques/ReceivedEntryVoucher.h"
#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>

struct DocumentEngineContext;

// What the received-cheque entry hands its save besides the rows.
struct ReceivedEntryHeader
{
    qint64 headerId = 0;        // IDMain_4Work_OnIt; 0 for a new document
    qint64 voucherId = 0;       // IDMnDoc_4Work_OnIt
    QString date;
    QString paperNum;
    qint64 payer = 0;
    QString payerName;
    QString accountDesc;
    QString explanation;
    int commercialType = 1;
    qint64 cost = 0;
    qint64 project = 0;
    ReceivedEntryRules::Voucher option = ReceivedEntryRules::Voucher::Full;
};

// Saves a received-cheque document through the document engine in one
// transaction: the voucher header (unless no voucher is wanted), the
// cheque header of kind 3, the cheque rows (each new cheque at the cash box,
// held by the notes account of the document's type) and the voucher pair of
// every cheque. Rows without a bank name, a number or an amount are dropped
// first; cheques that have left status 1 are left as they stand.
class ReceivedEntrySave
{
public:
    enum class Outcome { Saved, NoNotesAccount, NoRows, Failed };

    // roleAccount: the user's automatic account of a role, 0 when none.
    ReceivedEntrySave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount);

    // rows: the grid's memory table with the columns of AC_ConfigChekLv01.
    Outcome save(ReceivedEntryHeader &header, MemoryTable &rows);

private:
    void prepareRows(const ReceivedEntryHeader &header, qint64 notes, MemoryTable &rows) const;

    DocumentEngineContext &m_ctx;
    std::function<qint64(int role)> m_roleAccount;
};
