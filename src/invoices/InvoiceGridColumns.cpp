/*
 * Builds the ordered column list of the invoice row grid for both twins. A shared builder makes
 * the columns from small helpers that set up a basic column and then layer alignment or a footer
 * sum on it; the plain twin takes that list as it is, and the detail twin adds a store column in
 * front. Titles double as lookup keys: InvoiceSettingSwitches finds columns by their exact title,
 * so a title changed here must be changed there too.
 */
#include "invoices/InvoiceGridColumns.h"

using namespace Qt::Literals::StringLiterals;

namespace {

GridColumn column(const QString &field, const QString &title, int width, const QString &format = QString(),
                  bool readOnly = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.DisplayFormat = format;
    c.ReadOnly = readOnly;
    return c;
}

// Takes the column by value and returns the altered copy, so this helper and the two below can
// wrap column() directly inside the list.
GridColumn centred(GridColumn c)
{
    c.Alignment = Qt::AlignCenter;
    return c;
}

GridColumn leftSum(GridColumn c)
{
    c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    c.FooterKind = GridColumn::Footer::Sum;
    return c;
}

GridColumn summed(GridColumn c)
{
    c.FooterKind = GridColumn::Footer::Sum;
    return c;
}

} // namespace

QList<GridColumn> InvoiceGridColumns::common(bool detail)
{
    // Each prefix ends in "|" and is completed below: in detail mode avg + "درصد" gives
    // "سودمیانگین خرید|درصد", the exact title the settings look up.
    const QString avg = detail ? u"سودمیانگین خرید|"_s : u"سود و زیان|میانگین خرید|"_s;
    const QString lastBuy = detail ? u"سود آخرین خرید|"_s : u"سود و زیان|آخرین خرید|"_s;
    // The order is fixed: entry 16, counted from 0, is hidden by index after the list, so adding
    // or removing a column before it means changing that index.
    QList<GridColumn> c{
        column(u"Shakhes"_s, u"کالا|شاخص"_s, 60, QString(), true),
        column(u"StuffDesc"_s, u"کالا|شرح"_s, 220),
        column(u"Serial"_s, u"شماره سریال"_s, detail ? 100 : 95),
        summed(column(u"ValueUnit02"_s, u"واحد کل|مقدار"_s, 70)),
        column(u"NameUnit02"_s, u"واحد کل|نام"_s, 55, QString(), true),
        summed(column(u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 70)),
        column(u"NameUnit01"_s, u"واحد جزء|نام"_s, 55, QString(), true),
        column(u"Fee"_s, u"بهاي واحد"_s, 90, u"###,"_s),
        centred(column(u"Discount02"_s, u"تخفيف|(%)"_s, 35, u"##.##"_s)),
        centred(column(u"Discount01"_s, u"تخفيف|بهای واحد"_s, 60, u"###,"_s)),
        centred(column(u"Discount03"_s, u"تخفيف|کل ردیف"_s, 80, u"###,"_s)),
        centred(column(u"Tax02"_s, u"ماليات|(%)"_s, 35, u"##.##"_s)),
        centred(column(u"Tax01"_s, u"ماليات|بهای واحد"_s, 60, u"###,"_s)),
        centred(column(u"Toll02"_s, u"عوارض|(%)"_s, 40)),
        leftSum(column(u"FinalFeeRow"_s, detail ? u"مبلغ کل ردیف"_s : u"بهای کل"_s, 120, u"###,"_s)),
        column(u"RowDesc"_s, u"توضیح"_s, 80),
        column(u"Serial"_s, u"سریال"_s, 150),
        column(u"SellerCent"_s, u"بازار یاب"_s, 35, u"##.##"_s),
        column(u"ProfitLosses_AVG_Cent"_s, avg + u"درصد"_s, 35, u"##.##"_s, true),
        leftSum(column(u"ProfitLosses_AVG_Fee"_s, avg + u"بها"_s, 80, u"###,"_s, true)),
        column(u"ProfitLosses_LastBuy_Cent"_s, lastBuy + u"درصد"_s, 35, u"##.##"_s, true),
        leftSum(column(u"ProfitLosses_LastBuy_Fee"_s, lastBuy + u"بها"_s, 80, u"###,"_s, true)),
        column(u"Minus4ValueUnit01"_s, u"کم"_s, 55, QString(), true),
        column(u"Pluss4ValueUnit01"_s, u"زیاد"_s, 55, QString(), true),
    };
    // The second serial column is never shown.
    c[16].Visible = false;
    return c;
}

QList<GridColumn> InvoiceGridColumns::plain()
{
    return common(false);
}

QList<GridColumn> InvoiceGridColumns::detail()
{
    // common() has already hidden entry 16, so the store column can go in front; the hidden column
    // then sits at 17.
    QList<GridColumn> c = common(true);
    // The store cell is chosen from its drop-down, never typed.
    c.prepend(column(u"StoreName"_s, u"انبار"_s, 120));
    return c;
}
