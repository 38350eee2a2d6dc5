#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QString>
#include <functional>

class MemoryTable;
struct DocumentEngineContext;

// What the paid-cheque entry hands its save besides the rows.
struct PaidEntryHeader
{
    qint64 headerId = 0;        // IDMain_4Work_OnIt; 0 for a new document
    qint64 voucherId = 0;       // IDMnDoc_4Work_OnIt
    QString date;
    QString paperNum;
    qint64 bank = 0;            // Ed_IdAcc
    qint64 bankTafsili = 0;     // the bank's detail account (detail-account mode)
    QString bankName;           // Ed_Name
    QString accountDesc;
    QString explanation;
    int commercialType = 1;
    int headerCommercialType = 1;   // the type the header stores (the plain form always 1)
    ChequeVoucherOption option = ChequeVoucherOption::Full;
};

// Saves a paid-cheque document through the document engine in one
// transaction: the voucher header (unless no voucher is wanted), the cheque
// header of kind 2, the cheque rows (each new cheque not passed, held by the
// notes-payable account of the document's type, on the leaf it was made
// from), the voucher pair of every cheque, and the leaves recorded as used
// by the document. A leaf another document took meanwhile fails the whole
// save. Leaves left empty in a new document are dropped and stay usable;
// an unfinished row of a stored document refuses the save.
class PaidEntrySave
{
public:
    enum class Outcome { Saved, NoNotesAccount, BadRow, NoRows, Refused, Failed };

    // roleAccount: the user's automatic account of a role, 0 when none.
    PaidEntrySave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount);

    // Detail-account mode: each cheque not passed is held by the notes
    // account with its detail account (roleTafsili: the detail account bound
    // to a role, 0 when none), a receiver that takes a detail account needs
    // one, and the voucher is built by the database (AA_CreateDocFromMainCheck)
    // inside the save's transaction; a builder that fails fails the save.
    void postInDatabase(std::function<qint64(int role)> roleTafsili) { m_roleTafsili = std::move(roleTafsili); }

    // The form's checks over the rows left (due dates, cost centres and
    // projects), run before anything is written; false refuses the save.
    using RowChecks = std::function<bool(MemoryTable &rows)>;
    // rows: the grid's memory table with the columns of AC_ConfigChekLv01.
    Outcome save(PaidEntryHeader &header, MemoryTable &rows, const RowChecks &checks = {});

private:
    struct Notes
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
    };
    Outcome prepareRows(const PaidEntryHeader &header, Notes notes, MemoryTable &rows) const;
    bool writeVoucher(const PaidEntryHeader &header, qint64 headerId, qint64 voucherId, qint64 notes);
    void writeVoucherInDatabase(const PaidEntryHeader &header, qint64 headerId);
    void recordLeaves(const PaidEntryHeader &header, qint64 headerId);

    DocumentEngineContext &m_ctx;
    std::function<qint64(int role)> m_roleAccount;
    std::function<qint64(int role)> m_roleTafsili;
};
