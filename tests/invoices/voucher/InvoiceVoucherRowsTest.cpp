/*
 * Checks the voucher rows that InvoiceVoucherRows builds from an invoice's amounts, without a
 * database. Tests take the fixed invoice from invoice(), change a field or two, pass it through
 * build() and search the rows by account and posting code. Two rules return throughout: debits
 * equal credits, and the counterparty's net equals the payable, or the average cost for store
 * documents. A table covers the kinds one by one, single tests cover missing accounts, the cost
 * pair, descriptions and overflow, and a seeded random run repeats the two rules over many
 * amounts.
 */
#include "database/vocabulary/InvoiceVoucherRows.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

using namespace Qt::Literals::StringLiterals;
using Rows = InvoiceVoucherRows;

namespace {

// These accounts stay clear of the store accounts the tests expect (11 to 20) and of the automatic
// ones from 1000 up, so an account number alone tells which part of the invoice a row belongs to.
constexpr qint64 kCounterparty = 100;
constexpr qint64 kMarketer = 200;
constexpr qint64 kAdditionAcc = 300;
constexpr qint64 kDeductionAcc = 301;

// A store with every posting account (role n is account 10 + n), and the
// user's automatic account of a unit at 1000 + unit.
StoreAccountRoles::AccountSet fullStore()
{
    StoreAccountRoles::AccountSet s{};
    for (int i = 0; i < StoreAccountRoles::kCount; ++i)
        s[size_t(i)] = 11 + i;
    return s;
}

// Answers an account for whatever unit it is asked, so no role is missing unless a test passes its
// own lambda. Unit 12 gives account 1012.
Rows::Account automatic(int unit)
{
    return {1000 + unit, 0};
}

// The Part's purchase: payable 100,000, discount 500, tax 900, an addition
// of 1,000 and a deduction of 300; a marketer's share of 400 and goods of
// an average cost of 70,000.
Rows::Input invoice(int kind, bool separation, bool store)
{
    Rows::Input in;
    in.kind = kind;
    in.separation = separation;
    in.counterparty = {kCounterparty, 0};
    in.marketer = {kMarketer, 0};
    in.marketerCaption = u"بازاریاب"_s;
    in.marketerName = u"رضایی"_s;
    // The amounts settle the value row: payable 100000 + discount 500 + deduction 300 - tax 900 -
    // addition 1000 = 98900. The marketer's 400 is posted as a pair that cancels itself and does
    // not enter the sum. Changing a figure here moves the 98900 that several tests expect.
    in.Fee_FinalForPayment = 100000;
    in.Fee_AllDiscount = 500;
    in.Fee4_AllTax = 900;
    in.Fee_SallerCent = 400;
    in.Fee_AllPluss = 1000;
    in.Fee_AllMinus = 300;
    in.averageCost = 70000;
    // Each line holds its account, caption, added amount and deducted amount. The sums over the
    // lines must match Fee_AllPluss and Fee_AllMinus above, here 1000 and 300.
    in.additions = {{{kAdditionAcc, 0}, u"حمل"_s, 1000, 0}, {{kDeductionAcc, 0}, u"کسر"_s, 0, 300}};
    in.counterpartyText = u"فاکتور: 125 -"_s;
    in.fullText = u"فاکتور: 125 - علوی -"_s;
    in.discountCaption = u" تخفیف "_s;
    in.taxCaption = u" مالیات "_s;
    if (store)
        in.store = fullStore();
    return in;
}

// Takes the units from the input's own kind, so the two can't disagree. A test that needs an
// automatic account to be missing passes its own function for autoAccount.
Rows::Result build(const Rows::Input &in, const Rows::AutoAccount &autoAccount = automatic)
{
    return Rows(Rows::plainUnits(in.kind), autoAccount).build(in);
}

struct Totals
{
    qint64 bed = 0;
    qint64 bes = 0;
};

// Sums both sides over the whole voucher, or over one account when onlyAccount is not 0. It
// compares the account only and not its tafsili, so it also finds the counterparty when the
// parties sit on detail accounts.
Totals totalsOf(const QList<Rows::Row> &rows, qint64 onlyAccount = 0)
{
    Totals t;
    for (const Rows::Row &r : rows) {
        if (onlyAccount && r.account.acc != onlyAccount)
            continue;
        t.bed += r.RialBed;
        t.bes += r.RialBes;
    }
    return t;
}

// Answers the first row with this account and code, or nullptr. Both are needed, since one account
// can appear under several codes: with separation the counterparty has a row under 613 as well as
// under the kind itself. The pointer leads into the list, which must outlive it.
const Rows::Row *rowOn(const QList<Rows::Row> &rows, qint64 account, int code)
{
    for (const Rows::Row &r : rows)
        if (r.account.acc == account && r.InpUnit_Code == code)
            return &r;
    return nullptr;
}

// One line of the table: the first three fields choose the invoice, the rest say what its voucher
// must hold. valueAcc is a store account such as 15 or an automatic one such as 1006, and
// valueDebit tells which side of it carries the amount.
struct KindCase
{
    int kind;
    bool separation;
    bool store;
    qint64 valueAcc;
    bool valueDebit;
    qint64 discountAcc;   // 0: no discount row (store documents)
    qint64 taxAcc;
    int rowCount;
    int base;             // of the posting sub-codes; 0 none
};

// GoogleTest finds this overload by the argument's type and uses it to describe the case in its
// messages; without it a failing case would be shown as raw bytes.
void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << "kind " << c.kind << (c.separation ? " separated" : "") << (c.store ? " with store accounts" : "");
}

