/*
 * Turns the typed values of a voucher search into one fixed set of seven parameters. check()
 * normalizes the fields in place, then the code selects the one that counts and the competing ones
 * are reset, so a value left from an earlier search does not narrow this one. A refusal returns at
 * once without parameters.
 */
#include "accounts/VoucherSearchCriteria.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

QString zeroWhenEmpty(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? u"0"_s : t;
}

} // namespace

bool VoucherSearchCriteria::readAmount(const QString &text, qint64 &value)
{
    QString digits = text.trimmed();
    // Both the comma and the Arabic thousands separator are dropped, so 1,250,000 reads as
    // 1250000. Empty text fails here; check() has turned it into "0" before calling.
    digits.remove(u',').remove(u'٬');
    bool ok = false;
    value = digits.toLongLong(&ok);
    return ok;
}

VoucherSearchCriteria::Outcome VoucherSearchCriteria::check(int yearsId,
                                                            const std::function<bool(const QString &)> &dateCheck)
{
    id = zeroWhenEmpty(id);
    finalNumber = zeroWhenEmpty(finalNumber);
    amount = zeroWhenEmpty(amount);
    description = description.trimmed();
    Outcome out;
    qint64 bed = 0;
    qint64 bes = 0;
    QString dateParam;
    switch (code) {
    case ById:
        finalNumber = u"0"_s;
        description.clear();
        if (id == u"0"_s)
            return {false, u"شناسه سند را وارد نمایید"_s, u"Ed_ID"_s, {}};
        break;
    case ByFinalNumber:
        id = u"0"_s;
        description.clear();
        if (finalNumber == u"0"_s)
            return {false, u"شماره قطعی وارد نمایید"_s, u"Ed_ConstNum"_s, {}};
        break;
    case ByDate:
        finalNumber = id = u"0"_s;
        description.clear();
        if (!dateCheck(date))
            return {false, u"تاریخ را درست وارد نمایید"_s, u"Mask_Date"_s, {}};
        // Filled for this code only. The other searches send an empty date although the date field
        // keeps its text.
        dateParam = date;
        break;
    case ByDescription:
        finalNumber = id = u"0"_s;
        // Counted after trimming, so three letters with spaces around them are still refused.
        if (description.size() < 4)
            return {false, u"تعداد حروف شرح سند باید بیشتر از 3 حرف باشد"_s, u"Ed_Desc"_s, {}};
        break;
    case ByAmount: {
        finalNumber = id = u"0"_s;
        description.clear();
        qint64 value = 0;
        if (!readAmount(amount, value))
            return {false, u"مبلغ را درست وارد نمایید"_s, u"Ed_Amount"_s, {}};
        // The side not searched is sent as 0. For 5000, Debit gives 5000 and 0, Credit gives 0 and
        // 5000, and Both gives 5000 twice.
        bed = side == Side::Credit ? 0 : value;
        bes = side == Side::Debit ? 0 : value;
        // The field gets its grouped form back, 1250000 as 1,250,000, which readAmount() can read
        // again.
        amount = QLocale(QLocale::English).toString(value);
        break;
    }
    default:
        // A code outside the enum, such as 3, is refused with neither a message nor a field to
        // focus.
        return {false, QString(), QString(), {}};
    }
    out.ok = true;
    out.params = {{u"@IdMain"_s, id.toLongLong()},         {u"@Decisive_Num"_s, finalNumber.toLongLong()},
                  {u"@DocDate01"_s, dateParam},            {u"@RowDesc"_s, description},
                  {u"@FeeBed"_s, bed},                     {u"@FeeBes"_s, bes},
                  {u"@YearsID_In"_s, yearsId}};
    return out;
}
