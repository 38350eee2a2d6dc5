#pragma once

#include "reports/goods/GoodsReportForm.h"
#include "reports/goods/StockRowRules.h"

class DBGridEh;
class QButtonGroup;
class QCheckBox;
class QMenu;
class QPushButton;
class StoreGroupChoice;

// "انبار گردانی": the goods of one store or goods group with their stock as
// it is counted, in whole units and in part units, filtered by the sign of
// the stock, and the stock-taking sheet "برگه انبار گردانی" printed in one
// or two units. No count is recorded here; F6 recomputes the stock of
// every goods item. One window for the run.
class TForm_ReportStor_4Store : public GoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportStor_4Store"); }
    static constexpr int kLayoutTopic = 1221;   // "_ReportStuff.ini"
    static constexpr int kFormNUpMenu = 6172;

    explicit TForm_ReportStor_4Store(StockReportServices services, QWidget *parent = nullptr);
    ~TForm_ReportStor_4Store() override;

    void Bit_ShowClick();
    void applySignFilter();
    void recomputeStock();
    // The sheet in two units while the whole-unit columns show, else in one.
    void print(bool design);
    int sheetUnits() const;
    StockReportServices::PrintTexts printTexts() const;
    // The file written; empty when nothing was.
    QString exportGrid();

protected:
    void prepare() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilters(QWidget *parent);
    void buildMenu();
    void showWholeUnits(bool shown);
    StockRowRules::Sign sign() const;
    ProcParams params(int level, qint64 id) const;

    StoreGroupChoice *m_choice = nullptr;
    QButtonGroup *m_signs = nullptr;
    QCheckBox *RzCheck_Unit02 = nullptr;
    QCheckBox *RzCheck_NoVisableStuff = nullptr;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Close = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Kardex = nullptr;
    QPushButton *Bit_UpDateRemain = nullptr;
    DBGridEh *DBGridEh_Work = nullptr;
    QMenu *PopupM_TreeStuff = nullptr;
};
