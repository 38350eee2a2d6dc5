#pragma once

#include "platform/devices/IPcPosFactory.h"
#include "platform/devices/PcPosComponentLoader.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kpx2207 {

// "Tester KPX2207 ComVisible": tries the PC-POS library by hand. Each
// button makes its objects, connects over the serial port or the network,
// sets the library up, makes its one call and shows every field of the
// result; an error of a call is shown in a box and the fields stay.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(PcPosComponentLoader components = PcPosComponentLoader(), QWidget *parent = nullptr);
    ~TForm1() override;

    void btn_ConnTestClick();
    void btn_GetTerminalClick();
    void btn_pur_StartTransactionClick();
    void btn_pur_GetNatCodClick();
    void btn_pur_SendAmountClick();
    void btn_Pur_SendPcStarterClick();
    void btn_psvr_SendDataClick();
    void btn_DisposeClick();

private:
    using Call = std::function<std::shared_ptr<IPosResult>(IPcPosFactory &)>;

    void buildUi();
    QWidget *buildResultPanel();
    QWidget *buildConfigurationPage();
    QWidget *buildPurchasePage();
    QWidget *buildPaymentServicePage();
    QPushButton *button(const QString &name, const QString &caption, void (TForm1::*run)());

    // The steps the buttons share.
    void clear();
    void objects();
    void connection();
    void init();
    void cardView();
    void resultView();
    // Runs a button's steps; an error goes to the box.
    void guarded(const std::function<void()> &steps);
    // clear (when asked), objects, connection, init, the call, then the view.
    void fullRun(bool clearFirst, const Call &call, bool withCard);

    PcPosComponentLoader m_components;
    std::unique_ptr<IPcPosFactory> PosFactory;
    std::shared_ptr<IPosResult> PosResult;

    std::array<QLineEdit *, 14> m_result{};
    QComboBox *cmb_Conf_Mediatype = nullptr;
    QComboBox *cmb_Conf_SerialPort = nullptr;
    QLineEdit *edt_Conf_TimeOut = nullptr;
    QLineEdit *edt_Conf_Terminal = nullptr;
    QLineEdit *edt_Conf_PosIP = nullptr;
    QLineEdit *edt_Pur_Pan = nullptr;
    QLineEdit *edt_Pur_SHA1 = nullptr;
    QLineEdit *edt_Pur_SHA2 = nullptr;
    QLineEdit *edt_Pur_Terminal = nullptr;
    QLineEdit *edt_Pur_NationalCode = nullptr;
    QLineEdit *edt_Pur_Amount = nullptr;
    QPlainTextEdit *edt_Pur_AddData = nullptr;
    QLineEdit *edt_Pur_Refdata = nullptr;
    QLineEdit *edt_psvr_DataService = nullptr;
    QPlainTextEdit *edt_psvr_AddData = nullptr;
    QLineEdit *edt_psvr_RefData = nullptr;
};

} // namespace kpx2207
