#pragma once

#include "invoices/pricing/AccountListForm.h"

// The account discount percents: accounts (usually group heads) with the
// discount percentage that the rows of their sale invoices receive.
class TForm_FeeCentStuff_4Acc : public AccountListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 29015;
    static constexpr int kHelpCode = 558844;

    explicit TForm_FeeCentStuff_4Acc(AccountHub &hub, QWidget *parent = nullptr);

protected:
    DataSet read(const List &list) override;
    void bindColumns(List &list) override;
    void placePick(List &list, const AccountPriceLists::Account &account) override;
    void appendEmpty(List &list) override;
    bool pickerColumn(const List &list) const override;
    void tidy(List &list) override;
    void write(CompanyConnection &company) override;
};
