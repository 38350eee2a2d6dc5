#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The tax work form's controls: seven tabs, one an exchange of the tax
// system, beside the response, error and send areas. The program never
// shows the form; the panel serves the developer. The form wires the
// buttons to its actions.
class TaxDeveloperPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TaxDeveloperPanel(QWidget *parent);

    // 1: the economic-code lookup.
    QPlainTextEdit *Memo4_GET_ECONOMIC_CODE = nullptr;
    QPushButton *Button1 = nullptr;
    // 2: the goods and services list.
    QPlainTextEdit *Memo3 = nullptr;
    QPushButton *Button3 = nullptr;
    // 3: sending an invoice, one typed or a workbook of them.
    QPlainTextEdit *Memo_get_data = nullptr;
    QPlainTextEdit *Memo_token_request = nullptr;
    QPlainTextEdit *Memo_packet = nullptr;
    QPlainTextEdit *Memo_data01 = nullptr;
    QLineEdit *Edit_factordate01 = nullptr;
    QLineEdit *Edit_factorinno01 = nullptr;
    QLineEdit *Ed_TaxID = nullptr;
    QLineEdit *Ed4_TsResultREFERENCE_NUMBER = nullptr;
    QPushButton *Button_send = nullptr;
    QPushButton *Button6 = nullptr;
    // 4: the identity and the workbook's key lists.
    QPlainTextEdit *Memo_PrivateKey = nullptr;
    QLineEdit *Ed_TaxUniqueID = nullptr;
    QPlainTextEdit *Memo_header = nullptr;
    QPlainTextEdit *Memo_body = nullptr;
    // 5: the fiscal memory.
    QPlainTextEdit *Memo_FISCAL_INFORMATION = nullptr;
    QPushButton *Button02 = nullptr;
    // 6: the inquiries.
    QPlainTextEdit *Memo_INQUIRY_BY_REFERENCE_NUMBER = nullptr;
    QPlainTextEdit *Memo_INQUIRY_BY_UID = nullptr;
    QLineEdit *Edit_referenceNumber = nullptr;
    QLineEdit *Edit_uid = nullptr;
    QPushButton *Button_INQUIRY_BY_REFERENCE_NUMBER = nullptr;
    QPushButton *Button5 = nullptr;
    // 7: the last packet.
    QPlainTextEdit *Memo_TaxInvoiceText = nullptr;
    QPlainTextEdit *Memo_TaxNormalText = nullptr;
    QPlainTextEdit *Memo_TaxDataSignature = nullptr;
    // Beside the tabs.
    QPlainTextEdit *Mem_Respons = nullptr;
    QPlainTextEdit *Memo_error = nullptr;
    QPlainTextEdit *Memosend = nullptr;

private:
    QWidget *economicTab();
    QWidget *stuffListTab();
    QWidget *sendTab();
    QWidget *settingsTab();
    QWidget *fiscalTab();
    QWidget *inquiryTab();
    QWidget *outputTab();
    QWidget *areas();
};
