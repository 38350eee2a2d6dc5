#pragma once

#include "goods/GoodsPickerDialog.h"

// The goods picker of the one-store tree: the goods of every store; a
// chosen row goes to the hub's PRO_MainStuff_2_Variant.
class TForm_1GridStuff : public GoodsPickerDialog
{
    Q_OBJECT
public:
    // scaleFlag: the hub's SelectTozinWorkFrom_ViewForms.
    TForm_1GridStuff(AccountHub &hub, HubRecords &records, bool &scaleFlag, Choice choose,
                     QWidget *mainForm = nullptr, QWidget *parent = nullptr);
};