class InvoiceVoucherKinds : public testing::TestWithParam<KindCase>
{
};

TEST_P(InvoiceVoucherKinds, PostsItsRowsOnTheirSidesWithTheirCodes)
{
    const KindCase &c = GetParam();
    const Rows::Result result = build(invoice(c.kind, c.separation, c.store));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.rows.size(), c.rowCount);

    // The set must match exactly, so a missing posting fails as well as an unexpected one. Base
    // 610 asks for 611 to 615 beside the kind; base 0 skips the loop and leaves the kind alone.
    // The cost pair adds no code, as its rows carry the kind.
    QSet<int> expectedCodes{c.kind};
    for (int offset = 1; c.base && offset <= 5; ++offset)
        expectedCodes << c.base + offset;
    QSet<int> codes;
    for (const Rows::Row &r : result.rows) {
        codes << r.InpUnit_Code;
        // An addition or deduction row may fill both sides, so codes ending in 4 or more pass
        // here. A row coded 612 or 62 must have exactly one side that is not zero.
        EXPECT_TRUE((r.RialBed == 0) != (r.RialBes == 0) || r.InpUnit_Code % 10 >= 4) << "one side per row";
        EXPECT_EQ(r.counterpartySide, r.account.acc == kCounterparty);
    }
    EXPECT_EQ(codes, expectedCodes);

    const Rows::Row *value = rowOn(result.rows, c.valueAcc, c.kind);
    ASSERT_NE(value, nullptr);
    // Only the store documents 601722 and 602722 lie above 1000. They post the average cost of
    // 70000, while the other kinds post the value of 98900.
    const bool storeKind = c.kind > 1000;
    const qint64 valueAmount = storeKind ? 70000 : 98900;
    EXPECT_EQ(c.valueDebit ? value->RialBed : value->RialBes, valueAmount);

    if (c.base) {
        EXPECT_NE(rowOn(result.rows, c.discountAcc, c.base + 2), nullptr);
        EXPECT_NE(rowOn(result.rows, c.taxAcc, c.base + 3), nullptr);
    }

    const Totals all = totalsOf(result.rows);
    EXPECT_EQ(all.bed, all.bes) << "the voucher balances";
    const Totals party = totalsOf(result.rows, kCounterparty);
    // These kinds leave the counterparty owing, so its net is taken as debit less credit; for the
    // others it is credit less debit. The net is used because separation spreads the counterparty
    // over several rows, whose sum must still be the payable.
    const bool partyDebits = c.kind == 6 || c.kind == 16 || c.kind == 62 || c.kind == 63 || c.kind == 602722;
    EXPECT_EQ(partyDebits ? party.bed - party.bes : party.bes - party.bed, storeKind ? 70000 : 100000);
}

