#pragma once

#include "hub/printing/PrintRoutine.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class Report;
class ReportTable;

// The stock reports printed over rows the caller already shows, bound
// unchanged (no rows is no guard: the template prints empty):
// - the goods kardex (PRO_PrintKardexStuff) in quantities or values, with
//   the whole start date of the fiscal period;
// - the turnover of a store (PRO_PrintStoreKardex), with the period's year;
// - stock on hand (PRO_PrintRemainStoreStuff);
// - the stock-taking sheet (PRO_PrintRemainStor_4Store) in one or two units.
// A preview when asked, otherwise one copy on the current printer; the
// designer for a user manager (anyone for the stock-taking sheet).
class StockReportPrints
{
public:
    // 1 quantities, 2 values; empty for another kind.
    static QString kardexTemplateOf(int TypeOFPrint);
    static QString storeKardexTemplate() { return QStringLiteral("KardexStore.fr3"); }
    static QString remainTemplate() { return QStringLiteral("RemainStoreStuff.fr3"); }
    // 1 or 2 units; empty for another count.
    static QString stockTakingTemplateOf(int LVUnit_4Prit);

    explicit StockReportPrints(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintKardexStuff(const ReportTable &DataSP_PrintKardex, const QString &StuffName,
                              const QString &StrDateRang, const QString &AVGFeeType, bool ShowPreview,
                              qint16 TypeOFPrint, bool TS4_Desing);
    void PRO_PrintStoreKardex(const ReportTable &DataSP4_PrintKardex, const QString &StoreName,
                              const QString &StrDateRang, bool ShowPreview, bool TS4_Desing);
    void PRO_PrintRemainStoreStuff(const ReportTable &DataSet_In, const QString &StartDate, const QString &EndDate,
                                   const QString &Remain_4StoreStuff, const QString &AVGFee_Type,
                                   const QString &RemainStuffType, bool ShowPreview, bool TS4_Desing);
    // The dates and the stock-type text are taken for the callers' sake.
    void PRO_PrintRemainStor_4Store(quint16 LVUnit_4Prit, const ReportTable &DataSet_In, const QString &StartDate,
                                    const QString &EndDate, const QString &Remain_4StoreStuff,
                                    const QString &RemainStuffType, bool ShowPreview, bool TS4_Go2DesignWork);

    // The kardex form's print, always with preview: print kind 1 or 2 the
    // goods kardex with the cost type's caption, 0 the store kardex.
    void printKardexForm(const ReportTable &rows, const QString &name, const QString &dates,
                         const QString &costType, int printKind, bool design);

private:
    struct Output
    {
        QString component;
        QString templateName;
        PrintRoutine::DesignRight right;
        bool design = false;
        bool preview = true;
        QString location;
    };
    // Binds the rows and the company header, loads the template, fills its
    // memos and shows, prints or designs it.
    void printRows(const ReportTable &rows, const Output &output, const std::function<void(Report &)> &memos);

    PrintRoutine &m_routine;
};
