#include "BooksStockReference.h"

#include "database/procedures/goods/SeparationShares.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

// The walk's own share-out of a separation's value and the kardex's agree
// to the rial and add up to the value, also for a value below zero: goods
// whose purchase return took out more than they held in value stand at a
// negative average, and a separation of them shares out a negative value.
// (The long walk's seed 623896230 found the reference a rial short there.)
TEST(BooksStockReference, SharesASeparationsValueAsTheKardexDoes)
{
    struct Case
    {
        qint64 value;
        QList<SeparationShares::Part> parts;   // ten-thousandths of the first unit, whole rials
    };
    const QList<Case> cases{
        {2468, {{40000, 300}, {20000, 400}}},
        {-2468, {{40000, 300}, {20000, 400}}},
        {-10, {{10000, 1}, {30000, 1}}},
        {-100, {{10000, 1}, {10000, 1}, {10000, 1}}},
        {-10735, {{12500, 20}, {15000, 352}}},
        {10735, {{12500, 20}, {15000, 352}}},
        {-7, {{10000, 0}, {20000, 0}}},
        {0, {{10000, 5}}},
    };
    for (const Case &c : cases) {
        QList<BooksStockReference::Weight> weights;
        for (const SeparationShares::Part &p : c.parts)
            weights << BooksStockReference::Weight{p.quantity, p.fee * 10000};
        const QList<qint64> walked = BooksStockReference::sharesOf(c.value, weights);
        EXPECT_EQ(walked, SeparationShares::split(c.value, c.parts)) << c.value;
        EXPECT_EQ(std::accumulate(walked.cbegin(), walked.cend(), qint64(0)), c.value) << c.value;
    }
}

} // namespace
