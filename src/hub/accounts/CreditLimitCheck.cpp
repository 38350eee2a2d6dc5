#include "hub/accounts/CreditLimitCheck.h"

#include "platform/money/WideInteger.h"
#include "shared/TextNumberProcedures.h"

namespace {

const QString kBreak = QStringLiteral("\r\r");

QString overLine(const QString &label, qint64 limit)
{
    return kBreak + label + TextNumberProcedures::PRO_Bakhsh_Text(QString::number(limit))
           + QStringLiteral("  بیشتر میشود");
}

// The exposures are worked out in 128 bits: a figure past the 64-bit range
// is past every ceiling, never a wrapped number.
using WideInteger::Wide;

// What the account would owe after the work, on the debit side.
Wide debitExposure(qint64 balance, qint64 fee, Wide settled)
{
    return Wide(balance) + fee - settled;
}

// The credit side of the balance after the work; negative while the account
// stays in debit, so a debit balance never counts against a credit ceiling.
Wide creditExposure(qint64 balance, qint64 fee, Wide settled)
{
    return -(Wide(balance) - fee + settled);
}

} // namespace

CreditLimitCheck::Outcome CreditLimitCheck::evaluate(const QString &accountName, qint64 balance,
                                                     const TDetail1Acc &l, int kind, qint64 fee, qint64 withDoc,
                                                     qint64 cheque)
{
    Outcome out;
    QString text = QStringLiteral("حساب: ") + accountName;
    if (isDebitKind(kind) && (l.MaxBed > 0 || l.MaxBedWithDoc > 0 || l.MaxChekD > 0)) {
        text += kBreak + QStringLiteral("بدهکاری با این عملیات از حدمجاز");
        if (l.MaxBed > 0 && debitExposure(balance, fee, Wide(withDoc) + cheque) > l.MaxBed) {
            text += overLine(QStringLiteral("بدهکاری :  "), l.MaxBed);
            out.exceeded = true;
        }
        if (l.MaxBedWithDoc > 0 && debitExposure(balance, fee, cheque) > l.MaxBedWithDoc) {
            text += overLine(QStringLiteral("بدهکاری با اسناد :  "), l.MaxBedWithDoc);
            out.exceeded = true;
        }
    } else if (isCreditKind(kind) && (l.MaxBes > 0 || l.MaxBesWithdoc > 0 || l.MaxChekP > 0)) {
        text += kBreak + QStringLiteral("بستانکاری با این عملیات از حدمجاز");
        if (l.MaxBes > 0 && creditExposure(balance, fee, Wide(withDoc) + cheque) > l.MaxBes) {
            text += overLine(QStringLiteral("بستانکاری :  "), l.MaxBes);
            out.exceeded = true;
        }
        if (l.MaxBesWithdoc > 0 && creditExposure(balance, fee, cheque) > l.MaxBesWithdoc) {
            text += overLine(QStringLiteral("بستانکاری با اسناد :  "), l.MaxBesWithdoc);
            out.exceeded = true;
        }
    }
    if (out.exceeded)
        out.question = text + kBreak + QStringLiteral("عملیات ذخیره شود");
    return out;
}
