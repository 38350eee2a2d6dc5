/*
 * Answers the row grid's questions from plain values alone, keeping no state between calls. Field
 * names are compared without regard to case, and a field that no rule names is left unrestricted.
 * For typing, filterOf picks a cell's filter and passes then tests single characters against it;
 * misread judges the finished text instead. The remaining functions decide on numbers, invoice
 * kinds and date texts.
 */
#include "invoices/grid/RowGridRules.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// This list differs from the one in drawsWarnings: kind 601701 draws colours but gives no stock
// warning here.
bool issuesGoods(int kind)
{
    return kind == 6 || kind == 16 || (kind >= 60 && kind <= 65) || kind == 601702
           || (kind >= 601720 && kind <= 601729);
}

} // namespace

bool RowGridRules::misread(const QString &field, const QString &valueText)
{
    const auto is = [&field](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (field.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // A quantity of "1403/05/12" is only 10 characters long, so it is the slash that marks it as
    // misread.
    const bool slash = valueText.contains(u'/');
    const qsizetype length = valueText.size();
    if (is({"ValueUnit02", "ValueUnit01"}))
        return length > 15 || slash;
    if (is({"Fee", "FinalFeeRow"}))
        return length > 18 || slash;
    // These percents get at most four characters: "12.5" stays, "12.25" is a misreading.
    if (is({"Discount02", "Tax02", "Toll02"}))
        return length >= 5;
    if (is({"Discount01", "Tax01"}))
        return length > 9 || slash;
    if (is({"Discount03"}))
        return length > 12 || slash;
    return false;
}

RowGridRules::Filter RowGridRules::filterOf(const QString &field, bool pricesEditable)
{
    static const QStringList quantities{u"ValueUnit02"_s, u"ValueUnit01"_s, u"Discount02"_s, u"Tax02"_s,
                                        u"SellerCent"_s};
    if (quantities.contains(field, Qt::CaseInsensitive))
        return Filter::Quantity;
    // The price cell depends on the caller's right to edit prices; without it even Backspace is
    // refused.
    if (field.compare(u"Fee"_s, Qt::CaseInsensitive) == 0)
        return pricesEditable ? Filter::Quantity : Filter::Refuse;
    if (field.compare(u"Discount03"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"FinalFeeRow"_s, Qt::CaseInsensitive) == 0)
        return Filter::Whole;
    return Filter::None;
}

bool RowGridRules::passes(Filter filter, QChar c)
{
    // isDigit accepts decimal digits of other scripts too, such as Persian ones. Backspace arrives
    // as a character, so it has to be let through for corrections.
    const bool digitOrBack = c.isDigit() || c == QChar(u'\b');
    switch (filter) {
    case Filter::None: return true;
    case Filter::Refuse: return false;
    case Filter::Whole: return digitOrBack;
    case Filter::Quantity: return digitOrBack || c == u'/' || c == u'.';
    }
    return true;
}

std::optional<double> RowGridRules::timesThousand(double value)
{
    // The limit itself still multiplies, to 999,999,999,000. Empty tells the caller to keep the
    // old value.
    if (value > kMostBeforeThousand)
        return std::nullopt;
    return value * 1000;
}

RowGridRules::QuantityStep RowGridRules::quantityClick(bool plus, qint64 goods, double quantity)
{
    QuantityStep step;
    if (goods == 0 || quantity == 0)
        return step;
    step.acts = true;
    if (plus) {
        step.quantity = quantity + 1;
    } else if (quantity > 1) {
        // Minus takes 1.5 to 0.5, but at 1 or below it asks for deletion, so this button never
        // yields zero or a negative quantity.
        step.quantity = quantity - 1;
    } else {
        step.deletes = true;
    }
    return step;
}

bool RowGridRules::warnsStock(int kind, int valueNegative, double quantity, double stock)
{
    // A quantity equal to the stock does not warn.
    return issuesGoods(kind) && valueNegative != 11 && quantity > stock;
}

bool RowGridRules::drawsWarnings(int kind, bool entering)
{
    return entering && (kind == 6 || kind == 16 || kind == 62 || kind == 601701);
}

bool RowGridRules::warnsByDate(const QString &invoiceDate, const QString &today)
{
    // Comparing texts gives date order only while both dates share one zero-padded, year-first
    // format: "1403/05/12" sorts after "1403/05/09".
    return invoiceDate >= today;
}
