/*
 * Maps a kind to the settings that hold its report offsets, has the injected loader read them, and
 * stores the pair in the fields belonging to that kind. For an unknown kind, an unset loader or a
 * failed load it returns before storing, so the record keeps its earlier values.
 */
#include "hub/documents/ReportDayOffsets.h"

namespace {

// Used twice: settingsOf counts these kinds as WorkStuff, and the default case below gives them
// their own pair, so 601725 fills the WorkStore fields while 62 fills the WorkStuff ones.
bool isStoreKind(int kind)
{
    return kind == 63 || kind == 601701 || kind == 601702 || (kind >= 601720 && kind <= 601729) || kind == 602701
           || (kind >= 602720 && kind <= 602729) || kind == 607706;
}

} // namespace

ReportDayOffsets::Settings ReportDayOffsets::settingsOf(int kind)
{
    if (kind == 1 || kind == 2 || kind == 3)
        return Settings::WorkDoc;
    if (kind == 6 || kind == 7 || kind == 8 || kind == 62 || kind == 72 || kind == 73 || isStoreKind(kind))
        return Settings::WorkStuff;
    return Settings::None;
}

void ReportDayOffsets::PRO_GetDayDate4Report(int UnitID_In)
{
    const Settings which = settingsOf(UnitID_In);
    qint16 start = 0;
    qint16 end = 0;
    if (which == Settings::None || !m_loader || !m_loader(which, UnitID_In, start, end))
        return;
    TSetting4DayDate4Report &r = Setting4_DayDate4Report;
    auto set = [start, end](qint16 &s, qint16 &e) {
        s = start;
        e = end;
    };
    switch (UnitID_In) {
    case 1: set(r.StartDay4Report_Doc, r.EndDay4Report_Doc); break;
    case 2: set(r.StartDay4Report_OutCheck, r.EndDay4Report_OutCheck); break;
    case 3: set(r.StartDay4Report_InpCheck, r.EndDay4Report_InpCheck); break;
    default:
        if (isStoreKind(UnitID_In))
            set(r.StartDay4Report_WorkStore, r.EndDay4Report_WorkStore);
        else
            set(r.StartDay4Report_WorkStuff, r.EndDay4Report_WorkStuff);
        break;
    }
}
