/*
 * Decides whether a document may be edited or deleted, from the number passed in, the
 * administrator flag and the answers to the prompts. Both public checks run through one private
 * routine and differ only in the wording it shows. Nothing is remembered between calls, so each
 * call asks afresh. The kind test stands apart: the routine does not consult it, so a caller has
 * to ask it separately.
 */
#include "hub/documents/FinalVoucherRule.h"

#include "platform/widgets/MsgDlgTypes.h"

bool FinalVoucherRule::mayEdit(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts)
{
    return passes(decisiveNum, isAdministrator, prompts, false);
}

bool FinalVoucherRule::mayDelete(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts)
{
    return passes(decisiveNum, isAdministrator, prompts, true);
}

bool FinalVoucherRule::postsNoVoucher(int kind)
{
    return (kind >= 60 && kind <= 65) || (kind >= 70 && kind <= 75) || (kind >= 67021 && kind <= 67025)
           || kind == 607706;
}

bool FinalVoucherRule::passes(qint64 decisiveNum, bool isAdministrator, const ServicePrompts &prompts, bool deleting)
{
    // Zero and negative numbers count as not final and pass without a prompt, for ordinary users
    // too.
    if (decisiveNum <= 0)
        return true;
    if (!isAdministrator)
        return false;
    if (prompts.message)
        prompts.message(QStringLiteral("این سند قطعی و دائم شده است"), QStringLiteral("هشدار"), QStringLiteral("تایید"),
                        mtWarning);
    // Without a question callback nobody can confirm, so the answer is no; a missing message
    // callback only skips the notice.
    if (!prompts.question)
        return false;
    const QString caption = deleting ? QStringLiteral("پاک") : QStringLiteral("ویرایش");
    const QString warning = (deleting ? QStringLiteral("پاک کردن سند های قطعی و دائم")
                                      : QStringLiteral("ویرایش سند های قطعی و دائم"))
                            + QStringLiteral("\r\r") + QStringLiteral("باعث بهم ریختگی شماره گذاری همه اسناد میشود")
                            + QStringLiteral("\r\r") + QStringLiteral("و باید همه اسناد رابار دیگر شماره گذاری نمایید");
    // Any answer other than mrOk stops here, before the second question.
    if (prompts.question(warning, caption, QStringLiteral("بازگشت"), QStringLiteral("ادامه"), mtWarning, 2) != mrOk)
        return false;
    const QString again = deleting ? QStringLiteral("پاک کردن سند قطعی و دائم انجام شود")
                                   : QStringLiteral("ویرایش سند قطعی و دائم انجام شود");
    return prompts.question(again, caption, QStringLiteral("خیر"), QStringLiteral("بله"), mtConfirmation, 2) == mrOk;
}
