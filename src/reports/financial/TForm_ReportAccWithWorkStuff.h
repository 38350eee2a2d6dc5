#pragma once

#include "reports/financial/TForm_ReportAcc.h"

// "گزارش گردش حساب با جزئیات فاکتور": the account turnover with a second
// view that shows, under the voucher rows of invoices, the goods lines
// behind them with their quantities, unit names and unit price. Both grids
// show the one report table; F6 shows the goods lines, F5 the plain rows.
// The print, the template slot and the export follow the grid showing.
class TForm_ReportAccWithWorkStuff : public TForm_ReportAcc
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 255;
    static constexpr int kFormNUpMenu = 4020900;
    static constexpr int kRowsWithGoods = 20;

    explicit TForm_ReportAccWithWorkStuff(TurnoverServices services, QWidget *parent = nullptr);
    ~TForm_ReportAccWithWorkStuff() override;

    DBGridEh *shownGrid() const override;

protected:
    TForm_ReportAccWithWorkStuff(TurnoverServices services, const Variant &variant, QWidget *parent);
    static Variant variant();
    // The goods-line grid.
    DBGridEh *goodsGrid() const { return DBGrid_ReportAcc4WithWorkStuff; }

    void chooseView(bool details) override;
    bool printsGoods() const override { return m_goodsView; }
    int templateSlot() const override;
    QString sheetName() const override;

private:
    bool mainQuantityShown() const;

    DBGridEh *DBGrid_ReportAcc4WithWorkStuff = nullptr;
    bool m_goodsView = false;
};
