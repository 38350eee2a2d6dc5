#include "invoices/InvoiceFormBase.h"

// The invoice's automatic voucher rows, written inside the save's
// transaction once the rows are stored.
bool InvoiceFormBase::PRO_Save_RowDoc()
{
    return true;
}
