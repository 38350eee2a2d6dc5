/*
 * Builds the column lists of the store summary grids, one for plain movement and one split by kind
 * of operation. Both start with the four goods columns from goodsColumns() and add figures through
 * of(), which makes one read-only column; addKind() adds the quantity and value pair of one kind.
 * The order of the calls is the order of the columns, so inserting one shifts the position of
 * those after it.
 */
#include "reports/goods/StoreSummaryColumns.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// Shared widths, so that quantities and values line up alike in both summaries; the average
// columns use 90 instead.
constexpr int kQuantityWidth = 70;
constexpr int kValueWidth = 100;

// One movement of a side: its quantity and value under the kind's title.
void addKind(QList<GridColumn> &out, const QString &side, const QString &kind, const QString &title)
{
    // The field names are made from the kind: "Buy" gives CountBuy and SumFeeBuy. Both titles
    // share the side and the kind before the last "|" and differ only in the part after it.
    const QString head = side + u"|"_s + title + u"|"_s;
    out << StoreSummaryColumns::of(u"Count"_s + kind, head + u"مقدار"_s, kQuantityWidth, F::Sum)
        << StoreSummaryColumns::of(u"SumFee"_s + kind, head + u"بها"_s, kValueWidth, F::Sum, true);
}

QList<GridColumn> goodsColumns(bool codeBeforeUnit, F nameFooter)
{
    QList<GridColumn> out{StoreSummaryColumns::of(u"shakhes"_s, u"کالا|شاخص"_s, 60, F::Count),
                          StoreSummaryColumns::of(u"name"_s, u"کالا|نام"_s, 200, nameFooter)};
    const GridColumn unit = StoreSummaryColumns::of(u"NmUnit01"_s, u"کالا|واحد"_s, 60, F::None);
    const GridColumn code = StoreSummaryColumns::of(u"CodeStuff"_s, u"کالا|کد"_s, 70, F::None);
    // The two summaries differ in the order of unit and code; both columns are placed here, so the
    // figures start at index 4 either way.
    out << (codeBeforeUnit ? code : unit) << (codeBeforeUnit ? unit : code);
    return out;
}

} // namespace

GridColumn StoreSummaryColumns::of(const QString &field, const QString &title, int width, GridColumn::Footer footer,
                                   bool amount)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    // Only amounts get the grouped format; a quantity keeps an empty one, so its decimals are not
    // cut by "###,".
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

QList<GridColumn> StoreSummaryColumns::movement()
{
    // Four goods columns and nine figures, 13 in all. The average has no footer here, while the
    // quantity and the value beside it are summed.
    QList<GridColumn> out = goodsColumns(false, F::None);
    out << of(u"FirstStore"_s, u"ابتدای دوره|مقدار"_s, kQuantityWidth, F::Sum)
        << of(u"SumFirstFee"_s, u"ابتدای دوره|بها"_s, kValueWidth, F::Sum, true)
        << of(u"SumInpUnit"_s, u"وارده طی دوره|مقدار"_s, kQuantityWidth, F::Sum)
        << of(u"SumInpFee"_s, u"وارده طی دوره|بها"_s, kValueWidth, F::Sum, true)
        << of(u"SumOutUnit"_s, u"صادره طی دوره|مقدار"_s, kQuantityWidth, F::Sum)
        << of(u"SumOutFee"_s, u"صادره طی دوره|بها"_s, kValueWidth, F::Sum, true)
        << of(u"RemainUnit01"_s, u"مانده|مقدار"_s, kQuantityWidth, F::Sum)
        << of(u"AvgFee"_s, u"مانده|بها میانگین"_s, 90, F::None, true)
        << of(u"SumFeeRemain"_s, u"مانده|جمع بها"_s, kValueWidth, F::Sum, true);
    return out;
}

QList<GridColumn> StoreSummaryColumns::byOperation(bool netted)
{
    const QString in = netted ? u"خالص وارده"_s : u"وارده"_s;
    const QString out = netted ? u"خالص صادره"_s : u"صادره"_s;
    QList<GridColumn> c = goodsColumns(true, F::None);
    // goodsColumns() gives the first column a counting footer, which this summary does not show.
    c[0].FooterKind = F::None;
    c << of(u"FirstStore"_s, u"ابتدای دوره|مقدار"_s, kQuantityWidth, F::Sum)
      << of(u"SumFirstFee"_s, u"ابتدای دوره|بها"_s, kValueWidth, F::Sum, true);
    addKind(c, in, u"Buy"_s, u"خرید"_s);
    // The return kind takes the same two places in both forms, indexes 8 and 9 counted from 0, so
    // the columns after it keep their positions whether netted or not.
    if (netted)
        addKind(c, in, u"ReBuy"_s, u"برگشت خرید"_s);
    else
        addKind(c, in, u"ReSale"_s, u"برگشت فروش"_s);
    addKind(c, in, u"Made"_s, u"ساخته شده"_s);
    addKind(c, in, u"Seprate"_s, u"از قطعه شده"_s);
    addKind(c, in, u"InpMinPlusStore"_s, u"تعدیلات انبار"_s);
    addKind(c, in, u"InpOutStoreInp"_s, u"جابجایی بین انبار"_s);
    addKind(c, in, u"InpStore"_s, u"رسید ورود انبار"_s);
    // The side's total follows its seven kinds: 4 goods columns, 2 for the opening and 14 for the
    // kinds put it at indexes 20 and 21.
    c << of(u"SumInpUnit"_s, in + u"|جمع|مقدار"_s, kQuantityWidth, F::Sum)
      << of(u"SumInpFee"_s, in + u"|جمع|بها"_s, kValueWidth, F::Sum, true);
    addKind(c, out, u"Sale"_s, u"فروش"_s);
    // The opposite choice to the incoming side, so each return kind appears exactly once in either
    // form, here at indexes 24 and 25.
    if (netted)
        addKind(c, out, u"ReSale"_s, u"برگشت فروش"_s);
    else
        addKind(c, out, u"ReBuy"_s, u"برگشت خرید"_s);
    addKind(c, out, u"4Make"_s, u"برای ساخت کالا"_s);
    addKind(c, out, u"4Seprate"_s, u"برای قطعه شدن"_s);
    addKind(c, out, u"OutMinPlusStore"_s, u"تعدیلات انبار"_s);
    addKind(c, out, u"InpOutStoreOut"_s, u"جابجایی بین انبار"_s);
    addKind(c, out, u"OutStore"_s, u"حواله خروج انبار"_s);
    // The outgoing total lands at indexes 36 and 37, and the three closing columns at 38 to 40
    // complete the 41.
    c << of(u"SumOutUnit"_s, out + u"|جمع|مقدار"_s, kQuantityWidth, F::Sum)
      << of(u"SumOutFee"_s, out + u"|جمع|بها"_s, kValueWidth, F::Sum, true)
      << of(u"RemainUnit01"_s, u"مانده|مقدار"_s, kQuantityWidth, F::Sum)
      << of(u"AvgFee"_s, u"مانده|میانگین"_s, 90, F::Sum, true)
      << of(u"SumFeeRemain"_s, u"مانده|بها"_s, kValueWidth, F::Sum, true);
    return c;
}
