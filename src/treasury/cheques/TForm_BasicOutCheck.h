#pragma once

#include "treasury/cheques/TForm_OutChek.h"

// A numbered paid-cheque window as the hub's opener makes it, one per
// document; closed, it disposes of itself.
class TForm_BasicOutCheck : public TForm_OutChek
{
    Q_OBJECT
public:
    TForm_BasicOutCheck(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
