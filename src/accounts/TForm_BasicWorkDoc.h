#pragma once

#include "accounts/TForm_CreateDoc.h"

// The plain voucher entry form made into a child window, so that one can
// live in a tab of the voucher host (or in a numbered voucher window). It
// closes as the entry form does and then disposes of itself.
class TForm_BasicWorkDoc : public TForm_CreateDoc
{
    Q_OBJECT

public:
    explicit TForm_BasicWorkDoc(VoucherFormServices &services, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
