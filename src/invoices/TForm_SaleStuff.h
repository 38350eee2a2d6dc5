#pragma once

#include "invoices/InvoiceFormBase.h"

// The invoice form of plain-account mode: the counterparty is an account of
// the chart, and a new invoice may start with the user's default
// counterparty of the kind and a due date the settings give.
class TForm_SaleStuff : public InvoiceFormBase
{
    Q_OBJECT

public:
    explicit TForm_SaleStuff(InvoiceFormServices &services, QWidget *parent = nullptr);

protected:
    QList<GridColumn> workColumns() const override;
    void newInvoiceSteps() override;
};
