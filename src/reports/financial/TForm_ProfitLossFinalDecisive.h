#pragma once

#include "reports/common/ReportForm.h"
#include "reports/financial/StatementServices.h"

class DBGridEh;
class QMenu;
class ReportRangesPanel;

// "سود /زیان دوره": the income statement of the period, line by line, each
// line drawn in the style its code names; the turnover of an account line,
// the template print and the export. Showing runs no query; F5 does. Every
// request opens a new window.
class TForm_ProfitLossFinalDecisive : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4080400;
    static constexpr int kFormNUpMenu = 4080400;
    static constexpr int kLayoutTopic = 4080400;
    static constexpr int kTurnover = 255;
    static QString className() { return QStringLiteral("TForm_ProfitLossFinalDecisive"); }

    explicit TForm_ProfitLossFinalDecisive(StatementServices services, QWidget *parent = nullptr);
    ~TForm_ProfitLossFinalDecisive() override;

    void Bit_F5Click();
    void print(bool design);
    void openTurnover();
    // The file written; empty when nothing was.
    QString exportGrid();
    // The printout's details: the ticked ranges.
    QString detailsText() const;

protected:
    void prepare() override;

private:
    void buildUi();

    StatementServices m_statement;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    ReportRangesPanel *m_ranges = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QMenu *PopupMenu_View = nullptr;
};