// The store flag moves a role from the automatic account to the store's own: the discount of a
// sale goes to 16 with a store and to 1012 without. Row counts add up the same way, so a separated
// sale with a store has 8 + 4 + 2 = 14 rows.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, InvoiceVoucherKinds,
    testing::Values(
        // Trade kinds: counterparty, value, marketer pair, discount, tax,
        // addition and deduction (8 rows); separation adds a counterparty
        // row to each of the last four (12); a sale or return from a store
        // with its cost accounts adds the cost pair.
        KindCase{6, false, true, 15, false, 16, 17, 10, 610},
        KindCase{6, false, false, 1006, false, 1012, 1009, 8, 610},
        KindCase{6, true, true, 15, false, 16, 17, 14, 610},
        KindCase{6, true, false, 1006, false, 1012, 1009, 12, 610},
        KindCase{15, false, true, 15, true, 16, 17, 10, 620},
        KindCase{15, true, false, 1015, true, 1012, 1009, 12, 620},
        KindCase{7, false, true, 11, true, 19, 20, 8, 710},
        KindCase{7, false, false, 1007, true, 1013, 1010, 8, 710},
        KindCase{7, true, true, 11, true, 19, 20, 12, 710},
        KindCase{16, false, true, 11, false, 19, 20, 8, 720},
        KindCase{16, true, false, 1016, false, 1013, 1010, 12, 720},
        // Pre-invoices and orders post on the automatic account of their
        // own kind, whatever the store holds.
        KindCase{62, false, true, 1062, false, 16, 17, 8, 610},
        KindCase{63, true, false, 1063, false, 1012, 1009, 12, 610},
        KindCase{72, false, false, 1072, true, 1013, 1010, 8, 710},
        KindCase{73, true, true, 1073, true, 19, 20, 12, 710},
        // Store documents: the stock and the counterparty at average cost.
        KindCase{601722, false, true, 13, true, 0, 0, 2, 0},
        KindCase{601722, true, false, 1000 + 67113, true, 0, 0, 2, 0},
        KindCase{602722, false, false, 1000 + 67111, false, 0, 0, 2, 0},
        KindCase{602722, true, true, 11, false, 0, 0, 2, 0}));

TEST(InvoiceVoucherRows, APurchasePostsTheValueTheOtherRowsLeave)
{
    const Rows::Result result = build(invoice(7, false, false));
    ASSERT_TRUE(result.ok());
    const Rows::Row *value = rowOn(result.rows, 1007, 7);
    ASSERT_NE(value, nullptr);
    // The credits are 100000 + 500 + 300 = 100800 and the other debits 900 + 1000 = 1900, so the
    // value row has to debit 98900 to close the voucher.
    EXPECT_EQ(value->RialBed, 100000 + 500 + 300 - 900 - 1000);
    EXPECT_EQ(value->RialBed, 98900);
}

// A sale whose rows lost rials to truncation: the payable is what the rows
// add up to, and the sales row takes what balances it.
TEST(InvoiceVoucherRows, ASaleShortOfItsGrossValueStillBalances)
{
    Rows::Input in = invoice(6, false, true);
    // Only the payable drops, by 3 rials; discount, tax and additions stay. The sales row must
    // take the whole difference: 99997 + 500 + 300 - 900 - 1000 = 98897.
    in.Fee_FinalForPayment = 99997;
    const Rows::Result result = build(in);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(rowOn(result.rows, 15, 6)->RialBes, 98897);
    const Totals t = totalsOf(result.rows);
    EXPECT_EQ(t.bed, t.bes);
}

TEST(InvoiceVoucherRows, ARoleAccountSetNowhereRefusesTheVoucherNamingTheRole)
{
    struct Case
    {
        int kind;
        int missingUnit;
        QString role;
    };
    // Each case names the kind, the one unit left without an account and the role the message must
    // quote. No store is filled in, so nothing can stand in for the missing automatic account.
    // Sales and purchases use different units for the same role, such as 12 and 13 for the
    // discount.
    for (const Case &c : {Case{6, 6, u"فروش کالا"_s}, Case{15, 15, u"برگشت از فروش"_s}, Case{7, 7, u"خرید کالا"_s},
                          Case{6, 12, u"تخفیف فروش"_s}, Case{16, 13, u"تخفیف خرید"_s}, Case{62, 9, u"مالیات فروش"_s},
                          Case{73, 10, u"مالیات خرید"_s}, Case{6, 61, u"سهم بازاریاب"_s},
                          Case{16, 71, u"سهم بازاریاب"_s}, Case{601722, 67113, u"موجودی انبار"_s}}) {
        const Rows::Result result = build(invoice(c.kind, false, false), [&c](int unit) {
            return unit == c.missingUnit ? Rows::Account{} : automatic(unit);
        });
        EXPECT_FALSE(result.ok()) << c.kind << " " << c.missingUnit;
        EXPECT_TRUE(result.error.contains(u"«"_s + c.role + u"»"_s)) << result.error.toStdString();
    }
    // The counterparty comes from the invoice and not from a role, so a full store does not make
    // up for its absence.
    Rows::Input noParty = invoice(6, false, true);
    noParty.counterparty = {};
    EXPECT_TRUE(build(noParty).error.contains(u"طرف حساب فاکتور"_s));
}

