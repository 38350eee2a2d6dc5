#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QList>
#include <QString>

struct TCaption4Item_In;

// The texts and sides of the voucher rows a settlement appends to its
// invoice's voucher: one debit and one credit row per line.
class SettlementVoucherTexts
{
public:
    // The stored invoice the references are built from.
    struct Invoice
    {
        qint64 number = 0;           // Id_WokInput
        QString paperNum;
        QString explanation;         // Mn_Explanation
        QString transferee;
        QString carNumber;
        QString accountName;
        QString accountDesc;         // the invoice form's account-description edit
    };
    struct References
    {
        QString shortText;
        QString full;
    };
    enum class Means { Cash, Bank, Other, ReceivedCheque, PaidCheque };
    struct Row
    {
        qint64 account = 0;
        QString text;
        qint64 debit = 0;
        qint64 credit = 0;
    };

    static References referencesOf(const Invoice &invoice, const TCaption4Item_In &captions);
    // The debit row and the credit row of one line. invoiceAccount: the
    // invoice's account; notesAccount: the cheque notes account (cheques).
    static QList<Row> pairOf(Means means, int invoiceKind, const SettlementLine &line, const References &refs,
                             const Invoice &invoice, qint64 invoiceAccount, qint64 notesAccount);

    static QString receivedChequeText(const SettlementLine &line, const References &refs);
    // withAccountName: the credit side's text, with the account name.
    static QString paidChequeText(const SettlementLine &line, const References &refs, const Invoice &invoice,
                                  bool withAccountName);
};
