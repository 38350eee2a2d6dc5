#pragma once

#include "invoices/orders/TForm_OrderWorkStuff.h"

// The purchase order made into a borderless child window, so that one can
// live in a tab of the order host. Closed, it disposes of itself.
class TForm_BasicOrderBuy : public TForm_OrderWorkStuff
{
    Q_OBJECT

public:
    explicit TForm_BasicOrderBuy(InvoiceFormServices &services, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
