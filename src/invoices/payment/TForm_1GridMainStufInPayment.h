#pragma once

#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

class AccountHub;
class DBGridEh;
class DocumentHeaderRecords;
class QLineEdit;
class QPushButton;

// The picker of the pre-invoices a counter settlement may take ("پشی
// فاکتورها"): the open pre-invoices of a kind between two dates, narrowed by
// one number edit (a pre-invoice number, or the ten-digit barcode printed on
// it). The choice goes to the hub's invoice record with the selection flag
// raised; Esc hands back nothing. Made on first use and kept; every opening
// reloads the list.
class TForm_1GridMainStufInPayment : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 6676;
    static constexpr int kBarcodeDigits = 10;

    TForm_1GridMainStufInPayment(AccountHub &hub, DocumentHeaderRecords &records, QWidget *mainForm,
                                 QWidget *parent = nullptr);

    // Loads the list, places the picker, then shows it modally.
    void showFor(const PaymentPickerShow &request);
    void prepare(const PaymentPickerShow &request);

    // The rows a typed text leaves: a number below ten digits matches the
    // pre-invoice number, a longer one the barcode; empty keeps every row.
    static MemoryTable::RowPredicate filterOf(const MemoryTable &rows, const QString &text);

    // The current row's pre-invoice through the hub's entry, which closes
    // the picker; false on an empty list.
    bool chooseOne();
    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void load(const PaymentPickerShow &request);
    void place(const PaymentPickerShow &request);
    void search();

    AccountHub &m_hub;
    DocumentHeaderRecords &m_records;
    QWidget *m_mainForm;
    MemoryTable m_rows;

    QLineEdit *Ed_Number = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
