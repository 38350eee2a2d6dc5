#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

// Keeps grid layouts from one run to the next, per company database, in the
// INI files of the option folder (TForm_Pro's PRO_DBGrid_SaveGridLayoutIni
// and PRO_DBGrid_RestoreGridLayoutIni sit on top of this).
//
// The file is the option folder + database name + the topic's suffix
// (GridLayoutTopics); the section is the grid's object name followed directly
// by the module name the form gives (its class name), so grids of one name on
// different forms never share a section. The keys are GridLayoutRecord's.
//
// Forms restore in their show handler and save in their close handler.
class GridLayoutFile
{
public:
    enum class SaveOutcome {
        Saved,
        UnknownTopic,   // the topic keeps no layout
        UnboundGrid,    // first data column's field name shorter than 3 (a tick column aside): the last save stays
    };

    // Writes the layout, replacing the grid's whole section so that no key of
    // an older layout survives. Creates the option folder when missing.
    // Throws IniFileError when the grid has no columns or the file cannot be
    // written; the caller reports it with a box and goes on closing.
    static SaveOutcome save(int topic, const QString &optionFolder, const QString &database,
                            const QString &gridName, const QString &moduleName, const GridLayout &layout);

    // The layout to show: the design with the stored parts applied. An unknown
    // topic answers the design untouched; a missing file or section answers
    // the design columns with row height and lines per row 0 (automatic). A
    // damaged section, or a file that is not text, answers the design
    // untouched and sets *error (when given) for the caller to log without a
    // box. Never throws.
    static GridLayout restore(int topic, const QString &optionFolder, const QString &database,
                              const QString &gridName, const QString &moduleName, const GridLayout &design,
                              QString *error = nullptr);

    static QString filePath(const QString &optionFolder, const QString &database, const QString &suffix);
    static QString sectionName(const QString &gridName, const QString &moduleName);
};
