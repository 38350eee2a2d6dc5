/*
 * Builds the column lists for the additions-and-deductions grid, one for each twin. Each list
 * opens with the account and description columns and ends with the four value columns from values,
 * which differ between the twins in width alone. AdditionLinesPanel compares against these field
 * names to decide what a key does in a cell.
 */
#include "invoices/arithmetic/AdditionLineColumns.h"

using namespace Qt::Literals::StringLiterals;

namespace {

GridColumn column(const QString &field, const QString &title, int width, bool readOnly = false)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

GridColumn amount(const QString &field, const QString &title, int width)
{
    GridColumn c = column(field, title, width);
    c.DisplayFormat = u"###,"_s;
    c.FooterKind = GridColumn::Footer::Sum;
    c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return c;
}

} // namespace

QList<GridColumn> AdditionLineColumns::values(int percentWidth, int amountWidth)
{
    return {column(u"PlusCent"_s, u"اضافات|درصد"_s, percentWidth), amount(u"PlusFee"_s, u"اضافات|ریال"_s, amountWidth),
            column(u"MinusCent"_s, u"کسورات|درصد"_s, percentWidth),
            amount(u"MinusFee"_s, u"کسورات|ریال"_s, amountWidth)};
}

QList<GridColumn> AdditionLineColumns::plain()
{
    GridColumn id = column(u"Id_Acc"_s, QString(), 40, true);
    id.Visible = false;
    QList<GridColumn> c{id, column(u"NameAcc"_s, u"نام حساب"_s, 220, true), column(u"RowDesc"_s, u"شرح"_s, 320)};
    return c + values(60, 120);
}

QList<GridColumn> AdditionLineColumns::detail()
{
    QList<GridColumn> c{column(u"NameAcc"_s, u"حساب مقابل|حساب"_s, 105, true),
                        column(u"NameTafsili"_s, u"حساب مقابل|تفصیل"_s, 105, true),
                        column(u"NameAcc02"_s, u"طرف حساب|حساب"_s, 105, true),
                        column(u"NameTafsili02"_s, u"طرف حساب|تفصیل"_s, 105, true),
                        column(u"RowDesc"_s, u"شرح"_s, 200)};
    // The visible widths come to 900, as in the plain list: 4 × 105 + 200 + 2 × 40 + 2 × 100 here,
    // 220 + 320 + 2 × 60 + 2 × 120 there.
    return c + values(40, 100);
}
