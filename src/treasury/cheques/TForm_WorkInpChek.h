#pragma once

#include "treasury/cheques/ChequeOperationForm.h"
#include "treasury/cheques/ReceivedOperationChoice.h"

// The received-cheque operations (caption "عملیات چک دریافتی"): the user
// chooses one of seven operations and its account, picks cheques with the
// cheque picker and saves one operation document; every cheque moves to
// its new status and holder with a movement row and a voucher pair. The
// form is always on a new operation: a save prints and starts the next.
class TForm_WorkInpChek : public ChequeOperationForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1013;
    static constexpr int kLayoutCode = 1030700;

    // pickers may be null: the picker then does not open.
    TForm_WorkInpChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_WorkInpChek() override;

    void chooseOperation(int operation) override;
    bool save() override;

    ReceivedOperationChoice::PickerFilter pickerFilter() const;

private:
    QWidget *buildOperations() override;
    QWidget *buildExtras() override;
    QList<GridColumn> gridColumns() const override;
    QList<QLineEdit *> extraHidden() override;
    void clearExtras() override;
    void openPicker(QPoint at) override;
    void linesChanged() override;
    AccountHub::PickRequest accountRequest() const override;
    void completeHeader(ChequeOperationHeader &h) const override;
    void gridEnter() override;
    bool gridKey(QKeyEvent *key) override;
    bool extraKey(QObject *watched, QKeyEvent *key) override;
    bool centreKey(QLineEdit *name, QKeyEvent *key);

    QCheckBox *RzCheck_CostCentral = nullptr;
    QLineEdit *Ed_NameCostCentral = nullptr;
    QCheckBox *RzCheck_ProjectCentral = nullptr;
    QLineEdit *Ed_NameProjectCentral = nullptr;
    QLineEdit *Ed_IdCostCentral = nullptr;
    QLineEdit *Ed_IdProjectCentral = nullptr;
    QLineEdit *Ed_CostCentral = nullptr;
    QLineEdit *Ed_ProjectCentral = nullptr;
};
