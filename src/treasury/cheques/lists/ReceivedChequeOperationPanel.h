#pragma once

#include "treasury/cheques/lists/ChequeGroupOperationPanel.h"

class ChequeAccountTools;
class QCheckBox;
class QGroupBox;

// The group operations of the received-cheque list: the ticked cheques go
// back to the cash box, to collection, to a receiver, are collected,
// bounced or returned to their payers, one operation document per pass.
// Collection takes the cheques at the cash box in one pass (into the
// chosen account) and those in collection in a second (each into the bank
// that holds it). The detail-account variant names a ledger account with
// its floating detail account and lets the company's cheque procedure
// write each pass's lines and voucher rows; it has no cost centre or
// project, which neither its pass nor the procedure receives.
class ReceivedChequeOperationPanel : public ChequeGroupOperationPanel
{
    Q_OBJECT
public:
    ReceivedChequeOperationPanel(const ChequePanelServices &services, bool detail, QWidget *parent = nullptr);
    ~ReceivedChequeOperationPanel() override;

    void chooseOperation(int operation) override;
    // The account the chosen cheques go to (an account lookup's choice).
    void useAccount(quint32 accountId);
    // Detail-account variant: the ledger account with its floating detail
    // account; takesDetail: the ledger asks for one ("11").
    void useLedger(qint64 ledger, const QString &name, bool takesDetail, qint64 detail = 0,
                   const QString &detailName = QString());
    // The caption a status mismatch names, by operation.
    static QString statusWord(int operation);

protected:
    void opened() override;
    bool runPasses() override;
    QWidget *afterExplanation() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildOperations();
    QWidget *buildAccount();
    QWidget *buildPlainAccount(QGroupBox *box);
    QWidget *buildDetailAccount(QGroupBox *box);
    void clearAccount();
    void presetRole(int role);
    bool accountChosen(const QList<ChequeLine> &lines) const;
    ChequeOperationHeader passHeader() const;
    void pickAccount(const QString &keyText);
    void pickDetail(int key, const QString &keyText);
    bool centreKey(QLineEdit *name, QKeyEvent *key);

    ChequeAccountTools *m_account = nullptr;
    QGroupBox *Group_WorkAcc = nullptr;
    QLabel *Label_CaptWorkerAcc = nullptr;
    qint64 ID4_4AccAuto = 0;

    // plain
    QLineEdit *Ed_WorkIDAcc = nullptr;
    QLineEdit *Ed_WorkAccShakhes = nullptr;
    QLineEdit *Ed_WorkAccName = nullptr;
    QLineEdit *Ed_WorkAccDesc = nullptr;
    QLabel *Label_WorkViewAccFee = nullptr;
    QLabel *Label_WorkAddress = nullptr;
    QLabel *Label_WorkTel = nullptr;
    QLineEdit *Ed_CostCentral = nullptr;
    QLineEdit *Ed_ProjectCentral = nullptr;
    QCheckBox *RzCheck_CostCentral = nullptr;
    QLineEdit *Ed_NameCostCentral = nullptr;
    QLineEdit *Ed_IdCostCentral = nullptr;
    QCheckBox *RzCheck_ProjectCentral = nullptr;
    QLineEdit *Ed_NameProjectCentral = nullptr;
    QLineEdit *Ed_IdProjectCentral = nullptr;

    // detail-account
    QLineEdit *Ed_WorkedIDAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_WorkedNameAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_WorkedTs4Tafsili_GroupTafsili = nullptr;
    QLineEdit *Ed_WorkedIdAcc4_Tafsili = nullptr;
    QLineEdit *Ed_WorkedShakhTafsili = nullptr;
    QLineEdit *Ed_WorkedNameAcc4_Tafsili = nullptr;
    QLineEdit *Ed_WorkedDescTafsili = nullptr;
};
