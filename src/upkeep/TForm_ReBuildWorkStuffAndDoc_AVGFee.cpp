#include "upkeep/TForm_ReBuildWorkStuffAndDoc_AVGFee.h"

#include "database/vocabulary/UpkeepGuard.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

TForm_ReBuildWorkStuffAndDoc_AVGFee::TForm_ReBuildWorkStuffAndDoc_AVGFee(RepairFormLinks links, QWidget *parent)
    : ConfirmedRepairForm(std::move(links), parent)
{
    setObjectName(className());
    setWindowTitle(u"بروزرسانی سندهای عملیات کالا و انبار"_s);
    buildUi({{u"RzCheck_Lv01"_s, u"از اطلاعات نرم افزار مالی پشتیبان بگیرید"_s},
             {u"RzCheck_Lv02"_s, u" سند های مالی عملیات کالا دوباره ثبت میشود براساس بهای میانگین شناور"_s},
             {u"RzCheck_Lv03"_s, u"زمان انجام کار براساس تعداد تراکنشهای کالایی و سخت ابزار انجام دهنده، نامشخص است"_s},
             {u"RzCheck_Lv04"_s, u"برای شروع به انجام کار، هیچ کاربری در حال کار نباشد و تا پایان انجام کار با نرم افزار "
                                 u"کاری دیگر انجام ندهید"_s},
             {u"RzCheck_Lv05"_s, u"بروز رسانی باید با سیستم سرور (اصلی) انجام شود"_s},
             {u"RzCheck_Lv06"_s, u"* کالاهای ساخته شده براساس آخرین آنالیز تولید شده  تعریف شده ویرایش میشود و موجودی "
                                 u"تعدادی و ریالی انبار ویرایش میشود *"_s}},
            u"انجام بروزرسانی"_s, u"BitBtn_Run"_s);
}

// An answer other than 666 leaves the status as it was.
void TForm_ReBuildWorkStuffAndDoc_AVGFee::runWork()
{
    if (!connectLocally())
        return;
    m_links.backUp(u"BeforeReBuildWorkStuffAndDoc"_s);
    m_working = true;
    std::optional<qint64> answer;
    try {
        answer = m_links.repost();
    } catch (const std::exception &e) {
        m_links.report(e, false, u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s);
    }
    if (!answer)
        setResult(u"خطا در بروزرسانی - 605"_s);
    else if (*answer == UpkeepGuard::kRepostDone)
        setResult(m_links.recomputeStock() < 1 ? u"خطا در بروزرسانی موجودی انبار- 604"_s
                                               : u"بروزرسانی به درستی انجام شد - 603"_s);
    m_working = false;
}
