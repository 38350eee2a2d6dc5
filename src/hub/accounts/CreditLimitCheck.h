#pragma once

#include "hub/accounts/TDetail1Acc.h"

#include <QString>

// The credit-limit test of sale and purchase documents: whether saving an
// amount on an account would pass one of its debit or credit ceilings, and
// the question that says which. All arithmetic is 64-bit.
class CreditLimitCheck
{
public:
    struct Outcome
    {
        bool exceeded = false;
        QString question;   // complete text to ask, when exceeded
    };

    static Outcome evaluate(const QString &accountName, qint64 balance, const TDetail1Acc &limits, int documentKind,
                            qint64 feeThisWork, qint64 feeWithDoc, qint64 feeCheque);

    static bool isDebitKind(int kind) { return kind == 6 || kind == 16 || kind == 62 || kind == 63; }
    static bool isCreditKind(int kind) { return kind == 7 || kind == 15 || kind == 72 || kind == 73; }
};
