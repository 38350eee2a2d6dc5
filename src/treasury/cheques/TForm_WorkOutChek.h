#pragma once

#include "treasury/cheques/ChequeOperationForm.h"
#include "treasury/cheques/PaidOperationChoice.h"

// The paid-cheque operations (caption "عملیات چک پرداختی"): passed by the
// bank (24), returned by the payee (25) and back from passed (20). The user
// chooses the operation and its bank or payee, picks cheques and saves one
// operation document; every cheque moves to its new status and holder with
// a movement row and a voucher pair, all in one transaction. The form is
// always on a new operation: a save prints and starts the next.
class TForm_WorkOutChek : public ChequeOperationForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1012;
    static constexpr int kLayoutCode = 1030300;

    // pickers may be null: the picker then does not open.
    TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_WorkOutChek() override;

    void chooseOperation(int operation) override;
    // A new bank or payee empties the grid.
    void useAccount(quint32 accountId) override;
    bool save() override;

    PaidOperationChoice::PickerFilter pickerFilter() const;

protected:
    // For a variant of the form: the window is built by the variant's own
    // constructor, with its hooks in place.
    TForm_WorkOutChek(AccountHub &hub, HubRecords &records, HubPickers *pickers, const Texts &texts,
                      QWidget *parent);
    // The operation group with a radio button for each operation, the first
    // one checked.
    QWidget *buildOperationRadios(const QString &caption, const QList<int> &operations);
    // Stores the complete lines of a save.
    virtual bool storeLines(const QList<ChequeLine> &lines);

private:
    QWidget *buildOperations() override;
    QList<GridColumn> gridColumns() const override;
    void openPicker(QPoint at) override;
    bool acceptsPicked(const DataSet &cheque) const override;
    AccountHub::PickRequest accountRequest() const override;
    void gridEnter() override;
    bool gridKey(QKeyEvent *key) override;
    bool extraKey(QObject *watched, QKeyEvent *key) override;
    void nextRow();
};
