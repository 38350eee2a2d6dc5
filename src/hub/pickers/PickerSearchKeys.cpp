/*
 * Moves a table's current row on the arrow keys, and keeps a picker's search choice both in the
 * run's details and in a settings file.
 */
#include "hub/pickers/PickerSearchKeys.h"

#include "hub/HubEnvironment.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "shared/TAppDetail.h"

#include <Qt>

namespace PickerSearchKeys {

bool stepRow(MemoryTable &rows, int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    if (key == Qt::Key_Up)
        rows.Prior();
    else
        rows.Next();
    // Next on the last row can run to the end of the table; Last then makes the last row current
    // again.
    if (rows.Eof())
        rows.Last();
    return true;
}

// The member pointers name the field in each struct, so one function serves different search
// choices.
void remember(HubEnvironment &env, int pickerCode, int TAppDetail::*runField, int PickerSearchSettings::*fileField,
              int value)
{
    TAppDetail &d = env.details();
    if (d.*runField == value)
        return;
    // Set before the write, so the choice holds for the run even when writing throws.
    d.*runField = value;
    PickerSearchSettings s;
    s.*fileField = value;
    try {
        PickerSearchFile::write(pickerCode, PickerSearchFile::filePath(d.AppOptionFolder, d.DataBaseName), s);
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Writing the picker settings failed"),
                        QStringLiteral("PRO_WriteConfigINIGridIndex"));
    }
}

} // namespace PickerSearchKeys
