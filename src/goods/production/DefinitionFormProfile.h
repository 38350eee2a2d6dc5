#pragma once

#include <QString>

// What tells the two kinds of analysis forms apart: a bill of material
// (67001) lists the components one product is made of, a parts definition
// (67021) the parts one goods item is cut into. Both share the form, its rows
// and its save; these are their differences.
struct DefinitionFormProfile
{
    int kind = 67001;
    bool storePerRow = false;       // the detail-account bill form
    QString windowTitle;
    QString productCaption;         // the header goods' caption
    QString missingProduct;         // the message when no header goods is chosen
    QString rowGroup;               // first title line of the goods columns
    QString unitGroup;              // first title line of the unit columns
    QString exportSheet;            // sheet name before the goods code
    QString exportName;             // first detail row before the goods name
    // The parts keep rows with a negative quantity for the hub's row check,
    // which refuses them; the bill drops every row without a quantity.
    bool rowCheckAtSave = false;
    // The goods picker prices at the average cost as of the document's date.
    bool pricesAsOfDate = true;

    static DefinitionFormProfile bill(bool storePerRow);
    static DefinitionFormProfile parts();
};
