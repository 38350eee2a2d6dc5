#pragma once

#include "hub/documents/TSetting4DayDate4Report.h"

#include <functional>

// Copies the logged-in user's report day offsets of a kind's settings into
// the record report forms read.
class ReportDayOffsets
{
public:
    enum class Settings { None, WorkDoc, WorkStuff };
    // The start offset of no default range: reports open on the period.
    static constexpr qint16 kNoRangeStart = -1;
    // Loads the user's document settings (WorkDoc) or goods-document settings
    // (WorkStuff) of a kind and answers their StartDay4Report and
    // EndDay4Report; false when they could not be loaded.
    using SettingsLoader = std::function<bool(Settings which, int kind, qint16 &start, qint16 &end)>;

    explicit ReportDayOffsets(SettingsLoader loader) : m_loader(std::move(loader)) {}

    void PRO_GetDayDate4Report(int UnitID_In);

    // Which settings a kind's offsets come from.
    static Settings settingsOf(int kind);

    TSetting4DayDate4Report Setting4_DayDate4Report;

private:
    SettingsLoader m_loader;
};
