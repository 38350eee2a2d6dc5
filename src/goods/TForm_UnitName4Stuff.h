#pragma once

#include <QWidget>

#include <memory>

class AccountPrompts;
class DBGridEh;
class DataSet;
class HubEnvironment;
class MemoryTable;
class QComboBox;
class QLabel;
class QMenu;

// "واحد های شماره (سنجش) کالا": the units of measure in one editable grid,
// each with its kind and its ids in the tax system, the trade system and
// the Iran code registry. Changes stay in memory until F5 saves them all
// at once; a refused save keeps them on screen.
class TForm_UnitName4Stuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 3130100;

    TForm_UnitName4Stuff(HubEnvironment &env, AccountPrompts &prompts, QWidget *parent = nullptr);
    ~TForm_UnitName4Stuff() override;

    MemoryTable &rows() const { return *m_rows; }
    QString status() const;

    void Bit_ConfigClick();
    void Bit_AddNullRowClick();
    bool PRO_TsValuesRow(bool ShowError);
    void PRO_Go2_FinalWorkRow();
    void Bit_SaveClick();
    void Bit_DelClick();
    void Bit_Print1Click();
    void N_ExportEhGrid2ExcelClick();
    void DBGrid_WorkDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    bool listOpen() const;
    bool postRow();
    void focusColumn(int column);
    bool DBGrid_WorkKeyDown(QKeyEvent *event);
    void RzCombo_UnitWorkTypeExit();

    HubEnvironment &m_env;
    AccountPrompts &m_prompts;
    std::unique_ptr<DataSet> m_dataSet;
    MemoryTable *m_rows = nullptr;
    DBGridEh *m_grid = nullptr;
    QLabel *m_status = nullptr;
    QComboBox *RzCombo_UnitWorkType = nullptr;
    QMenu *m_menu = nullptr;
};
