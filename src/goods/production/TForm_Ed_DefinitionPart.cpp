/*
 * Sets up the shared bill list from the parts profile, under its own object name.
 */
#include "goods/production/TForm_Ed_DefinitionPart.h"

TForm_Ed_DefinitionPart::TForm_Ed_DefinitionPart(BillListServices services, QWidget *parent)
    : TForm_Ed_DefinitionMaterial(std::move(services), DefinitionListProfile::parts(), parent)
{
    setObjectName(QStringLiteral("Form_Ed_DefinitionPart"));
}
