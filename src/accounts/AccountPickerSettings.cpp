/*
 * Copies the pickers' search choices field by field between the run-time state and a
 * PickerSearchSettings, and writes them to the settings file. Because fromState reads all the
 * fields that store puts back, a caller can take the present values, change a few and store the
 * whole without losing the others. A new choice therefore needs a line in both functions.
 */
#include "accounts/AccountPickerSettings.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"

namespace AccountPickerSettings {

PickerSearchSettings fromState(const HubEnvironment &env)
{
    const TAppDetail &d = env.details();
    PickerSearchSettings s;
    s.ID4SearchItem_AllAcc = d.ID4SearchItem_AllAcc;
    s.ID4GroupSearch_AllAcc = d.ID4GroupSearch_AllAcc;
    s.ID4_AISearchAllAcc = d.ID4_AISearchAllAcc;
    s.ID4SearchItem_AccCustom = d.ID4SearchItem_AccCustom;
    s.ID4GroupSearch_AllAccCustom = d.ID4GroupSearch_AllAccCustom;
    s.ID4_AISearchAllAccCustom = d.ID4_AISearchAllAccCustom;
    s.ID4SearchItem_MainWorkCentral = d.ID4SearchItem_MainWorkCentral;
    s.ID4_AISearchMainWorkCentral = d.ID4_AISearchMainWorkCentral;
    return s;
}

void store(HubEnvironment &env, const PickerSearchSettings &s, int pickerCode)
{
    TAppDetail &d = env.details();
    // All eight fields are overwritten whatever the picker code is; the code is only passed on to
    // the file writer.
    d.ID4SearchItem_AllAcc = s.ID4SearchItem_AllAcc;
    d.ID4GroupSearch_AllAcc = s.ID4GroupSearch_AllAcc;
    d.ID4_AISearchAllAcc = s.ID4_AISearchAllAcc;
    d.ID4SearchItem_AccCustom = s.ID4SearchItem_AccCustom;
    d.ID4GroupSearch_AllAccCustom = s.ID4GroupSearch_AllAccCustom;
    d.ID4_AISearchAllAccCustom = s.ID4_AISearchAllAccCustom;
    d.ID4SearchItem_MainWorkCentral = s.ID4SearchItem_MainWorkCentral;
    d.ID4_AISearchMainWorkCentral = s.ID4_AISearchMainWorkCentral;
    try {
        // The run-time state is already set here, so a failed write still leaves the new choices
        // in force for this run.
        PickerSearchFile::write(pickerCode, PickerSearchFile::filePath(d.AppOptionFolder, d.DataBaseName), s);
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Writing the picker settings failed"),
                        QStringLiteral("PRO_WriteConfigINIGridIndex"));
    }
}

} // namespace AccountPickerSettings
