/*
 * Turns the answer to an inquiry into the lines kept on the invoice. A plain word search first
 * decides whether there is a verdict at all, and only then is the answer parsed and its elements
 * walked. Errors go to both lists, warnings to the full one alone. A standard exception on the way
 * is reported and not passed on.
 */
#include "tax/TaxResultTexts.h"

#include "tax/TaxJsonValue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Reporter = std::function<void(const QString &, const QString &)>;

// Gives nullptr when the data or the list is missing or the list is no array; the caller then
// skips that list and goes on with the rest.
const TaxJsonValue *listAt(const TaxJsonValue &element, const QString &name, const Reporter &report)
{
    const TaxJsonValue *data = element.member(u"data"_s);
    const TaxJsonValue *list = data ? data->member(name) : nullptr;
    if (list && list->kind() == TaxJsonValue::Kind::Array)
        return list;
    if (report)
        report(u"The tax system's verdict has no %1 list"_s.arg(name), u"TaxResultTexts"_s);
    return nullptr;
}

// A missing or null member reads as empty, so its line keeps the label with nothing after it.
QString member(const TaxJsonValue &entry, const QString &name)
{
    const TaxJsonValue *value = entry.member(name);
    return value ? (value->kind() == TaxJsonValue::Kind::Null ? QString() : value->text()) : QString();
}

} // namespace

TaxResultTexts TaxResultTexts::of(const QString &answerText, const Reporter &reportError)
{
    TaxResultTexts out;
    // The lowered copy serves the search only; the parse takes the original, as names and messages
    // must keep their case.
    const QString lower = answerText.toLower();
    // The words count wherever they stand in the text. A success whose lists are empty passes this
    // test and ends with no lines.
    if (!lower.contains(u"error"_s) && !lower.contains(u"warning"_s) && !lower.contains(u"success"_s)) {
        out.full = {u"ارسال شده به درستی به سامانه مودیان"_s, u"در صف پردازش توسط سامانه"_s,
                    u"status: IN_PROGRESS"_s, u"پیشنهاد: چند ساعت دیگر بررسی پاسخ بزنید"_s};
        out.shortResult = {u"ارسال-صف پردازش"_s};
        return out;
    }
    try {
        const TaxJsonValue root = TaxJsonValue::parse(answerText);
        const TaxJsonValue &data = root.at(u"result.data"_s);
        for (const TaxJsonValue &element : data.items()) {
            if (const TaxJsonValue *errors = listAt(element, u"error"_s, reportError)) {
                // The label is added once per element and each code follows as its own entry:
                // codes 01 and 02 make three entries.
                if (!errors->items().isEmpty())
                    out.shortResult.append(u"خطا: "_s);
                for (const TaxJsonValue &entry : errors->items()) {
                    out.full.append(u"خطا شماره: "_s + member(entry, u"code"_s));
                    out.full.append(u"شرح: "_s + member(entry, u"message"_s));
                    out.shortResult.append(u" ,"_s + member(entry, u"code"_s));
                }
            }
            if (const TaxJsonValue *warnings = listAt(element, u"warning"_s, reportError)) {
                for (const TaxJsonValue &entry : warnings->items()) {
                    out.full.append(u"هشدار شماره: "_s + member(entry, u"code"_s));
                    out.full.append(u"شرح: "_s + member(entry, u"message"_s));
                }
            }
        }
    } catch (const std::exception &error) {
        // Lines gathered before the failure stay in the result.
        if (reportError)
            reportError(QString::fromUtf8(error.what()), u"TaxResultTexts"_s);
    }
    return out;
}
