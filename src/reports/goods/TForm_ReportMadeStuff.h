#pragma once

#include "reports/goods/MadeGoodsReportForm.h"

// "گزارش کالاهای ساخته شده": every made row of the productions of a range
// with its document, its bill of materials, quantity, times and cost; a row
// edits its production and prints its receipt or its material-issue paper.
class TForm_ReportMadeStuff : public MadeGoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportMadeStuff"); }
    static constexpr int kDataSet = 67005;
    // The size and layout are kept with the bill-of-materials report's.
    static constexpr int kFormNUpMenu = 4071100;

    explicit TForm_ReportMadeStuff(MadeGoodsReportServices services, QWidget *parent = nullptr);

protected:
    QList<GridColumn> columns() const override;
    QString choiceLine() const override { return QStringLiteral("همه کالا ها"); }
};
