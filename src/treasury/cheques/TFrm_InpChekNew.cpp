/*
 * Opens the received-cheque window in detail mode under its own object name.
 */
#include "treasury/cheques/TFrm_InpChekNew.h"

TFrm_InpChekNew::TFrm_InpChekNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TFrm_InpChek(hub, records, true, parent)
{
    setObjectName(QStringLiteral("Form_InpChekNew"));
}
