/*
 * Drives a card sale through the Quillex control and keeps the owner form locked until the answer
 * comes. The address, port and amount go to the control as they are set, while the portion and its
 * divide type are held here until AsyncSaleTransaction has checked them against the amount. The
 * control answers through the event set in the constructor, which leads to HandleSaleResult: it
 * ends the wait, fills FTransactionResult and calls the owner's handler. FOnProgress, FTimer and
 * FDisabledControls together describe a running sale, and the destructor uses them to release the
 * form when no answer came.
 */
#include "devices/terminals/TPosTolmoQuillex.h"

#include "devices/terminals/PosProgressWindow.h"
#include "devices/terminals/TolmoPortion.h"
#include "devices/terminals/TolmoResponseText.h"

#include <QLocale>
#include <QWidget>

#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

TPosTolmoQuillex::TPosTolmoQuillex(QWidget *Sender, TConnectionType AConnectionType,
                                   std::unique_ptr<IQuillex> control, TerminalErrorLog errorBox)
    : PcPos(std::move(control)), m_errorBox(std::move(errorBox)), FOwner(Sender)
{
    if (!PcPos)
        throw std::runtime_error("The Quillex control is not installed");
    PcPos->NewPcPos();
    setConnectionType(AConnectionType);
    FTimer.setInterval(1000);
    // The gauge advances once a second. The connection ends with FTimer, a member, so the captured
    // this cannot outlive the object.
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (FProgressForm)
            FProgressForm->step();
    });
    // The window belongs to the owner form, as one made before it does.
    if (Sender) {
        // The search is by object name, so a second terminal object on the same form takes over a
        // window already there.
        FProgressForm = Sender->findChild<PosProgressWindow *>(u"frmPosProgress"_s, Qt::FindDirectChildrenOnly);
        if (!FProgressForm)
            FProgressForm = new PosProgressWindow(Sender);
        // Cancel only asks the control to abort; the owner's controls stay disabled until the
        // control raises its result event.
        QObject::connect(FProgressForm, &PosProgressWindow::cancelClicked, [this] { PcPos->AbortOperation(); });
    }
    // The box is kept by the event itself: the owner's handler may let the
    // object go while it answers.
    PcPos->setOnSaleResultEvent([this, box = m_errorBox](const QuillexSaleResult &result) {
        // HandleSaleResult reports a declined sale by throwing. The exception ends here, so it
        // does not travel on into the control that raised the event.
        try {
            HandleSaleResult(result);
        } catch (const std::exception &e) {
            if (box)
                box(&e, u"The Tolmo terminal declined the sale"_s);
        }
    });
}

TPosTolmoQuillex::~TPosTolmoQuillex()
{
    // The window can outlive this object and its cancel connection holds this, so a later click
    // would otherwise call into a destroyed object.
    if (FProgressForm)
        QObject::disconnect(FProgressForm, &PosProgressWindow::cancelClicked, nullptr, nullptr);
    // A sale is still waiting: without this the owner's controls would stay disabled, as no answer
    // can reach this object any more.
    if (FOnProgress)
        enableOwnerControls();
    if (FProgressForm)
        FProgressForm->hide();
}

void TPosTolmoQuillex::setConnectionType(TConnectionType type)
{
    FConnectionType = type;
    PcPos->setConnectionType(type == TConnectionType::ctSerialPort ? 1 : 0);
    if (type != TConnectionType::ctSerialPort)
        return;
    FComPorts.clear();
    // A list such as "COM1, COM3" becomes "COM1" and "COM3"; empty items are dropped.
    for (const QString &name : PcPos->GetSerialPort().split(u',', Qt::SkipEmptyParts))
        FComPorts << name.trimmed();
}

void TPosTolmoQuillex::setIp(const QString &ip)
{
    FIp = ip;
    PcPos->setIp(ip);
}

void TPosTolmoQuillex::setPort(int port)
{
    FPort = port;
    PcPos->setPort(port);
}

void TPosTolmoQuillex::setComPortName(const QString &name)
{
    FComPortName = name;
    PcPos->setComPortName(name);
}

void TPosTolmoQuillex::setRetryTimeOut(int RetryTimeOut1, int RetryTimeOut2, int RetryTimeOut3)
{
    FRetryTimeOut = {RetryTimeOut1, RetryTimeOut2, RetryTimeOut3};
}

void TPosTolmoQuillex::setRetryTimeOutObject(const TRetryTimeOut &values)
{
    FRetryTimeOut = values;
    // The control takes the three values as one text; the defaults give "5000,4000,5000".
    PcPos->setRetryTimeOut(QString::number(values.FRetryTimeOut1) + u","_s + QString::number(values.FRetryTimeOut2)
                           + u","_s + QString::number(values.FRetryTimeOut3));
}

