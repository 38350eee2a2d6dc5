#pragma once

#include "treasury/cheques/lists/ChequeListForm.h"

// The paid cheques by status of a company that keeps no detail accounts.
class TForm_ReportOutChek : public ChequeListForm
{
    Q_OBJECT
public:
    explicit TForm_ReportOutChek(ChequeListServices services, QWidget *parent = nullptr)
        : ChequeListForm(ChequeListVariant::paid(false), std::move(services), parent)
    {
    }

    static QString className() { return QStringLiteral("TForm_ReportOutChek"); }
};
