#include "platform/data/CollationRanks.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QCollator persian(bool numeric)
{
    QCollator c{QLocale(QLocale::Persian, QLocale::Iran)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(numeric);
    return c;
}

int sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Every pair of texts stands in the ranks as the collation compares it.
std::vector<qint64> ranksOf(const std::vector<QString> &texts, const QCollator &collator)
{
    return CollationRanks::of(std::vector<QStringView>(texts.begin(), texts.end()), collator);
}

void expectCollationOrder(const std::vector<QString> &texts, const QCollator &collator, const char *what)
{
    const std::vector<qint64> ranks = ranksOf(texts, collator);
    ASSERT_EQ(ranks.size(), texts.size()) << what;
    int wrong = 0;
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = 0; b < texts.size(); ++b)
            if (sign(ranks[a] - ranks[b]) != sign(collator.compare(texts[a], texts[b])) && ++wrong <= 5)
                ADD_FAILURE() << what << ": " << qPrintable(texts[a]) << " against " << qPrintable(texts[b]);
    EXPECT_EQ(wrong, 0) << what;
}

std::vector<QString> numbered(const QString &prefix, int count, int step)
{
    std::vector<QString> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(prefix + QString::number(qint64(i) * step % 100003));
    return texts;
}

// Texts that stand next to a family of numbered codes without being members
// of it: other case, leading zeros, digits of other scripts or in the
// middle, numbers too long to hold, other prefixes, empty and repeated ones.
const std::vector<QString> kStrangers = {
    u"p12"_s,      u"P012"_s,     u"P0"_s,       u"P00"_s,       u"P12a"_s,    u"P1 2"_s,
    u"P"_s,        u""_s,         u"Q5"_s,       u"O99"_s,       u"P۱۲"_s,     u"P١٢"_s,
    u"P12.5"_s,    u"1403/01/02"_s, u"P 12"_s,   u"پ12"_s,       u"P-5"_s,     u"p"_s,
    u"PA1"_s,      u"Pa1"_s,      u"P99999999999999999999"_s,     u"P123456789012345678"_s,
    u"12"_s,       u"P12"_s,      u"P٠"_s,       u"P𝟏2"_s,       u"P²"_s,      u"P½3"_s,
    u"ب 7"_s,      u"p00012"_s,   u"P12"_s,      u"P7 "_s,      u"P۱2"_s,     u"P٣5"_s,
    u"P1x2"_s,     u"۱P2"_s,      u"P𝟏2"_s,      u"P1-2"_s,
};

TEST(CollationRanks, RanksFollowTheCollationForEveryTextForm)
{
    const struct
    {
        const char *what;
        QString prefix;
        int count;
        int step;   // far apart, or one after another
        bool numeric;
    } cases[] = {
        {"codes under a Latin prefix", u"P"_s, 300, 7919, true},
        {"codes numbered one after another", u"P"_s, 300, 1, true},
        {"codes under a lower-case prefix", u"p"_s, 300, 7919, true},
        {"plain numbers", QString(), 300, 7919, true},
        {"names numbered", u"مشتری "_s, 300, 1, true},
        {"a family too small to count", u"P"_s, 10, 7919, true},
        {"numbers compared as texts", u"P"_s, 300, 7919, false},
    };
    for (const auto &c : cases) {
        std::vector<QString> texts = numbered(c.prefix, c.count, c.step);
        texts.insert(texts.end(), kStrangers.begin(), kStrangers.end());
        expectCollationOrder(texts, persian(c.numeric), c.what);
    }
}

TEST(CollationRanks, EqualTextsShareARankAndEmptyInputHasNone)
{
    const std::vector<QString> texts = {u"P10"_s, u"p10"_s, u"P9"_s, u"P10"_s, u"P9"_s};
    const std::vector<qint64> ranks = ranksOf(texts, persian(true));
    EXPECT_EQ(ranks, (std::vector<qint64>{1, 1, 0, 1, 0}));
    EXPECT_TRUE(ranksOf({}, persian(true)).empty());
}

// Texts repeated in runs, as a column read in its own order holds them, rank
// as they rank apart: alone, and as the others beside a family of codes.
TEST(CollationRanks, TextsRepeatedInRunsRankAsApart)
{
    std::vector<QString> dates;
    for (const QString &date : {u"1403/02/01"_s, u"1403/01/15"_s, u"1403/1/15"_s, u"1403/02/01"_s, u""_s})
        dates.insert(dates.end(), 3, date);
    expectCollationOrder(dates, persian(true), "dates in runs");
    std::vector<QString> codes = numbered(u"P"_s, 40, 1);
    codes.insert(codes.end(), dates.begin(), dates.end());
    expectCollationOrder(codes, persian(true), "dates in runs beside codes");
}

} // namespace
