/*
 * Sets up the shared bill form with the bill profile's flag turned on.
 */
#include "goods/production/TForm_DefinitionMaterialNew.h"

TForm_DefinitionMaterialNew::TForm_DefinitionMaterialNew(BillFormServices services, QWidget *parent)
    : DefinitionMaterialFormBase(std::move(services), DefinitionFormProfile::bill(true), parent)
{
}
