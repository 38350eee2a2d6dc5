/*
 * Checks how the rights boxes of a user turn into the numbers a save takes, and how stored texts
 * turn back into boxes. A group of five boxes reads as one decimal number with a digit per box, so
 * 11111 is a full group and 0 an empty one, while a switch is only on or off. The tests fill a
 * UserRightsBoxes by preset, by single setter or by load, then read it through number and switchOn
 * or pack it into a TableKUserEntry. Small helpers look groups up by column name and sum up the
 * state of the whole set.
 */
#include "frame/users/UserRightsBoxes.h"
#include "hub/users/RightsString.h"
#include "hub/users/TableKUserEntry.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace UserRightsLayout;

namespace {

// Returns -1 for a column the table does not have. The tests pass the result straight on as a
// group number, so the names they use must match the table's spelling exactly.
int groupIndex(const char *column)
{
    for (int g = 0; g < kGroupCount; ++g)
        if (qstrcmp(groups()[g].column, column) == 0)
            return g;
    return -1;
}

// Sorts groups by their number: 11111 is full and goes into the list, 0 is left out, and a value
// between, such as 10101, raises the flag. The flag is never reset here, so the caller must start
// it at false.
QStringList checkedGroups(const UserRightsBoxes &boxes, bool *partly)
{
    QStringList full;
    for (int g = 0; g < kGroupCount; ++g) {
        const int n = boxes.number(g);
        if (n == 11111)
            full << QString::fromLatin1(groups()[g].column);
        else if (n != 0)
            *partly = true;
    }
    return full;
}

int switchesOn(const UserRightsBoxes &boxes)
{
    int on = 0;
    for (int s = 0; s < kSwitchCount; ++s)
        on += boxes.switchOn(s) ? 1 : 0;
    return on;
}

} // namespace

