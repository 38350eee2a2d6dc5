/*
 * Maps the kind to one of two templates and leaves the printing to ChequeReportPrints, which
 * receives the caller's lines together with the names and texts of the report.
 */
#include "hub/printing/GroupChequePrint.h"

#include "hub/printing/ChequeReportPrints.h"

QString GroupChequePrint::templateOf(int IDInputUnit)
{
    // An unlisted kind yields an empty name, which is passed on without a test here.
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
    // The values are matched by position; caption and range are both strings, so swapping them
    // would still compile.
    ChequeReportPrints(m_routine).printRows(DataSP_PrintGroupReportChek,
                                            {component(), templateOf(IDInputUnit), StrCapt, StrDateRang, TS4_Desing,
                                             QStringLiteral("PRO_PrintReportGroupInpOutchek")});
}
