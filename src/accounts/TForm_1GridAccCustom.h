#pragma once

#include "accounts/AccountPickerBase.h"

// The account picker over a restricted list: the accounts a user holds for
// one automatic-voucher role, or the accounts of an id list. It reloads its
// rows every time it is activated.
class TForm_1GridAccCustom : public AccountPickerBase
{
    Q_OBJECT
public:
    static constexpr int kSettingsCode = 96;

    explicit TForm_1GridAccCustom(AccountHub &hub, QWidget *parent = nullptr);
    // Lines for the main form's trace list ("GridAccCus: 04" per Up key).
    std::function<void(const QString &)> traceLine;

protected:
    DataSet loadRows(const AccountHub::PickRequest &request) override;
    QString selectIdField() const override { return QStringLiteral("IdAcc"); }
    bool groupLineWithParent() const override { return false; }
    SearchCodes searchCodes() const override { return {9601, 9602, 9603}; }
    void readSettings(int &column, bool &allDetails, bool &smart) const override;
    void writeSettings(int column, bool allDetails, bool smart) override;
    void onUpKey() override;
    bool event(QEvent *e) override;
};
