#pragma once

#include "reports/common/ReportForm.h"
#include "reports/common/ReportLevelRules.h"
#include "reports/financial/TrialBalanceServices.h"

#include <memory>

class DBGridEh;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class ReportDateBoxes;
class ReportRangeBox;

// "تراز حساب ها": the accounts of one level of the chart with their
// opening, before-period, period and closing amounts in two to eight
// columns; all accounts of the level or the sub-accounts of chosen ones;
// the balance and turnover filters; descending into a group account, one
// level up and the selected rows at a deeper level; the sums of the
// selected rows, print and export. Opened with 4021000 it is the balance
// status of the accounts the user picks, each at its own level.
class TForm_BalanceAccLv : public ReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BalanceAccLv"); }
    static constexpr int kTrialBalance = 4110100;
    static constexpr int kBalanceStatus = 4021000;
    static constexpr int kLayoutTopic = 4110000;
    static constexpr int kTurnover = 255;
    static constexpr int kSeasonalReport = 4061300;

    explicit TForm_BalanceAccLv(TrialBalanceServices services, QWidget *parent = nullptr);
    ~TForm_BalanceAccLv() override;

    bool balanceStatus() const { return IDInput_4Form == kBalanceStatus; }

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void descend();
    void levelUp();
    void selectedRowsAtLevel(int level);
    void openTurnover();
    void openSeasonalReport();
    void editAccount();
    void print(bool design);
    void searchColumn();
    // The file written; empty when nothing was.
    QString exportGrid();
    QString title() const;

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildRanges(QWidget *parent);
    QWidget *buildLevels(QWidget *parent);
    QWidget *buildButtons();
    QWidget *buildCarriers();
    void buildMenu();
    void fillLevels();
    void resetFilters();
    void applyColumns();
    void applyLocalFilter();
    void bindGrid();
    void chooseAccounts(int key, const QString &keyText);
    void goTo(const ReportLevelRules::Target &target);
    ProcParams params() const;
    bool hasRows() const;
    qint64 rowWhole(const QString &field) const;
    void route(int code, const QString &caption, int workType);

    TrialBalanceServices m_trial;
    int IDInput_4Form = kTrialBalance;
    int FormNUpMenu = kTrialBalance;

    ReportDateBoxes *m_dates = nullptr;
    std::unique_ptr<ReportRangeBox> m_ids;
    std::unique_ptr<ReportRangeBox> m_numbers;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    QCheckBox *RzCheck_Date = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    QCheckBox *RzCheck_IDDoc = nullptr;
    QLineEdit *Ed_IDDoc01 = nullptr;
    QLineEdit *Ed_IDDoc02 = nullptr;
    QCheckBox *RzCheck_NumDoc = nullptr;
    QLineEdit *Ed_NumDoc01 = nullptr;
    QLineEdit *Ed_NumDoc02 = nullptr;
    QLabel *Label_LvAcc = nullptr;
    QComboBox *RzCombo_LvAcc = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelectAcc = nullptr;
    QComboBox *RzCombo4_LvAcc4SelectAcc = nullptr;
    QLineEdit *Ed_NameSelectAcc = nullptr;
    QComboBox *RzCombo_ColShow = nullptr;
    QCheckBox *RzCheck_WorkedAcc = nullptr;
    QCheckBox *RzCheck_RemainAcc = nullptr;
    QPushButton *Bit_Return = nullptr;
    QLineEdit *Ed_IdAccSelect = nullptr;
    QLineEdit *Ed_IdAccUp = nullptr;
    QLineEdit *Ed_NameUpAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QMenu *PopupM_TreeAcc = nullptr;
};
