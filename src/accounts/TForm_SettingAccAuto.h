#pragma once

#include "accounts/TForm_SettingAccAutoBase.h"

// The automatic-voucher accounts of a user, one per role, in a company with
// plain ledger accounts: the account of a role is picked once and stays
// while voucher rows use it.
class TForm_SettingAccAuto : public TForm_SettingAccAutoBase
{
    Q_OBJECT

public:
    static constexpr int FormNUpMenu = 9903;

    explicit TForm_SettingAccAuto(AccAutoSettingServices services, QWidget *parent = nullptr);

protected:
    DataSet readRows(int user) override;
    int bindingMode() const override;
    QList<GridColumn> columns() const override;
    bool accountMayChange() override;
    bool enterKey() override;
    bool ownGridKey(int key) override;
};
