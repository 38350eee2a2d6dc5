#pragma once

#include "treasury/cheques/TForm_WorkOutChek.h"

class QLineEdit;

// The paid-cheque operation document of the detail-account mode (caption
// "عملیات چک پرداختی"): clearing (24) or taking a clearing back (20) for a
// batch of paid cheques of one bank, the bank being a detail account under
// the banks' ledger account. The cheques come from the hub's cheque picker;
// the save writes the operation header through the document engine and the
// database's cheque-operation procedure moves the cheques and posts their
// voucher, all in one transaction. The form only makes new documents: a
// save prints and starts the next.
class TForm_WorkOutChekNew : public TForm_WorkOutChek
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1012;
    static constexpr int kBanksRole = 1150;   // the banks' ledger account

    // pickers may be null: the pickers then do not open.
    TForm_WorkOutChekNew(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_WorkOutChekNew() override;

    // The bank: a detail account under the banks' ledger account. Another
    // bank than before empties the grid.
    void useBank(qint64 detailId, const QString &code, const QString &name);
    qint64 banksLedger() const;

    // The picker's filters: the status of the operation's cheques, the
    // banks' ledger account and the chosen bank, the date ranges.
    struct PickerFilter : PaidOperationChoice::PickerFilter
    {
        qint64 bankDetail = 0;   // IdTafsili4OutChek
    };
    PickerFilter detailPickerFilter() const;
    // The cheque lines of the grid in grid order, each followed by a comma,
    // as the operation procedure takes them.
    QString idList() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildOperations() override;
    QList<QLineEdit *> extraHidden() override;
    void openPicker(QPoint at) override;
    bool extraKey(QObject *watched, QKeyEvent *key) override;
    bool rangeKey(QObject *watched, QKeyEvent *key);
    bool storeLines(const QList<ChequeLine> &lines) override;
    void readBanksLedger();
    void pickBank(const QString &keyText);
    void bankTool(int action);

    QLineEdit *Ed_IDAcc4_GroupTafsiliBank = nullptr;
    QLineEdit *Ed_NameAcc4_GroupTafsiliBank = nullptr;
    QLineEdit *Ed_Ts4Tafsili_GroupTafsiliBank = nullptr;
};
