/*
 * Pins the rules behind the invoice list without a form or database: each test passes plain values
 * to InvoiceListRules and compares what comes back. The kind numbers tie the tests together, since
 * one set of ticked kinds decides the kind text, whether directions mix, the sign of an amount and
 * the wording of title and export. Only the totals need rows, which fill() loads into a
 * MemoryTable.
 */
#include "reports/goods/InvoiceListRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/AmountOutOfRange.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Text that is not a whole number falls back to 4060200: null, "abc" and "12.5" all do. Spaces
// around a number are accepted, so " 1200100 " gives 1200100.
TEST(InvoiceListRulesTest, TheModeIsTheNumberTheOpenerWroteOrTheTurnover)
{
    for (const auto &[text, mode] : {std::pair{QString(), 4060200}, std::pair{u"abc"_s, 4060200},
                                     std::pair{u" 1200100 "_s, 1200100}, std::pair{u"4060200"_s, 4060200},
                                     std::pair{u"12.5"_s, 4060200}})
        EXPECT_EQ(InvoiceListRules::modeOf(text), mode) << text.toStdString();
}

// The ticked kinds with the report right, in the list's order, each with
// its comma; the tax list puts the cancelling kinds right after the sale.
TEST(InvoiceListRulesTest, TheKindListTakesTheTickedKindsTheUserMayReport)
{
    const auto all = [](int) { return true; };
    const auto noSale = [](int kind) { return kind != 6; };
    struct Case
    {
        QList<int> ticked;
        bool tax;
        // The right is asked per kind through this callback, so a case can refuse one kind and
        // admit the rest.
        std::function<bool(int)> may;
        QString text;
        // The last ticked kind admitted, in the list's order and not the order of ticking: {62,
        // 15, 16, 72} gives "16,15,72,62," and 62. The extra tax kinds do not change it, and 0
        // means none was admitted.
        int factor;
    } cases[] = {{{6, 7}, false, all, u"7,6,"_s, 6},
                 {{62, 15, 16, 72}, false, all, u"16,15,72,62,"_s, 62},
                 {{6}, true, all, u"6,666, 6661, "_s, 6},
                 {{6}, false, noSale, QString(), 0},
                 {{6, 15}, false, noSale, u"15,"_s, 15},
                 {{}, false, all, QString(), 0}};
    for (const Case &c : cases) {
        const InvoiceListRules::KindList list = InvoiceListRules::kindListOf(c.ticked, c.tax, c.may);
        EXPECT_EQ(list.text, c.text);
        EXPECT_EQ(list.factorType, c.factor) << c.text.toStdString();
    }
}

// Opposite signs alone do not make a mix. 16 and 15 have signs 1 and -1, as do 62 and 72, yet
// neither pair counts as mixed.
TEST(InvoiceListRulesTest, DirectionsMixOnlyForTheListedPairs)
{
    struct Case
    {
        QList<int> ticked;
        bool mixed;
    } cases[] = {{{6, 7}, true},  {{7, 16}, true},  {{6, 15}, true}, {{6}, false},
                 {{7, 15}, false}, {{16, 15}, false}, {{7}, false},  {{62, 72}, false}};
    for (const Case &c : cases)
        EXPECT_EQ(InvoiceListRules::mixesDirections(c.ticked), c.mixed) << c.ticked.size();
    // 666 has sign 0, so such a row adds nothing to a net amount.
    for (const auto &[kind, sign] : {std::pair{6, 1}, std::pair{16, 1}, std::pair{62, 1}, std::pair{7, -1},
                                     std::pair{15, -1}, std::pair{72, -1}, std::pair{666, 0}})
        EXPECT_EQ(InvoiceListRules::netSignOf(kind), sign) << kind;
    // Kind 15 takes the code 66 and kind 72 takes 76; with no kind the code stays 0.
    EXPECT_EQ(InvoiceListRules::marketerKindOf(15), 66);
    EXPECT_EQ(InvoiceListRules::marketerKindOf(72), 76);
    EXPECT_EQ(InvoiceListRules::marketerKindOf(0), 0);
}

// Each row is a kind and seven amounts, in the order of amountFields(): the payable twice, then 1
// to 5. The first two columns start equal, so a difference between their sums comes from the signs
// alone.
void fill(MemoryTable &table, const QList<std::pair<int, qint64>> &rows)
{
    QList<QVariantList> values;
    for (const auto &[kind, payable] : rows)
        values << QVariantList{kind, payable, payable, 1, 2, 3, 4, 5};
    table.load(DataSet(QStringList{u"ID_Input"_s} + InvoiceListRules::amountFields(), values));
}

