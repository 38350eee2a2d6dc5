/*
 * Builds the read-only grid columns of the voucher-row lists in ready groups, which a form joins
 * in the order it wants. The groups are made through plain(), so width, footer and format are set
 * in one place. In a title the text before the bar names the group and the text after it the
 * column.
 */
#include "printing/VoucherRowColumns.h"

using namespace Qt::Literals::StringLiterals;

GridColumn VoucherRowColumns::plain(const QString &field, const QString &title, int width, GridColumn::Footer footer,
                                    const QString &format)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    c.ReadOnly = true;
    return c;
}

QList<GridColumn> VoucherRowColumns::voucher()
{
    // Checkbox is set after plain(), which has no argument for it.
    GridColumn tick = plain(u"RowID"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick, plain(u"DecisiveNum"_s, u"سند|ش.قطعی"_s, 55),
            plain(u"Id_MnDoc"_s, u"سند|شناسه"_s, 55, GridColumn::Footer::Count),
            plain(u"RowNum"_s, u"سند|ردیف"_s, 40), plain(u"DocDate"_s, u"سند|تاريخ"_s, 75)};
}

QList<GridColumn> VoucherRowColumns::codeAndName(const QString &code, const QString &name, const QString &group)
{
    return {plain(code, group + u"|کد"_s, 70), plain(name, group + u"|نام"_s, 120)};
}

QList<GridColumn> VoucherRowColumns::amounts()
{
    // VoucherRowListForm writes its ticked sums under these same two field names, so a rename has
    // to be made in both.
    return {plain(u"RialBed"_s, u"مبلغ|بدهکار"_s, 100, GridColumn::Footer::Sum, u"###,"_s),
            plain(u"RialBes"_s, u"مبلغ|بستانکار"_s, 100, GridColumn::Footer::Sum, u"###,"_s)};
}

QList<GridColumn> VoucherRowColumns::users()
{
    return {plain(u"UNameCreateUser"_s, u"سند|کاربر ثبت"_s, 80), plain(u"SolareCreateDate"_s, u"سند|تاریخ ثبت"_s, 75),
            plain(u"UNameEditUser"_s, u"سند|کاربر ویرایش"_s, 80)};
}

QList<GridColumn> VoucherRowColumns::printLog()
{
    return {plain(u"Ts4Print"_s, u"چاپ|شمارنده"_s, 50), plain(u"UName4Print"_s, u"چاپ|کاربر"_s, 80),
            plain(u"DateTime4Print"_s, u"چاپ|تاریخ"_s, 110)};
}
