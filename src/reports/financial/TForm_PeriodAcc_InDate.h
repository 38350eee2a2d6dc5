#pragma once

#include "reports/common/ReportForm.h"
#include "reports/financial/DailyTurnoverServices.h"

class DBGridEh;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "گردش تجمیعی روزانه حساب": one account's debit and credit a day and its
// balance at the end of each day, for all users or the vouchers one user
// created. One window, shown again on later requests; every showing starts
// on the last voucher date with no account chosen. Choosing an account
// runs the report; the account turnover, the account editor and the grid
// print come from it.
class TForm_PeriodAcc_InDate : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 106;
    static constexpr int kLayoutTopic = 1001;
    static constexpr int kTurnover = 255;
    static QString className() { return QStringLiteral("TForm_PeriodAcc_InDate"); }

    explicit TForm_PeriodAcc_InDate(DailyTurnoverServices services, QWidget *parent = nullptr);
    ~TForm_PeriodAcc_InDate() override;

    void Bit_ShowClick();
    void print();
    void openTurnover();
    void editAccount();
    QString printTitle() const;

protected:
    void prepare() override;
    void finish() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildHiddenCarriers();
    void openLookup(int key, const QString &text);
    bool dateHolds(const QString &date) const;
    bool dateKey(QObject *watched, QEvent *event);
    qint64 currentAccount() const;
    void searchColumn();

    DailyTurnoverServices m_daily;
    bool m_shownBefore = false;
    QString DateInMask;
    QWidget *Panel_Work = nullptr;
    QLineEdit *MaskEdit_01 = nullptr;
    QLineEdit *MaskEdit_02 = nullptr;
    QLineEdit *Ed_ShakhesAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QCheckBox *RzCheck_NoVisableAcc = nullptr;
    QComboBox *RzCombo_User = nullptr;
    QLineEdit *Ed_IDAcc = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
};
