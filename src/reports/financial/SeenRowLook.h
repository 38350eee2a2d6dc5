#pragma once

#include "platform/widgets/GridRowDelegate.h"

class MemoryTable;

// The look of a turnover row the user marked as seen (its UserViewDate
// longer than five characters): maroon on green.
namespace SeenRowLook {

bool isStamped(const QString &date);
GridRowLook of(const MemoryTable &table, int pos, const QString &field);

} // namespace SeenRowLook
