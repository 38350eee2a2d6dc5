#include "treasury/cheques/PaidEntryRules.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString part(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : u"- "_s + trimmed;
}

QString chequePart(const PaidEntryRules::RowParts &p)
{
    return u"چک ش: "_s + p.number + u"- ت: "_s + p.due + u"- "_s + p.bankName;
}

} // namespace

bool PaidEntryRules::isComplete(qint64 receiver, const QString &receiverName, const QString &number, qint64 fee)
{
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
    default:
        return u"حساب اسناد پرداختنی در نرم افزار مشخص نشده است"_s;
    }
}

QString PaidEntryRules::debitText(const RowParts &p)
{
    return chequePart(p) + part(p.accountDesc) + part(p.explanation);
}

QString PaidEntryRules::creditText(const RowParts &p)
{
    return chequePart(p) + u"- "_s + p.receiverName + part(p.accountDesc) + part(p.explanation);
}
