#pragma once

#include <QString>

// The names under which the two invoice twins keep the controls they both
// have: the plain twin works with accounts of the chart, the detail twin
// with floating detail accounts, and names its controls after them.
struct InvoiceTwinNames
{
    const char *grid;
    const char *counterpartyLabel;    // "Label_007" / "Label_00701"
    const char *code;
    const char *name;
    const char *id;
    const char *description;
    const char *sallerName;
    const char *sallerId;
    const char *sallerDesc;
    const char *sallerFee;
    const char *storeCombo;
    const char *paperNumCaption;      // Label_003
    const char *descriptionCaption;   // Label_008
    const char *sallerCaption;        // RzCheckBox_402

    static const InvoiceTwinNames &plain();
    static const InvoiceTwinNames &detail();
};
