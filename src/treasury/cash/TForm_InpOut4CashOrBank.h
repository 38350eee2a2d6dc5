#pragma once

#include "treasury/cash/CashSheetForm.h"

// The cash and bank sheet, plain form: the header and the lines name ledger accounts and the form writes the voucher rows itself.
class TForm_InpOut4CashOrBank : public CashSheetForm
{
    Q_OBJECT
public:
    TForm_InpOut4CashOrBank(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
};
