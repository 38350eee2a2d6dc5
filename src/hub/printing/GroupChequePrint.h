#pragma once

#include <QString>

class PrintRoutine;
class ReportTable;

// The grouped cheque lists (PRO_PrintReportGroupInpOutchek): the caller's
// lines as frxDB_ViewGroupAllDetailOfChek on "ReportGroupInpChek.fr3"
// (received cheques: kind 3 or report 4040400) or "ReportGroupOutChek.fr3"
// (paid: kind 2 or report 4040300), with the caption in Memo_Capt, the range
// in Memo_DateRang and today in Memo_CreateDate. Nothing happens without
// lines, designing included; the designer opens for an administrator only,
// everyone else is shown the report.
class GroupChequePrint
{
public:
    static QString component() { return QStringLiteral("frxDB_ViewGroupAllDetailOfChek"); }
    // Empty for a kind that has no grouped list.
    static QString templateOf(int IDInputUnit);

    explicit GroupChequePrint(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintReportGroupInpOutchek(int IDInputUnit, const ReportTable &DataSP_PrintGroupReportChek,
                                        const QString &StrCapt, const QString &StrDateRang, bool TS4_Desing);

private:
    PrintRoutine &m_routine;
};
