/*
 * Turns a row's level and activity into fonts and colours. Tree rows take their look from a table
 * indexed by depth, and the inactive colours are laid over it; picker rows ignore the level and
 * change just the selected look of an inactive row.
 */
#include "accounts/AnalysisRowLook.h"

#include "database/vocabulary/AccountCodes.h"

#include <iterator>

namespace {

struct LevelLook
{
    int pointSize;
    QColor colour;
};

// Top level first; deeper levels keep the grid's font.
const LevelLook kLevels[] = {{13, QColor(Qt::black)},   {13, QColor(0x80, 0x00, 0x00)},
                             {12, QColor(0x00, 0x00, 0x80)}, {11, QColor(0x00, 0x80, 0x80)},
                             {10, QColor(0x80, 0x00, 0x80)}, {10, QColor(Qt::black)}};

// A selected row of a tree stands on a light background.
const QColor kSelectedTreeRow(0xd7, 0xe4, 0xf2);

} // namespace

AnalysisRowLook AnalysisRowLook::treeRow(int level, int firstLevel, int visableRow)
{
    AnalysisRowLook look;
    // Depth counted from the tree's own top level: level 3 in the detail tree, which starts at 1,
    // gives step 2, so 12 point dark blue; level 0 of the cost objects gives step 0, 13 point
    // black.
    const int step = level - firstLevel;
    if (step >= 0 && step < int(std::size(kLevels))) {
        look.pointSize = kLevels[step].pointSize;
        look.text = kLevels[step].colour;
    }
    look.selectedText = look.text;
    look.selectedBackground = kSelectedTreeRow;
    // Comes last so that it overrides the level colour and the selection background; the point
    // size of the level stays.
    if (visableRow == AccountCodes::kInactive) {
        look.text = look.selectedText = QColor(Qt::white);
        look.background = look.selectedBackground = QColor(Qt::red);
    }
    return look;
}

AnalysisRowLook AnalysisRowLook::pickerRow(int visableRow)
{
    AnalysisRowLook look;
    if (visableRow == AccountCodes::kInactive) {
        look.selectedText = QColor(Qt::red);
        look.selectedBackground = QColor(Qt::green);
    }
    return look;
}