// Presets 1 and 2 are told by counts alone, 3 to 5 also by the names of the groups they check. A
// preset has to clear boxes as well as set them, which is why the starting state matters.
TEST(UserRightsBoxesTest, TypePresetsCheckWholeGroupsAndSwitchesByPosition)
{
    const QStringList tab3{"StrSaleStuff", "StrBuyStuff", "StrReSaleStuff", "StrPreSaleStuff", "StrOrderSaleStuff",
                           "StrReBuyStuff", "StrPreBuyStuff", "StrOrderBuyStuff"};
    const QStringList cashAndCheques{"StrChechInp", "StrCheckOut", "StrCashInp", "StrCashOut"};
    struct Case
    {
        int position;
        int groupsChecked;      // whole groups of five boxes
        QStringList exactly;    // when given, the checked groups are these
        int switches;
    };
    const Case cases[] = {
        {1, kGroupCount, {}, kSwitchCount},
        {2, kGroupCount, {}, 0},
        {3, 4, cashAndCheques, 0},
        {4, 8, tab3, 0},
        {5, 8, tab3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        UserRightsBoxes boxes;
        // Start from the opposite of what the preset wants, so every box it sets is seen.
        boxes.applyPreset(1);
        // Preset 1 wants everything on, so its opposite is an empty set. The other positions start
        // from the full set and must switch boxes off.
        if (c.position == 1)
            boxes.clear();
        boxes.applyPreset(c.position);
        bool partly = false;
        const QStringList full = checkedGroups(boxes, &partly);
        EXPECT_FALSE(partly);
        EXPECT_EQ(full.size(), c.groupsChecked);
        // An empty list means the count says enough, as with presets 1 and 2. Otherwise the names
        // are compared as sets, because checkedGroups returns them in table order and the expected
        // lists need not follow it.
        if (!c.exactly.isEmpty()) {
            EXPECT_EQ(QSet<QString>(full.begin(), full.end()), QSet<QString>(c.exactly.begin(), c.exactly.end()));
        }
        EXPECT_EQ(switchesOn(boxes), c.switches);
    }
}

TEST(UserRightsBoxesTest, PositionsPastTheFifthKeepTheBoxes)
{
    UserRightsBoxes boxes;
    boxes.setRight(0, Edit, true);
    boxes.setSwitch(2, true);
    // Neither 6 nor 0 is a preset, and both must leave the earlier state alone. The Edit box is
    // the tens digit, so group 0 still reads 10 afterwards.
    boxes.applyPreset(6);
    boxes.applyPreset(0);
    EXPECT_EQ(boxes.number(0), 10);
    EXPECT_TRUE(boxes.switchOn(2));
    EXPECT_EQ(switchesOn(boxes), 1);
}

TEST(UserRightsBoxesTest, StoredTextsLoadIntoBoxesAndPackBackIntoTheSameNumbers)
{
    const QHash<QString, QString> stored{{"StrSaleStuff", "10101"}, {"StrWorkAcc", "0"}, {"StrWorkDoc", "1"},
                                         {"StrCashInp", "01011"}, {"StrUserManeger", "11111"},
                                         {"StrSkinProg", "0"}, {"StrMenuProg", "01111"}};
    UserRightsBoxes boxes;
    // load asks the callback for a column's text. Columns missing from the hash answer "0", so
    // their boxes stay empty.
    boxes.load([&](const QString &column) { return stored.value(column, QStringLiteral("0")); });

    const int sale = groupIndex("StrSaleStuff");
    EXPECT_TRUE(boxes.right(sale, Show));
    EXPECT_FALSE(boxes.right(sale, Report));
    EXPECT_TRUE(boxes.right(sale, Delete));
    EXPECT_FALSE(boxes.right(sale, Edit));
    EXPECT_TRUE(boxes.right(sale, Create));
    EXPECT_EQ(boxes.number(groupIndex("StrWorkAcc")), 0);
    // A text shorter than five digits is read from the right: "1" means 00001, the last box alone.
    EXPECT_EQ(boxes.number(groupIndex("StrWorkDoc")), 1);

    TableKUserEntry entry;
    boxes.packInto(entry);
    EXPECT_EQ(entry.SaleStuff_In, 10101);
    // The leading zero of "01011" is lost in the number, so the unchecked first box leaves 1011.
    EXPECT_EQ(entry.CashInp_In, 1011);
    EXPECT_EQ(entry.UserManeger_In, 11111);
    EXPECT_EQ(entry.MenuProg_In, 0);    // a switch is on only as "11111"
    // The texts the save writes read back as the boxes were.
    EXPECT_EQ(RightsString::fromRightsNumber(entry.SaleStuff_In), QStringLiteral("10101"));
    // Going back to text pads to five digits, 1011 to "01011", but zero stays the single "0".
    EXPECT_EQ(RightsString::fromRightsNumber(entry.CashInp_In), QStringLiteral("01011"));
    EXPECT_EQ(RightsString::fromRightsNumber(entry.WorkAcc_In), QStringLiteral("0"));
}

TEST(UserRightsBoxesTest, EachBoxMovesOnlyItsOwnDigit)
{
    const int adjust = groupIndex("StrMinussPlussStuff");
    UserRightsBoxes boxes;
    // Preset 2 fills the groups, so each starts at 11111 and a cleared box shows as a drop by its
    // own weight.
    boxes.applyPreset(2);
    for (int b = 0; b < kBoxCount; ++b) {
        SCOPED_TRACE(b);
        // A fresh copy for each box keeps the earlier removals out. With Edit cleared the group
        // reads 11101, and the difference is 10.
        UserRightsBoxes one = boxes;
        one.setRight(adjust, Box(b), false);
        EXPECT_EQ(boxes.number(adjust) - one.number(adjust), boxWeight(Box(b)));
        for (int g = 0; g < kGroupCount; ++g) {
            if (g != adjust) {
                EXPECT_EQ(one.number(g), 11111);
            }
        }
    }
}

TEST(UserRightsBoxesTest, EverySaveArgumentReceivesItsGroupOrSwitch)
{
    using E = TableKUserEntry;
    // The save's rights arguments, listed apart from the form's table.
    const std::initializer_list<int E::*> rights{
        &E::WorkAcc_In, &E::WorkStuff_In, &E::WorkDoc_In, &E::CashInp_In, &E::CashOut_In, &E::BankInp_In,
        &E::BankOut_In, &E::ChechInp_In, &E::CheckOut_In, &E::SaleStuff_In, &E::ReSaleStuff_In,
        &E::PreSaleStuff_In, &E::OrderSaleStuff_In, &E::BuyStuff_In, &E::ReBuyStuff_In, &E::PreBuyStuff_In,
        &E::OrderBuyStuff_In, &E::SwitchStore_In, &E::CreateStuff_In, &E::DefinitionMaterial_In, &E::MadeStuff_In,
        &E::DefinitionParts_In, &E::SeparationStuff_In, &E::ReceiptStore_In, &E::OrderStore_In,
        &E::MinussPlussStuff_In};
    const std::initializer_list<int E::*> tools{
        &E::UserManeger_In, &E::CreateBackUp_In, &E::RestorBackUp_In, &E::AutoCreateBackUp_In,
        &E::CompressAutoCreateBackUp_In, &E::SkinProg_In, &E::MenuProg_In, &E::SettingWorkStuff_In,
        &E::SettingMainForm_In, &E::PrintSetting_In};

    // Only the Report box is set, the thousands digit, so a rights argument that got its group
    // reads 1000. The switches stay off and their arguments must read 0.
    UserRightsBoxes boxes;
    for (int g = 0; g < kGroupCount; ++g)
        boxes.setRight(g, Report, true);
    E entry;
    boxes.packInto(entry);
    for (int E::*member : rights)
        EXPECT_EQ(entry.*member, 1000);
    for (int E::*member : tools)
        EXPECT_EQ(entry.*member, 0);

    // Now the other way round: groups empty, switches on. The entry is made anew as well, so a
    // number left from the first packing cannot pass for a result of the second.
    boxes.clear();
    for (int s = 0; s < kSwitchCount; ++s)
        boxes.setSwitch(s, true);
    entry = {};
    boxes.packInto(entry);
    for (int E::*member : rights)
        EXPECT_EQ(entry.*member, 0);
    for (int E::*member : tools)
        EXPECT_EQ(entry.*member, 11111);
}
