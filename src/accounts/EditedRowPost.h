#pragma once

class AccountPrompts;
class MemoryTable;

// Posts the row being edited in an account grid. A value the table refuses
// shows "داده ورودی نادرست است" and keeps the row in edit, so that the user
// can mend it; answers whether the row is posted (or was not in edit).
class EditedRowPost
{
public:
    static bool post(MemoryTable &table, AccountPrompts &prompts);
};
