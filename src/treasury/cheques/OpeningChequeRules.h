#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the sheets of cheques a fiscal period starts with, received
// (kind 300301) and paid (kind 200201), that need no screen: which rows are
// cheques, which rows a save keeps, and what each cheque's voucher rows in
// the opening voucher say.
class OpeningChequeRules
{
public:
    static constexpr int kReceived = 300301;
    static constexpr int kPaid = 200201;

    // The cheque kind of the headers of a sheet (3 received, 2 paid) and
    // the role of its notes account.
    static int chequeKind(int kind);
    static int notesRole(int kind);

    struct Row
    {
        qint64 headerAccount = 0;   // IDAcc_Main: the payer, or the bank drawn on
        qint64 rowAccount = 0;      // Id_Acc: the payee of a paid cheque
        QString bank;               // AccDesc: the bank of a received cheque, the payee's name of a paid one
        QString number;             // ChekNumber
        qint64 fee = 0;
    };
    // A finished row (Enter at its end, Down): every part of the cheque.
    static bool isComplete(int kind, const Row &row);
    // At save a row is dropped without its account(s), number or amount.
    static bool isKept(int kind, const Row &row);
    // Down leaves a row once its accounts are chosen.
    static bool mayLeave(int kind, const Row &row);

    struct TextParts
    {
        QString number;        // ChekNumber
        QString due;           // WorkDate
        QString bank;          // AccDesc
        QString headerName;    // NameAcc_Main
        QString headerDesc;    // AccDesc_Main
        QString explanation;   // the row's comment
    };
    // The account a cheque's party row posts on: the payer of a received
    // cheque, the payee of a paid one.
    static qint64 partyAccount(int kind, const Row &row) { return kind == kPaid ? row.rowAccount : row.headerAccount; }
    // Why a sheet of a company that keeps floating detail accounts refuses
    // a cheque whose party account takes one: the sheet names no detail
    // account, and the party would be posted on its group account alone.
    static QString partyNeedsDetailText(const QString &number, const QString &accountName);

    // The notes account's row: debit of a received cheque, credit of a paid one.
    static QString notesText(int kind, const TextParts &p);
    // The party's row: the payer credited, or the payee debited.
    static QString partyText(int kind, const TextParts &p);
};
