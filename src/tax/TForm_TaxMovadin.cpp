/*
 * Runs the tax-system window: its buttons post lookups, sign inquiries, and send invoices singly
 * or from an Excel workbook. m_client does the requests and holds their results; handlers copy
 * panel input into it, call it, and showAreas() copies its texts back to the panel. An invoice
 * send goes from Button_sendClick() through startTrace() and send() to writeTraceFile(), sharing
 * m_trace and the TaxFactor fields. Button clicks pass through runAction(), which turns a thrown
 * failure into a message box.
 */
#include "tax/TForm_TaxMovadin.h"

#include "platform/widgets/FAMessageDlg.h"
#include "shared/TForm_Pro.h"
#include "tax/TaxAnswerText.h"
#include "tax/TaxDeveloperPanel.h"
#include "tax/TaxRequestTemplates.h"
#include "tax/TaxRs256.h"
#include "tax/TaxSheetSend.h"
#include "tax/TaxSigningTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The shortest folder text a trace file is written into.
constexpr int kShortestFolder = 10;
constexpr int kFiscalTimeoutMs = 50000;
constexpr int kUidTimeoutMs = 5000;

} // namespace

TForm_TaxMovadin::TForm_TaxMovadin(TForm_Pro &pro, QWidget *parent) : QWidget(parent), m_pro(pro)
{
    setObjectName(u"Form_TaxMovadin"_s);
    setWindowTitle(u"سامانه مودیان"_s);
    buildUi();
}

TForm_TaxMovadin::~TForm_TaxMovadin() = default;

// The widget members set here are shortcuts into the panel, so nothing that reads them may run
// before this.
void TForm_TaxMovadin::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_panel = new TaxDeveloperPanel(this);
    layout->addWidget(m_panel);
    m_factorDate = m_panel->Edit_factordate01;
    m_factorInno = m_panel->Edit_factorinno01;
    m_taxId = m_panel->Ed_TaxID;
    m_reference = m_panel->Edit_referenceNumber;
    m_immediateInquiry = m_panel->Ed4_TsResultREFERENCE_NUMBER;
    m_workText = m_panel->Memo_data01;
    m_response = m_panel->Mem_Respons;
    m_errors = m_panel->Memo_error;
    m_sendLog = m_panel->Memosend;
    // Qt does not support exceptions leaving a slot, so a button's action is run inside
    // runAction() instead of being connected directly.
    const auto wire = [this](QPushButton *button, void (TForm_TaxMovadin::*action)()) {
        connect(button, &QPushButton::clicked, this, [this, action] { runAction(action); });
    };
    wire(m_panel->Button1, &TForm_TaxMovadin::Button1Click);
    wire(m_panel->Button3, &TForm_TaxMovadin::Button3Click);
    wire(m_panel->Button_send, &TForm_TaxMovadin::sendFromPanel);
    wire(m_panel->Button6, &TForm_TaxMovadin::Button6Click);
    wire(m_panel->Button02, &TForm_TaxMovadin::Button02Click);
    wire(m_panel->Button_INQUIRY_BY_REFERENCE_NUMBER, &TForm_TaxMovadin::Button_INQUIRY_BY_REFERENCE_NUMBERClick);
    wire(m_panel->Button5, &TForm_TaxMovadin::Button5Click);
    resize(1300, 720);
}

void TForm_TaxMovadin::runAction(void (TForm_TaxMovadin::*action)())
{
    try {
        (this->*action)();
    } catch (const std::exception &error) {
        // Filled before the box opens, so the panel already shows what the client gathered up to
        // the failure.
        showAreas();
        FAMessageDlgShow(QString::fromUtf8(error.what()), u"خطا"_s, u"بازگشت"_s, QString(), mtError,
                         MsgDlgButtons::Ok, 1, true, true);
    }
}

// Copies only fields that are not blank. Emptying a field later does not undo an earlier copy: the
// client keeps the last value it was given.
void TForm_TaxMovadin::takePanelIdentity()
{
    if (!m_panel->Ed_TaxUniqueID->text().trimmed().isEmpty())
        m_client.TaxUniqueID = m_panel->Ed_TaxUniqueID->text().trimmed();
    if (!m_panel->Memo_PrivateKey->toPlainText().trimmed().isEmpty())
        m_client.TaxPrivateKeyInp = m_panel->Memo_PrivateKey->toPlainText().trimmed();
}

