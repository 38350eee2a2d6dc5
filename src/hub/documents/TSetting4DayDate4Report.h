#pragma once

#include <QtGlobal>

// The user's report day offsets per group of kinds: days counted back from
// the latest document date, with which report forms preset the start and
// end of their date ranges.
struct TSetting4DayDate4Report
{
    qint16 StartDay4Report_Doc = 0;
    qint16 StartDay4Report_InpCheck = 0;
    qint16 StartDay4Report_OutCheck = 0;
    qint16 StartDay4Report_WorkStuff = 0;
    qint16 StartDay4Report_WorkStore = 0;
    qint16 EndDay4Report_Doc = 0;
    qint16 EndDay4Report_InpCheck = 0;
    qint16 EndDay4Report_OutCheck = 0;
    qint16 EndDay4Report_WorkStuff = 0;
    qint16 EndDay4Report_WorkStore = 0;
};
