#pragma once

#include "treasury/cheques/lists/ChequeGroupOperationPanel.h"

// The group operations of the paid-cheque list: the ticked cheques are
// cleared, returned from their receivers or taken back to not cleared, one
// operation document per cheque, each with the header account of its
// operation (the drawing bank, or the receiver for a return). A document
// that fails is reported and the run goes on with the next cheque. Rows
// without a receiver do not come over. The detail-account variant names the
// header's detail account and lets the company's cheque procedure write
// each document's line and voucher pair.
class PaidChequeOperationPanel : public ChequeGroupOperationPanel
{
    Q_OBJECT
public:
    PaidChequeOperationPanel(const ChequePanelServices &services, bool detail, QWidget *parent = nullptr);
    ~PaidChequeOperationPanel() override;

    void chooseOperation(int operation) override;

protected:
    bool takes(const DataSet &rows, int row) const override;
    void opened() override;
    bool runPasses() override;
    void keyPressEvent(QKeyEvent *event) override;
    // The engine's date keys go back and forth to the paper number.
    QWidget *beforeDate() const override;

private:
    QWidget *buildOperations();

    QLineEdit *Ed_WorkIDAcc_4MemTb = nullptr;
    QLineEdit *Ed_WorkNameAcc_4MemTb = nullptr;
};
