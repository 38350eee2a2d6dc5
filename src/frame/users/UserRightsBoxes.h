#pragma once

#include "frame/users/UserRightsLayout.h"

#include <QString>
#include <array>
#include <functional>

struct TableKUserEntry;

// The check boxes of the user manager without the widgets: five boxes per
// rights group and one per tool switch. Loads a user's stored rights texts,
// applies the presets of the user types and packs the boxes into the rights
// numbers that the save writes.
class UserRightsBoxes
{
public:
    using Box = UserRightsLayout::Box;
    // Reads one stored column of the user being loaded.
    using ColumnReader = std::function<QString(const QString &column)>;

    bool right(int group, Box box) const { return m_rights[group][box]; }
    void setRight(int group, Box box, bool on) { m_rights[group][box] = on; }
    bool switchOn(int index) const { return m_switches[index]; }
    void setSwitch(int index, bool on) { m_switches[index] = on; }

    void clear();
    // Boxes from a user's stored texts: a right where its character is "1",
    // a switch where the text reads "11111".
    void load(const ColumnReader &stored);
    // The preset of the type at this 1-based position in the type list;
    // positions past 5 leave the boxes as they are.
    void applyPreset(int position);

    // The group's number: 1 create + 10 edit + 100 delete + 1000 report + 10000 show.
    int number(int group) const;
    // Every group's number and every switch (11111 on, 0 off) into the entry.
    void packInto(TableKUserEntry &entry) const;

private:
    void setGroup(int group, bool on);
    void setSwitches(bool on);

    std::array<std::array<bool, UserRightsLayout::kBoxCount>, UserRightsLayout::kGroupCount> m_rights{};
    std::array<bool, UserRightsLayout::kSwitchCount> m_switches{};
};
