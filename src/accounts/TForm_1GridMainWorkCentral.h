#pragma once

#include "accounts/AccountPickerBase.h"
#include "hub/pickers/PickerShowRecords.h"

class DetailAccountRecords;

// The project and cost-centre picker: the account picker's search and keys
// over one group of cost objects. Names are always sought among all the
// particulars; Enter reads the item into the hub's Main1WorkCentral; its
// smart-search switch and column are remembered apart from the account
// picker's.
class TForm_1GridMainWorkCentral : public AccountPickerBase
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2200101;
    static constexpr int kSettingsCode = 2200001;

    TForm_1GridMainWorkCentral(AccountHub &hub, DetailAccountRecords &records, QWidget *parent = nullptr);

    WorkCentralPickerShow DetailsFormShow;

    void showFor(const WorkCentralPickerShow &request);
    void prepareFor(const WorkCentralPickerShow &request);

protected:
    DataSet loadRows(const AccountHub::PickRequest &request) override;
    QString selectIdField() const override { return QStringLiteral("ID"); }
    bool groupLineWithParent() const override { return true; }
    SearchCodes searchCodes() const override { return {101, 102, 103}; }
    void readSettings(int &column, bool &allDetails, bool &smart) const override;
    void writeSettings(int column, bool allDetails, bool smart) override;
    void pickRow(int id) override;
    void editRow(qint64) override {}

private:
    DetailAccountRecords &m_records;
};
