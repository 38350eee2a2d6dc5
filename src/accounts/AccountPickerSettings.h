#pragma once

class HubEnvironment;
struct PickerSearchSettings;

// The pickers' remembered search choices between the run-time state and the
// company's grid-view settings file.
namespace AccountPickerSettings {

PickerSearchSettings fromState(const HubEnvironment &env);
// Stores the settings into the run-time state and writes the picker's keys
// (code 99 or 96); a file that cannot be written is logged.
void store(HubEnvironment &env, const PickerSearchSettings &settings, int pickerCode);

} // namespace AccountPickerSettings
