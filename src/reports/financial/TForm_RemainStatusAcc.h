#pragma once

#include "reports/common/ReportForm.h"
#include "reports/financial/BalanceStatusRules.h"
#include "reports/financial/StatementServices.h"

class DBGridEh;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

// "وضعیت مانده حساب ها": for every account, or the accounts below chosen
// group accounts, the turnover inside the dates, the balance at the end
// and the balance of its group, as rows or as a tree. The side and amount
// filter works on the loaded rows. Turnover, account editor, template print
// and export. Every request opens a new window; showing it runs nothing.
class TForm_RemainStatusAcc : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 254;
    static constexpr int kFormNUpMenu = 4020700;
    static constexpr int kLayoutTopic = 4020000;
    static constexpr int kTurnover = 255;
    static QString className() { return QStringLiteral("TForm_RemainStatusAcc"); }

    explicit TForm_RemainStatusAcc(StatementServices services, QWidget *parent = nullptr);
    ~TForm_RemainStatusAcc() override;

    void Bit_ShowClick();
    void applyLocalFilter();
    void print(bool design);
    void openTurnover();
    void editAccount();
    void expandAll(bool expand);
    QString exportStatus();

protected:
    // The twin for the floating detail accounts.
    TForm_RemainStatusAcc(StatementServices services, bool detailAccounts, QWidget *parent);

    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildViewAndSide(QWidget *parent);
    QWidget *buildAmountAndAccounts(QWidget *parent);
    QWidget *buildColumnGroups(QWidget *parent);
    void buildHiddenCarriers();
    void buildMenu();
    void showColumns();
    void fillSelectionCaption();
    BalanceStatusRules::Filter filter() const;
    BalanceStatusRules::Side side() const;
    qint64 currentId() const;
    void allAccountsClicked();
    void marketerClicked();
    void searchColumn();
    void openGroupLookup(int key, const QString &text);
    void openMarketerLookup(int key, const QString &text);
    bool lookupKey(QObject *watched, QEvent *event);
    void amountEntered(QLineEdit *edit);
    void amountLeft(QLineEdit *edit);

    StatementServices m_statement;
    const bool m_detailAccounts;
    const QString m_nameField;
    QWidget *Panel_App = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Mask_Start = nullptr;
    QLineEdit *Mask_End = nullptr;
    QGroupBox *Group_View = nullptr;
    QRadioButton *Radio_ViewRow = nullptr;
    QRadioButton *Radio_ViewTree = nullptr;
    QRadioButton *Radio_Bed = nullptr;
    QRadioButton *Radio_Bes = nullptr;
    QRadioButton *Radio_AllBedBes = nullptr;
    QCheckBox *Check_Fee = nullptr;
    QLineEdit *Ed_Fee01 = nullptr;
    QLineEdit *Ed_Fee02 = nullptr;
    QGroupBox *Group_Acc = nullptr;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_MultiAcc = nullptr;
    QLineEdit *Ed_MultiName = nullptr;
    QGroupBox *Group_Seller = nullptr;
    QCheckBox *RzCheck_Seller = nullptr;
    QLineEdit *Ed_SellerName = nullptr;
    QCheckBox *RzCheck_Status = nullptr;
    QCheckBox *RzCheck_TransAction = nullptr;
    QCheckBox *RzCheck_Remain = nullptr;
    QLineEdit *Ed_MultiIdAcc = nullptr;
    QLineEdit *Ed_MultiShakh = nullptr;
    QLineEdit *Ed_SellerID = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QMenu *PopupM_TreeAcc = nullptr;
    QAction *N_CollapseAll = nullptr;
    QAction *N_ExpandAll = nullptr;
};
