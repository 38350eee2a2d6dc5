#pragma once

#include <QString>
#include <QtGlobal>

class PrintRoutine;
struct TSettingWorkStuff;

// The lottery coupons of a settlement of pre-invoices: one coupon for each
// whole award amount in the total the settlement paid, each naming the
// total, the invoices paid and its own number of the count ("برگه قرعه کشی
// k از N"). The award amount and the coupon template and printer are the
// invoice settings' (Fee4Award, PrintFileName4Award, PrinterFileName4Award)
// as the caller left them.
class AwardCouponPrint
{
public:
    static QString questionText() { return QStringLiteral("برگه قرعه کشی چاپ شود"); }
    // "برگه قرعه کشی  k  از  N"
    static QString pageText(qint64 k, qint64 n);
    // N = T / A rounded down; 0 unless A is above 0 and T at least A.
    static qint64 couponCount(qint64 total, qint64 award);

    AwardCouponPrint(PrintRoutine &routine, const TSettingWorkStuff &settings)
        : m_routine(routine), m_settings(settings)
    {
    }

    void PRO_PrintAwardSale(qint64 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork);

private:
    PrintRoutine &m_routine;
    const TSettingWorkStuff &m_settings;
};
