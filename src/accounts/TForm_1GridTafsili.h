#pragma once

#include "accounts/TForm_1GridAcc.h"
#include "hub/pickers/PickerShowRecords.h"

class DetailAccountRecords;

// The floating detail-account picker: the account picker's search, keys
// and remembered choices over the detail accounts, either those that may
// stand beside a ledger account (the tree procedure) or those a document
// may use (the document procedure). Enter reads the account into the hub's
// Main1Tafsili; Ctrl+F2 opens the detail-account editor.
class TForm_1GridTafsili : public TForm_1GridAcc
{
    Q_OBJECT
public:
    static constexpr int kDocumentList = 11;
    static constexpr int kCustomMarker = 995522;
    static constexpr quint32 kFormNUpMenu = 2010300;

    TForm_1GridTafsili(AccountHub &hub, DetailAccountRecords &records, QWidget *parent = nullptr);

    TafsiliPickerShow DetailsFormShow;
    QString LastText4Search;

    void showFor(const TafsiliPickerShow &request);
    void prepareFor(const TafsiliPickerShow &request);

protected:
    DataSet loadRows(const AccountHub::PickRequest &request) override;
    void pickRow(int id) override;
    void editRow(qint64 id) override;
    quint32 layoutMenuCode() const override { return kFormNUpMenu; }

private:
    static AccountHub::PickRequest asPickRequest(const TafsiliPickerShow &show);

    DetailAccountRecords &m_records;
};
