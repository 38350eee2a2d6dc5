/*
 * Prints the price rows the caller already holds through CallerRowsReport, with a callback that
 * adjusts two template objects before the output.
 */
#include "hub/printing/PriceListPrint.h"

#include "hub/printing/CallerRowsReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportObject.h"
#include "platform/report/ReportTable.h"

void PriceListPrint::PRO_PrintFee4StuffAll2Sale(const ReportTable &rows, int FeeLv4Print,
                                                const QString &Memo4_StoreStuff, const QString &StartDate,
                                                const QString &EndDate, bool ShowPreview, bool TS4_Go2DesignWork)
{
    Q_UNUSED(StartDate);
    Q_UNUSED(EndDate);
    Q_UNUSED(ShowPreview);   // the list is always shown first; printing is the preview's
    // The callback captures this call's arguments by reference, so it is valid only while the call
    // is running.
    CallerRowsReport(m_routine).print(
        rows,
        {component(), templateName(), CallerRowsReport::Guard::None, CallerRowsReport::Header::None,
         PrintRoutine::DesignRight::Administrator, QStringLiteral("PRO_PrintFee4StuffAll2Sale")},
        CallerRowsReport::Output::Preview, {TS4_Go2DesignWork}, [&](Report &report) {
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_StoreStuff"), Memo4_StoreStuff);
            ReportObject *fee = report.findText(QStringLiteral("frxDB_FeeLv"));
            // Level 3 gives the field frxDB_AC_ConfigFee4Stuff.Fee03. The pointer is tested first
            // because a template may lack the object, and then nothing is changed.
            if (fee && FeeLv4Print >= 1 && FeeLv4Print <= 4)
                fee->dataField = component() + QStringLiteral(".Fee0") + QString::number(FeeLv4Print);
        });
}
