#pragma once

#include "treasury/cash/CashSearchForm.h"

// The cash and bank search of a company with plain accounts: the account columns
// show index and name, and the lines listed are those the sheets of the
// kind entered themselves.
class TForm_Edit4CashOrBank : public CashSearchForm
{
    Q_OBJECT
public:
    explicit TForm_Edit4CashOrBank(CashSearchServices services, QWidget *parent = nullptr)
        : CashSearchForm(std::move(services), false, parent)
    {
        setObjectName(QStringLiteral("Form_Edit4CashOrBank"));
    }
};
