#pragma once

#include "printing/VoucherRowListForm.h"

// "گزارش و چاپ سند ها" with the account's five levels as columns (form 1011).
class TForm_ReportPrintAllDoc : public VoucherRowListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportPrintAllDoc(PrintListServices services, QWidget *parent = nullptr);

    static QList<GridColumn> gridColumns();
};
