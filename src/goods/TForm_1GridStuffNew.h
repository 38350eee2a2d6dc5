#pragma once

#include "goods/GoodsPickerDialog.h"

// The goods picker of the multi-store tree: the goods of the stores the
// caller names; a chosen row goes to the hub's PRO_MainStuff_2_VariantNew.
class TForm_1GridStuffNew : public GoodsPickerDialog
{
    Q_OBJECT
public:
    // scaleFlag: the hub's SelectTozinWorkFrom_ViewForms.
    TForm_1GridStuffNew(AccountHub &hub, HubRecords &records, bool &scaleFlag, Choice choose,
                        QWidget *mainForm = nullptr, QWidget *parent = nullptr);
};
