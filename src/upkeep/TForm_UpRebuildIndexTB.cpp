/*
 * Shows the warnings to be confirmed before an index rebuild and runs that rebuild through the
 * links handed in. The run keeps one order: connect, back up, rebuild, then show the outcome.
 */
#include "upkeep/TForm_UpRebuildIndexTB.h"

using namespace Qt::Literals::StringLiterals;

TForm_UpRebuildIndexTB::TForm_UpRebuildIndexTB(RepairFormLinks links, QWidget *parent)
    : ConfirmedRepairForm(std::move(links), parent)
{
    setObjectName(className());
    setWindowTitle(u"جابجایی حساب و کالا"_s);
    buildUi({{u"RzCheck_Lv01"_s, u"از اطلاعات نرم افزار مالی پشتیبان بگیرید"_s},
             {u"RzCheck_Lv03"_s, u"زمان انجام کار براساس تعداد تراکنشهای کالایی و سخت ابزار انجام دهنده، نامشخص است"_s},
             {u"RzCheck_Lv04"_s, u"برای شروع به انجام کار، هیچ کاربری در حال کار نباشد و تا پایان انجام کار با نرم افزار "
                                 u"کاری دیگر انجام ندهید"_s},
             {u"RzCheck_Lv05"_s, u"* بازسازی باید با سیستم سرور (اصلی) انجام شود"_s}},
            u"انجام بازسازی"_s, u"BitBtn_Run"_s);
}

void TForm_UpRebuildIndexTB::runWork()
{
    if (!connectLocally())
        return;
    // Stands outside the try, so an exception from the backup leaves this method before any index
    // is touched.
    m_links.backUp(u"BeforeReBuildIndexTB"_s);
    m_working = true;
    // Stays false when the rebuild throws, which selects the 605 text instead of 603.
    bool done = false;
    try {
        m_links.rebuildIndexes();
        done = true;
    } catch (const std::exception &e) {
        m_links.report(e, false, u"ZZ_UpRebuildIndexTB"_s);
    }
    setResult(done ? u"بازسازی به درستی انجام شد - 603"_s : u"خطا در بازسازی ساختمان ارتباط جدول ها - 605"_s);
    m_working = false;
}
