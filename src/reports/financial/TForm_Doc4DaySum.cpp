/*
 * Fills in the settings that turn the shared ledger-book window into the aggregated journal and
 * hands them to the base constructor; the class adds no behaviour of its own.
 */
#include "reports/financial/TForm_Doc4DaySum.h"

using namespace Qt::Literals::StringLiterals;

TForm_ReportTotalAccKol::Variant TForm_Doc4DaySum::variant()
{
    Variant v;
    v.objectName = u"Form_Doc4DaySum"_s;
    v.caption = u"دفتر روزنامه تجمیعی"_s;
    v.formNUpMenu = kJournal;
    v.procedure = u"AV_PrintDoc4Day_RowDocTotal"_s;
    v.groupField = u"DecisiveNum"_s;
    v.columns = journalColumns();
    v.searchAndSort = false;
    v.description = u"روزنامه"_s;
    v.book = u"Doc4DaySum"_s;
    v.sheetPrefix = u"Doc4DaySum_"_s;
    v.dailyName = u"RowDay"_s;
    v.monthlyName = u"SumMonth"_s;
    v.turnoverFromMonthStart = true;
    return v;
}

// variant() is static, so it can run before the base part of the object exists.
TForm_Doc4DaySum::TForm_Doc4DaySum(LedgerBookServices services, QWidget *parent)
    : TForm_ReportTotalAccKol(std::move(services), variant(), parent)
{
}