// Sale 2,180 and 500, purchase 300, sale return 1,000: net the payable
// amount is sales less purchases and returns; the other columns add.
TEST(InvoiceListRulesTest, SelectionTotalsAreNetOnlyWhenAsked)
{
    MemoryTable table;
    fill(table, {{6, 2180}, {7, 300}, {6, 500}, {15, 1000}, {666, 9}});
    const InvoiceListRules::Totals net = InvoiceListRules::totalsOf(table, {0, 1, 2, 3, 4}, true);
    EXPECT_EQ(net.count, 5);
    // This comes to 1,380. The 666 row is counted among the five but leaves the net amount
    // untouched.
    EXPECT_EQ(net.sums.value(0), 2180 - 300 + 500 - 1000);
    // The same amounts without signs give 3,989, the 9 of the 666 row included.
    EXPECT_EQ(net.sums.value(1), 2180 + 300 + 500 + 1000 + 9);
    // The last column holds 5 in each of the five rows.
    EXPECT_EQ(net.sums.value(6), 25);
    // Only the positions passed in are summed: rows 0 and 2 give 2,180 + 500.
    EXPECT_EQ(InvoiceListRules::totalsOf(table, {0, 2}, false).sums.value(0), 2680);
    MemoryTable huge;
    // One more than the largest qint64 must throw, as a wrapped sum would show as a plausible but
    // wrong total.
    fill(huge, {{6, std::numeric_limits<qint64>::max()}, {6, 1}});
    EXPECT_THROW(InvoiceListRules::totalsOf(huge, {0, 1}, false), AmountOutOfRange);
}

TEST(InvoiceListRulesTest, TheTaxColouringTakesTheFirstMatch)
{
    using L = InvoiceListRules::TaxLook;
    // The cases fix the order of the checks. Kind 666 wins over its status and text, and status 0
    // or 666 wins over the error text, which decides only for a status such as 2.
    struct Case
    {
        int kind, status;
        QString shortResult;
        L look;
    } cases[] = {{666, 2, u"خطا-12"_s, L::Cancelling},  {6, 0, u"خطا-12"_s, L::NotSentOrAccepted},
                 {6, 1, QString(), L::NotSentOrAccepted}, {6, 666, u"خطا-12"_s, L::CancelledOrCorrected},
                 {6, 6661, QString(), L::CancelledOrCorrected}, {6, 2, u"خطا-12"_s, L::Answered},
                 {6, 3, u"123"_s, L::Other}};
    for (const Case &c : cases)
        EXPECT_EQ(InvoiceListRules::taxLookOf(c.kind, c.status, c.shortResult), c.look) << c.kind << ' ' << c.status;
    // The colour belongs to the tax status column; the account name keeps its usual look.
    EXPECT_TRUE(InvoiceListRules::taxColoured(u"StrTaxReferenceStatus"_s));
    EXPECT_FALSE(InvoiceListRules::taxColoured(u"NameAcc"_s));
}

TEST(InvoiceListRulesTest, PrintTitleAndExportNames)
{
    InvoiceListRules::TitleParts p;
    p.caption = u"گردش کلی فاکتورها"_s;
    // The title names purchase before sale although 6 is given first.
    p.ticked = {6, 7};
    p.from = u"1403/01/01"_s;
    p.to = u"1403/06/31"_s;
    p.allAccounts = false;
    p.accountName = u"آرش"_s;
    p.marketerName = u"مینا"_s;
    p.today = u"1403/07/01"_s;
    // Title lines are parted by a carriage return, not a line feed.
    const QChar cr(13);
    EXPECT_EQ(InvoiceListRules::printTitleOf(p),
              u"گردش کلی فاکتورها از فاکتور  :   - خرید  - فروش "_s + cr + u" از تاریخ 1403/01/01 تا 1403/06/31"_s + cr
                  + u"با طرف حساب به نام  :  آرش --      بازاریاب   :  مینا"_s + cr + u"تاریخ گزارش:  1403/07/01"_s);
    // One kind names the whole export: 15 goes before 16 here, and 7 before 15 below.
    const InvoiceListRules::ExportNames names = InvoiceListRules::exportNamesOf({16, 15}, u"1403/01/01"_s, u"1403/02/01"_s);
    EXPECT_EQ(names.sheet, u"MainWorkStuff_ReSale"_s);
    EXPECT_EQ(names.heading, u"برگشت.ف"_s);
    EXPECT_EQ(names.detail, u"از تاریخ: 1403/01/01 تا 1403/02/01"_s);
    EXPECT_EQ(InvoiceListRules::exportNamesOf({7, 15}, {}, {}).sheet, u"MainWorkStuff_Buy"_s);
    // With nothing ticked the sheet name is the bare prefix.
    EXPECT_EQ(InvoiceListRules::exportNamesOf({}, {}, {}).sheet, u"MainWorkStuff_"_s);
}

} // namespace
