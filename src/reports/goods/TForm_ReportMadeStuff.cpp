/*
 * Defines the report of single made rows on top of MadeGoodsReportForm. The constructor passes the
 * menu number and procedure to the base, and columns() joins the paper's columns, the shared goods
 * columns and the quantity, cost and date columns.
 */
#include "reports/goods/TForm_ReportMadeStuff.h"

#include "reports/goods/MadeGoodsColumns.h"

using namespace Qt::Literals::StringLiterals;
using MadeGoodsColumns::column;
using F = GridColumn::Footer;

TForm_ReportMadeStuff::TForm_ReportMadeStuff(MadeGoodsReportServices services, QWidget *parent)
    : MadeGoodsReportForm(std::move(services), {kFormNUpMenu, u"AV_MainRow_MadeStuff"_s, true, true}, parent)
{
    setObjectName(u"Form_ReportMadeStuff"_s);
    setWindowTitle(u"گزارش کالاهای ساخته شده"_s);
    // Called here and not during the base's construction, when a virtual call would not yet reach
    // this class's columns().
    buildUi();
}

QList<GridColumn> TForm_ReportMadeStuff::columns() const
{
    const QString paper = u"برگه ساخته شده|"_s;
    QList<GridColumn> c{column(u"IDMain"_s, paper + u"شناسه"_s, 60, F::Count),
                        column(u"PaperNum"_s, paper + u"ش.برگه"_s, 60),
                        column(u"DocDate"_s, paper + u"تاریخ"_s, 80),
                        column(u"ID_Doc"_s, paper + u"ش.سند"_s, 60),
                        column(u"NameAcc"_s, paper + u"حساب"_s, 120)};
    c += MadeGoodsColumns::madeGoods();
    // The average price has no footer sum: 2 units at 100 and 3 at 50 cost 350 in total, while the
    // averages would add up to a meaningless 150.
    c += {column(u"ValueUnit01"_s, u"مقدار"_s, 70, F::Sum),
          column(u"NameUnit01"_s, u"واحد شمارش"_s, 60),
          column(u"SumCostTime"_s, u"جمع زمان"_s, 70, F::Sum),
          column(u"Fee"_s, u"بهای میانگین"_s, 90, F::None, u"#,##0.00"_s, true),
          column(u"Fee4_Row"_s, u"بهای کل"_s, 100, F::Sum, u"###,"_s, true),
          column(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 110),
          column(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 110)};
    return c;
}
