#pragma once

class HubEnvironment;
class MemoryTable;
struct PickerSearchSettings;
struct TAppDetail;

// What the list pickers share around their search edit: Up and Down typed
// there move the list's current row while the focus stays in the edit, and
// the search choice of a picker is remembered for the run and in the
// company's grid-settings file.
namespace PickerSearchKeys {

// Moves the current row for Up (previous) and Down (next, staying on the
// last row); false for any other key, which the edit keeps.
bool stepRow(MemoryTable &rows, int key);

// Keeps value in the run's field and, when it changed, writes the picker's
// keys (pickerCode) to the grid-settings file; a file that cannot be
// written is logged without a box.
void remember(HubEnvironment &env, int pickerCode, int TAppDetail::*runField, int PickerSearchSettings::*fileField,
              int value);

} // namespace PickerSearchKeys
