#pragma once

#include "treasury/settlement/group/GroupPaymentRow.h"

#include <QList>

class MemoryTable;

// The bridge between the group list's rows and the memory table its grid
// edits: one table row per cash box or bank account, with the four action
// cells as constant texts and the terminal's code of the row; what the user
// typed (the amount and the explanation) goes back into the row at the same
// place.
class GroupPaymentTable
{
public:
    static void show(MemoryTable &table, const QList<GroupPaymentRow> &rows);
    // Posts a pending edit and copies the amounts and explanations back;
    // false when the row being typed holds a value its field cannot take.
    static bool store(MemoryTable &table, QList<GroupPaymentRow> &rows);
};
