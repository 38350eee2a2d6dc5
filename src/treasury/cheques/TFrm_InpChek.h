#pragma once

#include "treasury/cheques/ChequeEntryForm.h"
#include "treasury/cheques/ReceivedEntryRows.h"
#include "treasury/cheques/ReceivedEntrySave.h"

class DetailAccountHeader;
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

    void setPickers(HubPickers *pickers) override;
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
    void afterTypeChosen() override;
    bool typeChoosable() const override;
    void addDetailHeader(QGridLayout *grid, QWidget *panel);
    bool detailHeaderEvent(QObject *watched, QEvent *event);
    void pickDetailAccount(const QString &keyText);
    void pickDetailTafsili(const QString &keyText);
    void followAccountDimensions();
    bool checkDetailAccount();
    void loadDetailHeader();
    // The notes account of a role with its detail account (PRO_GetAccAutoNew).
    struct DetailNotes
    {
        qint32 acc = 0;
        qint32 tafsili = 0;
        qint32 needsTafsili = 0;
        QString accName;
        QString tafsiliName;
    };
    DetailNotes detailNotesOf(int role);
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
    const bool m_detail = false;
    DetailAccountHeader *m_detailHeader = nullptr;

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
    // Detail-account mode: the notes account of the chosen type, shown in the
    // type group, and the hidden edits the hub's services read.
    QLineEdit *Ed_NameAcc4_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_NameAcc4_AutoTafsili = nullptr;
    QLineEdit *Ed_CommericalType = nullptr;
    QLineEdit *Ed_IDAcc4_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_Ts4Tafsili_AutoGroupTafsili = nullptr;
    QLineEdit *Ed_IDAcc4_AutoTafsili = nullptr;
};
