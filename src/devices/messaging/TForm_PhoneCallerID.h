#pragma once

#include "devices/messaging/CallerIdServices.h"

#include <QWidget>

#include <memory>

class CallerIdFrame;
class CallerIdPort;
class DBGridEh;
class HubEnvironment;
class MemoryTable;
class QComboBox;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;

// "نمایشگر تلفن": who is calling. With the caller-identification device on
// a serial port of this workstation it reads the device's frames, shows the
// caller's contact, address and balance and writes the call into the ring
// log; without it (network mode) it polls the ring log every 15 seconds and
// shows the newest call another workstation logged. Either way the last
// caller stays in the shared procedure object for the invoice forms.
class TForm_PhoneCallerID : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PhoneCallerID"); }
    static constexpr int kFormCode = 65505;
    static constexpr int kSizeCode = 5020200;
    static constexpr int kAccountReport = 255;
    static constexpr int kPollMs = 15000;
    static constexpr int kProbeWaitMs = 1000;

    TForm_PhoneCallerID(HubEnvironment &env, CallerIdServices services, QWidget *parent = nullptr);
    ~TForm_PhoneCallerID() override;

    // Tests shorten the waits.
    void setPollInterval(int ms);
    void setProbeWait(int ms) { m_probeWait = ms; }

    void FormShow();
    void PRO_TsStatus();
    void RzComboBox_PortChange(int index);
    void PRO_TestDevice();
    void nrComm4ComInCallerIDAfterReceive(const QByteArray &bytes);
    void Timer_LanTimer();
    void PRO_ViewCallerList();

    void N_EditAccClick();
    void N_ReportAccClick();
    void N_EditPhoneBookClick();
    void N_CreatePhoneBookClick();
    void N_ExportExcelClick();
    void N_AddBlockClick();
    void N_DelBlockClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    void setStatus(const QString &text);
    void selectPortEntry(int index);
    void showCall(const CallerIdFrame &frame);
    void appendRing(qint64 number, int entryId, int accountId);
    void showLines(const QStringList &lines, bool red);
    void clearSharedCaller();
    void setSharedCaller(const QString &number, int accountId, int entryId);
    bool listHasRows() const;
    qint64 currentValue(const QString &field) const;
    void report(const QString &englishError, const QString &location, bool showBox) const;

    HubEnvironment &m_env;
    CallerIdServices m_services;
    std::unique_ptr<CallerIdPort> m_port;
    QComboBox *RzComboBox_Port = nullptr;
    QLabel *Label_Status = nullptr;
    QTextEdit *Memo_CallerID = nullptr;
    DBGridEh *DBGrid_Rings = nullptr;
    MemoryTable *MemTable_Rings = nullptr;
    QMenu *PopupMenu_Rings = nullptr;
    QTimer *Timer_Lan = nullptr;
    int m_probeWait = kProbeWaitMs;
    bool m_shown = false;
    QString m_received;
    QString m_lastNetworkNumber;
};
