#pragma once

#include "goods/production/DefinitionMaterialFormBase.h"

// The bill-of-material form in detail-account mode: a header store for the
// product's picker and a store per component row.
class TForm_DefinitionMaterialNew : public DefinitionMaterialFormBase
{
    Q_OBJECT
public:
    explicit TForm_DefinitionMaterialNew(BillFormServices services, QWidget *parent = nullptr);
};
