#include "GridLayoutFile.h"

#include "GridLayoutRecord.h"
#include "GridLayoutTopics.h"
#include "IniFile.h"
#include "IniFileError.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kShortestBoundFieldName = 3;

// The first column shown that holds data: a tick column of multiple
// selection is a grid tool with no field of its own, so it tells nothing
// about whether the grid is bound yet.
QString firstShownField(const QList<GridColumn> &columns)
{
    const GridColumn *first = nullptr;
    for (const GridColumn &c : columns)
        if (!c.Checkbox && (!first || c.Index < first->Index))
            first = &c;
    return first ? first->FieldName : QString();
}

} // namespace

QString GridLayoutFile::filePath(const QString &optionFolder, const QString &database, const QString &suffix)
{
    return QDir(optionFolder).filePath(database + suffix);
}

QString GridLayoutFile::sectionName(const QString &gridName, const QString &moduleName)
{
    return gridName + moduleName;
}

GridLayoutFile::SaveOutcome GridLayoutFile::save(int topic, const QString &optionFolder, const QString &database,
                                                 const QString &gridName, const QString &moduleName,
                                                 const GridLayout &layout)
{
    const QString suffix = GridLayoutTopics::suffixForSave(topic);
    if (suffix.isEmpty())
        return SaveOutcome::UnknownTopic;
    if (layout.Columns.isEmpty())
        throw IniFileError(QStringLiteral("Grid %1 has no columns; its layout is not saved").arg(gridName));
    // A grid whose columns are not bound yet carries placeholder names; saving
    // it would overwrite the user's real layout.
    if (firstShownField(layout.Columns).trimmed().size() < kShortestBoundFieldName)
        return SaveOutcome::UnboundGrid;

    const QString path = filePath(optionFolder, database, suffix);
    const QString section = sectionName(gridName, moduleName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile file(path);
    file.replaceSection(section, GridLayoutRecord::encode(gridName, layout));
    file.save();
    return SaveOutcome::Saved;
}

GridLayout GridLayoutFile::restore(int topic, const QString &optionFolder, const QString &database,
                                   const QString &gridName, const QString &moduleName, const GridLayout &design,
                                   QString *error)
{
    const QString suffix = GridLayoutTopics::suffixForRestore(topic);
    if (suffix.isEmpty())
        return design;
    const IniFile file(filePath(optionFolder, database, suffix));
    if (!file.isText()) {
        // Damaged as a whole: the design stays, as for a damaged section.
        if (error)
            *error = QStringLiteral("The layout file %1 is not a text file").arg(file.fileName());
        return design;
    }
    const QString section = sectionName(gridName, moduleName);
    return GridLayoutRecord::decode(gridName, design, [&](const QString &key) { return file.value(section, key); },
                                    error)
        .value_or(design);
}
