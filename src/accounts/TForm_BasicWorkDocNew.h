#pragma once

#include "accounts/TForm_CreateDocNew.h"

// The detail-account voucher entry form made into a child window for a tab
// of the voucher host (or a numbered voucher window); it keeps the entry
// form's close handling and goes with whatever owns it.
class TForm_BasicWorkDocNew : public TForm_CreateDocNew
{
    Q_OBJECT

public:
    explicit TForm_BasicWorkDocNew(VoucherFormServices &services, QWidget *parent = nullptr);
};
