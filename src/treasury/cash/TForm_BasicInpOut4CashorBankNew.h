#pragma once

#include "treasury/cash/TForm_InpOut4CashOrBankNew.h"

// A numbered sheet window as the hub's opener makes it, one per sheet, so
// that several sheets stand side by side; closed, it disposes of itself.
class TForm_BasicInpOut4CashorBankNew : public TForm_InpOut4CashOrBankNew
{
    Q_OBJECT
public:
    TForm_BasicInpOut4CashorBankNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
