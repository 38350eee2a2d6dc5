#include "reports/goods/TForm_RepFinalFeeStuff4Sale.h"

#include "platform/widgets/GridColumn.h"

using namespace Qt::Literals::StringLiterals;

namespace {

GridColumn column(const QString &field, const QString &title, int width, GridColumn::Footer footer,
                  bool amount = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

QList<GridColumn> costColumns()
{
    using F = GridColumn::Footer;
    const QString ready = u"بهای تمام شده کالای آماده فروش|"_s;
    return {column(u"shakhes"_s, u"کالا|شاخص"_s, 60, F::Count),
            column(u"name"_s, u"کالا|نام"_s, 200, F::Count),
            column(u"NmUnit01"_s, u"کالا|واحد"_s, 60, F::None),
            column(u"CodeStuff"_s, u"کالا|کد"_s, 70, F::None),
            column(u"FirstStore"_s, ready + u"ابتدای دوره|مقدار"_s, 70, F::Sum),
            column(u"SumFirstFee"_s, ready + u"ابتدای دوره|بها"_s, 100, F::Sum, true),
            column(u"SumInpUnit"_s, ready + u"وارده طی دوره|مقدار"_s, 70, F::Sum),
            column(u"SumInpFee"_s, ready + u"وارده طی دوره|بها"_s, 100, F::Sum, true),
            column(u"SumAllCountInp"_s, ready + u"جمع|مقدار"_s, 70, F::Sum),
            column(u"SumAllFeeInp"_s, ready + u"جمع|بها"_s, 100, F::Sum, true),
            column(u"RemainUnit01"_s, u"موجودی پایان دوره|مقدار"_s, 70, F::Sum),
            column(u"SumFeeRemain"_s, u"موجودی پایان دوره|جمع بها"_s, 100, F::Sum, true),
            column(u"FinalFeeStuff4Sale"_s, u"بهای تمام شده کالای فروش رفته"_s, 110, F::Sum, true)};
}

} // namespace

TForm_RepFinalFeeStuff4Sale::TForm_RepFinalFeeStuff4Sale(StockReportServices services, QWidget *parent)
    : StoreSummaryForm(std::move(services), kFormNUpMenu, costColumns(), parent)
{
    setObjectName(u"Form_RepFinalFeeStuff4Sale"_s);
    setWindowTitle(u"بهای تمام شده کالای فروش رفته"_s);
}
