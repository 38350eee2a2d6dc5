#include "hub/printing/GroupChequePrint.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"
#include "shared/TAppDetail.h"

QString GroupChequePrint::templateOf(int IDInputUnit)
{
    switch (IDInputUnit) {
    case 2:
    case 4040300: return QStringLiteral("ReportGroupOutChek.fr3");
    case 3:
    case 4040400: return QStringLiteral("ReportGroupInpChek.fr3");
    default: return {};
    }
}

void GroupChequePrint::PRO_PrintReportGroupInpOutchek(int IDInputUnit, const ReportTable &DataSP_PrintGroupReportChek,
                                                      const QString &StrCapt, const QString &StrDateRang,
                                                      bool TS4_Desing)
{
    if (DataSP_PrintGroupReportChek.rowCount() == 0)
        return;
    m_routine.bindings().bind(component(), DataSP_PrintGroupReportChek);
    m_routine.bindCompanyHeader();
    const QString path = m_routine.templatePath(templateOf(IDInputUnit));
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, QStringLiteral("PRO_PrintReportGroupInpOutchek"), [&] {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_Capt"), StrCapt);
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRang"), StrDateRang);
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"), m_routine.environment().details().Tarikh_Main);
        if (TS4_Desing && m_routine.mayDesign(PrintRoutine::DesignRight::Administrator))
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}
