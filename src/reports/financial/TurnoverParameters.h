#pragma once

#include "platform/data/ProcParams.h"

#include <QString>
#include <QtGlobal>

// The thirteen parameters of the account turnover (AV_ReportDoc4Acc2AllYears
// and AV_ReportDoc4Acc), from the filters as the form holds them.
struct TurnoverParameters
{
    static constexpr int kPlainRows = 18;

    QString accounts;                 // Ed_IDAcc: one id or a group pick's list
    QString from, to;                 // empty when "تاریخ" is unticked
    qint64 startId = 0, endId = 0;    // 0 when "شناسه" is unticked
    qint64 startNum = 0, endNum = 0;  // 0 when "شماره" is unticked
    int kind = kPlainRows;            // 18 plain, 19 with details, 20 with goods lines
    bool broughtForward = false;      // "نمایش مانده پیش از تاریخ"
    bool headAccountName = false;     // "نام حساب در شرح سند حساب سرگروه"
    bool allPeriods = false;          // "همه دوره های مالی"
    int years = 0;
    int user = 0;

    ProcParams params() const;
    // The fifteen of AV_ReportDoc4WorkCentral: the centres of the group
    // (7 cost centres, 6 projects) in place of the accounts, which go empty.
    ProcParams centreParams(const QString &centres, int group) const;
    // The thirteen of the index ledger (AV_ReportDoc4Acc_Shakhes and
    // AV_ReportDoc4Acc_ShakhesGroup): the index number, named as each of
    // them names it, in place of the accounts.
    ProcParams indexParams(const QString &indexParameter, qint64 index) const;
};
