/*
 * Sets up the cost-of-sales report on top of StoreSummaryForm. A free function fills one Member
 * value with the menu number and the grid columns, the constructor hands it to the base class, and
 * only the object name and window title are added afterwards.
 */
#include "reports/goods/TForm_RepFinalFeeStuff4Sale.h"

#include "reports/goods/StoreSummaryColumns.h"

using namespace Qt::Literals::StringLiterals;

namespace {

StoreSummaryForm::Member costOfSales()
{
    using F = GridColumn::Footer;
    using StoreSummaryColumns::of;
    // Shared start of six titles. With "ابتدای دوره|مقدار" added it gives a three-part title, so
    // the opening, incoming and total pairs stand under one common heading.
    const QString ready = u"بهای تمام شده کالای آماده فروش|"_s;
    StoreSummaryForm::Member m;
    // Only the menu number and the columns are set here; all other fields keep the defaults of
    // Member.
    m.formNUpMenu = TForm_RepFinalFeeStuff4Sale::kFormNUpMenu;
    m.columns = {of(u"shakhes"_s, u"کالا|شاخص"_s, 60, F::Count),
                 of(u"name"_s, u"کالا|نام"_s, 200, F::Count),
                 of(u"NmUnit01"_s, u"کالا|واحد"_s, 60, F::None),
                 of(u"CodeStuff"_s, u"کالا|کد"_s, 70, F::None),
                 of(u"FirstStore"_s, ready + u"ابتدای دوره|مقدار"_s, 70, F::Sum),
                 of(u"SumFirstFee"_s, ready + u"ابتدای دوره|بها"_s, 100, F::Sum, true),
                 of(u"SumInpUnit"_s, ready + u"وارده طی دوره|مقدار"_s, 70, F::Sum),
                 of(u"SumInpFee"_s, ready + u"وارده طی دوره|بها"_s, 100, F::Sum, true),
                 of(u"SumAllCountInp"_s, ready + u"جمع|مقدار"_s, 70, F::Sum),
                 of(u"SumAllFeeInp"_s, ready + u"جمع|بها"_s, 100, F::Sum, true),
                 of(u"RemainUnit01"_s, u"موجودی پایان دوره|مقدار"_s, 70, F::Sum),
                 of(u"SumFeeRemain"_s, u"موجودی پایان دوره|جمع بها"_s, 100, F::Sum, true),
                 of(u"FinalFeeStuff4Sale"_s, u"بهای تمام شده کالای فروش رفته"_s, 110, F::Sum, true)};
    return m;
}

} // namespace

TForm_RepFinalFeeStuff4Sale::TForm_RepFinalFeeStuff4Sale(StockReportServices services, QWidget *parent)
    : StoreSummaryForm(std::move(services), costOfSales(), parent)
{
    setObjectName(u"Form_RepFinalFeeStuff4Sale"_s);
    setWindowTitle(u"بهای تمام شده کالای فروش رفته"_s);
}
