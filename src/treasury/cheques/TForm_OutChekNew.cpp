/*
 * Builds the paid-cheque window with detailMode on; everything else is inherited.
 */
#include "treasury/cheques/TForm_OutChekNew.h"

TForm_OutChekNew::TForm_OutChekNew(AccountHub &hub, HubRecords &records, QWidget *parent)
    : TForm_OutChek(hub, records, true, parent)
{
    setObjectName(QStringLiteral("Form_OutChekNew"));
}
