#pragma once

#include "treasury/cheques/ChequeEntryForm.h"
#include "treasury/cheques/ReceivedEntryRows.h"
#include "treasury/cheques/ReceivedEntrySave.h"

class StoredTextsPanel;

// The received-cheque document (kind 3, caption "دریافت چک"): one payer
// hands over one or more cheques on one date. The user types a row per
// cheque, chooses the type of the whole document and the voucher it posts;
// a save stores the header, the cheques (each at the cash box, held by the
// notes account of its type) and their voucher pairs in one transaction.
// Cheques an operation has moved since stay as they are: their rows are
// read-only, and the payer, date, type and voucher options are locked.
class TFrm_InpChek : public ChequeEntryForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1030500;

    TFrm_InpChek(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
    ~TFrm_InpChek() override;

    // The print of the document's voucher; unset prints nothing.
    void setVoucherPrint(std::function<void(qint64 voucherId)> print) { m_voucherPrint = std::move(print); }

    qint64 headerId() const { return m_header.headerId; }
    qint64 voucherId() const { return m_header.voucherId; }

    bool save() override;

protected:
    // detailMode: the window of a company that keeps detail accounts, whose
    // payer is a ledger account with its floating detail account and whose
    // voucher the database builds.
    TFrm_InpChek(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;

private:
    void addHeaderRows(QGridLayout *grid, QWidget *panel) override;
    void addButtons(QHBoxLayout *row) override;
    void addHidden(QHBoxLayout *row) override;
    void cleanExtras() override;
    void load() override;
    bool gridKey(QKeyEvent *key) override;
    bool extraEvent(QObject *watched, QEvent *event) override;
    void afterCommand() override;
    void afterAccountPicked() override;
    QWidget *afterDetailAccountPicked() override;
    void followAccountDimensions();
    void setUpGrid();
    void loadHeader();
    void addBlankRow();
    void followCurrentRow();
    void openBankNames();
    void endRow();
    // Group 7 the cost centre, 6 the project.
    void pickCentre(int group);
    bool checkDimensions();
    void printVoucher();

    std::function<void(qint64)> m_voucherPrint;
    ReceivedEntryHeader m_header;
    ReceivedEntryRows m_rows;
    bool Ts4InpUnit_Other = false;

    QCheckBox *RzCheck_CostCentral = nullptr;
    QLineEdit *Ed_NameCostCentral = nullptr;
    QCheckBox *RzCheck_ProjectCentral = nullptr;
    QLineEdit *Ed_NameProjectCentral = nullptr;
    StoredTextsPanel *Panel_TmpDesc = nullptr;
    QLineEdit *Ed_IdCostCentral = nullptr;
    QLineEdit *Ed_IdProjectCentral = nullptr;
    QLineEdit *Ed_CostCentral = nullptr;
    QLineEdit *Ed_ProjectCentral = nullptr;
    QPushButton *Bit_PrintMulti = nullptr;
};
