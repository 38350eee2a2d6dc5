#pragma once

#include "treasury/cash/CashSearchForm.h"

// The cash and bank search of a company in detail-account mode: the account
// columns show the ledger account and its detail account, and every line of
// the kind is listed, settlement lines included.
class TForm_Edit4CashOrBankNew : public CashSearchForm
{
    Q_OBJECT
public:
    explicit TForm_Edit4CashOrBankNew(CashSearchServices services, QWidget *parent = nullptr)
        : CashSearchForm(std::move(services), true, parent)
    {
        setObjectName(QStringLiteral("Form_Edit4CashOrBankNew"));
    }
};
