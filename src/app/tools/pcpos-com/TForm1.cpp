/*
 * Exercises a PC-POS library from a tabbed window whose result panel stands beside the pages. Most
 * operation buttons go through fullRun, which makes a new factory and result, applies the media
 * and time-out boxes, performs the one call passed in and copies the answer into the boxes. Send
 * Amount differs: it continues on the factory left in PosFactory by an earlier button. PosFactory
 * and PosResult are thus the state carried from one click to the next, and guarded turns an error
 * in a run into a message box.
 */
#include "TForm1.h"

#include "platform/devices/PcPosPrintData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace kpx2207 {

namespace {

using Field = QString (IPosResult::*)() const;

// The result panel, in its order, with the result property each shows.
const struct
{
    // Becomes the object name of the edit, not a text the user sees.
    const char *name;
    const char *label;
    // Pointer to a const getter; resultView calls it on the current result, so a new row needs no
    // code of its own there.
    Field field;
} kResultEdits[] = {
    {"edt_Pres_Mainamount", "Main Amount:", &IPosResult::ReqAmount},
    {"edt_Pres_AffectedAmount", "Affected Amount:", &IPosResult::AffectiveAmount},
    {"edt_Pres_TotalAmount", "Total Amount:", &IPosResult::PaidAmount},
    {"edt_Pres_SubAmount", "Subsidise Amount:", &IPosResult::SubsidiseAmount},
    {"edt_Pres_rescode", "Response Code:", &IPosResult::ResponseCode},
    {"edt_Pres_ResDesc", "Message:", &IPosResult::ResponseDescription},
    {"edt_Pres_Terminal", "Terminal ID:", &IPosResult::TerminalId},
    {"edt_Pres_posver", "Pos Version:", &IPosResult::POS_Version},
    {"edt_Pres_Trace", "Trace Number:", &IPosResult::TraceNumber},
    {"edt_Pres_Serial", "Serial ID:", &IPosResult::SerialId},
    {"edt_Pres_RRN", "RRN:", &IPosResult::RRN},
    {"edt_Pres_trDate", "Transaction Date:", &IPosResult::TxnDate},
    {"edt_Pres_mask", "Card Number Mask:", &IPosResult::CardNumberMask},
    {"edt_Pres_hash", "Card number Hash:", &IPosResult::CardNumberHash_Sha1},
};

// Sets an object name besides the text, so the box can be found by name through Qt, for example
// with findChild.
QLineEdit *lineEdit(const char *name, const QString &text, QWidget *parent)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPlainTextEdit *textEdit(const char *name, const QString &text, QWidget *parent)
{
    auto *e = new QPlainTextEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    // Keeps the multi-line box at 70 pixels at most; longer text scrolls.
    e->setMaximumHeight(70);
    return e;
}

} // namespace

TForm1::TForm1(PcPosComponentLoader components, QWidget *parent)
    : QWidget(parent, Qt::Window), m_components(std::move(components))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tester KPX2207 ComVisible"_s);
    setLayoutDirection(Qt::LeftToRight);
    buildUi();
    resize(893, 700);
}

TForm1::~TForm1() = default;

// Makes the button a child of the form at first; the layout it is put in moves it to the page that
// owns that layout. A null run leaves the click unconnected, which lets a caller connect something
// else, as the Exit button does with close.
QPushButton *TForm1::button(const QString &name, const QString &caption, void (TForm1::*run)())
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    if (run)
        connect(b, &QPushButton::clicked, this, run);
    return b;
}

void TForm1::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *middle = new QHBoxLayout;
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    // The pages are created as children of the form and handed over to the tab widget here.
    pages->addTab(buildConfigurationPage(), u"Configurations"_s);
    pages->addTab(buildPurchasePage(), u"Purchase"_s);
    pages->addTab(buildPaymentServicePage(), u"PaymentService"_s);
    middle->addWidget(pages, 3);
    middle->addWidget(buildResultPanel(), 2);
    layout->addLayout(middle, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(button(u"btn_Dispose"_s, u"Reset"_s, &TForm1::btn_DisposeClick));
    QPushButton *exit = button(u"btn_Exit"_s, u"Exit"_s, nullptr);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(exit);
    layout->addLayout(bottom);
}

QWidget *TForm1::buildResultPanel()
{
    auto *panel = new QGroupBox(u"Result"_s, this);
    auto *form = new QFormLayout(panel);
    // Loops over m_result but also indexes kResultEdits, so the two must have the same length, now
    // 14. A row added to the table needs the array size in the header raised with it.
    for (size_t i = 0; i < m_result.size(); ++i) {
        m_result[i] = lineEdit(kResultEdits[i].name, QString(), panel);
        form->addRow(QString::fromLatin1(kResultEdits[i].label), m_result[i]);
    }
    return panel;
}

