/*
 * Turns the caller's word on whether an account is in use into either nothing, which lets the
 * change go ahead, or the texts of a refusal. It keeps no state and looks up no vouchers, so the
 * caller must find out the usage first.
 */
#include "accounts/AccAutoBindingRule.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNoChange = u"امکان تغییر این حساب نیست"_s;

QString lines(const QString &first)
{
    return first + u"\r"_s + kNoChange;
}

} // namespace

std::optional<AccAutoBindingRule::Refusal> AccAutoBindingRule::accountChange(Form form, bool accountUsed)
{
    if (!accountUsed)
        return std::nullopt;
    // Both forms refuse alike; only the wording and the button differ.
    if (form == Form::Plain)
        return Refusal{lines(u"برای این حساب سند ثبت شده"_s), u"خطا در تغییر حساب"_s, u"بستن"_s};
    return Refusal{lines(u"برای این سرفصل حساب سند ثبت شده"_s), u"خطا در تغییر حساب"_s, u"برگشت"_s};
}

std::optional<AccAutoBindingRule::Refusal> AccAutoBindingRule::detailChoice(bool detailUsed)
{
    if (!detailUsed)
        return std::nullopt;
    return Refusal{lines(u"برای این حساب تفصیل سند ثبت شده"_s), u"خطا در تغییر حساب تفصیل"_s, u"برگشت"_s};
}

std::optional<AccAutoBindingRule::Refusal> AccAutoBindingRule::detailClear(bool detailUsed)
{
    if (!detailUsed)
        return std::nullopt;
    return Refusal{lines(u"برای این حساب تفصیل سند ثبت شده"_s), u"خطا در تغییر حساب"_s, u"برگشت"_s};
}
