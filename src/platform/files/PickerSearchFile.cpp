#include "PickerSearchFile.h"

#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <optional>

namespace {

struct Binding
{
    const char *section;
    const char *key;
    int PickerSearchSettings::*field;
    std::optional<int> readFallback;     // none: the key is never read
    std::optional<int> firstValue;       // none: not written when the file is created
    std::array<int, 2> pickers;           // codes whose writer stores this key (0: none)
};

using S = PickerSearchSettings;

// In the order keys are written when the file is created and when a picker
// writes its own keys. Fallbacks and first values differ on purpose for a
// few keys: a file the program created holds the first values, the fallbacks
// only fill keys missing from an existing file.
const Binding kBindings[] = {
    {"GridChek_Lv", "Index32", &S::ID4SearchItem_GridChek_Lv, 10000, 10000, {32}},
    {"GridAccCustom", "Index96", &S::ID4SearchItem_AccCustom, 9601, 9602, {96}},
    {"GridAccCustom", "GroupSearch96", &S::ID4GroupSearch_AllAccCustom, 31, 31, {96}},
    {"GridAccCustom", "AISearchAllAccCustom96", &S::ID4_AISearchAllAccCustom, 21, 21, {}},
    {"GridAcc", "Index99", &S::ID4SearchItem_AllAcc, 102, 102, {99}},
    {"GridAcc", "GroupSearch99", &S::ID4GroupSearch_AllAcc, 31, 31, {99}},
    {"GridAcc", "GrTelAddresSearchAcc99", &S::ID4_TelAddresSearchAcc, 311, 311, {99}},
    {"GridAcc", "AISearchAllAcc", &S::ID4_AISearchAllAcc, 21, 22, {99}},
    {"GridMainWorkCentral", "Index99", &S::ID4SearchItem_MainWorkCentral, std::nullopt, std::nullopt, {2200001}},
    {"GridMainWorkCentral", "AISearchAllAcc", &S::ID4_AISearchMainWorkCentral, 21, std::nullopt, {2200001}},
    // Written at creation under other key names than the cost-centre picker
    // uses, so a later start reads the smart-search fallback: kept as files
    // already in use behave.
    {"GridMainWorkCentral", "Index2200101", &S::ID4SearchItem_MainWorkCentral, std::nullopt, 9602, {}},
    {"GridMainWorkCentral", "AISearchMainWorkCentral", &S::ID4_AISearchMainWorkCentral, std::nullopt, 21, {}},
    {"GridStuff", "Index98", &S::ID4SearchItem_AllStuff, 201, 202, {98}},
    {"GridStuff", "GroupSearch98", &S::ID4GroupSearch_AllStuff, 21, 21, {98}},
    {"GridStuff", "AISearchAllStuff", &S::ID4_AISearchAllStuff, 22, 22, {98}},
    {"GridMainDoc", "Index1000", &S::ID4SearchItem_MainDoc, 1001, 1001, {1000}},
    {"MainWorkStuff", "Index6272", &S::ID4SearchItem_MainWorkStuff, 627201, 627201, {6272, 6273}},
    {"GridMainMaterial", "Index67003", &S::ID4SearchItem_MainMaterial4Stuff, 6700301, 6700301, {67003}},
};

bool writtenFor(const Binding &binding, int pickerCode)
{
    return pickerCode != 0 && (binding.pickers[0] == pickerCode || binding.pickers[1] == pickerCode);
}

void writeKey(IniFile &file, const Binding &binding, const PickerSearchSettings &settings)
{
    file.writeInteger(QString::fromLatin1(binding.section), QString::fromLatin1(binding.key), settings.*binding.field);
}

void saveCreatingFolder(IniFile &file)
{
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    file.save();
}

} // namespace

QString PickerSearchFile::filePath(const QString &optionFolder, const QString &database)
{
    return QDir(optionFolder).filePath(database + QStringLiteral("_ConfigGridView.ini"));
}

void PickerSearchFile::read(const QString &filePath, PickerSearchSettings &settings)
{
    IniFile file(filePath);
    if (file.existed()) {
        for (const Binding &b : kBindings) {
            if (b.readFallback)
                settings.*b.field = file.readInteger(QString::fromLatin1(b.section), QString::fromLatin1(b.key),
                                                     *b.readFallback);
        }
        return;
    }
    for (const Binding &b : kBindings) {
        if (!b.firstValue)
            continue;
        settings.*b.field = *b.firstValue;
        writeKey(file, b, settings);
    }
    saveCreatingFolder(file);
}

void PickerSearchFile::write(int pickerCode, const QString &filePath, const PickerSearchSettings &settings)
{
    IniFile file(filePath);
    bool any = false;
    for (const Binding &b : kBindings) {
        if (writtenFor(b, pickerCode)) {
            writeKey(file, b, settings);
            any = true;
        }
    }
    if (any)
        saveCreatingFolder(file);
}
