/*
 * Tests plain values handed in by the caller and keeps no state. isComplete is isSaved narrowed to
 * positive amounts, so a change to the shared receiver or number test reaches both.
 */
#include "treasury/cheques/PaidEntryRules.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

bool PaidEntryRules::isComplete(qint64 receiver, const QString &receiverName, const QString &number, qint64 fee)
{
    // An amount of -500 passes isSaved but fails here; 0 fails both.
    return isSaved(receiver, receiverName, number, fee) && fee > 0;
}

bool PaidEntryRules::isSaved(qint64 receiver, const QString &receiverName, const QString &number, qint64 fee)
{
    return receiver > 0 && !receiverName.trimmed().isEmpty() && !number.trimmed().isEmpty() && fee != 0;
}

QString PaidEntryRules::missingNotesAccount(int commercialType)
{
    switch (commercialType) {
    case ChequeCodes::NonCommercial:
        return u"حساب اسناد پرداختنی غیر تجاری در نرم افزار مشخص نشده است"_s;
    case ChequeCodes::Guarantee:
        return u"حساب اسناد پرداختنی ضمانتی در نرم افزار مشخص نشده است"_s;
    // Any other type, unknown numbers included, gets the general message.
    default:
        return u"حساب اسناد پرداختنی در نرم افزار مشخص نشده است"_s;
    }
}
