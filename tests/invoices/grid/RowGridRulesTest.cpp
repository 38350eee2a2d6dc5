/*
 * Feeds fixed values to RowGridRules and compares the answers; no grid widget is built. The first
 * test covers text that Enter must reject as a misreading, the second the single characters a cell
 * accepts, and the third the quantity buttons and the row warnings. Where a rule has a limit, the
 * tables mostly hold a value on each side of it, so moving a limit breaks a case here.
 */
#include "invoices/grid/RowGridRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(RowGridRules, EnterTakesTooLongValuesAndSlashesForMisreadings)
{
    // Length limits differ by column: ValueUnit01 takes 15 digits and not 16, Fee 18 and not 19,
    // Discount03 12 and not 13. The decimal point counts as a character, so Discount02 takes
    // "12.5" (four) but not "12.75" (five). A slash makes even a short number a misreading, as in
    // "5/", while the text column StuffDesc may hold one.
    const struct
    {
        const char *field;
        QString text;
        bool misread;
    } cases[] = {
        {"ValueUnit01", QString(15, u'9'), false}, {"ValueUnit01", QString(16, u'9'), true},
        {"ValueUnit02", u"12/5"_s, true},          {"Fee", QString(18, u'9'), false},
        {"Fee", QString(19, u'9'), true},          {"Fee", u"1403/01/01"_s, true},
        {"FinalFeeRow", u"5/"_s, true},            {"Discount02", u"12.5"_s, false},
        {"Discount02", u"12.75"_s, true},          {"Tax02", u"99999"_s, true},
        {"Toll02", u"9999"_s, false},              {"Discount01", QString(9, u'9'), false},
        {"Tax01", QString(10, u'9'), true},        {"Discount03", QString(12, u'9'), false},
        {"Discount03", QString(13, u'9'), true},   {"StuffDesc", u"1403/01/01 and more"_s, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RowGridRules::misread(QLatin1String(c.field), c.text), c.misread) << c.field << " " << c.text.toStdString();
}

TEST(RowGridRules, CellsLetThroughWhatTheyCanHold)
{
    using F = RowGridRules::Filter;
    EXPECT_EQ(RowGridRules::filterOf(u"ValueUnit01"_s, false), F::Quantity);
    EXPECT_EQ(RowGridRules::filterOf(u"SellerCent"_s, false), F::Quantity);
    // The flag matters for Fee: the same column is an editable number with true and refuses input
    // with false, whereas ValueUnit01 stays editable with false.
    EXPECT_EQ(RowGridRules::filterOf(u"Fee"_s, true), F::Quantity);
    EXPECT_EQ(RowGridRules::filterOf(u"Fee"_s, false), F::Refuse);
    EXPECT_EQ(RowGridRules::filterOf(u"Discount03"_s, true), F::Whole);
    EXPECT_EQ(RowGridRules::filterOf(u"FinalFeeRow"_s, true), F::Whole);
    EXPECT_EQ(RowGridRules::filterOf(u"RowDesc"_s, true), F::None);
    // A Quantity cell lets the slash through while typing, although misread() rejects "12/5" on
    // Enter, so the two rules must not be merged. Backspace has to pass as well, or a typed digit
    // could not be removed.
    const struct
    {
        F filter;
        QChar c;
        bool passes;
    } cases[] = {{F::Quantity, u'7', true}, {F::Quantity, u'.', true}, {F::Quantity, u'/', true},
                 {F::Quantity, u'a', false}, {F::Quantity, u'\b', true}, {F::Whole, u'.', false},
                 {F::Whole, u'3', true},    {F::Refuse, u'3', false},  {F::None, u'x', true}};
    for (const auto &c : cases)
        EXPECT_EQ(RowGridRules::passes(c.filter, c.c), c.passes) << int(c.filter) << " " << int(c.c.unicode());

    EXPECT_EQ(RowGridRules::timesThousand(25), 25000.0);
    // 999999999 is the largest value tested that still gets its three zeros; one more yields no
    // value, so a caller has to check before using the result.
    EXPECT_EQ(RowGridRules::timesThousand(999999999), 999999999000.0);
    EXPECT_EQ(RowGridRules::timesThousand(1000000000), std::nullopt);
}

TEST(RowGridRules, QuantityButtonsAndWarnings)
{
    // Minus at 1 or 0.5 asks for deletion instead of leaving zero or less, and minus at 0 does
    // nothing. Plus needs a goods id, so goods 0 does nothing.
    const struct
    {
        bool plus;
        qint64 goods;
        double quantity;
        bool acts;
        bool deletes;
        double after;
    } clicks[] = {{false, 5, 3, true, false, 2},  {false, 5, 1, true, true, 0},   {false, 5, 0, false, false, 0},
                  {true, 5, 3, true, false, 4},   {true, 0, 3, false, false, 0},  {true, 1000000000, 2, true, false, 3},
                  {false, 5, 0.5, true, true, 0}};
    for (const auto &c : clicks) {
        const RowGridRules::QuantityStep step = RowGridRules::quantityClick(c.plus, c.goods, c.quantity);
        EXPECT_EQ(step.acts, c.acts) << c.plus << " " << c.quantity;
        EXPECT_EQ(step.deletes, c.deletes) << c.plus << " " << c.quantity;
        // The resulting quantity is compared just for clicks that change it; after a deletion or
        // an ignored click the table's last number is not checked.
        if (c.acts && !c.deletes) {
            EXPECT_EQ(step.quantity, c.after);
        }
    }

    // The warning needs the third number to exceed the fourth: 10 against 4 warns, 4 against 4
    // does not.
    EXPECT_TRUE(RowGridRules::warnsStock(6, 0, 10, 4));
    EXPECT_FALSE(RowGridRules::warnsStock(6, 11, 10, 4)) << "negative stock allowed";
    EXPECT_FALSE(RowGridRules::warnsStock(6, 0, 4, 4));
    EXPECT_FALSE(RowGridRules::warnsStock(7, 0, 10, 4)) << "a purchase brings goods in";
    EXPECT_TRUE(RowGridRules::warnsStock(601725, 0, 10, 4));

    EXPECT_TRUE(RowGridRules::drawsWarnings(6, true));
    EXPECT_TRUE(RowGridRules::drawsWarnings(601701, true));
    EXPECT_FALSE(RowGridRules::drawsWarnings(6, false)) << "browsing";
    EXPECT_FALSE(RowGridRules::drawsWarnings(15, true));
    // The same day still warns; one day earlier no longer does.
    EXPECT_TRUE(RowGridRules::warnsByDate(u"1403/05/02"_s, u"1403/05/02"_s));
    EXPECT_FALSE(RowGridRules::warnsByDate(u"1403/05/01"_s, u"1403/05/02"_s)) << "dated yesterday";
}

} // namespace
