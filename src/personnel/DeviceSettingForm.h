#pragma once

#include "personnel/WorkSetForm.h"

class DBGridEh;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "مشخصات دستگاه ها": the entry and exit devices with what it takes to reach
// them over the network or a serial line. A device is edited in the data
// panel over a work set of its own row, which the save writes back. The
// attendance devices and the weighbridge link share this form.
class DeviceSettingForm : public WorkSetForm
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 8020200;
    static constexpr int kListWork = 856917;

    ~DeviceSettingForm() override;

    void Bit_NewClick() override;
    void Bit_EditClick() override;
    // False when a check refused the device or the write failed.
    bool Bit_SaveClick() override;
    void Bit_CancelClick() override;
    void Bit_CheckDeviceClick();

    bool newDevice() const { return m_newDevice; }
    qint64 deviceInWork() const { return m_deviceInWork; }

protected:
    DeviceSettingForm(PersonnelServices services, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildButtons();
    QWidget *buildDataPanel();
    QWidget *buildNetworkAndSerial(QWidget *panel);
    QWidget *buildWays(QWidget *panel);
    void setDefaults();
    void showList();
    void openWorkSet();
    void fillFromWorkSet();
    void writeWorkRow();
    void setBrowsing(bool browsing);

    bool m_newDevice = false;
    qint64 m_deviceInWork = 0;

    DBGridEh *m_grid = nullptr;
    QWidget *m_dataPanel = nullptr;
    QLineEdit *Ed_DevID = nullptr;
    QLineEdit *Ed_DevNAME = nullptr;
    QLineEdit *Ed_DevPass = nullptr;
    QGroupBox *RzGroup_Network = nullptr;
    QGroupBox *RzGroup_Serial = nullptr;
    QLineEdit *Mask_IPV4 = nullptr;
    QLineEdit *Ed_IpPort = nullptr;
    QComboBox *Combo_SrPortName = nullptr;
    QComboBox *Combo_SrPortBaudrate = nullptr;
    QRadioButton *Radio_InOut = nullptr;
    QRadioButton *Radio_In = nullptr;
    QRadioButton *Radio_Out = nullptr;
    QCheckBox *ChBox_AutoGetData = nullptr;
    QLineEdit *Mask_AutoGetData = nullptr;
    QCheckBox *ChBox_CleanDevAfter = nullptr;
    QRadioButton *Radio_OnLineSeconds = nullptr;
    QRadioButton *Radio_OnLineOff = nullptr;
    QLineEdit *Ed_OnLineEvacuation = nullptr;
};