// Replaces the whole response area with the formatted answer. Without an answer the old response
// stays, but the areas are still refreshed, since the client's other texts may have changed.
void TForm_TaxMovadin::replaceResponse(const std::optional<QByteArray> &answer)
{
    if (answer)
        m_client.responseArea = {TaxAnswerText::FormatXmlJsonText(u"JSON"_s, QString::fromUtf8(*answer)).trimmed()};
    showAreas();
}

void TForm_TaxMovadin::Button1Click()
{
    takeIdentity();
    // Posts to productionBaseUrl, not to the base URL that takeIdentity() copied from the
    // settings.
    replaceResponse(m_client.post(m_client.productionBaseUrl, u"req/api/tsp/sync/GET_ECONOMIC_CODE_INFORMATION"_s,
                                  m_panel->Memo4_GET_ECONOMIC_CODE->toPlainText().trimmed(), 0,
                                  TaxClient::Auth::Lookup));
}

void TForm_TaxMovadin::Button3Click()
{
    takeIdentity();
    replaceResponse(m_client.post(m_client.baseUrl, u"req/api/tsp/sync/GET_SERVICE_STUFF_LIST"_s,
                                  m_panel->Memo3->toPlainText().trimmed(), 0, TaxClient::Auth::None));
}

void TForm_TaxMovadin::Button02Click()
{
    takeIdentity();
    takePanelIdentity();
    // The signed text below includes the token and the server timestamp, so both calls must come
    // before the signature is made.
    m_client.GetToken();
    m_client.GetServerInformation();
    // Trimmed once and used for both the signed text and the request body, so the two carry the
    // same id.
    const QString memoryId = m_client.TaxUniqueID.trimmed();
    const QString signature = TaxRs256::SignRs256(
        TaxSigningTexts::fiscalInformation(m_client.TaxToken, memoryId, m_client.TaxServerTimestamp).toUtf8(),
        m_client.TaxPrivateKeyInp);
    const QString body = TaxRequestTemplates::fill(m_panel->Memo_FISCAL_INFORMATION->toPlainText(),
                                                   {{u"sine_"_s, signature}, {u"fiscalId_"_s, memoryId}});
    const std::optional<QByteArray> answer = m_client.post(m_client.baseUrl,
                                                           u"req/api/self-tsp/sync/GET_FISCAL_INFORMATION"_s, body,
                                                           kFiscalTimeoutMs, TaxClient::Auth::Bearer);
    // Appended, unlike in replaceResponse(), so what the response area already holds stays above
    // this answer.
    if (answer)
        m_client.responseArea.append(TaxAnswerText::FormatXmlJsonText(u"JSON"_s, QString::fromUtf8(*answer)));
    showAreas();
}

void TForm_TaxMovadin::Button5Click()
{
    takeIdentity();
    takePanelIdentity();
    m_client.GetToken();
    m_client.GetServerInformation();
    const QString memoryId = m_client.TaxUniqueID.trimmed();
    // The uid is part of the signed text as well as the body, so both must use this one trimmed
    // value.
    const QString uid = m_panel->Edit_uid->text().trimmed();
    const QString signature = TaxRs256::SignRs256(
        TaxSigningTexts::inquiryByUid(m_client.TaxToken, memoryId, uid, m_client.TaxServerTimestamp).toUtf8(),
        m_client.TaxPrivateKeyInp);
    const QString body = TaxRequestTemplates::fill(
        TaxRequestTemplates::inquiryByUid(), {{u"sine_"_s, signature}, {u"fiscalId_"_s, memoryId}, {u"uid_"_s, uid}});
    replaceResponse(m_client.post(m_client.baseUrl, u"req/api/self-tsp/sync/INQUIRY_BY_UID"_s, body, kUidTimeoutMs,
                                  TaxClient::Auth::Bearer, true));
}

void TForm_TaxMovadin::sendFromPanel()
{
    // Button_sendClick() does not read the identity fields itself, so they are taken here first.
    // Callers that go to it directly send with the identity the client already holds.
    takePanelIdentity();
    Button_sendClick();
}

