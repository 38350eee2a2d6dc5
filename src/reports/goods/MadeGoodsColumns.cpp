/*
 * Builds the read-only column descriptions the made-goods reports share. madeGoods() makes its
 * five columns through column(), so a change there reaches each of them and also the columns a
 * report builds with it directly.
 */
#include "reports/goods/MadeGoodsColumns.h"

using namespace Qt::Literals::StringLiterals;

namespace MadeGoodsColumns {

GridColumn column(const QString &field, const QString &title, int width, GridColumn::Footer footer,
                  const QString &format, bool leftToRight)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    // Without leftToRight the column keeps GridColumn's own alignment.
    if (leftToRight)
        c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return c;
}

QList<GridColumn> madeGoods(GridColumn::Footer nameFooter)
{
    // The five titles share this prefix up to the bar, and only the name column takes the caller's
    // footer.
    const QString made = u"کالای ساخته شده|"_s;
    return {column(u"Id_MainMaterial4Stuff"_s, made + u"شناسه آنالیز"_s, 80),
            column(u"Shakhes"_s, made + u"شاخص"_s, 60),
            column(u"NameStuff"_s, made + u"نام"_s, 150, nameFooter),
            column(u"CodeStuff"_s, made + u"کد"_s, 60),
            column(u"CostTime"_s, made + u"زمان سنجی"_s, 70)};
}

} // namespace MadeGoodsColumns
