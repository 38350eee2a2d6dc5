#pragma once

class QKeyEvent;

// Which keys in a role's edits, or in the cost-account grid, open the account
// picker: with Shift, Ctrl or Alt held nothing does; Backspace, Delete, F3 and
// any key that types a character do; Enter does only while the role is empty.
namespace RolePickerKeys {

bool opensPicker(const QKeyEvent &event, bool roleEmpty);

} // namespace RolePickerKeys
