/*
 * Describes the payment lists' grid as an ordered list of read-only columns, and names the fields
 * that the form treats specially. Field names tie it together: the form finds the due-date column
 * and the dashed footers by comparing these strings with the columns' own, so a renamed field has
 * to change in both places.
 */
#include "reports/goods/InvoicePaymentColumns.h"

#include "platform/widgets/ReadOnlyColumn.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Footer = GridColumn::Footer;

GridColumn text(const QString &field, const QString &title, int width, Footer footer = Footer::None)
{
    return readOnlyColumn(field, title, width, QString(), footer);
}

// Every amount gets the same width, the grouped number format and a summing footer, so a new
// amount column should be made here and not through text().
GridColumn amount(const QString &field, const QString &title)
{
    return readOnlyColumn(field, title, 100, u"###,"_s, Footer::Sum);
}

} // namespace

namespace InvoicePaymentColumns {

// The user column enters exactly once, either at the front with a title or behind the distributor
// with an empty one.
QList<GridColumn> of(bool userFirst)
{
    QList<GridColumn> columns;
    if (userFirst)
        columns << text(u"UNameCreateUser"_s, u"کاربر"_s, 90);
    columns << text(u"WorkName"_s, u"فاکتور|نوع"_s, 70) << text(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 55)
            << text(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 55, Footer::Count)
            << text(u"PaperNum"_s, u"فاکتور|حواله"_s, 55) << text(u"DocDate"_s, u"فاکتور|تاريخ"_s, 75)
            << text(u"WorkDate"_s, u"فاکتور|سررسید"_s, 75) << text(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 55)
            << text(u"NameAcc"_s, u"طرف حساب"_s, 160) << amount(u"FeePure"_s, u"خالص بهای فاکتور"_s)
            << amount(u"AllPayment"_s, u"پرداختی فاکتور"_s) << amount(u"RemainPayment"_s, u"مانده فاکتور"_s)
            << amount(u"AllSum4Cash"_s, u"پرداخت|نقدی"_s) << amount(u"AllSum4Bank"_s, u"پرداخت|کارت / بانک"_s)
            << amount(u"AllSum4Check"_s, u"پرداخت|چک"_s) << amount(u"AllSum4Other"_s, u"پرداخت|دیگر"_s)
            << text(u"CarNumber"_s, u"شماره خودرو"_s, 80) << text(u"transferee"_s, u"تحویل گیرنده"_s, 90)
            << text(u"Mn_Explanation"_s, u"توضیح"_s, 150) << text(u"NameSaller"_s, u"بازاریاب"_s, 100)
            << text(u"NameDriverCar"_s, u"راننده"_s, 100) << text(u"NameDistribution"_s, u"پخش کننده"_s, 100);
    if (!userFirst)
        columns << text(u"UNameCreateUser"_s, QString(), 90);
    columns << text(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 110) << text(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 110);
    return columns;
}

QStringList dashedFooters()
{
    return {u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s};
}

// Names the one column built with Footer::Count; if the count moves to another column, this has to
// follow.
QString countField()
{
    return u"Id_WokInput"_s;
}

QString dueDateField()
{
    return u"WorkDate"_s;
}

} // namespace InvoicePaymentColumns
