/*
 * Builds the column lists for the kardex grids: one with quantities alone, one with unit prices
 * and amounts as well. Both start from the same nine document columns and append their own, so
 * append order is list order. The realNumbers flag changes the format of quantities only.
 */
#include "goods/kardex/KardexGridColumns.h"

#include "platform/widgets/ReadOnlyColumn.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Footer = GridColumn::Footer;

GridColumn column(const QString &field, const QString &title, int width, const QString &format = QString(),
                  Footer footer = Footer::None)
{
    return readOnlyColumn(field, title, width, format, footer);
}

GridColumn tick()
{
    GridColumn c = column(u"Rowid"_s, QString(), 24);
    c.Checkbox = true;
    return c;
}

QString quantityFormat(bool realNumbers)
{
    // With realNumbers, 1234.5 reads 1,234.50; the other pattern has no decimal part.
    return realNumbers ? u"#,##0.00"_s : u"###,"_s;
}

// The document columns both grids begin with.
QList<GridColumn> documentColumns(const QString &voucherTitle)
{
    // Titles sharing the text before the bar form one heading group, so voucherTitle has to carry
    // that same prefix.
    return {tick(),
            column(u"StoreName"_s, u"عملیات|انبار"_s, 90),
            column(u"WorkName"_s, u"عملیات|نوع"_s, 80, QString(), Footer::Count),
            column(u"DecisiveNum"_s, u"عملیات|شماره"_s, 55),
            column(u"DocDate"_s, u"عملیات|تاریخ"_s, 75),
            column(u"Id_WokInput"_s, u"عملیات|شناسه"_s, 55),
            column(u"PaperNum"_s, u"عملیات|حواله"_s, 55),
            column(u"ID_Doc"_s, voucherTitle, 50),
            column(u"NameAcc"_s, u"حساب"_s, 150)};
}

} // namespace

QList<GridColumn> KardexGridColumns::countColumns(bool storeKardex, bool realNumbers)
{
    const QString format = quantityFormat(realNumbers);
    QList<GridColumn> out = documentColumns(u"عملیات|سند"_s);
    if (storeKardex)
        out << column(u"NameStuff"_s, u"کالا"_s, 150);
    out << column(u"InpUnit01"_s, u"وارده"_s, 80, format, Footer::Sum)
        << column(u"OutUnit01"_s, u"صادره"_s, 80, format, Footer::Sum);
    // Either kind ends with twelve columns, but index 9 is NameStuff for a store and InpUnit01 for
    // a goods item, so positions are not interchangeable.
    if (!storeKardex)
        out << column(u"RemainUnit01"_s, u"مانده"_s, 80, format);
    return out;
}

QList<GridColumn> KardexGridColumns::priceColumns(bool realNumbers)
{
    const QString format = quantityFormat(realNumbers);
    // Footers sum the quantities and amounts in and out; unit prices and running balances get
    // none, since adding them up gives no meaningful total.
    return documentColumns(u"عملیات|ش.سند"_s)
        << column(u"InpUnit01"_s, u"وارده|مقدار"_s, 70, format, Footer::Sum)
        << column(u"InpFee"_s, u"وارده|بها"_s, 80)
        << column(u"InpRowFee"_s, u"وارده|جمع"_s, 95, u"###,"_s, Footer::Sum)
        << column(u"OutUnit01"_s, u"صادره|مقدار"_s, 70, format, Footer::Sum)
        << column(u"OutFee"_s, u"صادره|بها"_s, 80)
        << column(u"OutRowFee"_s, u"صادره|جمع"_s, 95, u"###,"_s, Footer::Sum)
        << column(u"RemainUnit01"_s, u"مانده|مقدار"_s, 70, format)
        << column(u"AvgFee"_s, u"مانده|بها"_s, 80)
        << column(u"RemainRowFee"_s, u"مانده|جمع"_s, 95, u"###,"_s);
}
