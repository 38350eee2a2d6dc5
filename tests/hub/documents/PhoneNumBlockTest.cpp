/*
 * Puts numbers on the phone book's blocked list, takes them off and looks them up, on both
 * database engines. The calls go through PhoneBookEntries; their effect is read back from the
 * PhoneNumBlock table, from the returned row ids and from the fixture's trace, error list and
 * break counter. Steps within a test build on one another: a number blocked early on is the one
 * later steps look up or remove, so their order matters.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/PhoneBookEntries.h"

namespace {

class PhoneNumBlockTest : public DocumentEngineTest
{
protected:
    // Reads the table itself instead of asking the lookup, so a number stored twice would show up
    // as a second element. The sort keeps the comparison independent of the order of insertion.
    QStringList listed()
    {
        QStringList numbers;
        const DataSet rows = db().query(QStringLiteral("SELECT PhoneNumber FROM PhoneNumBlock ORDER BY PhoneNumber"));
        for (const QVariantList &row : rows.allRows())
            numbers << row.at(0).toString();
        return numbers;
    }
};

TEST_P(PhoneNumBlockTest, TheListKeepsEachNumberOnceWithoutItsLeadingZero)
{
    PhoneBookEntries book(*ctx);
    // Blanks around the number and its leading zero are dropped, giving 9121234567. The next add
    // already has that form and must meet the same row.
    book.PRO_AddOrDelPhoneNumBlock(QStringLiteral(" 09121234567 "), PhoneBookEntries::kAddToBlockedList);
    book.PRO_AddOrDelPhoneNumBlock(QStringLiteral("9121234567"), PhoneBookEntries::kAddToBlockedList);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("9121234567")});
    // The second add found the number listed and stopped before its second mark.
    EXPECT_EQ(trace.lines.filter(QStringLiteral(" -4")).size(), 2);
    EXPECT_EQ(trace.lines.filter(QStringLiteral(" -5")).size(), 1);

    // The lookup answers the id of the list row, or 0 for a number that is not listed. A leading
    // plus is dropped just as the zero is, so both spellings give one id.
    const qint32 row = book.PRO_TS4Av_PhoneNumBlock(QStringLiteral("09121234567"));
    EXPECT_GT(row, 0);
    EXPECT_EQ(book.PRO_TS4Av_PhoneNumBlock(QStringLiteral("+9121234567")), row);
    EXPECT_EQ(book.PRO_TS4Av_PhoneNumBlock(QStringLiteral("09127654321")), 0);

    // Any operation but adding removes the number, in whatever spelling.
    book.PRO_AddOrDelPhoneNumBlock(QStringLiteral("009121234567"), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(book.PRO_TS4Av_PhoneNumBlock(QStringLiteral("09121234567")), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_P(PhoneNumBlockTest, NumbersTooShortOrNotWholeAreNeverListedNorAsked)
{
    PhoneBookEntries book(*ctx);
    procedures->breaking = QStringLiteral("ACAv_PhoneNumBlock");
    // "123456" has six characters and "0000123456" keeps six once its zeros are gone, one short of
    // the seven needed. Inner blanks or letters make a number not whole, and the empty text has
    // nothing to list.
    const char *numbers[] = {"0912 123 4567", "123456", "0000123456", "abc12345678", ""};
    for (const char *number : numbers) {
        SCOPED_TRACE(number);
        book.PRO_AddOrDelPhoneNumBlock(QString::fromLatin1(number), PhoneBookEntries::kAddToBlockedList);
        EXPECT_EQ(book.PRO_TS4Av_PhoneNumBlock(QString::fromLatin1(number)), 0);
    }
    EXPECT_EQ(procedures->breaks, 0);
    EXPECT_TRUE(listed().isEmpty());

    // Seven characters are enough for the list, not for the phone book.
    procedures->breaking = QStringLiteral("AV_PhoneBookWithPhoneNum");
    EXPECT_EQ(book.PRO_GetPhoneBookWithPhoneNum(QStringLiteral("1234567")), 0);
    EXPECT_EQ(book.PRO_GetPhoneBookWithPhoneNum(QStringLiteral("0912 123 4567")), 0);
    EXPECT_EQ(procedures->breaks, 0);
    procedures->breaking.clear();
    book.PRO_AddOrDelPhoneNumBlock(QStringLiteral("1234567"), PhoneBookEntries::kAddToBlockedList);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("1234567")});
}

TEST_P(PhoneNumBlockTest, TheNumberLookupTellsWhetherTheNumberIsBlocked)
{
    PhoneBookEntries book(*ctx);
    TPhoneBookWrite entry;
    entry.FName_In = QStringLiteral("سارا");
    entry.Mobile01_In = QStringLiteral("09121234567");
    entry.Descr_In = QStringLiteral("مشتری");
    entry.Num4BankAcc01_In = QStringLiteral("IR01");
    const qint32 id = book.PRO_SaveUpDateInPhoneBook(entry);
    ASSERT_GT(id, 0);

    EXPECT_EQ(book.PRO_GetPhoneBookWithPhoneNum(QStringLiteral("09121234567")), id);
    EXPECT_EQ(book.PhoneDetAcc.Ts4PhoneNumBlock, 0);
    EXPECT_EQ(book.PhoneDetAcc.Descr, QStringLiteral("مشتری"));
    EXPECT_EQ(book.PhoneDetAcc.Num4BankAcc01, QStringLiteral("IR01"));
    EXPECT_EQ(book.PhoneDetAcc.VisableRowStr, QStringLiteral("فعال"));
    EXPECT_EQ(book.PhoneDetAcc.StatusStrAcc, QStringLiteral("بی حساب"));

    book.PRO_AddOrDelPhoneNumBlock(QStringLiteral("09121234567"), PhoneBookEntries::kAddToBlockedList);
    const qint32 blocked = book.PRO_TS4Av_PhoneNumBlock(QStringLiteral("09121234567"));
    EXPECT_EQ(book.PRO_GetPhoneBookWithPhoneNum(QStringLiteral("09121234567")), id);
    // The mark is the id of the block row, not a plain 1, so it can be compared with the lookup's
    // answer.
    EXPECT_EQ(book.PhoneDetAcc.Ts4PhoneNumBlock, blocked);
    // The entry fetch keeps the number lookup's mark and reads the rest anew.
    book.PRO_GetDetailsOfPhoneBook(id, 0, 0);
    EXPECT_EQ(book.PhoneDetAcc.Ts4PhoneNumBlock, blocked);
    EXPECT_TRUE(book.PhoneDetAcc.StatusStrAcc.isEmpty());
    EXPECT_EQ(book.PhoneDetAcc.FName, QStringLiteral("سارا"));
    // By group: a new entry is in group 1.
    book.PRO_GetDetailsOfPhoneBook(0, 0, 1);
    EXPECT_EQ(book.PhoneDetAcc.Id, id);
    book.PRO_GetDetailsOfPhoneBook(0, 0, 2);
    // A group without entries resets the record; the entry found by the previous call does not
    // linger.
    EXPECT_EQ(book.PhoneDetAcc.Id, 0);
}

VARDA_ON_BOTH_ENGINES(PhoneNumBlockTest);

} // namespace
