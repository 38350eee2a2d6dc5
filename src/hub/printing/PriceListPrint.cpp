#include "hub/printing/PriceListPrint.h"

#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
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
    const QString path = m_routine.templatePath(templateName());
    if (path.isEmpty())
        return;
    m_routine.bindings().bind(component(), rows);
    m_routine.bindCompanyHeader();
    const int level = FeeLv4Print >= 1 && FeeLv4Print <= 4 ? FeeLv4Print : 1;
    Report report;
    m_routine.run(report, path, QStringLiteral("PRO_PrintFee4StuffAll2Sale"), [&] {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_StoreStuff"), Memo4_StoreStuff);
        if (ReportObject *fee = report.findText(QStringLiteral("frxDB_FeeLv")))
            fee->dataField = component() + QStringLiteral(".Fee0") + QString::number(level);
        if (TS4_Go2DesignWork && m_routine.mayDesign(PrintRoutine::DesignRight::Administrator))
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}
