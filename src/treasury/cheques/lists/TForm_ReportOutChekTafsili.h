#pragma once

#include "treasury/cheques/lists/ChequeListForm.h"

// The paid cheques by status of a company that keeps detail accounts: always
// within the banks' ledger account, the bank and the receiver filtered by
// their detail accounts.
class TForm_ReportOutChekTafsili : public ChequeListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportOutChekTafsili(ChequeListServices services, QWidget *parent = nullptr)
        : ChequeListForm(ChequeListVariant::paid(true), std::move(services), parent)
    {
    }

    static QString className() { return QStringLiteral("TForm_ReportOutChekTafsili"); }
};
