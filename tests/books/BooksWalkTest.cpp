#include "BooksWalker.h"

#include "support/ScratchDatabase.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFixedSteps = 40;

int stepsFromEnvironment(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VARDA_BOOKS_STEPS", &ok);
    return ok && n > 0 ? n : fallback;
}

std::string report(const BooksWalker::Result &r)
{
    return (r.findings.join(u'\n') + u"\n--- the walk:\n"_s + r.log).toStdString();
}

// One seed, one engine: a fixed seed's year in both company modes. On
// PostgreSQL the same seed is also played on SQLite and both must end with
// the same books.
class BooksWalk : public ::testing::TestWithParam<std::tuple<QString, int>>
{
protected:
    void SetUp() override { VARDA_REQUIRE_ENGINE(std::get<0>(GetParam())); }
};

TEST_P(BooksWalk, AYearKeepsItsBooks)
{
    const QString engine = std::get<0>(GetParam());
    const quint64 seed = quint64(std::get<1>(GetParam()));
    for (BooksCompany::Mode mode : {BooksCompany::Mode::Plain, BooksCompany::Mode::Detail}) {
        ScratchDatabase scratch(engine);
        const BooksWalker::Result r = BooksWalker::walk(scratch.db(), mode, seed, kFixedSteps);
        EXPECT_TRUE(r.findings.isEmpty()) << report(r);
        if (engine != u"postgres"_s)
            continue;
        ScratchDatabase lite(u"sqlite"_s);
        const BooksWalker::Result same = BooksWalker::walk(lite.db(), mode, seed, kFixedSteps);
        EXPECT_EQ(same.books.toStdString(), r.books.toStdString()) << "SQLite and PostgreSQL part after the same seed";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BooksWalk,
                         ::testing::Combine(::testing::Values(u"sqlite"_s, u"postgres"_s),
                                            ::testing::Values(1, 2, 3, 4, 5)),
                         [](const auto &info) {
                             return std::get<0>(info.param).toStdString() + "_seed"
                                    + std::to_string(std::get<1>(info.param));
                         });

// Seeds the long walk once found wrong, replayed to the step that showed
// it: a production whose made rows came in at values of both signs, after
// the re-posting at average (202722081, 96 steps).
struct FoundSeed
{
    quint64 seed;
    int steps;
};

void PrintTo(const FoundSeed &s, std::ostream *os)
{
    *os << "seed " << s.seed << " for " << s.steps << " steps";
}

class BooksFoundSeed : public ::testing::TestWithParam<FoundSeed>
{
};

TEST_P(BooksFoundSeed, StaysRight)
{
    for (BooksCompany::Mode mode : {BooksCompany::Mode::Plain, BooksCompany::Mode::Detail}) {
        ScratchDatabase scratch(u"sqlite"_s);
        const BooksWalker::Result r = BooksWalker::walk(scratch.db(), mode, GetParam().seed, GetParam().steps);
        EXPECT_TRUE(r.findings.isEmpty()) << report(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BooksFoundSeed,
                         ::testing::Values(FoundSeed{202722081, 96}, FoundSeed{900593669, 99},
                                           FoundSeed{650678575, 82}),
                         [](const auto &info) { return "seed" + std::to_string(info.param.seed); });

// The long walk, run by hand: VARDA_BOOKS_SEED replays one seed,
// VARDA_BOOKS_SECONDS plays random seeds for that long; VARDA_BOOKS_STEPS
// sets the steps a seed plays; VARDA_BOOKS_KEEP_GOING walks on past a
// wrong step; VARDA_BOOKS_LOG prints every walk. Each failing seed is printed with its step.
TEST(BooksRandomWalk, RandomSeedsForAsLongAsAsked)
{
    bool seeded = false;
    const quint64 seed = qEnvironmentVariable("VARDA_BOOKS_SEED").toULongLong(&seeded);
    const int seconds = qEnvironmentVariableIntValue("VARDA_BOOKS_SECONDS");
    if (!seeded && seconds <= 0)
        GTEST_SKIP() << "set VARDA_BOOKS_SEED or VARDA_BOOKS_SECONDS to walk";
    const int steps = stepsFromEnvironment(200);
    const QString engine = ScratchDatabase::available(u"postgres"_s) && qEnvironmentVariableIsSet("VARDA_BOOKS_PG")
                               ? u"postgres"_s
                               : u"sqlite"_s;
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
    int walks = 0;
    do {
        const quint64 s = seeded ? seed : QRandomGenerator::global()->generate64() % 1000000000ULL;
        for (BooksCompany::Mode mode : {BooksCompany::Mode::Plain, BooksCompany::Mode::Detail}) {
            ScratchDatabase scratch(engine);
            const BooksWalker::Result r =
                BooksWalker::walk(scratch.db(), mode, s, steps, qEnvironmentVariableIsSet("VARDA_BOOKS_KEEP_GOING"));
            ++walks;
            if (qEnvironmentVariableIsSet("VARDA_BOOKS_LOG"))
                std::cout << r.log.toStdString() << std::endl;
            if (!r.findings.isEmpty())
                ADD_FAILURE() << "replay with VARDA_BOOKS_SEED=" << s << " VARDA_BOOKS_STEPS=" << r.steps << "\n"
                              << report(r);
        }
    } while (!seeded && QDateTime::currentMSecsSinceEpoch() < until);
    std::cout << walks << " walks played on " << engine.toStdString() << std::endl;
}

} // namespace
