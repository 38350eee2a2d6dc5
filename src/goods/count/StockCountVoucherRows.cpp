/*
 * Turns the totals of a count into voucher rows that balance pair by pair, each amount standing on
 * the debit of one row and the credit of the other. build appends the value pair, then discount,
 * tax and additions, and missingAccount picks its units by the same conditions. A change to the
 * units or conditions in one must therefore be made in the other. Both work from Input alone and
 * keep no state.
 */
#include "goods/count/StockCountVoucherRows.h"

#include "database/vocabulary/MissingAutoAccount.h"
#include "database/vocabulary/StockCountCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace StockCountCodes;

// debitFirst: the first row of the pair is debited, the second credited.
void appendPair(QList<StockCountVoucherRows::Row> &rows, qint64 firstAccount, const QString &firstText,
                qint64 secondAccount, const QString &secondText, qint64 amount, bool debitFirst, int source)
{
    // The side comes from debitFirst alone, so the sign is dropped: -5,000 with debitFirst false
    // credits the first row with 5,000 and debits the second with 5,000.
    const qint64 a = amount < 0 ? -amount : amount;
    rows.append({firstAccount, firstText, debitFirst ? a : 0, debitFirst ? 0 : a, source});
    rows.append({secondAccount, secondText, debitFirst ? 0 : a, debitFirst ? a : 0, source});
}

// The automatic-account role of a unit the count posts to.
QString roleName(int unit)
{
    switch (unit) {
    case kShortageValueUnit:
        return u"فروش کالا"_s;
    case kSurplusValueUnit:
        return u"خرید کالا"_s;
    case kShortageTaxUnit:
        return u"مالیات فروش"_s;
    case kSurplusTaxUnit:
        return u"مالیات خرید"_s;
    case kShortageDiscountUnit:
        return u"تخفیف فروش"_s;
    // Of the units missingAccount passes, only the surplus discount is left for this branch.
    default:
        return u"تخفیف خرید"_s;
    }
}

} // namespace

// The paper number and the explanation bring their separators with them, so an empty one leaves no
// trace in the text.
QString StockCountVoucherRows::baseText(const Input &in)
{
    QString text = u"تعدیلات انبار: "_s + in.number.trimmed();
    if (!in.paperNum.trimmed().isEmpty())
        text += u" -حواله: "_s + in.paperNum.trimmed();
    if (!in.explanation.trimmed().isEmpty())
        text += u" -"_s + in.explanation.trimmed();
    return text;
}

QString StockCountVoucherRows::chosenText(const Input &in)
{
    const QString description = in.description.trimmed();
    return description.isEmpty() ? baseText(in) : baseText(in) + u" -"_s + description;
}

QString StockCountVoucherRows::counterText(const Input &in)
{
    // Without a description the account name takes its place here, whereas chosenText then stops
    // at the base text.
    const QString description = in.description.trimmed();
    return baseText(in) + u" -"_s + (description.isEmpty() ? in.accountName : description);
}

QList<StockCountVoucherRows::Row> StockCountVoucherRows::build(const Input &in)
{
    // This one flag picks both the accounts and the sides of the value, discount and tax pairs. A
    // net value of 0 counts as a surplus.
    const bool shortage = in.V > 0;
    const QString t1 = chosenText(in);
    const QString t2 = counterText(in);
    // Without a lookup each automatic account is 0, which PRO_Save_RowDoc refuses.
    const auto autoAccount = [&in](int unit) { return in.autoAccount ? in.autoAccount(unit) : 0; };
    QList<Row> rows;
    appendPair(rows, in.chosenAccount, t1, autoAccount(shortage ? kShortageValueUnit : kSurplusValueUnit), t2, in.V,
               shortage, kKind);
    if (in.discountTotal != 0) {
        const QString caption = u"تخفیف "_s;
        // The automatic account comes first here, so the chosen account takes the side opposite to
        // the value pair. For a shortage of 3,000 with discount 300 and tax 243 it is debited
        // 3,000 and 243 and credited 300, a net 2,943.
        appendPair(rows, autoAccount(shortage ? kShortageDiscountUnit : kSurplusDiscountUnit), caption + t2,
                   in.chosenAccount, caption + t1, in.discountTotal, shortage, kDiscountSource);
    }
    if (in.taxTotal != 0) {
        const QString caption = u"مالیات "_s;
        appendPair(rows, in.chosenAccount, caption + t1,
                   autoAccount(shortage ? kShortageTaxUnit : kSurplusTaxUnit), caption + t2, in.taxTotal, shortage,
                   kTaxSource);
    }
    for (const StockCountAddition &a : in.additions) {
        if (a.Id_Acc <= 0 || a.RowDesc.trimmed().isEmpty() || (a.AllFeeMinus <= 0 && a.AllFeePluss <= 0))
            continue;
        // These sides do not follow the shortage flag: the plus amount debits the chosen account
        // and the minus amount credits it, and the second row mirrors both.
        rows.append({in.chosenAccount, a.RowDesc + u"- "_s + t1, a.AllFeePluss, a.AllFeeMinus, kAdditionSource});
        rows.append({a.Id_Acc, a.RowDesc + u"- "_s + t2, a.AllFeeMinus, a.AllFeePluss, kAdditionSource});
    }
    return rows;
}

QString StockCountVoucherRows::missingAccount(const Input &in)
{
    const bool shortage = in.V > 0;
    // The units are listed in the order build uses them, so the first one lacking an account is
    // the one named. The chosen account and those of the additions are not tested here.
    QList<int> units{shortage ? kShortageValueUnit : kSurplusValueUnit};
    if (in.discountTotal != 0)
        units << (shortage ? kShortageDiscountUnit : kSurplusDiscountUnit);
    if (in.taxTotal != 0)
        units << (shortage ? kShortageTaxUnit : kSurplusTaxUnit);
    for (const int unit : units)
        if (!in.autoAccount || in.autoAccount(unit) <= 0)
            return MissingAutoAccount::message(u"تعدیلات انبار"_s, roleName(unit), false);
    return {};
}
