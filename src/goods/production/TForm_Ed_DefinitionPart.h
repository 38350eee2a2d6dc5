#pragma once

#include "goods/production/TForm_Ed_DefinitionMaterial.h"

// The parts definitions' list ("ویرایش قطعه سازی"): the part rows of the
// definitions found by id, by the goods to be cut or by date; it is the bill
// list over kind 67021, without stores.
class TForm_Ed_DefinitionPart : public TForm_Ed_DefinitionMaterial
{
    Q_OBJECT
public:
    explicit TForm_Ed_DefinitionPart(BillListServices services, QWidget *parent = nullptr);
};
