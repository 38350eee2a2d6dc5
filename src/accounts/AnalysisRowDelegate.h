#pragma once

#include "accounts/AnalysisRowLook.h"
#include "platform/widgets/GridItemDelegate.h"

#include <functional>

class MemoryTable;

// Draws the rows of a detail-account or cost-object grid with the look its
// rule gives for the row's level and activity (Lv_Acc, VisableRow).
class AnalysisRowDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    using Rule = std::function<AnalysisRowLook(int level, int visableRow)>;

    AnalysisRowDelegate(Rule rule, QObject *parent = nullptr);

    // The look of the row at the model index (an empty look for a row the
    // table does not hold).
    AnalysisRowLook lookOf(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    Rule m_rule;
};
