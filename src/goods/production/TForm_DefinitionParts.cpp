/*
 * Sets up the shared bill form from the parts profile, under its own object name.
 */
#include "goods/production/TForm_DefinitionParts.h"

TForm_DefinitionParts::TForm_DefinitionParts(BillFormServices services, QWidget *parent)
    : DefinitionMaterialFormBase(std::move(services), DefinitionFormProfile::parts(), parent)
{
    setObjectName(QStringLiteral("Form_DefinitionParts"));
}
