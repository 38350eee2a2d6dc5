/*
 * Checks the fixed tables behind the main window, namely shortcut keys, menu items and group bar,
 * along with the idle lock rule and the question asked on leaving. Some tests compare chosen rows
 * with known values. Others walk whole tables and follow their references: keys, bars, sender
 * names and parents must name existing menu items, and the routed items' codes must be known to
 * the router.
 */
#include "frame/main/GroupBarTable.h"
#include "frame/main/IdleRule.h"
#include "frame/main/MainMenuTable.h"
#include "frame/main/OpenFormsQuestion.h"
#include "frame/main/ShortKeyTable.h"
#include "hub/router/RouterTable.h"
#include "support/QtPrinters.h"

#include <QKeySequence>
#include <QSet>
#include <gtest/gtest.h>

TEST(ShortKeyTable, KeysRunTheirMenuItems)
{
    struct Row { int key; Qt::KeyboardModifiers mods; const char *item; };
    // An empty name means that no item runs. The keypad flag makes no difference: Alt+1 gives the
    // same item from either part of the keyboard. Shift+1 is listed twice because many layouts
    // report it as the exclamation mark.
    const Row rows[] = {
        {Qt::Key_1, Qt::AltModifier, "N_Up_1050100"},
        {Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier, "N_Up_1050100"},
        {Qt::Key_2, Qt::AltModifier, "N_Up_1050400"},
        {Qt::Key_9, Qt::AltModifier, "N_Up_1051100"},
        {Qt::Key_S, Qt::AltModifier, "N_Up_1010100"},
        {Qt::Key_B, Qt::AltModifier, "N_Up_2010300"},
        {Qt::Key_2, Qt::ControlModifier, "N_Up_4020700"},
        {Qt::Key_N, Qt::ControlModifier, "N_Up_5020100"},
        {Qt::Key_1, Qt::ShiftModifier, "N_Up_4020300"},
        {Qt::Key_Exclam, Qt::ShiftModifier, "N_Up_4020300"},
        // Alt is looked at before Ctrl.
        {Qt::Key_2, Qt::AltModifier | Qt::ControlModifier, "N_Up_1050400"},
        // Keys that do nothing.
        {Qt::Key_5, Qt::AltModifier, ""},
        {Qt::Key_3, Qt::ControlModifier, ""},
        {Qt::Key_8, Qt::ControlModifier, ""},
        {Qt::Key_Z, Qt::AltModifier, ""},
        {Qt::Key_1, Qt::NoModifier, ""},
    };
    for (const Row &r : rows) {
        // Key and modifiers joined into one number give a readable name such as Alt+1 in a failure
        // message.
        SCOPED_TRACE(QKeySequence(r.key | r.mods.toInt()).toString().toStdString());
        EXPECT_EQ(ShortKeyTable::menuItemFor(r.key, r.mods), QString::fromLatin1(r.item));
    }
    EXPECT_TRUE(ShortKeyTable::isChangeUserKey(Qt::Key_L, Qt::ControlModifier, true));
    // The same key combination counts only while the last argument is true.
    EXPECT_FALSE(ShortKeyTable::isChangeUserKey(Qt::Key_L, Qt::ControlModifier, false));
}

// Keys, group items and twins all name menu items; a misspelt name would
// silently do nothing.
TEST(MainMenuTable, EveryNameAKeyOrBarUsesIsAMenuItem)
{
    for (const ShortKeyTable::Row &r : ShortKeyTable::rows())
        EXPECT_NE(MainMenuTable::find(r.menuItem), nullptr) << r.menuItem.toStdString();
    for (const GroupBarTable::Group &g : GroupBarTable::groups())
        for (const GroupBarTable::Item &i : g.items) {
            // A bar item may have no menu item, and only a name that is given has to exist.
            if (!i.menuItem.isEmpty()) {
                EXPECT_NE(MainMenuTable::find(i.menuItem), nullptr) << i.menuItem.toStdString();
            }
        }
    for (const MenuEntry &e : MainMenuTable::entries()) {
        if (!e.senderName.isEmpty()) {
            EXPECT_NE(MainMenuTable::find(e.senderName), nullptr) << e.name.toStdString();
        }
        // An empty parent marks a top-level entry, so there is nothing to look up.
        if (!e.parent.isEmpty()) {
            EXPECT_NE(MainMenuTable::find(e.parent), nullptr) << e.name.toStdString();
        }
    }
}

