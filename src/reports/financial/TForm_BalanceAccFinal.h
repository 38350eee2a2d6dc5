#pragma once

#include "platform/data/MemoryTable.h"
#include "reports/common/ReportForm.h"
#include "reports/financial/StatementServices.h"

class DBGridEh;
class QLineEdit;
class QMenu;

// "تراز نامه": the assets of the current fiscal period beside its
// liabilities and equity, each side by group with the balances at the end
// and the start of the period, the period's result last on the second
// side. Rows are coloured by level; the footers sum the selected level-1
// rows; a row opens its account's turnover (the result row the final
// profit and loss) or the account editor; the print and the full export
// work on the hidden combined set. Every opening is a new window.
class TForm_BalanceAccFinal : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 252;
    static constexpr int kLayoutTopic = 252;
    static constexpr int kTurnover = 255;
    static constexpr int kProfitAndLoss = 4080400;

    explicit TForm_BalanceAccFinal(StatementServices services, QWidget *parent = nullptr);
    ~TForm_BalanceAccFinal() override;

    void Bit_F5Click();
    void print(bool design);
    // On the grid given: the current row's drill-down and account editor.
    void openTurnover(DBGridEh *grid);
    void editAccount(DBGridEh *grid);
    // The files written; empty when nothing was.
    QString exportSide(DBGridEh *grid);
    QString exportFull();

    MemoryTable &assets() { return m_assets; }
    MemoryTable &others() { return m_others; }
    MemoryTable &combined() { return m_all; }

protected:
    void prepare() override;
    void finish() override;

private:
    void buildUi();
    DBGridEh *sideGrid(MemoryTable &table, const char *name, const QString &group);
    void buildMenu(DBGridEh *grid, const char *name);
    void closeSides();
    void fillSums(DBGridEh *grid);
    void clearSums(DBGridEh *grid);
    MemoryTable *tableOf(DBGridEh *grid);
    qint64 currentAccount(DBGridEh *grid);
    ProcParams sideParams(const QString &classes) const;

    StatementServices m_statement;
    MemoryTable m_assets;
    MemoryTable m_others;
    MemoryTable m_all;
    QWidget *Panel_Work = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    DBGridEh *DBGridEh_Tree01 = nullptr;
    DBGridEh *DBGridEh_Tree0203 = nullptr;
    DBGridEh *DBGridEh_4WorkAlGroup = nullptr;
};