void TForm_TaxMovadin::Button6Click()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_pro.DetailsApp.Folder4Export,
                                                      u"Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    takePanelIdentity();
    const QString failed = sendWorkbook(path);
    // The text goes out as UTF-8 and runAction() reads it back as UTF-8, so Persian wording
    // survives the trip through the exception.
    if (!failed.isEmpty())
        throw std::runtime_error(failed.toStdString());
}

// Sends workbook invoices by the same path as the send button: the built text is put into the work
// text field, and Button_sendClick() reads it from there.
QString TForm_TaxMovadin::sendWorkbook(const QString &path)
{
    return TaxSheetSend::run(path, [this](const TaxSheetInvoice::Built &invoice) {
        TaxFactorInno = invoice.factorInno;
        if (!invoice.factorDate.isEmpty())
            TaxFactorDate = invoice.factorDate;
        m_workText->setPlainText(invoice.text);
        // Emptied first, so the answer of the invoice before cannot be returned as the answer for
        // this one.
        m_client.TaxInquiryAnswer.clear();
        Button_sendClick();
        return m_client.TaxInquiryAnswer;
    });
}

void TForm_TaxMovadin::showEvent(QShowEvent *event)
{
    // Set on each show event, so a flag given through setImmediateInquiry() before the window
    // appears is overwritten.
    m_immediateInquiry->setText(u"11"_s);
    QWidget::showEvent(event);
}

QString TForm_TaxMovadin::taxIdText() const
{
    return m_taxId->text();
}

QString TForm_TaxMovadin::referenceNumber() const
{
    return m_reference->text();
}

void TForm_TaxMovadin::setReferenceNumber(const QString &text)
{
    m_reference->setText(text);
}

void TForm_TaxMovadin::setImmediateInquiry(const QString &flag)
{
    m_immediateInquiry->setText(flag);
}

void TForm_TaxMovadin::clearLastSend()
{
    m_taxId->clear();
    m_reference->clear();
}

void TForm_TaxMovadin::takeIdentity()
{
    m_client.baseUrl = m_pro.DetailsApp.Employer2_TaxURLBase;
}

void TForm_TaxMovadin::addTrace(const QString &line)
{
    m_trace.append(line);
    if (traceLine)
        traceLine(line);
}

void TForm_TaxMovadin::startTrace(bool withReferences)
{
    // Starts empty, so the trace holds a single send and not the ones before it.
    m_trace.clear();
    addTrace(u"TaxFactorDate: "_s + TaxFactorDate);
    addTrace(u"TaxFactorInno: "_s + TaxFactorInno);
    if (withReferences) {
        addTrace(u"RefrenceIdMain: "_s + RefrenceIdMain);
        addTrace(u"RefrenceId_WokInput: "_s + RefrenceId_WokInput);
    }
}

void TForm_TaxMovadin::showAreas()
{
    m_response->setPlainText(m_client.responseArea.join(u'\n'));
    m_errors->setPlainText(m_client.errorArea.join(u'\n'));
    m_sendLog->setPlainText(m_client.sendLog.join(u'\n'));
    m_panel->Memo_TaxInvoiceText->setPlainText(m_client.packet.TaxInvoiceText);
    m_panel->Memo_TaxNormalText->setPlainText(m_client.packet.TaxNormalText);
    m_panel->Memo_TaxDataSignature->setPlainText(m_client.packet.TaxDataSignature);
}

void TForm_TaxMovadin::send(bool inquire)
{
    takeIdentity();
    QStringList lines;
    try {
        const QString reference =
            m_client.sendInvoice({StrMemo4WorkData, TaxFactorDate, TaxFactorInno}, lines);
        // Shown before the inquiry, so the tax id and reference number of a sent invoice stay on
        // the panel if the inquiry then throws.
        m_taxId->setText(m_client.packet.TaxIdText);
        // Takes over the number the packet carries, which the trace file name is later built from.
        TaxFactorInno = m_client.packet.TaxFactorInno;
        m_reference->setText(reference);
        for (const QString &line : std::as_const(lines))
            addTrace(line);
        if (inquire)
            m_client.inquireByReferenceNumber(reference);
    } catch (...) {
        for (const QString &line : std::as_const(lines))
            addTrace(line);
        showAreas();
        throw;
    }
    showAreas();
}

