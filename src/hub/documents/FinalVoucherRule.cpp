#include "hub/documents/FinalVoucherRule.h"

#include "platform/widgets/MsgDlgTypes.h"

bool FinalVoucherRule::mayEdit(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts)
{
    if (decisiveNum <= 0)
        return true;
    if (!isAdministrator)
        return false;
    if (prompts.message)
        prompts.message(QStringLiteral("این سند قطعی و دائم شده است"), QStringLiteral("هشدار"), QStringLiteral("تایید"),
                        mtWarning);
    if (!prompts.question)
        return false;
    const QString warning = QStringLiteral("ویرایش سند های قطعی و دائم") + QStringLiteral("\r\r")
                            + QStringLiteral("باعث بهم ریختگی شماره گذاری همه اسناد میشود") + QStringLiteral("\r\r")
                            + QStringLiteral("و باید همه اسناد رابار دیگر شماره گذاری نمایید");
    if (prompts.question(warning, QStringLiteral("ویرایش"), QStringLiteral("بازگشت"), QStringLiteral("ادامه"),
                         mtWarning, 2)
        != mrOk)
        return false;
    return prompts.question(QStringLiteral("ویرایش سند قطعی و دائم انجام شود"), QStringLiteral("ویرایش"),
                            QStringLiteral("خیر"), QStringLiteral("بله"), mtConfirmation, 2)
           == mrOk;
}
