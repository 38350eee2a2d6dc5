#pragma once

#include "treasury/cheques/TForm_OutChek.h"

// The paid-cheque document of a company that keeps detail accounts: the
// bank is a ledger account with its floating detail account, whose usable
// leaves a new document offers; each cheque goes to a receiver with its
// detail account and is held by the notes-payable account of its type with
// that account's detail account; the voucher is built by the database in
// the save's transaction. F8 drops a leaf from a new document. Everything
// else is the plain paid-cheque window's.
class TForm_OutChekNew : public TForm_OutChek
{
    Q_OBJECT
public:
    TForm_OutChekNew(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
};
