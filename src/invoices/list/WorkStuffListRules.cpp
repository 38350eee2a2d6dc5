/*
 * Turns a search kind and key into a verdict and a parameter list, and turns ticked rows into
 * footer texts. A key goes through checkKey first and then searchParams, which both trim it, so
 * the length that was checked is the length that is sent. The functions keep no state apart from
 * the constant table of kinds, so they can be called in any order.
 */
#include "invoices/list/WorkStuffListRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QLocale>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Measured on the trimmed key, so "ab" followed by three blanks counts as 2 and is refused.
constexpr int kDescriptionLeast = 4;

// Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3. From 1e15 upwards the
// text switches to exponent form.
QString quantityText(double sum)
{
    return QString::number(sum, 'g', 15);
}

QString amountText(qint64 sum)
{
    // The C locale leaves out group separators by default; resetting the number options brings
    // them back, so 1250000 becomes "1,250,000" whatever the machine's language.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(sum);
}

} // namespace

const QList<WorkStuffListRules::Kind> &WorkStuffListRules::kinds()
{
    // Built once and kept until the program ends, so the pointers kindOf hands out stay valid.
    static const QList<Kind> all{
        {6, u"فروش"_s, u"Radio_Sale"_s, u"StrSaleStuff"_s},
        {7, u"خريد"_s, u"Radio_Buy"_s, u"StrBuyStuff"_s},
        {15, u"برگشت فروش"_s, u"Radio_ReSale"_s, u"StrReSaleStuff"_s},
        {16, u"برگشت خريد"_s, u"Radio_ReBuy"_s, u"StrReBuyStuff"_s},
        {62, u"پیش ف. فروش"_s, u"Radio_PreSale"_s, u"StrPreSaleStuff"_s},
        {72, u"پیش ف. خرید"_s, u"Radio_PreBuy"_s, u"StrPreBuyStuff"_s},
    };
    return all;
}

const WorkStuffListRules::Kind *WorkStuffListRules::kindOf(int kind)
{
    for (const Kind &k : kinds())
        if (k.kind == kind)
            return &k;
    // Kinds such as 63 and 73, which exportNames knows, are not in the table and give null, so
    // test the result before using it.
    return nullptr;
}

WorkStuffListRules::KeyCheck WorkStuffListRules::checkKey(SearchType type, const QString &text)
{
    const QString key = text.trimmed();
    switch (type) {
    case SearchType::Id:
    case SearchType::DocNum:
    case SearchType::PaperNum:
        if (key.isEmpty())
            return {false, type == SearchType::Id       ? u"شماره فاکتور را وارد نمایید"_s
                           : type == SearchType::DocNum ? u"شماره سند را وارد نمایید"_s
                                                        : u"شماره حواله را وارد نمایید"_s};
        // An empty key gets a message, while "0" is refused with an empty one.
        return {key != u"0"_s, QString()};
    case SearchType::Date: return {!key.isEmpty(), QString()};
    case SearchType::RowDesc:
        if (key.size() < kDescriptionLeast)
            return {false, u"شرح باید بیشتر از 3 حرف باشد"_s};
        return {true, QString()};
    case SearchType::RowFee:
        if (key.isEmpty())
            return {false, u"مبلغ ردیف فاکتور را وارد نمایید"_s};
        return {true, QString()};
    }
    // Reached only by a value outside the enum; the default KeyCheck neither runs nor says
    // anything.
    return {};
}

// A document number search for " 120 " in kind 6 gives @DocNum 120 and @IDInput_Str "6", with
// @WorkNum and @RowFee 0 and the text keys empty.
ProcParams WorkStuffListRules::searchParams(SearchType type, const QString &text, int kind, int yearsId)
{
    const QString key = text.trimmed();
    // Both lambdas compare the wanted type with the search's own, so a key cannot leak into
    // another key's parameter.
    const auto number = [&key, type](SearchType wanted) { return type == wanted ? key.toLongLong() : 0; };
    const auto textOf = [&key, type](SearchType wanted) { return type == wanted ? key : QString(); };
    return {{u"@IdMain"_s, 0},
            {u"@Id_Acc"_s, 0},
            {u"@Id_Stuff"_s, 0},
            {u"@DocDate01"_s, textOf(SearchType::Date)},
            {u"@DocDate02"_s, textOf(SearchType::Date)},
            {u"@WorkDate01"_s, QString()},
            {u"@WorkDate02"_s, QString()},
            {u"@WorkNum"_s, number(SearchType::Id)},
            {u"@DocNum"_s, number(SearchType::DocNum)},
            {u"@PaperNum"_s, textOf(SearchType::PaperNum)},
            {u"@RowDesc"_s, textOf(SearchType::RowDesc)},
            {u"@RowFee"_s, number(SearchType::RowFee)},
            {u"@IDSaller"_s, 0},
            {u"@IDInput_Str"_s, QString::number(kind)},
            {u"@YearsID_In"_s, yearsId}};
}

