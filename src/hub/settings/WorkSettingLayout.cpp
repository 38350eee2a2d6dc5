/*
 * Supplies the entries the two settings forms have in common, each tying a settings column to the
 * Persian caption shown for it. A form's layout takes these lists by value, so it can add to or
 * reorder its own copy without changing the other form's.
 */
#include "hub/settings/WorkSettingLayout.h"

using namespace Qt::Literals::StringLiterals;

// Only the last entry gives a box name, taken from the argument; the others leave it empty and so
// fall back to the name built from the column, for example RzCheck_ShowTaxRow.
QList<WorkSettingLayout::Switch> WorkSettingLayout::rowTabSwitches(const QString &defaultStoreBox)
{
    return {
        {u"AutoPlussValued"_s, u"بیشتر شدن خودکار مقدار"_s},
        {u"ShowStuffNoValue"_s, u"نمایش کالای بدون موجودی"_s},
        {u"ValueNegative"_s, u"ثبت کالاباموجودی منفی"_s},
        {u"FeeNegative"_s, u"کالابا بها کمتر ازمیانگین .خ"_s},
        {u"ShowTollRow"_s, u"عوارض در جدول"_s},
        {u"ShowTaxRow"_s, u"مالیات در جدول"_s},
        {u"ShowCentRow"_s, u"تخفیف در جدول"_s},
        {u"ShowStuffSerial"_s, u"سریال کالا در جدول"_s},
        {u"ShowUnit02"_s, u"نمایش واحد دو"_s},
        {u"EditFeeUnit01"_s, u"ویرایش بهای کالا"_s},
        {u"ShowSellerRow"_s, u"بازاریاب در جدول"_s},
        {u"ShowRowDesc"_s, u"توضیح در جدول"_s},
        {u"ShowProfitLosses_AVG"_s, u"سود و زیان(میانگین.خ)"_s},
        {u"ShowProfitLosses_LastBuy"_s, u"سود وزیان(آخرین خرید)"_s},
        {u"ShowPlusMinusValueRow"_s, u"کم و زیاد مقدار در جدول"_s},
        {u"ShowDetailStuff"_s, u"نمایش جزئیات کالا"_s},
        {u"ShowDefaultStoreKeyNum"_s, u"نمایش انبار کالا پیش فرض"_s, defaultStoreBox},
    };
}

QList<WorkSettingLayout::Switch> WorkSettingLayout::printTabSwitches()
{
    return {
        {u"ShowPayment"_s, u"نمایش تسویه فاکتور"_s},
        {u"ShowErrorFalseFeePayment"_s, u"هشدار ناهمخوانی مبلغ در تسویه با جمع فاکتور"_s},
        {u"PrintAfterSave"_s, u"چاپ خودکار فاکتور"_s},
        {u"ShowPreview"_s, u"پیش نمایش چاپ"_s},
        {u"ChoicePrinter"_s, u"انتخاب چاپگر"_s},
        {u"ShowPrint"_s, u"پرسش برای چاپ"_s},
    };
}

// Reuses Switch for its column and caption alone: these columns hold template file names, not
// 11/10. The A6 entry is the slip.
QList<WorkSettingLayout::Switch> WorkSettingLayout::paperFiles()
{
    return {
        {u"PrintFileNameA4"_s, u"فایل برگه A4"_s},
        {u"PrintFileNameA5"_s, u"فایل برگه A5"_s},
        {u"PrintFileNameA6"_s, u"فایل برگه فیش"_s},
        {u"PrintFileNameLegal"_s, u"فایل فاکتورقانونی"_s},
    };
}

// The columns here start with PrinterFileName, one syllable away from the PrintFileName columns of
// the templates, so the two sets are easily mixed up.
QList<WorkSettingLayout::Printer> WorkSettingLayout::paperPrinters(const QString &slipCaption)
{
    return {
        {u"PrinterFileNameA4"_s, u"چاپگر برگه A4"_s, u"RzCheck_PrinterFileNameA4"_s},
        {u"PrinterFileNameA5"_s, u"چاپگر برگه A5"_s, u"RzCheck_PrinterFileNameA5"_s},
        {u"PrinterFileNameA6"_s, slipCaption, u"RzCheck_PrinterFileNameA6"_s},
        {u"PrinterFileNameLegal"_s, u"چاپگر قانونی"_s, u"RzCheck_PrinterFileNameLegal"_s},
    };
}
