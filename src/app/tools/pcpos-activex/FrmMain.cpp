/*
 * Drives the Quillex payment control from a window of input boxes. Construction lays out the
 * boxes, then creates the control, ties its three result events to the pcPos...Result methods and
 * lists its serial ports. A button copies the connection boxes into the control through setUp and
 * starts one request; the answer arrives through an event and lands in the result box or the card
 * box. The handlers share pcPos, which stays null when the control can't be created, and guarded
 * turns that into an error box before any step runs.
 */
#include "FrmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

QLineEdit *lineEdit(const char *name, const QString &text, QWidget *parent)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

FrmMain::FrmMain(PcPosComponentLoader components, QWidget *parent)
    : QWidget(parent, Qt::Window), m_components(std::move(components))
{
    setObjectName(u"FrmMain"_s);
    setWindowTitle(u"Main"_s);
    setLayoutDirection(Qt::LeftToRight);
    buildUi();
    resize(640, 560);
    // Has to follow buildUi: it fills cmbDivisions and cmbPorts, which are null until then.
    FormLoad();
}

FrmMain::~FrmMain() = default;

void FrmMain::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    txtIP = lineEdit("txtIP", u"192.168.1.100"_s, this);
    form->addRow(u"IP:"_s, txtIP);
    txtPort = lineEdit("txtPort", u"8888"_s, this);
    form->addRow(u"Port:"_s, txtPort);
    cmbPorts = new QComboBox(this);
    cmbPorts->setObjectName(u"cmbPorts"_s);
    form->addRow(u"Port Name:"_s, cmbPorts);
    auto *types = new QHBoxLayout;
    rbLan = new QRadioButton(u"Lan"_s, this);
    rbLan->setObjectName(u"rbConnectionType_0"_s);
    rbLan->setChecked(true);
    rbSerial = new QRadioButton(u"Serial"_s, this);
    rbSerial->setObjectName(u"rbConnectionType_1"_s);
    types->addWidget(rbLan);
    types->addWidget(rbSerial);
    form->addRow(types);
    txtAmount = lineEdit("txtAmount", u"32000"_s, this);
    form->addRow(u"Amount:"_s, txtAmount);
    cmbDivisions = new QComboBox(this);
    cmbDivisions->setObjectName(u"cmbDivisions"_s);
    form->addRow(u"Devision:"_s, cmbDivisions);
    Text1 = lineEdit("Text1", u"1:40,2:30,3:40"_s, this);
    form->addRow(u"Divisions:"_s, Text1);
    txtCardInfo = lineEdit("txtCardInfo", u"cardInfo"_s, this);
    form->addRow(u"Card Info:"_s, txtCardInfo);
    txtResult = new QPlainTextEdit(u"result"_s, this);
    txtResult->setObjectName(u"txtResult"_s);
    form->addRow(u"result:"_s, txtResult);
    layout->addLayout(form, 1);

    auto *buttons = new QHBoxLayout;
    const struct
    {
        const char *name;
        const char *caption;
        void (FrmMain::*run)();
    } actions[] = {{"btnSale", "Sale", &FrmMain::btnSaleClick},
                   {"btnCardInfo", "Card Info", &FrmMain::btnCardInfoClick},
                   {"btnLogs", "Logs", &FrmMain::btnLogsClick}};
    for (const auto &a : actions) {
        auto *b = new QPushButton(QString::fromLatin1(a.caption), this);
        b->setObjectName(QString::fromLatin1(a.name));
        // clicked carries a bool that these handlers don't take; Qt drops the surplus argument.
        connect(b, &QPushButton::clicked, this, a.run);
        buttons->addWidget(b);
    }
    chbCardInfo = new QCheckBox(u"Auto Card Info"_s, this);
    chbCardInfo->setObjectName(u"chbCardInfo"_s);
    // clicked reports the user's action and not setChecked, and the box already holds its new
    // state when the handler reads it.
    connect(chbCardInfo, &QCheckBox::clicked, this, &FrmMain::chbCardInfoClick);
    buttons->addWidget(chbCardInfo);
    layout->addLayout(buttons);
}

void FrmMain::FormLoad()
{
    cmbDivisions->addItems(
        {u"0. None"_s, u"1. Percent Old"_s, u"2. Amount Old"_s, u"3. Percent New"_s, u"4. Amount New"_s});
    // Made outside guarded so that a missing control stays silent while the window opens; the
    // first button pressed then reports it.
    pcPos = m_components.createQuillex();
    if (!pcPos)
        return;
    guarded([this] {
        pcPos->NewPcPos();
        // The handlers capture the form, which owns the control. Members are destroyed before the
        // QWidget base deletes its children, so the boxes still exist while the control goes.
        pcPos->setOnSaleResultEvent([this](const QuillexSaleResult &r) { pcPosSaleResult(r); });
        pcPos->setOnCardInfoResultEvent([this](const QStringList &info) { pcPosCardInfoResult(info); });
        pcPos->setOnLogResultEvent([this](const QList<QuillexLogEntry> &logs) { pcPosLogResult(logs); });
        // The names come as one comma-separated text: "COM1, COM2" gives two entries. Without the
        // trim the second would keep its leading blank, and setUp would pass that on as the port
        // name.
        for (const QString &name : pcPos->GetSerialPort().split(u','))
            cmbPorts->addItem(name.trimmed());
    });
}

