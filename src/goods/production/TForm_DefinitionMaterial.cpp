/*
 * Sets up the shared bill form with the bill profile's flag off.
 */
#include "goods/production/TForm_DefinitionMaterial.h"

TForm_DefinitionMaterial::TForm_DefinitionMaterial(BillFormServices services, QWidget *parent)
    : DefinitionMaterialFormBase(std::move(services), DefinitionFormProfile::bill(false), parent)
{
}
