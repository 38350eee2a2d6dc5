#pragma once

#include "treasury/cheques/TFrm_InpChek.h"

// The received-cheque document of a company that keeps detail accounts: the
// payer is a ledger account with its floating detail account, each cheque
// is held by the notes account of its type with that account's detail
// account, and the voucher is built by the database in the save's
// transaction. Everything else is the plain received-cheque window's.
class TFrm_InpChekNew : public TFrm_InpChek
{
    Q_OBJECT
public:
    TFrm_InpChekNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
};
