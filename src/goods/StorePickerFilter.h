#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

// The store picker's narrowing of its list as the user types: a key number
// shows the store of that key, a name part the stores whose name holds it
// (any letters, an apostrophe included, match as typed; case does not
// count). A blank text shows every store.
namespace StorePickerFilter {

void byKey(MemoryTable &stores, const QString &typed);
void byName(MemoryTable &stores, const QString &typed);

} // namespace StorePickerFilter
