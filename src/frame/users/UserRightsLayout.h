#pragma once

#include "hub/users/TableKUserEntry.h"

#include <QString>
#include <array>

// What the user manager edits: the rights groups with their users-table
// column, caption, tab and the entry number they are packed into, and the
// tool switches of the fourth tab.
namespace UserRightsLayout {

struct RightsGroup
{
    const char *column;          // TableK column
    const char *boxStem;         // the group's boxes are RzCheck_<stem>01 .. 05
    const char16_t *caption;
    int tab;                     // 1-based tab of the page control
    bool entryCaption;           // the create box reads "ثبت" rather than "ساخت"
    int TableKUserEntry::*number;
};

struct Switch
{
    const char *column;
    const char *boxName;
    const char16_t *caption;
    int TableKUserEntry::*number;
};

constexpr int kGroupCount = 25;
constexpr int kSwitchCount = 10;
// Boxes of a group in their numbering order 01..05.
enum Box { Create, Edit, Delete, Report, Show, kBoxCount };

const std::array<RightsGroup, kGroupCount> &groups();
const std::array<Switch, kSwitchCount> &switches();

// The rights number a box adds to its group: 1, 10, 100, 1000, 10000.
int boxWeight(Box box);

QString groupBoxName(const RightsGroup &group, Box box);

} // namespace UserRightsLayout
