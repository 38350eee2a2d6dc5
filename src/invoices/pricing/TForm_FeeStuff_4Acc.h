#pragma once

#include "invoices/pricing/AccountListForm.h"

// The four account price-level lists: for each sale price level, the
// accounts (usually group heads) whose accounts sell at that level.
class TForm_FeeStuff_4Acc : public AccountListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 29011;

    explicit TForm_FeeStuff_4Acc(AccountHub &hub, QWidget *parent = nullptr);

protected:
    DataSet read(const List &list) override;
    void bindColumns(List &list) override;
    void placePick(List &list, const AccountPriceLists::Account &account) override;
    void appendEmpty(List &list) override;
    void tidy(List &list) override;
    void write(CompanyConnection &company) override;
};
