/*
 * Filters balance rows by side and amount, reads the amount edits and words the print's title.
 * keeps() picks the balance that matters for the chosen side and tests it through keepsSide() and
 * within(); titleOf() describes that same Filter, so a change to one usually needs the other.
 */
#include "reports/financial/BalanceStatusRules.h"

using namespace Qt::Literals::StringLiterals;

namespace BalanceStatusRules {

namespace {

bool within(qint64 amount, const Filter &f)
{
    // Both bounds are inclusive: with lower 100 and upper 500, 100 and 500 pass; with upper 0,
    // 9000 passes too.
    return amount >= f.lower && (f.upper <= 0 || amount <= f.upper);
}

bool keepsSide(qint64 amount, const Filter &f)
{
    return f.byAmount ? within(amount, f) : amount > 0;
}

QString sideWords(Side side)
{
    switch (side) {
    case Side::Debit: return u"با مانده:  بدهکار "_s;
    case Side::Credit: return u"با مانده:  بستانکار "_s;
    case Side::All: break;
    }
    return QString();
}

} // namespace

qint64 amountOf(const QString &text)
{
    QString digits = text;
    digits.remove(u',').remove(u'٬');
    bool ok = false;
    // "1,250" gives 1250; an empty text or "12.5" fails to convert and gives 0.
    const qint64 amount = digits.trimmed().toLongLong(&ok);
    return ok ? amount : 0;
}

QString lowerText(const QString &text)
{
    return text.trimmed().isEmpty() ? u"1"_s : text;
}

QString upperText(const QString &text)
{
    return text.trimmed().isEmpty() ? u"0"_s : text;
}

bool keeps(const Filter &filter, qint64 debitBalance, qint64 creditBalance)
{
    switch (filter.side) {
    case Side::Debit: return keepsSide(debitBalance, filter);
    case Side::Credit: return keepsSide(creditBalance, filter);
    case Side::All: break;
    }
    if (!filter.byAmount || filter.upper <= 0)
        return true;
    // One balance in range is enough: for 100 to 500, debit 0 with credit 300 keeps the row.
    return within(debitBalance, filter) || within(creditBalance, filter);
}

QString titleOf(const Title &t)
{
    QString out = t.turnover && t.balance ? u"گزارش گردش و مانده "_s
                  : t.turnover            ? u"گزارش گردش "_s
                  : t.balance             ? u"گزارش مانده "_s
                                          : QString();
    out += t.groups.isEmpty() ? u" همه حساب ها"_s : u" زیرحساب های: "_s + t.groups;
    // The amount line already carries the side's words, so the side gets a line of its own only
    // without an amount filter.
    if (t.filter.byAmount) {
        const QString side = t.filter.side == Side::All ? u"با مانده "_s : sideWords(t.filter.side);
        out += u"\r"_s + side + u"  از مبلغ  "_s + t.lowerText + u"  تا  "_s + t.upperText;
    } else if (t.filter.side != Side::All) {
        out += u"\r"_s + sideWords(t.filter.side);
    }
    if (!t.marketer.isEmpty())
        out += u"\rزیرحساب های بازاریاب:  "_s + t.marketer;
    return out;
}

int printTypeOf(bool turnover, bool balance)
{
    return turnover && balance ? 1 : turnover ? 2 : balance ? 3 : 0;
}

} // namespace BalanceStatusRules
