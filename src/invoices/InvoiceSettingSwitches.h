#pragma once

#include "hub/printing/TSettingWorkStuff.h"
#include "platform/widgets/GridColumn.h"

#include <QHash>
#include <QList>
#include <QString>

struct InvoiceTwinNames;

// How the user's invoice settings show and hide the invoice form's controls
// and row-grid columns when the form is shown: a setting of 11 shows what it
// governs, any other value hides it. Some controls answer to two settings
// (the discount and tax sums to the row and the final switches); the later
// switch of the table decides.
class InvoiceSettingSwitches
{
public:
    // Control object name -> shown, for the twin's names.
    static QHash<QString, bool> controlsShown(const TSettingWorkStuff &s, const InvoiceTwinNames &names);
    // Columns named by their titles: shown or hidden by their switch; the
    // columns from the unit price through the marketer share writable only
    // when EditFeeUnit01 is 11. Columns no switch names keep their state.
    static void applyToColumns(QList<GridColumn> &columns, const TSettingWorkStuff &s);
};
