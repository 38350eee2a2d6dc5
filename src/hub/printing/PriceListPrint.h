#pragma once

#include <QString>

class PrintRoutine;
class ReportTable;

// The sale price list (PRO_PrintFee4StuffAll2Sale): the caller's price rows
// as frxDB_AC_ConfigFee4Stuff on "Fee4StuffAll.fr3", the store or group text
// in Memo_StoreStuff and the memo frxDB_FeeLv showing the chosen level's
// price, without the company header. The designer opens for an
// administrator only; everyone else is shown the report.
class PriceListPrint
{
public:
    static QString templateName() { return QStringLiteral("Fee4StuffAll.fr3"); }
    static QString component() { return QStringLiteral("frxDB_AC_ConfigFee4Stuff"); }

    explicit PriceListPrint(PrintRoutine &routine) : m_routine(routine) {}

    // FeeLv4Print 1-4; another value leaves the template's own price column.
    void PRO_PrintFee4StuffAll2Sale(const ReportTable &rows, int FeeLv4Print, const QString &Memo4_StoreStuff,
                                    const QString &StartDate, const QString &EndDate, bool ShowPreview,
                                    bool TS4_Go2DesignWork);

private:
    PrintRoutine &m_routine;
};
