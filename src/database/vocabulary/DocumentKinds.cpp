#include "database/vocabulary/DocumentKinds.h"

#include <QHash>

namespace DocumentKinds {

namespace {

bool within(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

bool isCashKind(int kind)
{
    return kind == 1101 || kind == 1102 || kind == 1151 || kind == 1152;
}

bool isSaleSide(int kind)
{
    return kind == 6 || kind == 15 || within(kind, 60, 65);
}

bool isPurchaseSide(int kind)
{
    return kind == 7 || kind == 16 || within(kind, 70, 75);
}

bool isStoreKind(int kind)
{
    return kind == 601701 || kind == 601702 || within(kind, 601720, 601729) || kind == 602701
           || within(kind, 602720, 602729) || kind == 607706;
}

} // namespace

bool isChequeKind(int kind)
{
    return kind == 2 || kind == 3 || within(kind, 20, 39) || isCashKind(kind);
}

bool isChequeOrCashForm(int kind)
{
    return kind == 2 || kind == 3 || isCashKind(kind);
}

bool isGoodsKind(int kind)
{
    return isSaleSide(kind) || isPurchaseSide(kind) || isStoreKind(kind);
}

bool isProductionKind(int kind)
{
    return kind == 67001 || kind == 67002 || kind == 67006 || kind == 67021 || kind == 67022;
}

QString mainTableOf(int kind)
{
    if (kind == 205202 || kind == 305101)
        return QString();
    if (isChequeKind(kind) || kind == 200201 || kind == 300301)
        return QStringLiteral("MainChek");
    if (isGoodsKind(kind) || kind == 67111)
        return QStringLiteral("MainWorkOnStuff");
    if (kind == 67001 || kind == 67021)
        return QStringLiteral("MainMaterial4Stuff");
    if (kind == 67002 || kind == 67006 || kind == 67022)
        return QStringLiteral("MainMadeStuff");
    if (kind == 67221)
        return QStringLiteral("MainStuff");
    if (kind == 67222)
        return QStringLiteral("DetailStuff");
    return QStringLiteral("MainDoc");
}

QString rowTableOf(int kind)
{
    if (isChequeOrCashForm(kind))
        return QStringLiteral("RowChekLv01");
    if (within(kind, 20, 39))
        return QStringLiteral("RowChekLv02");
    if (isGoodsKind(kind))
        return QStringLiteral("RowWorkOnStuff");
    if (kind == 601 || kind == 701)
        return QStringLiteral("Payment4Sale");
    if (kind == 67001 || kind == 67021)
        return QStringLiteral("RowMaterial4Stuff");
    if (kind == 67002 || kind == 67006 || kind == 67022)
        return QStringLiteral("RowMadeStuff");
    return QStringLiteral("RowDoc");
}

bool postsNoVoucher(int kind)
{
    static const int kinds[] = {60, 61, 64, 65, 70, 71, 74, 75, 67001, 67021, 67022, 607706};
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

int voucherStatusOf(int kind)
{
    return (kind == 62 || kind == 63 || kind == 72 || kind == 73) ? 21 : 11;
}

QString voucherTitleOf(int kind)
{
    static const QHash<int, QString> titles{
        {2, QStringLiteral("پرداخت چک")},
        {3, QStringLiteral("دریافت چک")},
        {32, QStringLiteral("جریان وصول چک")},
        {33, QStringLiteral("خرج چک")},
        {34, QStringLiteral("وصول چک")},
        {35, QStringLiteral("برگشت خوردن چک")},
        {36, QStringLiteral("برگشت چک به شخص")},
        {1101, QStringLiteral("دریافت نقدی")},
        {1102, QStringLiteral("پرداخت نقدی")},
        {1151, QStringLiteral("حواله دریافتی بانک")},
        {1152, QStringLiteral("حواله پرداختی بانک")},
        {6, QStringLiteral("فروش")},
        {61, QStringLiteral("فروش")},
        {64, QStringLiteral("فروش")},
        {65, QStringLiteral("فروش")},
        {7, QStringLiteral("خرید")},
        {71, QStringLiteral("خرید")},
        {74, QStringLiteral("خرید")},
        {75, QStringLiteral("خرید")},
        {15, QStringLiteral("برگشت. ف")},
        {16, QStringLiteral("برگشت. خ")},
        {62, QStringLiteral("پیش فاکتور فروش")},
        {63, QStringLiteral("سفارش فروش")},
        {72, QStringLiteral("پیش فاکتور خرید")},
        {73, QStringLiteral("سفارش خرید")},
        {601701, QStringLiteral("تعدیلات انبار به یک حساب")},
        {67002, QStringLiteral("تولید کالا براساس آنالیز")},
        {67006, QStringLiteral("تولید کالا براساس  رسید ساخت")},
        {205202, QStringLiteral("پرداخت یکپارچه")},
        {305101, QStringLiteral("دریافت یکپارچه")},
    };
    if (within(kind, 601720, 601729))
        return QStringLiteral("رسید ورود کالا به انبار");
    if (within(kind, 602720, 602729))
        return QStringLiteral("حواله خروج کالا از انبار");
    return titles.value(kind);
}

QString kindFilterText(int kind)
{
    if (within(kind, 20, 29))
        return QStringLiteral(" (ID_Input BetWeen 20 And 29) ");
    if (within(kind, 30, 39))
        return QStringLiteral(" (ID_Input BetWeen 30 And 39) ");
    return QStringLiteral(" (ID_Input = %1) ").arg(browsedKindOf(kind));
}

int browsedKindOf(int kind)
{
    return kind == 67006 ? 67002 : kind;
}

} // namespace DocumentKinds
