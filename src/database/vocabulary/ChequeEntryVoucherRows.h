#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The automatic voucher rows of a paid-cheque (kind 2) or received-cheque
// (kind 3) document: per cheque one row on the notes account and one on the
// counterparty. The plain entry forms write these rows themselves and the
// detail mode's database builder writes them with the detail accounts, so
// both company modes post the same pairs with the same texts from here.
class ChequeEntryVoucherRows
{
public:
    struct Account
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
    };

    // What a row's text is made of: with cheque number C, due date T, bank
    // B, counterparty name N, account description D and comment R.
    struct Texts
    {
        QString number;          // C: ChekNumber
        QString due;             // T: WorkDate
        QString bank;            // B: the paid cheque's bank account, the received cheque's bank
        QString counterName;     // N: the receiver (paid) or the payer (received)
        QString accountDesc;     // D: the header's account description
        QString explanation;     // R: the line's comment
    };

    struct Cheque
    {
        qint64 id = 0;           // the voucher rows carry it as their source
        qint64 fee = 0;
        Texts texts;
        Account counter;         // the receiver (paid) or the payer (received)
        Account notes;           // the notes account that holds the cheque
        qint64 cost = 0;         // on the counterparty's row only
        qint64 project = 0;
    };

    struct Row
    {
        Account account;
        QString text;
        qint64 debit = 0;
        qint64 credit = 0;
        qint64 cost = 0;
        qint64 project = 0;
        qint64 sourceId = 0;
    };

    // Paid: "C- T- B" then D and R; the notes side names the receiver too.
    static QString paidDebitText(const Texts &t);
    static QString paidCreditText(const Texts &t);
    // Received: the notes side "C- T- B- N" then D and R; the payer side
    // "C- T- B" then R and D.
    static QString receivedDebitText(const Texts &t);
    static QString receivedCreditText(const Texts &t);

    // Per paid cheque with a receiver: the receiver debited with the
    // cheque's cost centre and project, unless only the notes side is
    // wanted, then the notes-payable account credited.
    static QList<Row> paidRows(const QList<Cheque> &cheques, bool notesSideOnly);
    // Per received cheque: the notes-receivable account debited, then,
    // unless only the notes side is wanted, the payer credited with the
    // cheque's cost centre and project.
    static QList<Row> receivedRows(const QList<Cheque> &cheques, bool notesSideOnly);
};