// The account, language and sync choices, the account radios and the
// operations list are shown as the library's tester has them; they do
// nothing.
QWidget *TForm1::buildConfigurationPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    cmb_Conf_Mediatype = new QComboBox(page);
    cmb_Conf_Mediatype->setObjectName(u"cmb_Conf_Mediatype"_s);
    // Typing is allowed, but connection compares the text exactly: "COM" and "Network" count,
    // "com" does not.
    cmb_Conf_Mediatype->setEditable(true);
    cmb_Conf_Mediatype->addItems({u"COM"_s, u"Network"_s});
    form->addRow(u"Media Type:"_s, cmb_Conf_Mediatype);
    cmb_Conf_SerialPort = new QComboBox(page);
    cmb_Conf_SerialPort->setObjectName(u"cmb_Conf_SerialPort"_s);
    cmb_Conf_SerialPort->setEditable(true);
    // The ports are read once, while the page is built. One plugged in later is not listed, but
    // its name can be typed because the box is editable.
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        cmb_Conf_SerialPort->addItem(port.portName());
    form->addRow(u"Port Name:"_s, cmb_Conf_SerialPort);
    edt_Conf_TimeOut = lineEdit("edt_Conf_TimeOut", u"10"_s, page);
    form->addRow(u"Time Out:"_s, edt_Conf_TimeOut);
    edt_Conf_Terminal = lineEdit("edt_Conf_Terminal", QString(), page);
    form->addRow(u"Terminal ID:"_s, edt_Conf_Terminal);
    edt_Conf_PosIP = lineEdit("edt_Conf_PosIP", u"192.168.1.100"_s, page);
    form->addRow(u"POS IP:"_s, edt_Conf_PosIP);
    for (const auto &[label, items] : {std::pair{u"Account Type:"_s, QStringList{u"Single"_s, u"Multiple"_s}},
                                       std::pair{u"Response Language:"_s, QStringList{u"Persian"_s, u"English"_s}},
                                       std::pair{u"Sync Type:"_s, QStringList{u"Sync"_s, u"Async"_s}}}) {
        auto *choice = new QComboBox(page);
        choice->addItems(items);
        form->addRow(label, choice);
    }
    auto *accounts = new QHBoxLayout;
    auto *single = new QRadioButton(u"Single Account"_s, page);
    single->setChecked(true);
    accounts->addWidget(single);
    accounts->addWidget(new QRadioButton(u"Multiple Account"_s, page));
    form->addRow(accounts);
    auto *operations = new QListWidget(page);
    operations->setMaximumHeight(70);
    form->addRow(u"Operations:"_s, operations);
    form->addRow(button(u"btn_GetAuthorizedOperations"_s, u"Get Authorized Operations"_s, nullptr));
    auto *echo = new QHBoxLayout;
    echo->addWidget(button(u"btn_ConnTest"_s, u"Connection"_s, &TForm1::btn_ConnTestClick));
    echo->addWidget(button(u"btn_GetTerminal"_s, u"Terminal"_s, &TForm1::btn_GetTerminalClick));
    form->addRow(echo);
    return page;
}

