#pragma once

#include "tax/TaxClient.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class TForm_Pro;

// The tax system's work form: made once after login and never shown. Its
// edits and memos hold the working values of the current exchange and its
// client the token, the server's key and the last timestamp. The invoice
// list and the lookups call it as a component.
class TForm_TaxMovadin : public QWidget
{
    Q_OBJECT

public:
    explicit TForm_TaxMovadin(TForm_Pro &pro, QWidget *parent = nullptr);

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
    void takeIdentity();
    void startTrace(bool withReferences);
    void addTrace(const QString &line);
    // Sends StrMemo4WorkData and inquires when asked.
    void send(bool inquire);
    void showAreas();
    void writeTraceFile();

    TForm_Pro &m_pro;
    TaxClient m_client;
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
