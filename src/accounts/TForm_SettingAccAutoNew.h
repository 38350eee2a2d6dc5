#pragma once

#include "accounts/TForm_SettingAccAutoBase.h"

// The automatic-voucher bindings of a user in a company with floating
// detail accounts: each role names a ledger heading and may name one of its
// detail accounts. Either stays while voucher rows use it; F8 clears a cell.
class TForm_SettingAccAutoNew : public TForm_SettingAccAutoBase
{
    Q_OBJECT

public:
    static constexpr int FormNUpMenu = 2050000;

    explicit TForm_SettingAccAutoNew(AccAutoSettingServices services, QWidget *parent = nullptr);

    // Choosing a detail account for the current row.
    void PRO_SelectTafsili(const QString &keyText = QString());
    // F8 in the account or detail-account column.
    void PRO_ClearCell();
    void N_EditAccClick() override;
    void N_CreateAccClick() override;

protected:
    DataSet readRows(int user) override;
    int bindingMode() const override { return 12; }
    QList<GridColumn> columns() const override;
    bool accountMayChange() override;
    bool pickerKey(const QString &keyText) override;
    bool enterKey() override;
    bool ownGridKey(int key) override;
    void afterLoad() override;
    void afterSave(bool saved) override;
    void reportSaveFailure(const QString &error) override;
    void updatePopup() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool inDetailColumn() const;
    void trace(const QString &line) const;

    QLabel *Label3 = nullptr;
};
