#pragma once

#include "invoices/TForm_SaleStuff.h"

// The plain invoice form made into a child window, so that one can
// live in a tab of an invoice host or stand alone as a numbered window of
// the edit-and-copy opener. Closed, it disposes of itself.
class TForm_BasicWorkStuff : public TForm_SaleStuff
{
    Q_OBJECT

public:
    explicit TForm_BasicWorkStuff(InvoiceFormServices &services, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
