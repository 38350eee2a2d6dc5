#pragma once

#include <QString>
#include <Qt>

// The keys that open the account lookup behind the sales-agent, distributor
// and driver edits of the account editor, and what of them the lookup's
// search starts with.
namespace AccountLinkKeys {

// Backspace, Enter, Delete, F3, a digit, a letter or a numeric-pad key, each
// without Shift.
bool opensLookup(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The typed character, or empty for keys that type none.
QString searchText(const QString &text);

} // namespace AccountLinkKeys
