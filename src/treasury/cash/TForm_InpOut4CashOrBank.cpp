/*
 * Passes false to the shared sheet form, which selects the plain form.
 */
#include "treasury/cash/TForm_InpOut4CashOrBank.h"

TForm_InpOut4CashOrBank::TForm_InpOut4CashOrBank(AccountHub &hub, HubRecords &records, QWidget *parent)
    : CashSheetForm(hub, records, false, parent)
{
}
