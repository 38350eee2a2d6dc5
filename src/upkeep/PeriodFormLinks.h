#pragma once

#include "upkeep/PeriodCreation.h"

#include <QString>
#include <functional>

class DataSet;
class QWidget;

// What the three period forms take from the hub and the program, handed in
// whole so that the forms run on a test company as on the real one.
struct PeriodFormLinks
{
    // AV_YearsTb with the operation code (241 the switching form, 24 the
    // others): the periods, first to last.
    std::function<DataSet(int workId)> periods;
    // AV_YearsUser for the current user and the period, code 44.
    std::function<bool(qint64 period)> userMayOpen;
    // PRO_GetMinMax_DocDate for the period's documents: 1 the first date,
    // 2 the last.
    std::function<QString(qint64 period, int which)> documentDate;
    // The stages of creating or editing a period, one transaction.
    std::function<PeriodCreation::Outcome(const PeriodCreation::Request &, std::function<void(int)> progress)> create;
    // AA_CreateEdit_YearsTb with code 33: status 1 enables, 2 disables.
    // Answers the procedure's Expr1; throws on failure.
    std::function<qint64(qint64 period, int status)> setStatus;
    // PRO_Ts_Tarikh on a typed date (it reports a wrong date itself).
    std::function<bool(const QString &date)> validDate;
    // PRO_Date_IncYears.
    std::function<QString(const QString &date, int years)> shiftYears;
    // The main window shows the period now current: its period line as
    // given, its caption and title, its panels.
    std::function<void(const QString &periodLine)> periodSwitched;
    // A box with one button, and a question answered "بله" (true) or "خیر".
    std::function<void(const QString &text, const QString &caption, const QString &button, int type)> tell;
    std::function<bool(const QString &text, const QString &caption, int type)> ask;
    // The failure goes to the error log, without a box.
    std::function<void(const QString &english, const QString &detail)> log;
    // After a period was created or edited: waits the five seconds and ends
    // the program.
    std::function<void()> endProgram;
    // The pause between two steps of a progress bar, in milliseconds.
    int stepPause = 100;
};
