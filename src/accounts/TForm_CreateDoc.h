#pragma once

#include "accounts/TForm_CreateDocBase.h"

// The voucher entry form of a company with plain ledger accounts: the
// grid's first two columns are the account's index code and name, and the
// balance of the row's account shows under the grid.
class TForm_CreateDoc : public TForm_CreateDocBase
{
    Q_OBJECT

public:
    explicit TForm_CreateDoc(VoucherFormServices &services, QWidget *parent = nullptr);

protected:
    QList<GridColumn> workColumns() const override;
};
