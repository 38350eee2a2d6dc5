/*
 * Passes true to the shared sheet form, which selects the detail-account form.
 */
#include "treasury/cash/TForm_InpOut4CashOrBankNew.h"

TForm_InpOut4CashOrBankNew::TForm_InpOut4CashOrBankNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : CashSheetForm(hub, records, true, parent)
{
}