QWidget *TForm1::buildPurchasePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *start = new QHBoxLayout;
    start->addWidget(button(u"btn_pur_StartTransaction"_s, u"Start"_s, &TForm1::btn_pur_StartTransactionClick));
    start->addWidget(button(u"btn_pur_GetNatCod"_s, u"Get National Code"_s, &TForm1::btn_pur_GetNatCodClick));
    layout->addLayout(start);
    auto *card = new QGroupBox(u"Card"_s, page);
    auto *cardForm = new QFormLayout(card);
    edt_Pur_Pan = lineEdit("edt_Pur_Pan", QString(), card);
    cardForm->addRow(u"PAN:"_s, edt_Pur_Pan);
    edt_Pur_SHA1 = lineEdit("edt_Pur_SHA1", QString(), card);
    cardForm->addRow(u"Hash Pan(SHA1):"_s, edt_Pur_SHA1);
    edt_Pur_SHA2 = lineEdit("edt_Pur_SHA2", QString(), card);
    cardForm->addRow(u"Hash Pan(SHA2):"_s, edt_Pur_SHA2);
    edt_Pur_Terminal = lineEdit("edt_Pur_Terminal", QString(), card);
    cardForm->addRow(u"Terminal ID:"_s, edt_Pur_Terminal);
    edt_Pur_NationalCode = lineEdit("edt_Pur_NationalCode", QString(), card);
    cardForm->addRow(u"National Code:"_s, edt_Pur_NationalCode);
    layout->addWidget(card);
    auto *form = new QFormLayout;
    edt_Pur_Amount = lineEdit("edt_Pur_Amount", u"12000"_s, page);
    form->addRow(u"Amount:"_s, edt_Pur_Amount);
    form->addRow(u"Factor Number:"_s, new QLineEdit(page));
    // Starts from the same default text as the payment service page, but each page has its own
    // box, so an edit on one doesn't reach the other.
    edt_Pur_AddData = textEdit("edt_Pur_AddData", PcPosPrintData::defaultAdditionalData(), page);
    form->addRow(u"Additional Data"_s, edt_Pur_AddData);
    edt_Pur_Refdata = lineEdit("edt_Pur_Refdata", QString(), page);
    form->addRow(u"Reference Data"_s, edt_Pur_Refdata);
    layout->addLayout(form);
    auto *send = new QHBoxLayout;
    send->addWidget(button(u"btn_pur_SendAmount"_s, u"Send Amount"_s, &TForm1::btn_pur_SendAmountClick));
    send->addWidget(button(u"btn_Pur_SendPcStarter"_s, u"Send Amount PcStarter"_s, &TForm1::btn_Pur_SendPcStarterClick));
    send->addWidget(button(u"btn_pur_Print"_s, u"Print"_s, nullptr));
    send->addWidget(button(u"btn_pur_Inquery"_s, u"Inquery"_s, nullptr));
    layout->addLayout(send);
    layout->addStretch(1);
    return page;
}

QWidget *TForm1::buildPaymentServicePage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    edt_psvr_DataService = lineEdit("edt_psvr_DataService", u"1;id=1001;amnt=12000;"_s, page);
    form->addRow(u"Service Data:"_s, edt_psvr_DataService);
    edt_psvr_AddData = textEdit("edt_psvr_AddData", PcPosPrintData::defaultAdditionalData(), page);
    form->addRow(u"Additional Data:"_s, edt_psvr_AddData);
    edt_psvr_RefData = lineEdit("edt_psvr_RefData", QString(), page);
    form->addRow(u"Reference Data:"_s, edt_psvr_RefData);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(u"btn_psvr_GetServiceID"_s, u"Get Service ID"_s, nullptr));
    buttons->addWidget(button(u"btn_psvr_SendData"_s, u"Send Data"_s, &TForm1::btn_psvr_SendDataClick));
    form->addRow(buttons);
    return page;
}

// Empties the result panel and the five card boxes, which are filled from answers. Amount,
// additional data and reference data are input and stay, as does PosResult itself. The terminal
// box emptied here is the one on the card group; purchases send the one from the configuration
// page.
void TForm1::clear()
{
    for (QLineEdit *e : m_result)
        e->clear();
    for (QLineEdit *e : {edt_Pur_Pan, edt_Pur_SHA1, edt_Pur_SHA2, edt_Pur_Terminal, edt_Pur_NationalCode})
        e->clear();
}

// Replaces both objects on each run, so whatever was set on the previous factory goes with it;
// connection and init must follow before the call. The new PosResult only stands in until the call
// returns its own.
void TForm1::objects()
{
    PosFactory = m_components.createPcPosFactory();
    PosResult = m_components.createPosResult();
    if (!PosFactory || !PosResult)
        throw std::runtime_error("The PC-POS library is not installed");
}

// Needs PosFactory to be set. The first choice hands over the port name and the second the
// address; any other text sets neither and raises no error.
void TForm1::connection()
{
    const QString media = cmb_Conf_Mediatype->currentText();
    if (media == u"COM")
        PosFactory->SetCom(cmb_Conf_SerialPort->currentText());
    else if (media == u"Network")
        PosFactory->SetLan(edt_Conf_PosIP->text());
}

// The time-out must be a whole number: "10" is passed on as Initialization_(0, 10, 0), while "10s"
// throws and ends the run before the library is called.
void TForm1::init()
{
    bool number = false;
    const int seconds = edt_Conf_TimeOut->text().toInt(&number);
    if (!number)
        throw std::runtime_error(u"'%1' is not a valid integer value"_s.arg(edt_Conf_TimeOut->text()).toStdString());
    PosFactory->Initialization_(0, seconds, 0);
}

void TForm1::resultView()
{
    // A call may hand back a null result; the boxes then keep what they had.
    if (!PosResult)
        return;
    auto edit = m_result.begin();
    // Table and array advance together, so row 0 fills edit 0 and so on to 13. get() is needed
    // because shared_ptr has no ->* operator of its own.
    for (const auto &shown : kResultEdits)
        (*edit++)->setText((PosResult.get()->*shown.field)());
}

