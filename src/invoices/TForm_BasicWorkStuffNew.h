#pragma once

#include "invoices/TForm_SaleStuffNew.h"

// The detail-account invoice form made into a child window, so that one can
// live in a tab of an invoice host or stand alone as a numbered window of
// the edit-and-copy opener. Closed, it disposes of itself.
class TForm_BasicWorkStuffNew : public TForm_SaleStuffNew
{
    Q_OBJECT

public:
    explicit TForm_BasicWorkStuffNew(InvoiceFormServices &services, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
