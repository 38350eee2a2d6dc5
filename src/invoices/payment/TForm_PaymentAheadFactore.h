#pragma once

#include "invoices/payment/PreInvoicePaymentAmounts.h"
#include "invoices/payment/PreInvoicePaymentServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <optional>

class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
struct FinalSaveRequest;

// The settlement of sale pre-invoices at the counter ("پرداخت فاکتور "): the
// cashier picks the customer's pre-invoices, enters what is paid in cash and
// by card reader and saves one payment document (kind 601). The document
// engine turns every settled pre-invoice into a sale invoice and moves the
// stock; the form writes the settlement's voucher. Created once and kept;
// every showing starts a new payment.
class TForm_PaymentAheadFactore : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 601;
    static constexpr int kPreInvoiceKind = 62;
    static constexpr int kFormCode = 6001;

    explicit TForm_PaymentAheadFactore(PreInvoicePaymentServices services, QWidget *parent = nullptr);

    static QString className() { return QStringLiteral("TForm_PaymentAheadFactore"); }

    // PaymentWorkStuffDetails
    struct Details
    {
        qint32 Id_InputDoc = kKind;
        quint32 IDMain_4WorkPayment_OnIt = 0;
        quint32 IDMnDoc_4WorkPayment_OnIt = 0;
        bool Ts_4NewPayment = true;
    };
    // Details4DocPayment: the row kinds of the payment methods.
    struct MethodKinds
    {
        int ID_InputDoc_4Cash = 101;
        int ID_InputDoc_4Chec = 3;
        int ID_InputDoc_4Bank = 51;
    };
    const Details &details() const { return PaymentWorkStuffDetails; }
    MemoryTable &rows() { return *MemTable_Payment; }

    // Takes the header the picker handed over into the current row, unless
    // it is settled here already.
    void choosePreInvoice();
    // F5: checks, then the save through the document engine.
    bool save();
    // F11: the payment last saved.
    void print();
    PreInvoicePaymentAmounts amounts() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QLineEdit *amountEdit(const char *name, QLabel *&words, const char *wordsName);
    void startPayment();
    void resetAmounts();
    void openRows(quint32 payment);
    void appendEmptyRow();
    void openPicker();
    bool gridKey(const QKeyEvent *key);
    void moveDown();
    void deleteRow();
    std::optional<qint64> invoiceTotal() const;
    void showTotals();
    void transferRemainder(QLineEdit *edit);
    bool passesSaveChecks();
    bool accountsExist();
    void fillRequest(FinalSaveRequest &r);
    void writeRow(const MemoryTable::Change &change);
    bool writeVoucher(qint64 payment, qint64 voucher);
    void error(const QString &text);

    PreInvoicePaymentServices m_services;
    Details PaymentWorkStuffDetails;
    MethodKinds Details4DocPayment;
    std::unique_ptr<MemoryTable> MemTable_Payment;

    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    DBGridEh *DBGrid_Payment = nullptr;
    QLineEdit *Ed_FeeCash = nullptr;
    QLineEdit *Ed_FeeChec = nullptr;
    QLineEdit *Ed_FeeBank = nullptr;
    QLabel *Label_AlphaCash = nullptr;
    QLabel *Label_AlphaChec = nullptr;
    QLabel *Label_AlphaBank = nullptr;
    QLabel *Label_AlphaRemain = nullptr;
    QLabel *Label_FeeRemain = nullptr;
    QLabel *Label_AlphaPaid = nullptr;
    QLabel *Label_FeePaid = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Close = nullptr;
};
