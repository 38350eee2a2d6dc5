#pragma once

#include "reports/common/ReportForm.h"
#include "reports/common/ReportLevelRules.h"
#include "platform/widgets/GridColumn.h"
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
    virtual void openTurnover();
    void openSeasonalReport();
    void editAccount();
    virtual void print(bool design);
    void searchColumn();
    // The file written; empty when nothing was.
    QString exportGrid();
    virtual QString title() const;
    // The first line of the export.
    virtual QString exportHeading() const { return title(); }

protected:
    // What a twin over another tree changes, read while the window is built.
    struct Variant
    {
        QString objectName = QStringLiteral("Form_BalanceAccLv");
        QString caption = QStringLiteral("تراز حساب ها");
        int formNUpMenu = kTrialBalance;
        int layoutTopic = kLayoutTopic;
        QList<GridColumn> columns;        // empty: the trial balance's
        QStringList columnChoices;        // empty: two to eight columns
        QString chosenCaption = QStringLiteral("حساب های سطح");
        QString workedCaption = QStringLiteral("فقط حساب های گردش دار");
        QString remainCaption = QStringLiteral("فقط حساب های مانده دار");
        QString descendCaption = QStringLiteral("تراز زیرحساب های این ردیف  = 2کلیک");
        QStringList levelNames;           // the deeper-level menu; empty: the chart's
    };
    TForm_BalanceAccLv(TrialBalanceServices services, const Variant &variant, QWidget *parent);

    // An item of the tree the rows come from, as the walk reads it.
    struct Node
    {
        bool found = false;
        bool hasChildren = false;
        bool final = false;
        int level = 0;
        qint64 up = 0;
        QString name;
    };
    virtual Node nodeOf(qint64 id) const;
    virtual void fillLevels();
    virtual QString procedure() const { return QStringLiteral("AV_BalanceAccLvNew"); }
    virtual ProcParams params() const;
    virtual void chooseAccounts(int key, const QString &keyText);
    // Every amount field of the grid, and those the turnover filter reads.
    virtual QStringList amountFields() const;
    virtual QStringList turnoverFields() const;
    // Empties the choice and the parent.
    void clearChoice();

    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *Panel_Work = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    QComboBox *RzCombo_LvAcc = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelectAcc = nullptr;
    QComboBox *RzCombo4_LvAcc4SelectAcc = nullptr;
    QLineEdit *Ed_NameSelectAcc = nullptr;
    QComboBox *RzCombo_ColShow = nullptr;
    QLineEdit *Ed_IdAccSelect = nullptr;
    QLineEdit *Ed_IdAccUp = nullptr;
    QLineEdit *Ed_NameUpAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QMenu *PopupM_TreeAcc = nullptr;

private:
    void buildUi();
    QWidget *buildRanges(QWidget *parent);
    QWidget *buildLevels(QWidget *parent);
    QWidget *buildButtons();
    QWidget *buildCarriers();
    void buildMenu();
    void resetFilters();
    void applyColumns();
    void applyLocalFilter();
    void bindGrid();
    void goTo(const ReportLevelRules::Target &target);
    void route(int code, const QString &caption, int workType);

    TrialBalanceServices m_trial;
    Variant m_variant;
    int IDInput_4Form = kTrialBalance;
    int FormNUpMenu = kTrialBalance;

    ReportDateBoxes *m_dates = nullptr;
    std::unique_ptr<ReportRangeBox> m_ids;
    std::unique_ptr<ReportRangeBox> m_numbers;
    QWidget *Panel1 = nullptr;
    QCheckBox *RzCheck_Date = nullptr;
    QCheckBox *RzCheck_IDDoc = nullptr;
    QLineEdit *Ed_IDDoc01 = nullptr;
    QLineEdit *Ed_IDDoc02 = nullptr;
    QCheckBox *RzCheck_NumDoc = nullptr;
    QLineEdit *Ed_NumDoc01 = nullptr;
    QLineEdit *Ed_NumDoc02 = nullptr;
    QLabel *Label_LvAcc = nullptr;
    QCheckBox *RzCheck_WorkedAcc = nullptr;
    QCheckBox *RzCheck_RemainAcc = nullptr;
    QPushButton *Bit_Return = nullptr;
};
