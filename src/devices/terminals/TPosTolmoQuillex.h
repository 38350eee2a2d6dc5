#pragma once

#include "devices/terminals/TerminalErrorLog.h"
#include "platform/devices/IQuillex.h"
#include "platform/devices/TPosTolmo.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class PosProgressWindow;
class QWidget;

// The Tolmo terminal object over the provider's Quillex control, for one
// owner form: passes the connection and the amount to the control, checks
// the portion, starts the sale and, until the control's answer, shows the
// progress window inside the owner with the owner's controls disabled.
// The answer reaches the owner's handler with its Persian response text; a
// declined answer then goes, as an error, to the error reporter with a box.
class TPosTolmoQuillex : public TPosTolmo
{
public:
    struct TRetryTimeOut
    {
        int FRetryTimeOut1 = 5000;
        int FRetryTimeOut2 = 4000;
        int FRetryTimeOut3 = 5000;
    };
    struct TResponseTimeout
    {
        int FResponseTimeout1 = 60000;
        int FResponseTimeout2 = 5000;
        int FResponseTimeout3 = 5000;
    };
    struct TDeviceInfo
    {
        QString Header, MerchantName, IpAddress, Port, TerminalId, MerchantId, BrandModel;
    };

    TPosTolmoQuillex(QWidget *Sender, TConnectionType AConnectionType, std::unique_ptr<IQuillex> control,
                     TerminalErrorLog errorBox);
    ~TPosTolmoQuillex() override;

    void setIp(const QString &ip) override;
    // Sets the values of the held object only: they do not reach the control.
    void setRetryTimeOut(int RetryTimeOut1, int RetryTimeOut2, int RetryTimeOut3) override;
    void setOnTransactionResultEvent(TTransactionResultEvent OnTransactionResultEvent) override;
    void setAmount(qint64 amount) override;
    void SetPortionDevideType(int FPortionDevideType) override;
    void setPortion(const QString &Portion) override;
    // Throws the portion's error before anything reaches the control.
    void AsyncSaleTransaction() override;

    void setPort(int port);
    void setComPortName(const QString &name);
    void setConnectionType(TConnectionType type);
    // Takes the object and passes its three values to the control.
    void setRetryTimeOutObject(const TRetryTimeOut &values);
    // Kept only; the control is not told.
    void setResponseTimeout(const TResponseTimeout &values) { FResponseTimeout = values; }
    void setShowProgress(bool show) { FShowProgress = show; }
    QStringList GetComPortList() const { return FComPorts; }
    TDeviceInfo GetDeviceInfo();

    // The control's answer: ends the wait, hands the result to the handler
    // and throws the response text when the sale was declined.
    void HandleSaleResult(const QuillexSaleResult &result);

    const TRetryTimeOut &RetryTimeOut() const { return FRetryTimeOut; }
    const TTransactionResult &transactionResult() const { return FTransactionResult; }
    PosProgressWindow *progressWindow() const { return FProgressForm; }
    bool OnProgress() const { return FOnProgress; }

private:
    void disableOwnerControls();
    void enableOwnerControls();

    std::unique_ptr<IQuillex> PcPos;
    TerminalErrorLog m_errorBox;
    TTransactionResultEvent FOnTransactionResultEvent;
    QString FIp;
    int FPort = 0;
    TConnectionType FConnectionType = TConnectionType::ctLan;
    QStringList FComPorts;
    bool FShowProgress = true;
    TRetryTimeOut FRetryTimeOut;
    TResponseTimeout FResponseTimeout;
    qint64 FAmount = 0;
    bool FOnProgress = false;
    PosProgressWindow *FProgressForm = nullptr;
    QPointer<QWidget> FOwner;
    QList<QPointer<QWidget>> FDisabledControls;
    QTimer FTimer;
    TTransactionResult FTransactionResult;
    int FPortionDevideType = 0;
    QString FPortion;
    QString FComPortName;
};
