#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/StockReportServices.h"

class DBGridEh;
class QGridLayout;

// A goods report: a report whose rows are goods items, each opening its
// goods kardex and its goods editor, with the column search of its grid
// (F4) and Esc to close.
class GoodsReportForm : public ReportForm
{
    Q_OBJECT
public:
    ~GoodsReportForm() override;

    // The goods id of the current row; 0 without one.
    qint64 currentGoods() const;
    void openKardex();
    void editGoods();
    void searchColumn();

protected:
    // idField: the column that holds a row's goods id.
    GoodsReportForm(StockReportServices services, const Design &design, const QString &idField, QWidget *parent);

    const StockReportServices &stock() const { return m_stock; }
    // The date edits the opener writes, laid out on the first line of the
    // filter grid after their label and watched by the form (Enter).
    void addDateEdits(QGridLayout *grid, const QString &startLabel);
    void setGoodsGrid(DBGridEh *grid) { m_grid = grid; }

private:
    StockReportServices m_stock;
    QString m_idField;
    DBGridEh *m_grid = nullptr;
};
