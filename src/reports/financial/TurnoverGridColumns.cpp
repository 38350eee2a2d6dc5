/*
 * Assembles the turnover grids' column lists by joining small blocks: voucher, goods, amounts and
 * centres. The order of joining is the order of the columns, and a change in a block reaches each
 * list built from it. The bars in a title part its heading levels, so neighbours with the same
 * leading part belong to one group.
 */
#include "reports/financial/TurnoverGridColumns.h"

#include "platform/widgets/ReadOnlyColumn.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Footer = GridColumn::Footer;

GridColumn column(const QString &field, const QString &title, int width, const QString &format = QString(),
                  Footer footer = Footer::None)
{
    return readOnlyColumn(field, title, width, format, footer);
}

QList<GridColumn> voucherColumns(bool finalNumber)
{
    const QList<GridColumn> rest{column(u"DocDate"_s, u"سند|تاریخ"_s, 75), column(u"RowDesc"_s, u"سند|شرح"_s, 300)};
    // The count footer stays on Id_MnDoc in both forms, so the rows are counted with or without
    // the final number; only that column's title changes.
    if (!finalNumber)
        return QList<GridColumn>{column(u"Id_MnDoc"_s, u"سند|شماره"_s, 55, {}, Footer::Count)} + rest;
    return QList<GridColumn>{column(u"DecisiveNum"_s, u"سند|شماره"_s, 55),
                             column(u"Id_MnDoc"_s, u"سند|شناسه"_s, 55, {}, Footer::Count)}
           + rest;
}

QList<GridColumn> amountColumns()
{
    // The balance takes the amount format but no sum, since adding up the balances of successive
    // rows would give no meaningful total.
    return {column(u"RialBed"_s, u"سند|مبلغ|بدهکار"_s, 110, u"###,"_s, Footer::Sum),
            column(u"RialBes"_s, u"سند|مبلغ|بستانکار"_s, 110, u"###,"_s, Footer::Sum),
            column(u"RemainStr"_s, u"وضعیت حساب|تشخيص"_s, 40),
            column(u"RemainFee"_s, u"وضعیت حساب|مانده"_s, 110, u"###,"_s)};
}

QList<GridColumn> balanceColumns()
{
    // The centre turnovers use amountColumns directly, which is why a column added here does not
    // reach them.
    return amountColumns()
           + QList<GridColumn>{column(u"NameCostCentral"_s, u"مرکز هزینه"_s, 110),
                               column(u"NameProjectCentral"_s, u"پروژه"_s, 110)};
}

QList<GridColumn> goodsColumns()
{
    // Quantities are summed but the unit price is not, as a total of prices says nothing.
    return {column(u"WorkStuff2ValueUnit02"_s, u"فاکتور|واحد کل|مقدار"_s, 60, {}, Footer::Sum),
            column(u"WorkStuff2NameUnit02"_s, u"فاکتور|واحد کل|نام"_s, 60),
            column(u"WorkStuff2ValueUnit01"_s, u"فاکتور|واحد جز|مقدار"_s, 60, {}, Footer::Sum),
            column(u"WorkStuff2NameUnit01"_s, u"فاکتور|واحد جز|نام"_s, 60),
            column(u"WorkStuff2FeeUnit"_s, u"فاکتور|واحد جز|بها"_s, 90, u"###,"_s)};
}

} // namespace

QList<GridColumn> TurnoverGridColumns::plain(bool finalNumber)
{
    return voucherColumns(finalNumber) + balanceColumns();
}

QList<GridColumn> TurnoverGridColumns::withGoods(bool finalNumber)
{
    return voucherColumns(finalNumber) + goodsColumns() + balanceColumns();
}

QList<GridColumn> TurnoverGridColumns::centrePlain()
{
    return voucherColumns(false) + amountColumns();
}

QList<GridColumn> TurnoverGridColumns::centreWithGoods()
{
    return voucherColumns(false) + goodsColumns() + amountColumns();
}