// Fills the card group and then the result panel. Terminal, card mask and SHA1 appear in both, the
// national code and SHA2 only here. With a null result neither part changes.
void TForm1::cardView()
{
    if (PosResult) {
        edt_Pur_NationalCode->setText(PosResult->ENC_NationalCode());
        edt_Pur_SHA1->setText(PosResult->CardNumberHash_Sha1());
        edt_Pur_SHA2->setText(PosResult->CardNumberHash_Sha2());
        edt_Pur_Terminal->setText(PosResult->TerminalId());
        edt_Pur_Pan->setText(PosResult->CardNumberMask());
    }
    resultView();
}

// Stops at the first step that throws, so an error in the call means the view is never reached and
// the boxes stay as the steps before left them. Exceptions not derived from std::exception are not
// caught.
void TForm1::guarded(const std::function<void()> &steps)
{
    try {
        steps();
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Capturing by reference is sound because guarded runs the steps before it returns, so call and
// the flags outlive them.
void TForm1::fullRun(bool clearFirst, const Call &call, bool withCard)
{
    guarded([&] {
        // Clearing before anything can fail means a failed run leaves empty boxes, not the
        // previous answer. Without it the old values remain until a new result replaces them.
        if (clearFirst)
            clear();
        objects();
        connection();
        init();
        // The returned result takes the place of the one objects made. If the call throws, that
        // earlier one stays.
        PosResult = call(*PosFactory);
        // Both views read PosResult, so they have to come after the assignment.
        withCard ? cardView() : resultView();
    });
}

void TForm1::btn_ConnTestClick()
{
    fullRun(true, [](IPcPosFactory &f) { return f.ConnectionTest(); }, true);
}

void TForm1::btn_GetTerminalClick()
{
    fullRun(true, [](IPcPosFactory &f) { return f.TerminalInfo(); }, true);
}

// Leaves the boxes uncleared, so earlier values stand until the answer comes. The factory it sets
// up remains in PosFactory, ready for Send Amount to go on with.
void TForm1::btn_pur_StartTransactionClick()
{
    fullRun(false, [](IPcPosFactory &f) { return f.PosStarterPurchaseInit(); }, true);
}

// Runs the same steps as Start, with the other opening call of the library; it also leaves a
// factory that Send Amount can use.
void TForm1::btn_pur_GetNatCodClick()
{
    fullRun(false, [](IPcPosFactory &f) { return f.PosStarterPurchaseInitFara(); }, true);
}

// Goes on with the library object an earlier button made, without setting
// it up again; before any exists it says so.
void TForm1::btn_pur_SendAmountClick()
{
    if (!PosFactory) {
        QMessageBox::information(this, windowTitle(), u"No library object yet: press Start first."_s);
        return;
    }
    guarded([this] {
        // The media boxes are read again, so a changed port or address counts. init is not
        // repeated, so a changed time-out does not.
        connection();
        PosResult = PosFactory->PosStarterPurchase(edt_Pur_Amount->text(), 0, edt_Pur_AddData->toPlainText(),
                                                   edt_Pur_Refdata->text(), -1, edt_Conf_Terminal->text(), 0, 0, -1,
                                                   0, -1, -1);
        // Shows the panel alone, so the card boxes keep what an earlier step put there.
        resultView();
    });
}

// Needs no Start beforehand, as fullRun sets up a factory of its own. The arguments match those of
// Send Amount except that the -1 after the reference data is absent: the terminal is the fifth
// argument here and the sixth there. The boxes are read inside the call, after clear, which leaves
// these inputs alone.
void TForm1::btn_Pur_SendPcStarterClick()
{
    fullRun(true, [this](IPcPosFactory &f) {
        return f.PcStarterPurchase(edt_Pur_Amount->text(), 0, edt_Pur_AddData->toPlainText(), edt_Pur_Refdata->text(),
                                   edt_Conf_Terminal->text(), 0, 0, -1, 0, -1, -1);
    }, false);
}

// Passes the service data just as typed, without parsing or checking it here, and shows the card
// details along with the result.
void TForm1::btn_psvr_SendDataClick()
{
    fullRun(true, [this](IPcPosFactory &f) {
        return f.PaymentServiceSendData(edt_psvr_DataService->text(), edt_psvr_AddData->toPlainText(),
                                        edt_psvr_RefData->text(), 0);
    }, true);
}

void TForm1::btn_DisposeClick()
{
    guarded([this] {
        PosFactory = m_components.createPcPosFactory();
        if (!PosFactory)
            throw std::runtime_error("The PC-POS library is not installed");
        PosFactory->Dispose();
        // Comes last, so when the library is missing or Dispose throws the boxes keep their
        // contents.
        clear();
    });
}

} // namespace kpx2207
