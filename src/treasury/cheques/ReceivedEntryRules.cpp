/*
 * Stateless checks on plain values, used by the entry rows while the user types and by the save
 * before it stores them.
 */
#include "treasury/cheques/ReceivedEntryRules.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

bool ReceivedEntryRules::isComplete(qint64 bankCode, const QString &bankName, const QString &number, qint64 fee)
{
    return bankCode > 0 && !bankName.trimmed().isEmpty() && !number.trimmed().isEmpty() && fee > 0;
}

bool ReceivedEntryRules::isSaved(const QString &bankName, const QString &number, qint64 fee)
{
    // Only an amount of exactly 0 drops the row here, whereas isComplete needs one above 0.
    return !bankName.trimmed().isEmpty() && !number.trimmed().isEmpty() && fee != 0;
}

QString ReceivedEntryRules::missingNotesAccount(int commercialType)
{
    switch (commercialType) {
    case ChequeCodes::NonCommercial:
        return u"حساب اسناد دریافتنی غیر تجاری در نرم افزار مشخص نشده است"_s;
    case ChequeCodes::Guarantee:
        return u"حساب اسناد دریافتنی ضمانتی در نرم افزار مشخص نشده است"_s;
    default:
        return u"حساب اسناد دریافتنی در نرم افزار مشخص نشده است"_s;
    }
}

qint64 ReceivedEntryRules::thousandsKey(qint64 fee)
{
    // 5 becomes 5,000 and 999,999,999 becomes 999,999,999,000, but 1,000,000,000 stays, so a
    // positive amount stops growing far inside the 64-bit range.
    return fee <= 999999999 ? fee * 1000 : fee;
}
