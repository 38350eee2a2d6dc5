#pragma once

#include "treasury/cheques/TFrm_InpChekNew.h"

// A numbered received-cheque window of the detail-account mode as the hub's
// opener makes it, one per document; closed, it disposes of itself.
class TForm_BasicInpCheckNew : public TFrm_InpChekNew
{
    Q_OBJECT
public:
    TForm_BasicInpCheckNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
