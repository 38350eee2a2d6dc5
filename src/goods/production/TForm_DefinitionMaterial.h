#pragma once

#include "goods/production/DefinitionMaterialFormBase.h"

// The bill-of-material form in plain-account mode: a component row takes the
// picked goods item's own store.
class TForm_DefinitionMaterial : public DefinitionMaterialFormBase
{
    Q_OBJECT
public:
    explicit TForm_DefinitionMaterial(BillFormServices services, QWidget *parent = nullptr);
};
