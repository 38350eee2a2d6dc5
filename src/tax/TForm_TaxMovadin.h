#pragma once

#include "tax/TaxClient.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class TForm_Pro;
class TaxDeveloperPanel;

// The tax system's work form: made once after login and not shown to users.
// Its edits and memos hold the working values of the current exchange and
// its client the token, the server's key and the last timestamp. The
// invoice list and the lookups call it as a component; in developer mode
// its panel runs each exchange by hand.
class TForm_TaxMovadin : public QWidget
{
    Q_OBJECT

public:
    explicit TForm_TaxMovadin(TForm_Pro &pro, QWidget *parent = nullptr);
    ~TForm_TaxMovadin() override;

    TaxClient &client() { return m_client; }
    TForm_Pro &pro() { return m_pro; }
    // A line for the main form's trace list.
    std::function<void(const QString &)> traceLine;

    // The invoice of the current send.
    QString StrMemo4WorkData;
    QString TaxFactorDate;
    QString TaxFactorInno;
    QString TaxId_WokInput;
    QString TaxID_Input;
    QString RefrenceIdMain;
    QString RefrenceId_WokInput;

    // Sends StrMemo4WorkData and inquires at once; answers an empty text.
    // Afterwards Ed_TaxID holds the tax id and Edit_referenceNumber the
    // reference number (empty when refused). Failures throw.
    QString PRO_TaxSendFactore_NormalEnqueue();
    // Sends the work text, inquires when the immediate-inquiry flag is
    // "11" and writes the trace file. Failures throw.
    void Button_sendClick();
    // Inquires the reference number of Edit_referenceNumber.
    void Button_INQUIRY_BY_REFERENCE_NUMBERClick();

    // The developer panel's exchanges; each records its answer in the
    // areas, and failures throw (the panel's buttons show them in a box).
    // The economic-code template as typed, to the production address.
    void Button1Click();
    // The goods and services list, unsigned.
    void Button3Click();
    // The fiscal memory with the identity of the settings tab.
    void Button02Click();
    // The inquiry by the uid of its edit.
    void Button5Click();
    // Asks for a workbook and sends it (sendWorkbook).
    void Button6Click();
    // Each sheet of the workbook sent as one invoice, its inquiry answer
    // written into the sheet's A1; empty when all went, else why not.
    QString sendWorkbook(const QString &path);

    // The tax id and reference number of the last send, the flag.
    QString taxIdText() const;
    QString referenceNumber() const;
    void setReferenceNumber(const QString &text);
    void setImmediateInquiry(const QString &flag);
    void clearLastSend();
    // The lines of the last send, as its trace file holds them.
    const QStringList &traceList() const { return m_trace; }

    // The folder of the send's trace files; empty when it cannot be made
    // (reported without a box).
    QString traceFolder();
    QString traceFileName(const QString &folder, const QTime &now) const;
    // A file name of the export folder from parts the profile and the
    // list give: none of them may lead elsewhere.
    static QString safeFileName(QString name);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void runAction(void (TForm_TaxMovadin::*action)());
    // The settings tab's memory id and key, where typed, for the exchanges
    // started from the panel.
    void takePanelIdentity();
    void sendFromPanel();
    // The formatted answer in place of the response area.
    void replaceResponse(const std::optional<QByteArray> &answer);
    void takeIdentity();
    void startTrace(bool withReferences);
    void addTrace(const QString &line);
    // Sends StrMemo4WorkData and inquires when asked.
    void send(bool inquire);
    void showAreas();
    void writeTraceFile();

    TForm_Pro &m_pro;
    TaxClient m_client;
    TaxDeveloperPanel *m_panel = nullptr;
    QStringList m_trace;
    QPlainTextEdit *m_response = nullptr;
    QPlainTextEdit *m_errors = nullptr;
    QPlainTextEdit *m_sendLog = nullptr;
    QPlainTextEdit *m_workText = nullptr;
    QLineEdit *m_factorDate = nullptr;
    QLineEdit *m_factorInno = nullptr;
    QLineEdit *m_taxId = nullptr;
    QLineEdit *m_reference = nullptr;
    QLineEdit *m_immediateInquiry = nullptr;
};
