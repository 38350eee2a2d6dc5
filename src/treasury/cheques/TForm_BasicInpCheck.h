#pragma once

#include "treasury/cheques/TFrm_InpChek.h"

// A numbered received-cheque window as the hub's opener makes it, one per
// document; closed, it disposes of itself.
class TForm_BasicInpCheck : public TFrm_InpChek
{
    Q_OBJECT
public:
    TForm_BasicInpCheck(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