TEST(InvoiceVoucherRows, TheCostPairNeedsTheCostAccountAStockAccountAndAnAverageCost)
{
    // Account 14 is the cost account in fullStore(), and the cost rows carry the kind as their
    // code, so one search tells whether the pair was posted.
    const auto costRows = [](const Rows::Input &in) {
        const Rows::Result r = build(in);
        return rowOn(r.rows, 14, in.kind) != nullptr;
    };
    Rows::Input in = invoice(6, false, true);
    EXPECT_TRUE(costRows(in));
    in.averageCost = 0;
    EXPECT_FALSE(costRows(in));
    in = invoice(6, false, true);
    // Roles count from 1 and the array from 0, hence role - 1. With all three stock accounts
    // cleared the pair has no second side and must be left out, although the average cost is back
    // at 70000.
    for (auto role : {StoreAccountRoles::InpLv01_Buy, StoreAccountRoles::InpLv02_2Create,
                      StoreAccountRoles::InpLv03_TrueCreated})
        in.store[size_t(role - 1)] = 0;
    EXPECT_FALSE(costRows(in));
    in = invoice(15, false, true);
    in.store[size_t(StoreAccountRoles::InpLv03_TrueCreated - 1)] = 0;
    const Rows::Result ret = build(in);
    // A return debits the stock (the next stock account, 12) and credits the cost.
    ASSERT_NE(rowOn(ret.rows, 12, 15), nullptr);
    EXPECT_EQ(rowOn(ret.rows, 12, 15)->RialBed, 70000);
    EXPECT_EQ(rowOn(ret.rows, 14, 15)->RialBes, 70000);
}

TEST(InvoiceVoucherRows, NoMarketerNoMarketerRows)
{
    // The share of 400 stays in the input and unit 61 has no account. The voucher must still be
    // built, which shows that the marketer's role is looked up only when there is a marketer.
    Rows::Input in = invoice(6, false, true);
    in.marketer = {};
    const Rows::Result result = build(in, [](int unit) { return unit == 61 ? Rows::Account{} : automatic(unit); });
    ASSERT_TRUE(result.ok());
    for (const Rows::Row &r : result.rows)
        EXPECT_NE(r.InpUnit_Code, 611);
}

TEST(InvoiceVoucherRows, ALineWithBothAmountsIsAnAdditionPostingBoth)
{
    Rows::Input in = invoice(7, true, false);
    // One line replaces the fixture's two but keeps their sums of 1000 and 300, so the invoice
    // totals still agree with it.
    in.additions = {{{kAdditionAcc, 0}, u"حمل"_s, 1000, 300}};
    const Rows::Result result = build(in);
    ASSERT_TRUE(result.ok());
    const Rows::Row *own = rowOn(result.rows, kAdditionAcc, 715);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->RialBed, 1000);
    EXPECT_EQ(own->RialBes, 300);
    EXPECT_EQ(own->RowDesc, u"حمل- فاکتور: 125 - علوی -"_s);
    // The counterparty's row mirrors the line's own, debit 300 against credit 1000, and ends with
    // the shorter text that leaves out the name.
    const Rows::Row *party = rowOn(result.rows, kCounterparty, 715);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->RialBed, 300);
    EXPECT_EQ(party->RialBes, 1000);
    EXPECT_EQ(party->RowDesc, u"حمل- فاکتور: 125 -"_s);
}

