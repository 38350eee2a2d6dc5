#pragma once

#include <QString>

class QComboBox;

// The date operations of the shared procedure form. Dates are "yyyy/mm/dd"
// solar texts compared as text; "1300/01/01" and "1500/01/01" are the open
// bounds of a date range and, like any text shorter than ten characters,
// stand for today where an operation says so.
//
// The class is a mixin: the shared procedure form inherits it and supplies
// today's date, the fiscal period, its message box and its error reporter
// through the hooks below. A failed conversion is reported and leaves the
// result empty or zero, as every shared procedure does.
class SolarDateProcedures
{
public:
    virtual ~SolarDateProcedures() = default;

    // Checks a typed date's month and day (not its year), and, as asked,
    // that it lies in the fiscal period and is not later than the reference
    // date (AppDateNow, or today when that is shorter than ten characters).
    // An earlier-than-reference date only warns. Ts_Continue_IfError is kept
    // for the callers and has no effect.
    bool PRO_Ts_Tarikh(const QString &AppDateNow, const QString &Trkh_In,
                       bool Ts_MinFrom_NowData, bool Ts_MaxFrom_NoeData,
                       bool Ts_Continue_IfError, bool TS4_ShowError_YMD,
                       bool Ts4_ShowErrorPeriodInput);

    // "3/1/5" -> "1403/01/05": the century from today's year, one-digit
    // month and day padded. Ten characters or more come back trimmed.
    QString PRO_DateUpChar2_10Char(const QString &InpDate) const;

    // Signed whole days from FirstDate to SecoundDate.
    int PRO_DaysBetween2Date(const QString &FirstDate, const QString &SecoundDate);

    QString PRO_Date_IncDec(const QString &Date4Work, int IncDec_Value);
    QString PRO_Date_IncMonth(const QString &Date4Work, int IncDec_Value);
    QString PRO_Date_IncYears(const QString &Date4Work, int IncDec_Value);

    // WhatUnit 1 year, 2 month, 3 day; 0 for anything else or a non-number.
    quint16 PRO_GetDetails_OneDate(const QString &DateInput, quint8 WhatUnit) const;

    // "پنج فروردین یک هزار و چهارصد و سه" for 1403/01/05.
    QString PRO_Data4Alpha(const QString &Date4Work);

    // The twelve month names with the values "1".."12", after "همه" / "0"
    // when asked.
    void PRO_AddMonthName2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);

protected:
    // DetailsApp.Tarikh_Main.
    virtual QString todaySolar() const = 0;
    // DetailsApp.Date4_StartThisYears and Date4_EndThisYears.
    virtual QString periodStartDate() const = 0;
    virtual QString periodEndDate() const = 0;
    // PRO_FarsiMsg_Ok; msgType 0 warning, 1 error, 2 information, 3 confirmation.
    virtual int showMessage(const QString &text, const QString &caption,
                            const QString &button, int msgType) = 0;
    // PRO_ErrorShowInTryExept for a failure without exception.
    virtual void reportError(const QString &englishError, const QString &location) = 0;

private:
    enum class OpenBound { Start, End, Both };

    QString todayIfOpen(const QString &date, OpenBound bound) const;
    QString currentYearText() const;
    void reportBadDate(const QString &date, const char *procedure);
    QString shiftMonths(const QString &Date4Work, qint64 months, bool clampDay,
                        const char *procedure);
};