TEST(MainMenuTable, NamesAreUniqueAndEveryRoutedCodeIsKnownToTheRouter)
{
    QSet<QString> names;
    int routed = 0;
    for (const MenuEntry &e : MainMenuTable::entries()) {
        // find() looks items up by name, so a repeated name would leave it unclear which entry is
        // meant.
        EXPECT_FALSE(names.contains(e.name)) << e.name.toStdString();
        names.insert(e.name);
        if (e.action != MenuEntry::Action::Route)
            continue;
        ++routed;
        // An item can lead to two codes, one for the plain call and one for the detail call, and
        // the router must know both. For an item without a twin this must hold as well.
        for (bool detail : {false, true})
            EXPECT_NE(RouterTable::instance().find(e.codeFor(detail)), nullptr)
                << e.name.toStdString() << " code " << e.codeFor(detail);
    }
    // Guards the loop above, which would pass without checking anything if no entry were routed.
    EXPECT_GT(routed, 150);
    int topLevel = 0;
    for (const MenuEntry &e : MainMenuTable::entries())
        topLevel += e.parent.isEmpty() ? 1 : 0;
    EXPECT_EQ(topLevel, 9);
}

TEST(MainMenuTable, ItemsCallTheirCodesWithTheirValues)
{
    struct Row { const char *name; bool detail; int code; int objectId; bool execute; const char *menuValue; };
    // The code cannot be derived from the item's name: N_Up_1060600 calls 607706 plainly but
    // 1060600 for the detail, and N_Up_1020300 calls 1101 for its detail. Such pairs have to be
    // changed here and in the table together.
    const Row rows[] = {
        {"N_Up_1010100", false, 0, 1010100, true, ""},
        {"N_Up_1010100", true, 1010100, 1010100, true, "1010100"},
        {"N_Up_1060600", false, 607706, 0, true, ""},
        {"N_Up_1060600", true, 1060600, 0, true, "1060600"},
        {"N_Up_4010500", false, 1011, 0, false, ""},
        {"N_Up_4010500", true, 4010500, 0, false, "4010500"},
        {"N_Up_1070100", false, 67002, 0, false, "10700100"},
        {"N_Up_2200200", false, 2200201, 2200101, false, ""},
        {"N_Up_1020300", true, 1101, 0, true, "1020300"},
        {"N_Up_5070000", false, 5070000, 11, true, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + (r.detail ? " detail" : ""));
        const MenuEntry *e = MainMenuTable::find(QString::fromLatin1(r.name));
        // ASSERT ends the test on an unknown name, since the lines below read through the pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->codeFor(r.detail), r.code);
        EXPECT_EQ(e->objectId, r.objectId);
        // The table stores the opposite sense: flagOff is set for the rows whose execute is false.
        EXPECT_EQ(!e->flagOff, r.execute);
        // The detail value counts only for an entry that has a detail twin; otherwise the plain
        // menu value is expected even when the row asks for the detail.
        const QString value = r.detail && e->hasDetailTwin() ? e->detailMenuValue : e->menuValue;
        EXPECT_EQ(value, QString::fromLatin1(r.menuValue));
    }
    EXPECT_TRUE(MainMenuTable::find(QStringLiteral("N_Up_1090200"))->hidden);
    EXPECT_EQ(MainMenuTable::accountGroupUnit(QStringLiteral("N_Up_2060800")), 66);
    EXPECT_EQ(MainMenuTable::floatingDetailUnit(QStringLiteral("N_Up_2060800")), 611);
    EXPECT_EQ(MainMenuTable::floatingDetailUnit(QStringLiteral("N_Up_2060700")), 11012);
}

TEST(IdleRule, LocksOnlyPastALimitOfThirtySecondsOrMore)
{
    struct Row { int limit; int last; int now; bool due; };
    // Times are seconds of the day, so 36000 is 10:00:00. Limits of 0 and 29 do not lock even
    // after 80000 idle seconds. With a limit of 60, exactly 60 seconds is not yet due and 61 is.
    const Row rows[] = {
        {0, 0, 80000, false},
        {29, 0, 80000, false},
        {60, 36000, 36060, false},   // 10:01:00 itself
        {60, 36000, 36061, true},    // the first tick after
        {30, 86390, 5, true},        // 23:59:50 then 00:00:05: 86385 seconds
    };
    for (const Row &r : rows)
        EXPECT_EQ(IdleRule::lockDue(r.limit, r.last, r.now), r.due) << r.limit << " " << r.last << " " << r.now;
    // 23 x 3600 + 59 x 60 + 50 = 86390.
    EXPECT_EQ(IdleRule::secondsOfDay(QTime(23, 59, 50)), 86390);
}

TEST(OpenFormsQuestion, ListsTheFormsNumberedWithSingleLineBreaks)
{
    // Numbering starts at 1 and follows the order of the list. Lines are parted by a lone \r, and
    // a doubled one leaves a blank line before and after the list.
    EXPECT_EQ(OpenFormsQuestion::text({QStringLiteral("الف"), QStringLiteral("ب")}),
              QStringLiteral("فرم های زير باز هستند  :\r\r1) الف\r2) ب\r\rاز برنامه خارج می شوید"));
}
