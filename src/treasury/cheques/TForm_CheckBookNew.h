#pragma once

#include "treasury/cheques/CheckBookWindow.h"

// The cheque books of a bank in a company that keeps detail accounts: the
// bank is the user's automatic ledger account of the banks (unit 1150) with
// one of its floating detail accounts, chosen with the detail-account
// picker; the leaves carry both, and serials are read in 64 bits. The rest
// is the shared cheque-book window.
class TForm_CheckBookNew : public CheckBookWindow
{
    Q_OBJECT
public:
    static constexpr int kBanksUnit = 1150;

    TForm_CheckBookNew(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_CheckBookNew() override;

    // The bank's detail account whose leaves are listed, as the picker
    // leaves it; 0 empties the choice.
    void useBank(quint32 tafsiliId);

protected:
    CheckBookSheets::Bank bank() const override;
    QString bankIndex() const override;
    QString bankName() const override;
    void clearBank() override;
    void startBank() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBank();
    void pickBank(const QString &keyText);

    QLineEdit *Ed_NameAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_ShakhTafsili = nullptr;
    QLineEdit *Ed_NameAcc4_Tafsili = nullptr;
    QLineEdit *Ed_IDAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_Ts4Tafsili_GroupTafsili = nullptr;
    QLineEdit *Ed_IdAcc4_Tafsili = nullptr;
    QLineEdit *Ed_Shakhes4GroupAccTafsili = nullptr;
};
