#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class PrintRoutine;
class Report;
class ReportTable;

// The balance reports, over the rows their report forms show, for a user
// manager's designer: the balance sheet, profit and loss by operation and
// the final one, the trial balance in 2 to 8 amount columns, the cost-centre
// balance and the account balances. The last three are previewed or, when
// the caller asks, printed on the current printer.
class BalanceReportPrints
{
public:
    static QString balanceSheetTemplate() { return QStringLiteral("BalanceAccFinalFull.fr3"); }
    static QString profitLossTemplate() { return QStringLiteral("ProfitLoss.fr3"); }
    static QString finalProfitLossTemplate() { return QStringLiteral("ProfitLossFinalDecisive.fr3"); }
    // 1 to 5: 2, 4, 6 or 8 amount columns (5 the second 8-column layout);
    // empty for another value.
    static QString trialBalanceTemplateOf(int TypeOFPrint);
    // 1 to 3: 2, 4 or 6 amount columns; empty for another value.
    static QString centreBalanceTemplateOf(int TypeOFPrint);
    // 1 balances, 2 turnover, 3 remainders, in their detail-account layouts
    // when the company keeps detail accounts; empty for another value.
    static QString accountBalancesTemplateOf(int TypeOFPrint, bool detailAccounts);

    explicit BalanceReportPrints(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintBalanceAccFinal(const ReportTable &DataSP4_PrintBalanceAccFinal, const QString &EndDate,
                                  bool TS4_Desing);
    void PRO_PrintProfitLoss(const ReportTable &DataSP4_PrintProfitLoss, const QString &EndDate, bool TS4_Desing);
    void PRO_PrintProfitLossFinal(const ReportTable &DataSP4_PrintProfitLossFinal, const QString &Memo4_Details,
                                  bool TS4_Desing);
    void PRO_PrintBalanceAcc(const ReportTable &DataSP_PrintBalanceAccNew, const QString &StartDate,
                             const QString &EndDate, const QString &BalanceLV_Or_NameUp, bool ShowPreview,
                             qint16 TypeOFPrint, bool TS4_Desing);
    void PRO_PrintBalanceCostProject(const ReportTable &DataSP_PrintBalanceCostProject, const QString &StartDate,
                                     const QString &EndDate, const QString &BalanceLV_Or_NameUp, bool ShowPreview,
                                     qint16 TypeOFPrint, bool TS4_Desing, const QString &Memo_Title);
    void PRO_PrintRemainAcc(const ReportTable &DataSet_In, const QString &StartDate, const QString &EndDate,
                            const QString &RemainAcc_4Acc, bool ShowPreview, qint16 TypeOFPrint, bool TS4_Desing);

private:
    struct Target
    {
        QString component;
        QString templateName;
        bool design = false;
        bool preview = true;
        bool mayPrint = false;   // false: always the preview
        QString location;
    };
    // Binds the rows (no guard) and the company header, fills the memos and
    // today's Memo_WorkDate where asked, then designs, shows or prints.
    void print(const ReportTable &rows, const Target &target, const std::function<void(Report &)> &memos);
    // The trial and cost-centre balances: title, level or parent, range.
    void printBalance(const ReportTable &rows, const Target &target, const QString &title, const QString &variable,
                      const QString &start, const QString &end);
    void fillWorkDate(Report &report) const;

    PrintRoutine &m_routine;
};
