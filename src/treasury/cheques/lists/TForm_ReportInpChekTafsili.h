#pragma once

#include "treasury/cheques/lists/ChequeListForm.h"

// The received cheques by status of a company that keeps detail accounts: the
// payer is filtered by ledger account and floating detail account.
class TForm_ReportInpChekTafsili : public ChequeListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportInpChekTafsili(ChequeListServices services, QWidget *parent = nullptr)
        : ChequeListForm(ChequeListVariant::received(true), std::move(services), parent)
    {
    }

    static QString className() { return QStringLiteral("TForm_ReportInpChekTafsili"); }
};
