/*
 * Turns the held filters into named parameters for three families of queries. params() is the
 * base, and the other two lists are made from it by replacing the accounts, so a filter added
 * there reaches all of them.
 */
#include "reports/financial/TurnoverParameters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAllPeriods = 10;
constexpr int kThisPeriod = 100;
constexpr int kHeadAccountName = 2;
constexpr int kOwnDescription = 1;

} // namespace

ProcParams TurnoverParameters::params() const
{
    // The flags do not all go as 1 and 0: headAccountName is sent as 2 or 1, and allPeriods as 10
    // or 100.
    return {{u"@Id_Acc"_s, accounts},
            {u"@DocDate01"_s, from},
            {u"@DocDate02"_s, to},
            {u"@StartIDDoc"_s, startId},
            {u"@EndIDDoc"_s, endId},
            {u"@StartNumDoc"_s, startNum},
            {u"@EndNumDoc"_s, endNum},
            {u"@Id_TypeReport"_s, kind},
            {u"@TsCalulate_RemainDate"_s, broughtForward ? 1 : 0},
            {u"@TS4_AccIsUper"_s, headAccountName ? kHeadAccountName : kOwnDescription},
            {u"@AllYears"_s, allPeriods ? kAllPeriods : kThisPeriod},
            {u"@YearsID_In"_s, years},
            {u"@IDUser4View_In"_s, user}};
}

ProcParams TurnoverParameters::centreParams(const QString &centres, int group) const
{
    // The accounts are emptied on a copy, leaving this object as it was. @Id_Acc is still sent, so
    // the list is 2 + 13 parameters.
    TurnoverParameters p = *this;
    p.accounts.clear();
    ProcParams all{{u"@ID_WorkCentral"_s, centres}, {u"@IdGroup_In"_s, group}};
    const ProcParams rest = p.params();
    for (const auto &[name, value] : rest.items())
        all.add(name, value);
    return all;
}

ProcParams TurnoverParameters::indexParams(const QString &indexParameter, qint64 index) const
{
    // Here @Id_Acc is left out rather than emptied, which keeps the count at 1 + 12.
    ProcParams all{{indexParameter, index}};
    const ProcParams rest = params();
    for (const auto &[name, value] : rest.items())
        if (name != u"@Id_Acc"_s)
            all.add(name, value);
    return all;
}