void TPosTolmoQuillex::setOnTransactionResultEvent(TTransactionResultEvent OnTransactionResultEvent)
{
    FOnTransactionResultEvent = std::move(OnTransactionResultEvent);
}

void TPosTolmoQuillex::setAmount(qint64 amount)
{
    FAmount = amount;
    // The control gets plain digits and the window grouped ones: 1250000 goes out as "1250000" and
    // is shown as "1,250,000".
    PcPos->setAmount(QString::number(amount));
    if (FProgressForm)
        FProgressForm->setAmountText(QLocale(QLocale::English).toString(amount));
}

void TPosTolmoQuillex::SetPortionDevideType(int divideType)
{
    FPortionDevideType = divideType;
}

void TPosTolmoQuillex::setPortion(const QString &Portion)
{
    FPortion = Portion;
}

void TPosTolmoQuillex::AsyncSaleTransaction()
{
    // The check uses the values last set, so amount, divide type and portion may come in any order
    // before this call. With type 5 and amount 100000, "1:60000,2:40000" passes.
    TolmoPortion::check(FPortion, FPortionDevideType, FAmount);
    if (!FPortion.isEmpty())
        PcPos->SetMultiAccountData(FPortion, FPortionDevideType);
    // The sale starts before the form is locked: if the control throws here, no control has been
    // disabled and the timer is not running.
    PcPos->AsyncSaleTransaction();
    FOnProgress = true;
    FTimer.start();
    if (FProgressForm && FOwner) {
        // Centred across the owner, 30 pixels from its top: an owner 800 wide and a window 300
        // wide give x = 250.
        FProgressForm->move(int(std::lround((FOwner->width() - FProgressForm->width()) / 2.0)), 30);
        disableOwnerControls();
        FProgressForm->show();
        FProgressForm->raise();
        // The gauge counts in seconds, like the timer: 60000 ms gives 60.
        FProgressForm->startGauge(int(std::lround(FResponseTimeout.FResponseTimeout1 / 1000.0)));
    }
}

// Every enabled control of the owner except the progress window and what
// it holds; the ones disabled here are the ones enabled again.
void TPosTolmoQuillex::disableOwnerControls()
{
    FDisabledControls.clear();
    // Collecting comes before disabling, because a disabled parent makes its children report
    // disabled too and they would be judged by that change. The owner itself is left enabled, or
    // the window inside it would be disabled with it.
    for (QWidget *w : FOwner->findChildren<QWidget *>()) {
        if (w->isWindow() || w == FProgressForm || FProgressForm->isAncestorOf(w) || !w->isEnabled())
            continue;
        FDisabledControls.append(w);
    }
    for (const QPointer<QWidget> &w : std::as_const(FDisabledControls))
        w->setEnabled(false);
}

void TPosTolmoQuillex::enableOwnerControls()
{
    // A control may have been destroyed during the wait; its QPointer is then null. Clearing the
    // list afterwards makes a repeated call harmless.
    for (const QPointer<QWidget> &w : std::as_const(FDisabledControls))
        if (w)
            w->setEnabled(true);
    FDisabledControls.clear();
}

void TPosTolmoQuillex::HandleSaleResult(const QuillexSaleResult &result)
{
    if (FProgressForm)
        FProgressForm->hide();
    // The wait is ended completely before the handler runs, so the handler finds a usable form and
    // OnProgress() false.
    FTimer.stop();
    enableOwnerControls();
    FOnProgress = false;
    FTransactionResult.TransactionNo = result.TransactionNo;
    FTransactionResult.Rrn = result.Rrn;
    FTransactionResult.TransactionDate = result.TransactionDate;
    FTransactionResult.TransactionTime = result.TransactionTime;
    FTransactionResult.ResponseCode = result.ResponseCode;
    FTransactionResult.StatusCodeText = result.StatusCodeText;
    FTransactionResult.StatusCode = result.StatusCode;
    FTransactionResult.OptionalField = result.OptionalField;
    FTransactionResult.ResponseCodeText = TolmoResponseText::of(result.ResponseCode);
    // Nothing of this object is read after the owner's handler has run.
    const TTransactionResult answer = FTransactionResult;
    // The handler is called through a copy, which stays whole even if the handler replaces the
    // event or destroys this object.
    if (const TTransactionResultEvent handler = FOnTransactionResultEvent)
        handler(answer);
    // The throw comes after the handler, which therefore sees declined answers as well. An answer
    // with an empty response code is not treated as declined.
    if (!answer.ResponseCode.isEmpty() && !answer.saleCompleted())
        throw std::runtime_error(answer.ResponseCodeText.toStdString());
}

TPosTolmoQuillex::TDeviceInfo TPosTolmoQuillex::GetDeviceInfo()
{
    QStringList t = PcPos->SyncGetPosDeviceInfo();
    // A short answer is padded to seven items, so missing ones become empty fields instead of an
    // index out of range.
    while (t.size() < 7)
        t << QString();
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
}
