#pragma once

#include <QString>

// What tells the list of bills of material (67001) from the list of parts
// definitions (67021); the list itself is one.
struct DefinitionListProfile
{
    int kind = 67001;
    QString windowTitle;
    QString productCaption;      // the goods search's radio
    QString productLabel;        // the label of the header goods under the grid
    QString rowGroup;            // first title line of the row goods columns
    QString costTimeTitle;
    QString exportPrefix;        // the sheet name's start
    bool showsStore = true;      // the row's store column and the header's store

    static DefinitionListProfile bills();
    static DefinitionListProfile parts();
};
