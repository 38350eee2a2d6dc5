#pragma once

#include <QWidget>
#include <functional>

class DataSet;
class HubEnvironment;
class QComboBox;

// Main-form items per user: which group bars, groups, group items and side
// panels of the main form a user sees. One check box per item, named after
// it; its SettingItem row keeps ShowHide 11 (shown) or 10 (hidden). Rows
// come from AC_ConfigSettingItem (data-set code 999901); saving writes the
// changed ones in one transaction.
class TForm_SettingItemMain : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingItemMain"); }

    // applyToMainForm: applies the logged-in user's items to the main form
    // and re-stacks its panels; run after saving the user's own items.
    TForm_SettingItemMain(HubEnvironment &env, std::function<void()> applyToMainForm, QWidget *parent = nullptr);

    int UserID_4WorkThis = 0;

    void RzCombo_UserChange();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QWidget *buildPage(int page);
    void FormShow();
    void showRows(DataSet &items);
    void saveSwitches();

    HubEnvironment &m_env;
    std::function<void()> m_applyToMainForm;
    int TS4_CanShow = 0;
    bool m_shown = false;
    QComboBox *m_users = nullptr;
};
