#pragma once

#include "devices/terminals/PcPos2AccServices.h"

#include <QWidget>

#include <memory>

class DBGridEh;
class DataSet;
class HubEnvironment;
class MemoryTable;
class QComboBox;
class QMenu;
class QPlainTextEdit;

// "(PcPos) معرفی و تنظیم کارت خوان ها": every bank account with the card
// terminal bound to it (provider, address, port) in one editable grid. The
// provider is chosen from a list over its cell; F5 saves all changed rows at
// once; the test button asks the bound terminal of the current row how it
// is and writes the answer into the memo.
class TForm_PcPos2Acc : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PcPos2Acc"); }
    static constexpr int kFormCode = 1153;
    static constexpr int kLayoutTopic = 1155;
    static constexpr int kTurnoverReport = 255;

    TForm_PcPos2Acc(HubEnvironment &env, PcPos2AccServices services, QWidget *parent = nullptr);
    ~TForm_PcPos2Acc() override;

    MemoryTable &rows() const { return *MemTable4_Work; }

    void PRO_Config();
    void Bit_SaveClick();
    void Bit_TestClick();
    void N_EditAccClick();
    void N_CreateAccClick();
    void N_ReportAccClick();
    void N_ExportEhGrid2ExcelClick();
    void DBGrid_WorkDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    bool listOpen() const;
    bool onProviderCell() const;
    qint64 currentAccount() const;
    bool DBGrid_WorkKeyDown(QKeyEvent *event);
    bool ctrlKey(QKeyEvent *event);
    void nextRow();
    void RzCombo_PosTypeExit();

    HubEnvironment &m_env;
    PcPos2AccServices m_services;
    std::unique_ptr<DataSet> DataSP4_Work;
    MemoryTable *MemTable4_Work = nullptr;
    DBGridEh *m_grid = nullptr;
    QComboBox *RzCombo_PosType = nullptr;
    QPlainTextEdit *Memo4_Result = nullptr;
    QMenu *m_menu = nullptr;
    bool m_shown = false;
};
