#pragma once

#include "treasury/cheques/OpeningChequeForm.h"

class StoredTextsPanel;

// The received cheques a fiscal period starts with (form code 300301,
// caption "چک های دریافتی اول دوره"): a row per cheque with its payer, due
// date, bank (typed or taken from the user's saved bank names), number,
// account number, amount, comment, cost centre and project. Each is saved
// as a received cheque at its start, held by the received-notes account,
// and posted in the opening voucher: the notes account debited, the payer
// credited.
class TForm_FirstInpCheck : public OpeningChequeForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1100300;

    TForm_FirstInpCheck(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
    ~TForm_FirstInpCheck() override;

private:
    QList<GridColumn> columns() const override;
    Side centreSide() const override { return Side::Header; }
    bool centresOpen() const override;
    bool ownKey(const QString &field, QKeyEvent *key) override;
    bool ownDoubleClick(const QString &field) override;
    bool ownEmptyEnter(const QString &field) override;
    bool keysPaused() const override;
    void openBankNames();

    StoredTextsPanel *Panel_TmpDesc = nullptr;
};
