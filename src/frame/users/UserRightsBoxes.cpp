/*
 * Keeps the rights as plain booleans and converts them between stored texts, type presets and the
 * numbers of a save entry. The group and switch indexes are positions in the UserRightsLayout
 * tables, so both sides must keep the same order. Loading and packing mirror each other: the digit
 * a box adds in number() is the character that load() tests.
 */
#include "frame/users/UserRightsBoxes.h"

#include "hub/users/RightsString.h"
#include "hub/users/TableKUserEntry.h"

namespace {

using namespace UserRightsLayout;

constexpr int kSwitchOn = 11111;

// The groups that the cash and cheque clerk's preset opens.
bool isCashOrCheque(const RightsGroup &g)
{
    static const char *const kColumns[] = {"StrChechInp", "StrCheckOut", "StrCashInp", "StrCashOut"};
    // Compared as text, because equal literals need not share an address. The names must match the
    // layout table's columns exactly.
    for (const char *column : kColumns)
        if (qstrcmp(g.column, column) == 0)
            return true;
    return false;
}

// The rights character of each box, counted from the left of the padded text.
int characterOf(Box box)
{
    // Create is the last character (5 - 1 - 0 = 4) and Show the first (0), so "00011" means create
    // and edit.
    return kBoxCount - 1 - int(box);
}

} // namespace

void UserRightsBoxes::clear()
{
    for (int g = 0; g < kGroupCount; ++g)
        setGroup(g, false);
    setSwitches(false);
}

void UserRightsBoxes::load(const ColumnReader &stored)
{
    for (int g = 0; g < kGroupCount; ++g) {
        // The loop below reads characters 0 to 4, so the text has to be padded to five first.
        const QString text = RightsString::padded(stored(QString::fromLatin1(groups()[g].column)));
        for (int b = 0; b < kBoxCount; ++b)
            m_rights[g][b] = text.at(characterOf(Box(b))) == QLatin1Char('1');
    }
    for (int s = 0; s < kSwitchCount; ++s)
        m_switches[s] = RightsString::isAllOn(stored(QString::fromLatin1(switches()[s].column)));
}

void UserRightsBoxes::applyPreset(int position)
{
    if (position < 1 || position > 5)
        return;
    for (int g = 0; g < kGroupCount; ++g) {
        const RightsGroup &group = groups()[g];
        // Types 1 and 2 open every group, 3 the cash and cheque groups, 4 and 5 the groups of tab
        // 3. Groups outside the preset are cleared.
        switch (position) {
        case 1:
        case 2: setGroup(g, true); break;
        case 3: setGroup(g, isCashOrCheque(group)); break;
        default: setGroup(g, group.tab == 3); break;
        }
    }
    // Switches are the only difference between types 1 and 2.
    setSwitches(position == 1);
}

int UserRightsBoxes::number(int group) const
{
    int sum = 0;
    for (int b = 0; b < kBoxCount; ++b)
        if (m_rights[group][b])
            sum += boxWeight(Box(b));
    return sum;
}

void UserRightsBoxes::packInto(TableKUserEntry &entry) const
{
    for (int g = 0; g < kGroupCount; ++g)
        entry.*(groups()[g].number) = number(g);
    // The made-goods group is also sent as the creation of goods.
    entry.CreateStuff_In = entry.MadeStuff_In;
    for (int s = 0; s < kSwitchCount; ++s)
        entry.*(switches()[s].number) = m_switches[s] ? kSwitchOn : 0;
}

void UserRightsBoxes::setGroup(int group, bool on)
{
    m_rights[group].fill(on);
}

void UserRightsBoxes::setSwitches(bool on)
{
    m_switches.fill(on);
}
