#pragma once

#include "printing/VoucherRowListForm.h"

// "گزارش و چاپ سند ها" of a company that keeps detail accounts: the group
// and ledger levels and the detail account as columns (form 4010500).
class TForm_ReportPrintAllDocNew : public VoucherRowListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportPrintAllDocNew(PrintListServices services, QWidget *parent = nullptr);

    static QList<GridColumn> gridColumns();
};
