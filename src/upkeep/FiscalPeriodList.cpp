/*
 * Turns the rows of a period query into a list in row order and proposes dates for a period number
 * from it. The calendar arithmetic is left to the caller's shift function.
 */
#include "upkeep/FiscalPeriodList.h"

#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

FiscalPeriodList::FiscalPeriodList(const DataSet &rows)
{
    const int id = rows.fieldIndex(u"id"_s);
    const int number = rows.fieldIndex(u"YearsID"_s);
    const int start = rows.fieldIndex(u"StartD"_s);
    const int end = rows.fieldIndex(u"FinishD"_s);
    const int workable = rows.fieldIndex(u"IntWorkAble"_s);
    // Without one of these four columns the list stays empty. IntWorkAble may be missing, and
    // every period then counts as enabled.
    if (id < 0 || number < 0 || start < 0 || end < 0)
        return;
    for (const QVariantList &r : rows.allRows())
        m_periods << FiscalPeriod{r.value(id).toLongLong(), r.value(number).toInt(), r.value(start).toString().trimmed(),
                                  r.value(end).toString().trimmed(), workable < 0 || r.value(workable).toInt() == 1};
}

const FiscalPeriod *FiscalPeriodList::withNumber(int number) const
{
    for (const FiscalPeriod &p : m_periods)
        if (p.number == number)
            return &p;
    return nullptr;
}

std::pair<QString, QString> FiscalPeriodList::proposedDates(int number, const YearShift &shift) const
{
    if (const FiscalPeriod *own = withNumber(number))
        return {own->start, own->end};
    if (isEmpty())
        return {};
    // With periods 3 to 5, number 2 moves the dates of period 3 by -1 year and number 6 those of
    // period 5 by +1.
    const FiscalPeriod &base = number < last()->number ? *first() : *last();
    const int years = number - base.number;
    return {shift(base.start, years), shift(base.end, years)};
}
