/*
 * Adds up the payments of one settlement, works out how many whole award amounts the total holds
 * and prints that many numbered coupons. The payments are read through once for the total and the
 * invoice list, and the same data set is then bound to the report. Failure to open it, an
 * overflowing total, a zero count, a refusal or a missing template each end the job before
 * anything is printed.
 */
#include "hub/printing/AwardCouponPrint.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/PrintPrompts.h"
#include "hub/printing/ReportBindings.h"
#include "hub/printing/TSettingWorkStuff.h"

#include "platform/data/DataSet.h"
#include "platform/money/Money.h"
#include "platform/report/Report.h"
#include "shared/TextNumberProcedures.h"

#include <QObject>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPaymentCode = 6010;

} // namespace

QString AwardCouponPrint::pageText(qint64 k, qint64 n)
{
    return u"برگه قرعه کشی  "_s + QString::number(k) + u"  از  "_s + QString::number(n);
}

// Testing award first keeps a zero out of the division. A total of 2500000 with an award of
// 1000000 gives 2, and the remaining 500000 earns nothing.
qint64 AwardCouponPrint::couponCount(qint64 total, qint64 award)
{
    return award > 0 && total >= award ? total / award : 0;
}

void AwardCouponPrint::PRO_PrintAwardSale(qint64 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork)
{
    const QString fileName = m_settings.PrintFileName4Award;
    m_routine.bindCompanyHeader();
    QObject owner;
    // The owner is declared before the report below and so is destroyed after it, which keeps it
    // alive for the whole run.
    DataSet *payments = DataSetCatalogue(m_routine.environment()).create(&owner, kPaymentCode);
    if (!payments || !m_routine.open(*payments, {Id_Main, 0}))
        return;
    qint64 total = 0;
    QString invoices;
    for (payments->First(); !payments->Eof(); payments->Next()) {
        // The sum is checked at each step, so a total beyond 64 bits is reported and stops the job
        // instead of wrapping into a wrong coupon count.
        const std::optional<qint64> sum = Money::add(total, payments->value(u"FeePure"_s).toLongLong());
        if (!sum) {
            m_routine.environment().reportError(nullptr, true, u"The paid total leaves the 64-bit range"_s,
                                                u"PRO_PrintAwardSale"_s);
            return;
        }
        total = *sum;
        invoices += QString::number(payments->value(u"Id_WokInput4Sale"_s).toLongLong()) + u", "_s;
    }
    qint64 award = m_settings.Fee4Award;
    // Both become 1 so that couponCount gives 1 and the designer opens even when the payments
    // would earn no coupon.
    if (TS4_Go2DesignWork)
        award = total = 1;
    const qint64 count = couponCount(total, award);
    if (count == 0)
        return;
    // With TS4_PrintNoAnswer set the prompt is never reached; otherwise a design run is asked
    // about too.
    if (!TS4_PrintNoAnswer
        && !m_routine.devices().prompts->ask(questionText(), u"چاپ"_s, u"بله"_s, u"خیر"_s))
        return;
    m_routine.bindings().bind(u"frxDB_AV_Payment4Sale"_s, *payments);
    const QString path = m_routine.templatePath(fileName);
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, u"PRO_PrintAwardSale"_s, [&] {
        if (TS4_Go2DesignWork) {
            m_routine.design(report);
            return;
        }
        const QString sumText = TextNumberProcedures::PRO_Bakhsh_Text(QString::number(total));
        // One report object serves all the coupons: its memos are refilled on each pass, and only
        // the page text changes.
        for (qint64 k = 1; k <= count; ++k) {
            PrintRoutine::fillMemo(report, u"Memo_SumFeePure"_s, sumText);
            PrintRoutine::fillMemo(report, u"Memo_CountWork"_s, invoices);
            PrintRoutine::fillMemo(report, u"Memo_CoutPage"_s, pageText(k, count));
            // Set again before each copy, so that none depends on the index an earlier copy left
            // behind.
            m_routine.PrinterIndex = -1;
            m_routine.printCopy(report, m_routine.installedOrDefault(m_settings.PrinterFileName4Award));
        }
    });
}
