#pragma once

#include "treasury/cash/CashSheetForm.h"

// The cash and bank sheet, detail-account form: the header names a ledger account and its detail account, each line its account and detail account, and the database builds the voucher.
class TForm_InpOut4CashOrBankNew : public CashSheetForm
{
    Q_OBJECT
public:
    TForm_InpOut4CashOrBankNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
};
