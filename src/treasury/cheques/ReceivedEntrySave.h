#pragma once

#include "treasury/cheques/ReceivedEntryVoucher.h"
#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>

struct DocumentEngineContext;
struct FinalSaveRequest;

// What the received-cheque entry hands its save besides the rows.
struct ReceivedEntryHeader
{
    qint64 headerId = 0;        // IDMain_4Work_OnIt; 0 for a new document
    qint64 voucherId = 0;       // IDMnDoc_4Work_OnIt
    QString date;
    QString paperNum;
    qint64 payer = 0;
    qint64 payerTafsili = 0;    // the payer's detail account (detail-account mode)
    QString payerName;
    QString accountDesc;
    QString explanation;
    int commercialType = 1;
    int headerCommercialType = 1;   // the type the header stores (the plain form always 1)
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

    // Detail-account mode: each cheque at the cash box is held by the notes
    // account with its detail account (roleTafsili: the detail account bound
    // to a role, 0 when none), and the voucher is built by the database
    // (AA_CreateDocFromMainCheck) inside the save's transaction; a builder
    // that fails fails the save.
    void postInDatabase(std::function<qint64(int role)> roleTafsili) { m_roleTafsili = std::move(roleTafsili); }

    // rows: the grid's memory table with the columns of AC_ConfigChekLv01.
    Outcome save(ReceivedEntryHeader &header, MemoryTable &rows);

private:
    struct Notes
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
    };
    void prepareRows(const ReceivedEntryHeader &header, Notes notes, MemoryTable &rows) const;
    bool writeVoucher(const ReceivedEntryHeader &header, const FinalSaveRequest &r);

    DocumentEngineContext &m_ctx;
    std::function<qint64(int role)> m_roleAccount;
    std::function<qint64(int role)> m_roleTafsili;
};
