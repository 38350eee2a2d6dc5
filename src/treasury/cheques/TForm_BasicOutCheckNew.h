#pragma once

#include "treasury/cheques/TForm_OutChekNew.h"

// A numbered paid-cheque window of the detail-account mode as the hub's
// opener makes it, one per document; closed, it disposes of itself.
class TForm_BasicOutCheckNew : public TForm_OutChekNew
{
    Q_OBJECT
public:
    TForm_BasicOutCheckNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
