#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QString>
#include <functional>

class MemoryTable;
struct DocumentEngineContext;

// What a sheet of opening cheques hands its save besides the rows.
struct OpeningChequeSheet
{
    int kind = 300301;           // 300301 received, 200201 paid
    QString date;
    QString paperNum;
    QString explanation;
    bool isNew = true;           // Ts4_NewChek: every row takes the date as its last work
    ChequeVoucherOption option = ChequeVoucherOption::Full;
    qint64 voucherId = 0;        // out: the opening voucher (IDMnDoc4_WorkOnIt)
};

// Saves a sheet of the cheques a fiscal period starts with through the
// hub's PRO_SaveFirstDocYears, in one transaction: the period's opening
// voucher found or made, a cheque header per cheque (kind 3 received,
// 2 paid, under the opening voucher), the rows (each cheque still at its
// start in status 1, held by the sheet's notes account), the cheques taken
// off the sheet removed with their headers, and the voucher rows of the
// sheet's kind written anew. A refused step leaves the database and the
// rows as they were.
class OpeningChequeSave
{
public:
    // PartyNeedsDetail: in a company that keeps floating detail accounts, a
    // cheque's party account takes one, which the sheet cannot name; the
    // save is refused with a message and nothing is written.
    enum class Outcome { Saved, NoNotesAccount, NoRows, PartyNeedsDetail, Failed };

    // roleAccount: the user's automatic account of a role, 0 when none.
    OpeningChequeSave(DocumentEngineContext &ctx, std::function<qint64(int role)> roleAccount);

    // Drops the rows a save does not keep (each row looked at once);
    // answers how many are left.
    static int dropIncomplete(int kind, MemoryTable &rows);

    // rows: the sheet's memory table (the columns of AC_ConfigFirstCheck).
    // reload runs once the rows are stored, afterSave last.
    Outcome save(OpeningChequeSheet &sheet, MemoryTable &rows, std::function<void()> reload = {},
                 std::function<void()> afterSave = {});

private:
    void prepareRows(const OpeningChequeSheet &sheet, qint64 notes, MemoryTable &rows) const;
    QString partyNeedingDetail(int kind, MemoryTable &rows) const;

    DocumentEngineContext &m_ctx;
    std::function<qint64(int role)> m_roleAccount;
};
