#pragma once

#include "accounts/AnalysisRowLook.h"
#include "platform/widgets/GridRowDelegate.h"

#include <functional>

// Draws the rows of a detail-account or cost-object grid with the look its
// rule gives for the row's level and activity (Lv_Acc, VisableRow).
class AnalysisRowDelegate : public GridRowDelegate
{
    Q_OBJECT
public:
    using LevelRule = std::function<AnalysisRowLook(int level, int visableRow)>;

    AnalysisRowDelegate(LevelRule rule, QObject *parent = nullptr);
};
