#include "treasury/cheques/ReceivedEntryRules.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString part(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : u"- "_s + trimmed;
}

QString chequePart(const ReceivedEntryRules::RowParts &p)
{
    return u"چک ش: "_s + p.number + u"- ت: "_s + p.due + u"- "_s + p.bank;
}

} // namespace

bool ReceivedEntryRules::isComplete(qint64 bankCode, const QString &bankName, const QString &number, qint64 fee)
{
    return bankCode > 0 && !bankName.trimmed().isEmpty() && !number.trimmed().isEmpty() && fee > 0;
}

bool ReceivedEntryRules::isSaved(const QString &bankName, const QString &number, qint64 fee)
{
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

QString ReceivedEntryRules::debitText(const RowParts &p)
{
    return chequePart(p) + u"- "_s + p.payerName + part(p.accountDesc) + part(p.explanation);
}

QString ReceivedEntryRules::creditText(const RowParts &p)
{
    return chequePart(p) + part(p.explanation) + part(p.accountDesc);
}

qint64 ReceivedEntryRules::thousandsKey(qint64 fee)
{
    return fee <= 999999999 ? fee * 1000 : fee;
}