TEST(InvoiceVoucherRows, DescriptionsOfTheMarketerDiscountAndTaxRows)
{
    const Rows::Result result = build(invoice(6, true, false));
    ASSERT_TRUE(result.ok());
    // The share's row names the marketer, while the marketer's own row on the next line has the
    // caption alone. The captions for discount and tax bring their own spaces and get one more
    // before the text, so the double space below is expected.
    EXPECT_EQ(rowOn(result.rows, 1061, 611)->RowDesc, u"بازاریاب رضایی- فاکتور: 125 - علوی -"_s);
    EXPECT_EQ(rowOn(result.rows, kMarketer, 611)->RowDesc, u"بازاریاب فاکتور: 125 - علوی -"_s);
    EXPECT_EQ(rowOn(result.rows, 1012, 612)->RowDesc, u" تخفیف  فاکتور: 125 - علوی -"_s);
    EXPECT_EQ(rowOn(result.rows, kCounterparty, 613)->RowDesc, u" مالیات  فاکتور: 125 -"_s);
}

// Random invoices of every kind, in the plain mode's units and in the
// detail mode's with the parties on detail accounts: every voucher
// balances and the counterparty's net is the payable.
TEST(InvoiceVoucherRows, RandomInvoicesBalanceAndTheCounterpartyCarriesThePayable)
{
    // The fixed seed gives the same invoices on every run, so the kind and round in a failure
    // message are enough to find the case again.
    QRandomGenerator random(30107);
    const int kinds[] = {6, 7, 15, 16, 62, 63, 72, 73, 601722, 602722};
    for (int round = 0; round < 2000; ++round) {
        const int kind = kinds[random.bounded(10)];
        const bool detail = random.bounded(2) == 1;
        Rows::Input in = invoice(kind, random.bounded(2) == 1, random.bounded(2) == 1);
        if (detail) {
            in.counterparty.tafsili = 7;
            in.marketer.tafsili = 8;
        }
        in.Fee_FinalForPayment = random.bounded(qint64(1), qint64(10000000000));
        in.Fee_AllDiscount = random.bounded(qint64(0), qint64(1000000));
        in.Fee4_AllTax = random.bounded(qint64(0), qint64(1000000));
        in.Fee_SallerCent = random.bounded(qint64(0), qint64(100000));
        in.averageCost = random.bounded(qint64(0), qint64(10000000000));
        in.additions.clear();
        // The totals are rebuilt along with the lines below. Left at the fixture's 1000 and 300
        // they would no longer describe the invoice's own additions.
        in.Fee_AllPluss = in.Fee_AllMinus = 0;
        // Gives zero to three lines, each with an addition, a deduction, both or neither, on
        // accounts 301 to 303.
        for (int n = random.bounded(4); n > 0; --n) {
            const qint64 plus = random.bounded(2) ? random.bounded(qint64(0), qint64(500000)) : 0;
            const qint64 minus = random.bounded(2) ? random.bounded(qint64(0), qint64(500000)) : 0;
            in.additions << Rows::Addition{{kAdditionAcc + n, 0}, u"سطر"_s, plus, minus};
            in.Fee_AllPluss += plus;
            in.Fee_AllMinus += minus;
        }
        const Rows::Units units = detail ? Rows::detailUnits(kind) : Rows::plainUnits(kind);
        const Rows::Result result = Rows(units, automatic).build(in);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        const Totals all = totalsOf(result.rows);
        ASSERT_EQ(all.bed, all.bes) << "kind " << kind << " round " << round;
        const Totals party = totalsOf(result.rows, kCounterparty);
        const bool partyDebits = kind == 6 || kind == 16 || kind == 62 || kind == 63 || kind == 602722;
        const qint64 expected = kind > 1000 ? in.averageCost : in.Fee_FinalForPayment;
        ASSERT_EQ(partyDebits ? party.bed - party.bes : party.bes - party.bed, expected) << "kind " << kind;
        // A small payable can turn the value negative: with payable 1, tax 900 and nothing else it
        // comes to -899. No row may show that as a negative amount on either side.
        for (const Rows::Row &r : result.rows) {
            ASSERT_GE(r.RialBed, 0);
            ASSERT_GE(r.RialBes, 0);
            if (r.account.acc == kCounterparty && detail) {
                ASSERT_EQ(r.account.tafsili, 7);
            }
        }
    }
}

TEST(InvoiceVoucherRows, AValuePastSixtyFourBitsRefusesTheVoucher)
{
    Rows::Input in = invoice(7, false, false);
    // With the payable at the largest qint64, adding the discount of 500 and the deduction of 300
    // on the credit side passes the range, and the builder must answer an error instead of a
    // wrapped amount.
    in.Fee_FinalForPayment = std::numeric_limits<qint64>::max();
    const Rows::Result result = build(in);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.rows.isEmpty() || !result.error.isEmpty());
}

} // namespace