// Sends what StrMemo4WorkData, TaxFactorDate and TaxFactorInno already hold, so the caller must
// set them first. It always inquires, reads no input fields and writes no trace file. The returned
// text is always empty; a failure comes out as an exception.
QString TForm_TaxMovadin::PRO_TaxSendFactore_NormalEnqueue()
{
    startTrace(false);
    send(true);
    return QString();
}

void TForm_TaxMovadin::Button_sendClick()
{
    const QString flag = m_immediateInquiry->text().trimmed();
    m_immediateInquiry->setText(flag);
    StrMemo4WorkData = m_workText->toPlainText();
    // An empty field leaves the earlier value in place, which lets the date and number set by
    // sendWorkbook() reach the send.
    if (!m_factorDate->text().isEmpty())
        TaxFactorDate = m_factorDate->text();
    if (!m_factorInno->text().isEmpty())
        TaxFactorInno = m_factorInno->text();
    startTrace(true);
    try {
        // Only the exact text 11 asks for the inquiry: " 11 " is trimmed and counts, while "1"
        // sends without it.
        send(flag == u"11"_s);
    } catch (...) {
        // The trace is written for a failed send too, before the failure goes on to the caller.
        writeTraceFile();
        throw;
    }
    writeTraceFile();
}

void TForm_TaxMovadin::Button_INQUIRY_BY_REFERENCE_NUMBERClick()
{
    takeIdentity();
    try {
        m_client.inquireByReferenceNumber(m_reference->text());
    } catch (...) {
        showAreas();
        traceFolder();
        throw;
    }
    showAreas();
    traceFolder();
}

QString TForm_TaxMovadin::traceFolder()
{
    const TAppDetail &app = m_pro.DetailsApp;
    // No separator is put after Folder4Export, so it has to end with one: "D:/Out/", unit 7 and
    // year 3 give "D:/Out/TaxMovadian7 -Financial Period 3/".
    const QString folder = app.Folder4Export + u"TaxMovadian"_s + m_pro.Detail4Sql.IDUnit_Co
                           + u" -Financial Period "_s + QString::number(app.YearsShowingID) + u'/';
    if (!QDir().mkpath(folder)) {
        m_pro.reportError(u"The folder of the tax trace files cannot be made: "_s + folder, u"TaxMovadian"_s);
        return QString();
    }
    return folder;
}

QString TForm_TaxMovadin::traceFileName(const QString &folder, const QTime &now) const
{
    const TAppDetail &app = m_pro.DetailsApp;
    // With Tarikh_Main 1403/05/12 at 09:05:07 the name ends in " -14030512-090507.txt"; an invalid
    // time gives 010101 in place of the clock digits.
    const QString time = now.isValid() ? now.toString(u"hhmmss"_s) : u"010101"_s;
    QString name = app.Employer2_TaxMemID + u"-Send_"_s + TaxID_Input + u"- IdMn"_s + TaxFactorInno + u" -IdWk"_s
                   + TaxId_WokInput + u" -"_s + QString(app.Tarikh_Main).remove(u'/') + u'-' + time + u".txt"_s;
    // Only the name is cleaned, because the folder's own slashes must stay.
    return folder + safeFileName(name);
}

// A slash inside an id would be read as a subfolder that does not exist, so "12/5\7" becomes
// "12_5_7".
QString TForm_TaxMovadin::safeFileName(QString name)
{
    return name.replace(u'/', u'_').replace(u'\\', u'_');
}

void TForm_TaxMovadin::writeTraceFile()
{
    const QString folder = traceFolder();
    // A folder that was made contains the 11 letters of TaxMovadian and passes this limit of 10.
    // What stops here is the empty text of a failed traceFolder(), which has already reported the
    // failure.
    if (folder.size() <= kShortestFolder)
        return;
    QFile file(traceFileName(folder, QTime::currentTime()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((m_trace.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()) < 0)
        m_pro.reportError(u"The tax trace file cannot be written: "_s + file.errorString(), u"TaxMovadian"_s);
}