ProcParams WorkStuffListRules::invoiceParams(qint64 idMain, int yearsId)
{
    // An Id search with an empty key serves as a blank template: its keys all come out as 0 or
    // empty.
    ProcParams params = searchParams(SearchType::Id, QString(), 0, yearsId);
    params.set(u"@IdMain"_s, idMain);
    // Kind 0 was written as the text "0" by searchParams, so it is emptied here to leave the kind
    // open.
    params.set(u"@IDInput_Str"_s, QString());
    return params;
}

QString WorkStuffListRules::goodsListOf(const DataSet &rows)
{
    QString list;
    const int field = rows.fieldIndex(u"Id_Stuff"_s);
    if (field < 0)
        return list;
    // Repeats and the closing separator are kept: goods 12, 12 and 40 give "12, 12, 40, ".
    for (const QVariantList &row : rows.allRows())
        list += QString::number(MemoryTable::wholeNumberOf(row.at(field))) + u", "_s;
    return list;
}

WorkStuffListRules::SelectionSums WorkStuffListRules::selectionSums(const MemoryTable &rows,
                                                                    const QVector<int> &ticked)
{
    // No ticks means five empty texts, not zeros, so the footer can tell nothing ticked from a sum
    // of 0.
    if (ticked.isEmpty())
        return {};
    const auto real = [&rows, &ticked](const QString &field) {
        const int at = rows.fieldIndex(field);
        return at < 0 ? 0.0 : rows.sumReal(at, &ticked);
    };
    // Whole rials summed as integers; a sum past the 64-bit range shows nothing.
    const auto whole = [&rows, &ticked](const QString &field) {
        const int at = rows.fieldIndex(field);
        // A missing column counts as 0 and shows "0"; an empty optional means the sum did not fit
        // and shows no text.
        const std::optional<qint64> sum = at < 0 ? std::optional<qint64>(0) : rows.sumWhole(at, &ticked);
        return sum ? amountText(*sum) : QString();
    };
    // The values follow the field order of SelectionSums, unit 2 before unit 1. The average profit
    // is summed with its fractions and rounded once at the end: 10.4 + 10.4 gives 21, where
    // rounding each row first would give 20.
    return {quantityText(real(u"ValueUnit02"_s)), quantityText(real(u"ValueUnit01"_s)), whole(u"FinalFeeRow"_s),
            amountText(std::llround(real(u"ProfitLosses_AVG_Fee"_s))), whole(u"ProfitLosses_LastBuy_Fee"_s)};
}

bool WorkStuffListRules::profitShown(int kind, bool allUserManagerRights)
{
    return kind == 62 || (kind == 6 && allUserManagerRights);
}

QString WorkStuffListRules::feeFormat(int realNumber, const QString &current)
{
    switch (realNumber) {
    case 0: return u"###,"_s;
    case 1: return u"#,#0.0"_s;
    case 2: return u"#,##0.00"_s;
    // With 3, for example, the caller gets its own format back unchanged.
    default: return current;
    }
}

WorkStuffListRules::ExportNames WorkStuffListRules::exportNames(int kind)
{
    switch (kind) {
    case 6: return {u"WorkStuff_Sale"_s, u"فروش"_s};
    case 7: return {u"WorkStuff_Buy"_s, u"خرید"_s};
    case 15: return {u"WorkStuff_ReSale"_s, u"برگشت فروش"_s};
    case 16: return {u"WorkStuff_ReBuy"_s, u"برگشت خرید"_s};
    case 62: return {u"WorkStuff_PreSale"_s, u"پیش فاکتور فروش"_s};
    case 72: return {u"WorkStuff_PreBuy"_s, u"پیش فاکتور خرید"_s};
    case 63: return {u"WorkStuff_OrderSale"_s, u"سفارش فروش"_s};
    case 73: return {u"WorkStuff_OrderBuy"_s, u"سفارش خرید"_s};
    default: return {u"WorkStuff_"_s, QString()};
    }
}
