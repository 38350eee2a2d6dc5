#pragma once

#include "treasury/cheques/CheckBookWindow.h"

class ChequeAccountTools;

// The cheque books of a bank account in a company without detail accounts:
// the bank is a ledger account chosen with the account lookup, with its
// tools (edit, create, turnover) on the bank's edits. The rest is the
// shared cheque-book window.
class TForm_CheckBook : public CheckBookWindow
{
    Q_OBJECT
public:
    TForm_CheckBook(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_CheckBook() override;

    // The bank whose leaves are listed, as the account lookup leaves it.
    void useBank(quint32 accountId);

protected:
    CheckBookSheets::Bank bank() const override;
    QString bankIndex() const override;
    QString bankName() const override;
    void clearBank() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBank();
    void pickBank(const QString &keyText);

    ChequeAccountTools *m_account = nullptr;
    QLabel *Label_CaptWorkerAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
};
