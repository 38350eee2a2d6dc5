#pragma once

#include "reports/goods/GoodsReportForm.h"

class DBGridEh;
class QCheckBox;
class QPushButton;
class StoreGroupChoice;
struct GridColumn;

// The store summaries: every goods item of a store or goods group over a
// date range (AV_RepSumAnyValuedFeeInWorkStore, valued under the user's
// price basis), with the moved-only filter, the sums of all rows and of the
// ticked ones, the kardex and the goods editor of a row, the grid print
// with its questions and the export. Each member gives its columns.
class StoreSummaryForm : public GoodsReportForm
{
    Q_OBJECT
public:
    static constexpr int kLayoutTopic = 1222;   // "_RepAnyWorkStuffStore.ini"
    static constexpr int kKardex = 6070;

    ~StoreSummaryForm() override;

    void Bit_ShowClick();
    void applyMovedFilter();
    void print();
    QString printTitle() const;
    // The file written; empty when nothing was.
    QString exportGrid();

protected:
    StoreSummaryForm(StockReportServices services, int formNUpMenu, const QList<GridColumn> &columns,
                     QWidget *parent);

    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi(const QList<GridColumn> &columns);
    QWidget *buildFilters(QWidget *parent);
    void buildMenu();
    ProcParams params(int level, qint64 id) const;

    StoreGroupChoice *m_choice = nullptr;
    QWidget *Panel_Work = nullptr;
    QCheckBox *RzCheck_NoVisableStuff = nullptr;
    QCheckBox *RzCheck_NoWorkedtStuff = nullptr;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Close = nullptr;
    QPushButton *Bit_F4 = nullptr;
    DBGridEh *DBGridEh_Work = nullptr;
};
