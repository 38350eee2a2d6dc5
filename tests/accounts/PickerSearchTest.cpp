/*
 * These tests pin down three picker helpers with plain values and no open form. Search text is
 * split into words, the words are folded, and they are then looked up as substrings in a row that
 * was folded beforehand. Ticked group rows are collected and turned into text lines, and a
 * picker's position is computed from the caller's point and the main form's size.
 */
#include "hub/pickers/PickerGroupSelection.h"
#include "accounts/PickerPlacement.h"
#include "hub/pickers/PickerSearch.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerSearch, SplitsWordsAtSingleBlanksUntilADoubleBlank)
{
    struct Case
    {
        const char *text;
        bool smart;
        QStringList words;
    };
    // With smart off, the text is trimmed and kept whole, inner double blank included. With it on,
    // what follows the double blank stays one word, so "cd ef" is not split. Text of blanks alone
    // gives an empty list, not one empty word.
    const Case cases[] = {
        {"ab  cd ef", true, {QStringLiteral("ab"), QStringLiteral("cd ef")}},
        {"ab cd ef", true, {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}},
        {"  ab  cd ef", false, {QStringLiteral("ab  cd ef")}},
        {"   ", true, {}},
        {"ab   ", true, {QStringLiteral("ab")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PickerSearch::words(QString::fromUtf8(c.text), c.smart), c.words);
    }
    EXPECT_EQ(PickerSearch::words(QStringLiteral("تهران  مرکز شعبه"), true),
              (QStringList{QStringLiteral("تهران"), QStringLiteral("مرکز شعبه")}));
}

TEST(PickerSearch, MatchesEveryWordAsAPlainSubstring)
{
    // The row is folded here because the lambda folds just the search words; O'BRIEN would
    // otherwise miss o'brien.
    const QString row = QStringLiteral("شعبه مرکز شهر تهران o'brien 50%_off").toCaseFolded();
    const auto match = [&](const char *text, bool smart) {
        return PickerSearch::containsAll(row, PickerSearch::folded(PickerSearch::words(QString::fromUtf8(text), smart)));
    };
    // The row has these two words in the opposite order, so word order does not matter. With smart
    // off the same text is one phrase with a double blank, which the row lacks.
    EXPECT_TRUE(match("تهران  مرکز", true));
    EXPECT_FALSE(match("تهران  مرکز", false));
    EXPECT_TRUE(match("O'BRIEN", true));
    EXPECT_TRUE(match("50%_", true));
    // The percent sign is an ordinary character: as a wildcard, "5%" would match "50%_off".
    EXPECT_FALSE(match("5%", true));
    EXPECT_FALSE(match("o'b%", true));
}

TEST(PickerGroupSelection, CollectsFromTheLastTickAndStopsAtAThousand)
{
    QList<PickerGroupSelection::Row> ticked;
    for (int i = 1; i <= 3; ++i)
        ticked << PickerGroupSelection::Row{i, QString::number(i), QStringLiteral("n%1").arg(i), QStringLiteral("10%1").arg(i),
                                            QStringLiteral("p")};
    const auto collected = PickerGroupSelection::collect(ticked);
    ASSERT_EQ(collected.size(), 3);
    EXPECT_EQ(collected.first().id, 3);
    EXPECT_EQ(collected.last().id, 1);
    EXPECT_EQ(PickerGroupSelection::line(ticked.first(), true), QStringLiteral("1 -n1 -101 (p)"));
    EXPECT_EQ(PickerGroupSelection::line(ticked.first(), false), QStringLiteral("1 -n1 -101"));

    QList<PickerGroupSelection::Row> many;
    for (int i = 1; i <= 1000; ++i)
        many << PickerGroupSelection::Row{i, {}, {}, {}, {}};
    // A thousand rows give an empty result rather than a list cut to 999.
    EXPECT_TRUE(PickerGroupSelection::collect(many).isEmpty());
    many.removeLast();
    EXPECT_EQ(PickerGroupSelection::collect(many).size(), 999);
}

} // namespace

namespace {

TEST(PickerPlacement, CentresOnTheCallerInsideTheMainForm)
{
    // First case: 600 - 980/2 = 110. The right limit is 1366 - 10 - 980 = 376, below the centred
    // 710. At top 300 the form would end at 800, past 740, so top becomes (740 - 500)/2 = 120.
    const QSize main(1366, 740);
    const struct
    {
        int left, top;
        QSize form;
        QPoint expected;
    } cases[] = {
        {600, 100, {980, 500}, {110, 100}},    // centred on the point, below it
        {300, 100, {980, 500}, {5, 100}},      // never closer than 5 to the left
        {1200, 100, {980, 500}, {376, 100}},   // the right edge kept 10 inside
        {600, 300, {980, 500}, {110, 120}},    // too low: centred on the main form
        {600, 100, {981, 500}, {110, 100}},    // 490.5 rounds to the even 490
        {600, 100, {983, 500}, {108, 100}},    // 491.5 rounds to the even 492
    };
    for (const auto &c : cases)
        EXPECT_EQ(PickerPlacement::place(c.left, c.top, c.form, main), c.expected) << c.left << "," << c.top;
}

} // namespace
