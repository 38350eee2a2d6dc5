#pragma once

#include "PickerSearchSettings.h"

#include <QString>

// The picker search file: option folder + database name +
// "_ConfigGridView.ini", integer keys in one section per picker.
// TForm_Pro's PRO_ReadConfigINIApp and PRO_WriteConfigINIGridIndex call these.
class PickerSearchFile
{
public:
    static QString filePath(const QString &optionFolder, const QString &database);

    // Existing file: every key is read into its field, a missing or unreadable
    // key giving its fallback; never reports. ID4SearchItem_MainWorkCentral is
    // not read and keeps its value.
    // No file: every field takes its first-creation value and the file is
    // written with those 16 keys. A failure to write throws IniFileError.
    static void read(const QString &filePath, PickerSearchSettings &settings);

    // Writes the keys of one picker (by its code) from the settings; an
    // unknown code writes nothing. Creates the file and its folder when
    // missing. Throws IniFileError when the file cannot be written.
    static void write(int pickerCode, const QString &filePath, const PickerSearchSettings &settings);
};
