/*
 * Adapts a rule on level and activity to the row callback of the grid delegate, reading both
 * values from the table at the row being drawn.
 */
#include "accounts/AnalysisRowDelegate.h"

#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

AnalysisRowDelegate::AnalysisRowDelegate(LevelRule rule, QObject *parent)
    : GridRowDelegate(
          [rule = std::move(rule)](const MemoryTable &table, int pos, const QString &) -> GridRowLook {
              // The result is cut down to its GridRowLook base; nothing is lost, since
              // AnalysisRowLook adds no fields of its own.
              return rule(int(number(table, pos, u"Lv_Acc"_s)), int(number(table, pos, u"VisableRow"_s)));
          },
          parent)
{
}
