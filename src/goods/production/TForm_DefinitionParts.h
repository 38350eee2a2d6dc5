#pragma once

#include "goods/production/DefinitionMaterialFormBase.h"

// The parts definition ("تعریف آنالیز قطعه سازی کالا", kind 67021): the goods
// item to be cut and the parts one unit of it yields, each with its quantity
// and unit price. It is the plain bill form with the parts' captions, no
// store on the rows, the hub's row check at save and its own print template.
class TForm_DefinitionParts : public DefinitionMaterialFormBase
{
    Q_OBJECT
public:
    explicit TForm_DefinitionParts(BillFormServices services, QWidget *parent = nullptr);
};
