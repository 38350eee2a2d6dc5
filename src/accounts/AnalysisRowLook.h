#pragma once

#include "platform/widgets/GridRowLook.h"

// How a row of the detail-account and cost-object lists is drawn. The trees
// set the font by the row's level (the top level in large black type, each
// level below smaller and in its own colour) and draw an inactive row white
// on red; the pickers mark only a selected inactive row, red on green.
struct AnalysisRowLook : GridRowLook
{
    // firstLevel: the level value of the top row of the tree (1 for the
    // detail tree, 0 for the cost objects).
    static AnalysisRowLook treeRow(int level, int firstLevel, int visableRow);
    static AnalysisRowLook pickerRow(int visableRow);
};
