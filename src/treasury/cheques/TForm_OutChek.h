#pragma once

#include "treasury/cheques/ChequeEntryForm.h"
#include "treasury/cheques/PaidEntryRows.h"
#include "treasury/cheques/PaidEntrySave.h"

// The paid-cheque document (kind 2, caption "پرداخت چک"): cheques the
// company writes on one of its bank accounts on one date. Choosing the bank
// offers every usable leaf of its cheque books as a row; the user fills the
// leaves he writes with due date, receiver, amount, comment and the row's
// cost centre and project. A save keeps the filled rows as cheques not
// passed, posts per cheque the receiver against the notes-payable account
// of the chosen type and records the leaves as used, in one transaction.
// A cleared cheque's row is read-only and locks the date, type and options;
// a stored document keeps its bank.
class TForm_OutChek : public ChequeEntryForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1030100;

    TForm_OutChek(AccountHub &hub, HubRecords &records, QWidget *parent = nullptr);
    ~TForm_OutChek() override;

    // The print of the document's cheques on the cheque form; unset prints
    // nothing.
    void setChequePrint(std::function<void(qint64 headerId)> print) { m_chequePrint = std::move(print); }

    qint64 headerId() const { return m_header.headerId; }
    qint64 voucherId() const { return m_header.voucherId; }

    bool save() override;

protected:
    // detailMode: the window of a company that keeps detail accounts, whose
    // bank is a ledger account with its floating detail account, whose
    // receivers take detail accounts and whose voucher the database builds.
    TForm_OutChek(AccountHub &hub, HubRecords &records, bool detailMode, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;

private:
    void addButtons(QHBoxLayout *row) override;
    void load() override;
    bool gridKey(QKeyEvent *key) override;
    bool accountLocked() const override;
    void afterAccountPicked() override;
    void afterCommand() override;
    QWidget *afterDetailAccountPicked() override;
    void setUpGrid();
    void bindColumns();
    void loadRows(qint64 headerId);
    void bankChanged();
    void followCurrentRow();
    bool columnShown(const QString &field) const;
    bool enterKey(const QString &field);
    void endRow();
    void nextRowDueDate();
    void afterCentre(int group);
    void pickReceiver(const QString &keyText);
    // The receiver's detail account (detail-account mode).
    void pickReceiverTafsili(const QString &keyText);
    // The picker a column opens: 0 none, 1 the receiver, 2 its detail account.
    int receiverPickerOf(const QString &field) const;
    void showDefaultBank();
    void removeRow();
    // Group 7 the cost centre, 6 the project.
    void pickCentre(int group);
    void openPickerOf(const QString &field, const QString &keyText);
    // The current row's receiver, 0 without one.
    quint32 rowReceiver() const;
    bool checkRows(MemoryTable &rows);
    void printCheques();

    std::function<void(qint64)> m_chequePrint;
    PaidEntryHeader m_header;
    PaidEntryRows m_rows;
    bool m_loading = false;
    // The columns in grid order; Enter and Right walk them.
    QStringList m_order;
    // A new document has been offered its bank's leaves.
    bool m_leavesOffered = false;

    QPushButton *Bit_PrintCheckSayd = nullptr;
};