// The null test sits inside the try, so a missing control is reported in the same box as a failing
// step. A throw skips the remaining steps: a bad port number in setUp, for instance, stops a sale
// before it is started. Exceptions not derived from std::exception pass through.
void FrmMain::guarded(const std::function<void()> &steps)
{
    try {
        if (!pcPos)
            throw std::runtime_error("The Quillex control is not installed");
        steps();
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

int FrmMain::portNumber() const
{
    bool number = false;
    const int port = txtPort->text().toInt(&number);
    // Text such as "80a" ends here as "'80a' is not a valid integer value". toStdString writes
    // UTF-8, which guarded reads back with fromUtf8, so any script typed in the box survives.
    if (!number)
        throw std::runtime_error(u"'%1' is not a valid integer value"_s.arg(txtPort->text()).toStdString());
    return port;
}

void FrmMain::setUp(bool setAgain)
{
    if (rbLan->isChecked()) {
        pcPos->setConnectionType(0);
        pcPos->setIp(txtIP->text());
        pcPos->setPort(portNumber());
    } else {
        pcPos->setConnectionType(1);
        pcPos->setComPortName(cmbPorts->currentText());
    }
    // For Lan this repeats the values just set; for Serial it is what passes the address and port
    // at all. The port box must therefore hold an integer even for a serial sale.
    if (setAgain) {
        pcPos->setIp(txtIP->text());
        pcPos->setPort(portNumber());
    }
    pcPos->setRetryTimeOut(u"5000,4000,5000"_s);
    pcPos->setResponseTimeout(u"120000, 5000, 5000"_s);
}

void FrmMain::btnSaleClick()
{
    guarded([this] {
        setUp(true);
        pcPos->setAmount(txtAmount->text());
        // Card information goes along only when it is exactly 64 characters long. The starting
        // text "cardInfo" has 8, so an untouched box sends none.
        if (txtCardInfo->text().size() == 64)
            pcPos->SetCardInfo(txtCardInfo->text());
        pcPos->AsyncSaleTransaction();
    });
}

void FrmMain::btnCardInfoClick()
{
    guarded([this] {
        setUp(false);
        pcPos->AsyncCardInfo();
    });
}

void FrmMain::chbCardInfoClick()
{
    guarded([this] {
        // Unticking needs no connection set-up, so it returns before setUp and works whatever the
        // port box holds.
        if (!chbCardInfo->isChecked()) {
            pcPos->StopGettingCardInfo();
            return;
        }
        setUp(true);
        pcPos->StartGettingCardInfo();
    });
}

void FrmMain::btnLogsClick()
{
    guarded([this] {
        setUp(true);
        pcPos->AsyncTransactionReport(5, 2);
    });
}

void FrmMain::pcPosSaleResult(const QuillexSaleResult &r)
{
    const std::pair<const char *, QString> lines[] = {
        {"Amount: ", r.Amount},           {"ApprovalCode: ", r.ApprovalCode},
        {"CardNo: ", r.CardNo},           {"MerchantId: ", r.MerchantId},
        {"OptionalField: ", r.OptionalField}, {"PcPosStatus: ", r.PcPosStatus},
        {"ProcessingCode: ", r.ProcessingCode}, {"ResponseCode: ", r.ResponseCode},
        {"Rrn: ", r.Rrn},                 {"TerminalNo: ", r.TerminalNo},
        {"TransactionNo: ", r.TransactionNo}, {"TransactionDate: ", r.TransactionDate},
        {"TransactionTime: ", r.TransactionTime},
    };
    QStringList text;
    for (const auto &[label, value] : lines)
        text << QString::fromLatin1(label) + value;
    // The separator goes between lines, not after the last one, and the whole box is replaced, so
    // earlier answers don't pile up.
    txtResult->setPlainText(text.join(u"\r\n"_s));
}

void FrmMain::pcPosCardInfoResult(const QStringList &info)
{
    // value(0) gives an empty string for an empty list, where indexing would be out of range. The
    // box filled here is the one btnSaleClick reads, so a card read earlier can go into the next
    // sale.
    txtCardInfo->setText(info.value(0));
}

// Prints seven unlabelled lines for each entry and then a divider, so the order of the values is
// the only key to reading them. An empty list empties the box.
void FrmMain::pcPosLogResult(const QList<QuillexLogEntry> &logs)
{
    QString text;
    for (const QuillexLogEntry &e : logs) {
        for (const QString &value : {e.CardNo, e.Rrn, e.ResponseCode, e.TraceNumber, e.TransactionDate,
                                     e.TransactionTime, e.TransactionType})
            text += value + u"\r\n"_s;
        text += u"  ==================  \r\n"_s;
    }
    txtResult->setPlainText(text);
}

} // namespace quillet
