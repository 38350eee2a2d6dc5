#pragma once

#include "treasury/cheques/OpeningChequeForm.h"

// The paid cheques a fiscal period starts with (form code 200201, caption
// "چک های پرداختی اول دوره"): a row per cheque with the company's bank it
// is drawn on, due date, payee, number, amount, comment, cost centre and
// project. Each is saved as a paid cheque not passed yet, held by the
// paid-notes account, and posted in the opening voucher: the payee debited,
// the paid-notes account credited.
class TForm_FirstOutCheck : public OpeningChequeForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1100200;

    TForm_FirstOutCheck(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
    ~TForm_FirstOutCheck() override;

private:
    QList<GridColumn> columns() const override;
    Side centreSide() const override { return Side::Row; }
    bool centresOpen() const override;
};
