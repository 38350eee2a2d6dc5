#pragma once

#include "platform/data/MemoryTable.h"
#include "reports/common/ReportForm.h"
#include "reports/financial/StatementServices.h"

class DBGridEh;
class QLineEdit;

// "سود و زیان دوره": the trading result from the start of the period to an
// end date, one line an operation, the result lines highlighted. An
// operation that comes from posting accounts opens the list of those
// accounts over the statement (it hides as soon as it loses the focus),
// and from there an account's turnover, the account editor or a new
// account. Template print and exports. Every request opens a new window.
class TForm_ProfitLoss : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4080300;
    static constexpr int kFormNUpMenu = 4080300;
    static constexpr int kTurnover = 255;
    static QString className() { return QStringLiteral("TForm_ProfitLoss"); }

    explicit TForm_ProfitLoss(StatementServices services, QWidget *parent = nullptr);
    ~TForm_ProfitLoss() override;

    void Bit_F5Click();
    void print(bool design);
    // The accounts of the current operation; whether the list came up.
    bool showAccounts();
    void hideAccounts();
    bool accountsShown() const;
    void editAccount(bool create);
    void openTurnover();
    // The files written; empty when nothing was.
    QString exportStatement();
    QString exportAccounts();

    MemoryTable &accounts() { return m_accounts; }

protected:
    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void escape();
    qint64 accountId() const;
    QString rangeText() const;

    StatementServices m_statement;
    MemoryTable m_accounts;
    QWidget *Panel_Work = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    DBGridEh *DBGridEh_4Work = nullptr;
    DBGridEh *DBGridEh_Acc = nullptr;
};
