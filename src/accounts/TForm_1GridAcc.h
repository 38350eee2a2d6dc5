#pragma once

#include "accounts/AccountPickerBase.h"

// The account picker: every form picks ledger accounts here, one (Enter) or
// up to 999 (ticks and Ctrl+Enter), through the hub's PRO_Views_Acc.
class TForm_1GridAcc : public AccountPickerBase
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2020001;
    static constexpr int kSettingsCode = 99;

    explicit TForm_1GridAcc(AccountHub &hub, QWidget *parent = nullptr);

protected:
    DataSet loadRows(const AccountHub::PickRequest &request) override;
    QString selectIdField() const override { return QStringLiteral("ID"); }
    bool groupLineWithParent() const override { return true; }
    SearchCodes searchCodes() const override { return {101, 102, 103}; }
    void readSettings(int &column, bool &allDetails, bool &smart) const override;
    void writeSettings(int column, bool allDetails, bool smart) override;
};
