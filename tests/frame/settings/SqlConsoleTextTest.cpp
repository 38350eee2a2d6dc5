/*
 * Tests the console's text functions without a form or a database. refusal decides from the text
 * and the two ticks; withoutCatalogue removes the open company's database prefix;
 * otherCompanyNamed finds a different company's database in the statement. The last two take the
 * open company's catalogue name as their second argument.
 */
#include "frame/settings/SqlConsoleText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SqlConsoleText, RunsOnlyWithBothConfirmationsTicked)
{
    struct Case { QString text; bool first, second; QString refusal; };
    // With a tick missing, the text picks the message: SELECT 1 gets the request to write the
    // commands, while the longer statement gets the request to tick the boxes.
    const Case cases[] = {
        {u"SELECT 1"_s, false, false, u"دستورات را بنویسید"_s},
        {u"SELECT 1"_s, true, false, u"دستورات را بنویسید"_s},
        {u"SELECT * FROM State"_s, false, true, u"گزینه های بالا را تیک بگذارید"_s},
        {u"SELECT * FROM State"_s, true, false, u"گزینه های بالا را تیک بگذارید"_s},
        {u"SELECT 1"_s, true, true, u""_s},
        {u""_s, true, true, u""_s},
        {u"SELECT * FROM State"_s, true, true, u""_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SqlConsoleText::refusal(c.text, c.first, c.second), c.refusal) << c.text.toStdString();
}

TEST(SqlConsoleText, OnlyTheCataloguePrefixOfQualifiedNamesIsRemoved)
{
    // The open company is DBVarda12 here. The prefix goes regardless of letter case, with or
    // without brackets, with dbo or an empty schema, and a bare dbo. goes too. Literals,
    // double-quoted names, comments and longer identifiers such as MyDBVarda stay. In 'it''s
    // [DBVarda].dbo.' the doubled quote must not end the literal, or the prefix inside it would be
    // cut.
    const QPair<QString, QString> cases[] = {
        {u"SELECT * FROM [DBVarda].dbo.State"_s, u"SELECT * FROM State"_s},
        {u"select * from dbvarda12.DBO.State s"_s, u"select * from State s"_s},
        {u"SELECT * FROM [DBVarda]..State"_s, u"SELECT * FROM State"_s},
        {u"SELECT * FROM dbo.State"_s, u"SELECT * FROM State"_s},
        {u"UPDATE State SET StateName = 'DBVarda12' WHERE StateName = '[DBVarda].x'"_s,
         u"UPDATE State SET StateName = 'DBVarda12' WHERE StateName = '[DBVarda].x'"_s},
        {u"SELECT MyDBVarda.x, DBVardaNote FROM t -- [DBVarda].dbo.t"_s,
         u"SELECT MyDBVarda.x, DBVardaNote FROM t -- [DBVarda].dbo.t"_s},
        {u"SELECT 'it''s [DBVarda].dbo.' || \"DBVarda.dbo\" FROM [DBVarda].dbo.t"_s,
         u"SELECT 'it''s [DBVarda].dbo.' || \"DBVarda.dbo\" FROM t"_s},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SqlConsoleText::withoutCatalogue(text, u"DBVarda12"_s), expected);
}

// Only the open company's own catalogue (and the bare prefix) is dropped; a
// name of another company's database stays and is what the console refuses.
TEST(SqlConsoleText, AnotherCompanysCatalogueIsKeptAndNamed)
{
    struct Case { QString text, withoutOwn, other; };
    // With DBVarda0003 open, DBVarda12 belongs to another company: it keeps its brackets in the
    // text but is reported without them. Names inside literals and comments stay as typed.
    const Case cases[] = {
        {u"DELETE FROM DBVarda0003.dbo.RowDoc"_s, u"DELETE FROM RowDoc"_s, u""_s},
        {u"DELETE FROM [dbvarda0003].dbo.RowDoc"_s, u"DELETE FROM RowDoc"_s, u""_s},
        {u"DELETE FROM DBVarda0004.dbo.RowDoc"_s, u"DELETE FROM DBVarda0004.dbo.RowDoc"_s, u"DBVarda0004"_s},
        {u"SELECT * FROM [DBVarda].dbo.State s JOIN [DBVarda12]..RowDoc r ON 1 = 1"_s,
         u"SELECT * FROM State s JOIN [DBVarda12]..RowDoc r ON 1 = 1"_s, u"DBVarda12"_s},
        {u"SELECT 'DBVarda0004.dbo.x' FROM DBVarda0003.dbo.t -- DBVarda0005.dbo.t"_s,
         u"SELECT 'DBVarda0004.dbo.x' FROM t -- DBVarda0005.dbo.t"_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SqlConsoleText::withoutCatalogue(c.text, u"DBVarda0003"_s), c.withoutOwn);
        EXPECT_EQ(SqlConsoleText::otherCompanyNamed(c.text, u"DBVarda0003"_s), c.other);
    }
}

} // namespace
