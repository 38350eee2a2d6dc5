#pragma once

#include <QList>
#include <QString>

// Whether the voucher search may delete a voucher, judged on all of its
// rows. A row posted by an invoice, a pre-invoice, an order or a store
// document anywhere in the voucher refuses the delete: those rows must go
// with their document. Rows of cheques, cash and bank documents or
// production only warn. A merged voucher may hold rows of several sources
// in any order; the refusal wins wherever its row stands.
class VoucherDeleteRule
{
public:
    enum class Verdict { Manual, Warn, Refuse };

    struct Row
    {
        int kind = 0;        // InpUnit_Code, 0 for a manual row
        QString title;       // StrInpUnit_Code
    };

    struct Decision
    {
        Verdict verdict = Verdict::Manual;
        Row row;             // the row the message names
    };

    static Decision judge(const QList<Row> &rows);
    // Kinds whose rows may only be deleted with their own document.
    static bool refusesDelete(int kind);

    // The box texts of a warning or a refusal for the voucher.
    static QString message(const Decision &decision, qint64 voucherId);
};
