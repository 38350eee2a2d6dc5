#pragma once

#include "treasury/cheques/lists/ChequeListForm.h"

// The received cheques by status of a company that keeps no detail accounts.
class TForm_ReportInpChek : public ChequeListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportInpChek(ChequeListServices services, QWidget *parent = nullptr)
        : ChequeListForm(ChequeListVariant::received(false), std::move(services), parent)
    {
    }

    static QString className() { return QStringLiteral("TForm_ReportInpChek"); }
};
