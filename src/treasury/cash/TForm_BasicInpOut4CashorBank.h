#pragma once

#include "treasury/cash/TForm_InpOut4CashOrBank.h"

// A numbered sheet window as the hub's opener makes it, one per sheet, so
// that several sheets stand side by side; closed, it disposes of itself.
class TForm_BasicInpOut4CashorBank : public TForm_InpOut4CashOrBank
{
    Q_OBJECT
public:
    TForm_BasicInpOut4CashorBank(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
