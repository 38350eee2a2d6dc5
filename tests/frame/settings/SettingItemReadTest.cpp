/*
 * Calls the AV_SettingItem read through env().connection() and checks its filters by user, item
 * name and item id against seeded rows.
 */
#include "hub/HubDatabaseTest.h"

#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class SettingItemReadTest : public HubDatabaseTest
{
protected:
    void item(int user, const QString &name, const QString &style)
    {
        db().exec(u"INSERT INTO SettingItem (UserID, ItemName, ItemID, FontStyle, Color) VALUES (:u, :n, 7, :s, '$00FF0000')"_s,
                  {{u"u"_s, user}, {u"n"_s, name}, {u"s"_s, style}});
    }

    // Counts what the call returns; an item id of 0 or a null name leaves that filter out.
    int rows(int user, const QString &name, int itemId = 0)
    {
        return env().connection()
            .call(u"AV_SettingItem"_s, {{u"@ID_In"_s, 0}, {u"@ItemName_In"_s, name}, {u"@ItemID_In"_s, itemId},
                                       {u"@UserID_In"_s, user}})
            .RecordCount();
    }
};

TEST_P(SettingItemReadTest, AUsersRowsAreReadWholeOrByItem)
{
    item(4, u"RzGroup_Doc"_s, u"fsBold"_s);
    item(4, u"RzGroupBar_Work"_s, u""_s);
    item(5, u"RzGroup_Doc"_s, u"fsItalic"_s);
    EXPECT_EQ(rows(4, QString()), 2);
    EXPECT_EQ(rows(4, u"RzGroup_Doc"_s), 1);
    // The seeded rows carry ItemID 7, so asking for 8 finds none although user 4 has rows.
    EXPECT_EQ(rows(4, QString(), 8), 0);
    EXPECT_EQ(rows(6, QString()), 0);
    // Users 4 and 5 both have RzGroup_Doc; fsItalic shows that the row is user 5's.
    const DataSet one = env().connection().call(
        u"AV_SettingItem"_s,
        {{u"@ID_In"_s, 0}, {u"@ItemName_In"_s, u"RzGroup_Doc"_s}, {u"@ItemID_In"_s, 0}, {u"@UserID_In"_s, 5}});
    EXPECT_EQ(one.FieldByName(u"FontStyle"_s).AsString(), u"fsItalic"_s);
    EXPECT_EQ(one.FieldByName(u"Color"_s).AsString(), u"$00FF0000"_s);
}

} // namespace

VARDA_ON_BOTH_ENGINES(SettingItemReadTest);
