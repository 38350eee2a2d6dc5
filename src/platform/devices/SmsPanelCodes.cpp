/*
 * Maps the panel's numeric result codes to Persian user messages and computes the price of a send
 * from its part and receiver counts.
 */
#include "platform/devices/SmsPanelCodes.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kCostPerPart = 250;

} // namespace

QString SmsPanelCodes::messageStatusText(int statusCode)
{
    // Built once, on the first call. Code -1 is the text TSendSmsWS shows when a call fails; a
    // code not in the table yields an empty string through value().
    static const QHash<int, QString> texts{
        {0, u"ارسال با موفقيت انجام شد"_s},
        {1, u"نام کاربر يا کلمه عبور نامعتبر مي باشد"_s},
        {2, u"کاربر مسدود شده است"_s},
        {3, u"ارسال از خطوط عمومي از طريق وب سرويس امکان پذير نمي باشد"_s},
        {4, u"محدوديت در ارسال روزانه"_s},
        {5, u"تعداد گيرندگان حداکثر 100 شماره مي باشد"_s},
        {6, u"خط فرسنتده غيرفعال است"_s},
        {7, u"متن پيامک شامل کلمات فيلتر شده است"_s},
        {8, u"اعتبار کافي نيست"_s},
        {9, u"سامانه در حال بروز رساني است"_s},
        {10, u"وب سرويس غيرفعال است"_s},
        {11, u"پياده سازي نشده است"_s},
        {-1, u"خطا در ارتباط با سرويس دهنده"_s},
    };
    return texts.value(statusCode);
}

// Two parts sent to three receivers cost 2 * 3 * 250 = 1500.
int SmsPanelCodes::sendCost(int smsTextCount, int smsSendCount)
{
    return int(qint64(smsTextCount) * smsSendCount * kCostPerPart);
}
