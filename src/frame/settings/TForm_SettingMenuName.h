#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class DBGridEh;
class DataSet;
class HubEnvironment;
class MemoryTable;
class QComboBox;

// Menu-name settings: a user's main-form item rows in an editable grid, so
// that a user manager renames the items per user (the six caption sets).
// Rows come from AC_ConfigSettingItem (data-set code 999901); saving writes
// the changed rows in one transaction and refreshes the main form.
class TForm_SettingMenuName : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingMenuName"); }

    TForm_SettingMenuName(HubEnvironment &env, std::function<void()> applyToMainForm, QWidget *parent = nullptr);
    ~TForm_SettingMenuName() override;

    int UserID_4WorkThis = 0;
    MemoryTable &memTable() const { return *MemTable4_Work; }

    void RzCombo_UserChange();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void FormShow();

    HubEnvironment &m_env;
    std::function<void()> m_applyToMainForm;
    bool m_guard = false;
    bool m_shown = false;
    std::unique_ptr<DataSet> DataSP4_Work;
    MemoryTable *MemTable4_Work = nullptr;
    DBGridEh *m_grid = nullptr;
    QComboBox *m_users = nullptr;
};
